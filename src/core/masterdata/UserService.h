#pragma once

#include "core/data/Sql.h"

#include <optional>
#include <vector>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// The users of the program. There is no sign-in: the current user is the row the program stands
// on (Session::currentUserId), the first row at start.
class UserService
{
public:
    struct Choice
    {
        QVariant id; // rowid
        QString user_name;
    };

    UserService(DataModule& dm, Session& session);

    // In stored order: positions in this list are the record numbers the screens remember.
    std::vector<Choice> choices() const;
    // The users as the lists offer them (columns id and USER_NAME): by name, in German order.
    std::vector<Row> listByName() const;
    std::optional<Row> row(const QVariant& id) const;
    // Position of the current user in stored order, -1 when there is none.
    int currentPosition() const;
    // Makes the user at this position current (the last one when fewer remain); none when the
    // table is empty.
    void restorePosition(int position);

    QVariant save(const QVariant& id, const Row& values) const;
    void remove(const QVariant& id) const;

    // Makes the chosen user current.
    void choose(const QVariant& id);
    // Status line 1 after the user selection: the election's kind and the current user.
    void refreshStatusLineAfterChoice(Prompter& prompter);

private:
    DataModule& m_dm;
    Session& m_session;
};

} // namespace orv::core
