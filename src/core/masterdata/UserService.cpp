#include "core/masterdata/UserService.h"

#include "core/data/DataModule.h"
#include "core/session/Session.h"
#include "core/session/StateRules.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace orv::core {

namespace {
const QString kRowid = QStringLiteral("rowid");
const QString kColumns[] = {QStringLiteral("USER_NAME"), QStringLiteral("USER_AMT"),
                            QStringLiteral("USER_TEL"), QStringLiteral("USER_FAX"),
                            QStringLiteral("USER_MAIL")};
} // namespace

UserService::UserService(DataModule& dm, Session& session) : m_dm(dm), m_session(session) {}

std::vector<UserService::Choice> UserService::choices() const
{
    std::vector<Choice> list;
    for (const Row& r : m_dm.user().rows({}, {}, kRowid))
        list.push_back({r.value(kRowid), r.value(QStringLiteral("USER_NAME")).toString()});
    return list;
}

std::vector<Row> UserService::listByName() const
{
    auto list = choices();
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(list.begin(), list.end(), [&](const Choice& a, const Choice& b) {
        return collator.compare(a.user_name, b.user_name) < 0;
    });
    std::vector<Row> rows;
    for (const Choice& choice : list)
        rows.push_back({{kRowid, choice.id}, {QStringLiteral("USER_NAME"), choice.user_name}});
    return rows;
}

std::optional<Row> UserService::row(const QVariant& id) const
{
    return m_dm.user().byKey(id);
}

int UserService::currentPosition() const
{
    const auto list = choices();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id == m_session.currentUserId)
            return int(i);
    return list.empty() ? -1 : 0;
}

void UserService::restorePosition(int position)
{
    const auto list = choices();
    if (list.empty()) {
        m_session.currentUserId = QVariant();
        return;
    }
    m_session.currentUserId = list[size_t(std::clamp(position, 0, int(list.size()) - 1))].id;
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
    m_session.currentUserId = id;
}

void UserService::refreshStatusLineAfterChoice(Prompter& prompter)
{
    QString wa_bez;
    if (!m_session.currentWahlId.isNull())
        if (const auto election = m_dm.wahlen().byKey(m_session.currentWahlId))
            wa_bez = election->value(QStringLiteral("wa_bez")).toString();
    m_session.statusLine1 = statusLine1(wa_bez, StateRules(m_dm, m_session, prompter).currentUserName());
    m_session.notifyChanged();
}

} // namespace orv::core
