#pragma once

#include "core/data/Sql.h"
#include "core/elections/ElectionValues.h"

#include <vector>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// The elections (table wahlen): saving with every derived column, and deleting with everything
// that hangs under an election in its own election database.
class ElectionService
{
public:
    ElectionService(DataModule& dm, Session& session, Prompter& prompter);

    std::vector<Row> elections() const;

    // Inserts (id null) or updates an election with the date columns shown on the screen and the
    // kind at `kindItem` of ElectionValues::kinds() (-1: none chosen). The state is the current
    // one; without one the folders are unknown, so the save is refused (null result) with a
    // message. The election's types in the open election database take over its dates. While no
    // election is current, a new one becomes the current one. Returns ID.
    QVariant save(const QVariant& id, const ElectionValues::DateColumns& date, int kindItem);

    // Deletes the election, and its types, areas, candidates, trustees and assembly rows in the
    // election database its data folder names.
    void remove(const QVariant& id);

    static QString noStateMessage()
    {
        return QStringLiteral("Speicherung nicht möglich - es ist noch kein Bundesland gewählt!\n"
                              "Wählen Sie das Bundesland bitte in den Programmeinstellungen.");
    }

private:
    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
};

} // namespace orv::core
