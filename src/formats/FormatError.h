#pragma once

#include <QString>

#include <optional>

namespace orv::formats {

// Why a file could not be read or written, in the one shape every reader and writer reports:
// which file, the row where it applies (counted from 1 as a spreadsheet shows it) and the reason.
// message() is the German sentence the user sees, e.g.
//   Die Datei „mitglieder.xlsx“ kann nicht gelesen werden: Zeile 12: ...
class FormatError
{
public:
    enum class Action { Read, Write };

    FormatError() = default;
    FormatError(QString file, QString reason, std::optional<int> row = {}, Action action = Action::Read);

    static FormatError writing(QString file, QString reason, std::optional<int> row = {})
    {
        return FormatError(std::move(file), std::move(reason), row, Action::Write);
    }

    // A file that is missing or cannot be opened.
    static FormatError cannotOpen(QString file, Action action = Action::Read);

    bool isEmpty() const { return m_reason.isEmpty(); }
    const QString& file() const { return m_file; }
    std::optional<int> row() const { return m_row; }
    const QString& reason() const { return m_reason; }
    Action action() const { return m_action; }

    QString message() const;

private:
    QString m_file;
    QString m_reason;
    std::optional<int> m_row;
    Action m_action = Action::Read;
};

} // namespace orv::formats
