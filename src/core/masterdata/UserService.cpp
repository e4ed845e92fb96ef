/*
 * Manages the user rows and which of them the session treats as current. The stored order from
 * choices() is the common basis for positions: currentPosition() turns the current user into an
 * index and restorePosition() turns an index back into a user, so both must read the same order.
 * The list sorted by name is for display and its positions do not fit these two.
 */
#include "core/masterdata/UserService.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace orv::core {

namespace {
// The columns save() may write; the row id is not among them, so a row that carries it can be
// passed in.
const QString kColumns[] = {db::user::USER_NAME, db::user::USER_AMT, db::user::USER_TEL, db::user::USER_FAX,
                            db::user::USER_MAIL};
} // namespace

UserService::UserService(DataModule& dm, Session& session) : m_dm(dm), m_session(session) {}

std::vector<UserService::Choice> UserService::choices() const
{
    std::vector<Choice> list;
    for (const Row& r : m_dm.user().rows({}, {}, db::rowid))
        list.push_back({Rows::value(r, db::rowid), Rows::text(r, db::user::USER_NAME)});
    return list;
}

// Sorts its own copy of choices(), so stored positions are unaffected. Users with equal names keep
// their stored order.
std::vector<Row> UserService::listByName() const
{
    auto list = choices();
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(list.begin(), list.end(), [&](const Choice& a, const Choice& b) {
        return collator.compare(a.user_name, b.user_name) < 0;
    });
    std::vector<Row> rows;
    for (const Choice& choice : list)
        rows.push_back({{db::rowid, choice.id}, {db::user::USER_NAME, choice.user_name}});
    return rows;
}

std::optional<Row> UserService::row(const QVariant& id) const
{
    return m_dm.user().byKey(id);
}

// If the current user is not in the list, the first position is returned; -1 is left for an empty
// table.
int UserService::currentPosition() const
{
    const auto list = choices();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id == m_session.currentUserId())
            return int(i);
    return list.empty() ? -1 : 0;
}

void UserService::restorePosition(int position)
{
    SessionWriter write(m_session);
    const auto list = choices();
    // The empty case must leave here, since the clamp below would get an upper bound of -1, less
    // than its lower bound 0.
    if (list.empty()) {
        write.setCurrentUserId(QVariant());
        return;
    }
    // With three users left, position 5 becomes 2 and position -1 becomes 0.
    write.setCurrentUserId(list[size_t(std::clamp(position, 0, int(list.size()) - 1))].id);
}

QVariant UserService::save(const QVariant& id, const Row& values) const
{
    Row columns;
    for (const QString& c : kColumns)
        if (values.contains(c))
            columns.insert(c, values.value(c));
    auto user = m_dm.user();
    if (id.isNull())
        return user.insert(columns);
    user.update(id, columns);
    return id;
}

void UserService::remove(const QVariant& id) const
{
    m_dm.user().remove(id);
}

void UserService::choose(const QVariant& id)
{
    SessionWriter(m_session).setCurrentUserId(id);
}

// With no current election, or one that is no longer found, the kind stays empty and the line is
// still built with the user's name.
void UserService::refreshStatusLineAfterChoice(Prompter& prompter)
{
    SessionWriter write(m_session);
    QString wa_bez;
    if (!m_session.currentWahlId().isNull())
        if (const auto election = m_dm.wahlen().byKey(m_session.currentWahlId()))
            wa_bez = Rows::text(*election, db::wahlen::wa_bez);
    write.setStatusLine1(statusLine1(wa_bez, StateRules(m_dm, m_session, prompter).currentUserName()));
    write.publish();
}

} // namespace orv::core
