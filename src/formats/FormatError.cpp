/*
 * Builds the sentence shown to the user from file, optional row, reason and action. An empty
 * reason means no error, whatever the other fields hold, and message() then returns an empty
 * string.
 */
#include "formats/FormatError.h"

#include <QFileInfo>

namespace orv::formats {

FormatError::FormatError(QString file, QString reason, std::optional<int> row, Action action)
    : m_file(std::move(file)), m_reason(std::move(reason)), m_row(row), m_action(action)
{
}

FormatError FormatError::cannotOpen(QString file, Action action)
{
    // The reason is chosen before file is moved from, because the existence test still needs the
    // name.
    QString reason = action == Action::Write
                         ? QStringLiteral("Sie lässt sich nicht anlegen oder überschreiben.")
                     : !QFileInfo::exists(file)
                         ? QStringLiteral("Sie ist nicht vorhanden.")
                         : QStringLiteral("Sie lässt sich nicht öffnen; fehlen die Zugriffsrechte?");
    return FormatError(std::move(file), std::move(reason), {}, action);
}

QString FormatError::message() const
{
    if (isEmpty())
        return {};
    QString text = m_action == Action::Read
                       ? QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: ")
                       : QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: ");
    text = text.arg(m_file);
    // The row fills its own literal, so a %1 within the file name is not replaced by it.
    if (m_row)
        text += QStringLiteral("Zeile %1: ").arg(*m_row);
    return text + m_reason;
}

} // namespace orv::formats
