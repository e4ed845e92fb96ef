#pragma once

#include <QString>

namespace orv::core {

// How an import ended. On failure or cancel the table is exactly as it was before.
struct ImportResult
{
    enum class Outcome { Done, Failed, Cancelled };

    Outcome outcome = Outcome::Done;
    qint64 rows = 0; // rows imported
    QString message; // failure: names the file, the row where it applies and the reason

    bool ok() const { return outcome == Outcome::Done; }

    static ImportResult failed(QString message) { return {Outcome::Failed, 0, std::move(message)}; }
    static ImportResult cancelled(const QString& table)
    {
        return {Outcome::Cancelled, 0,
                QStringLiteral("Der Import wurde abgebrochen; %1 ist unverändert.").arg(table)};
    }
};

} // namespace orv::core
