#include "core/session/ElectionTypeSwitch.h"

#include "core/data/DataModule.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"

#include <QCollator>
#include <algorithm>

namespace orv::core {

namespace {

const QString kMdNr = QStringLiteral("MD_NR");
const QString kTypesOfOrganisation = QStringLiteral("WST_NR = ? and cast(MD_NR as text) = ?");

QString filterCondition(ElectionTypeSwitch::Filter filter)
{
    switch (filter) {
    case ElectionTypeSwitch::Filter::All:
        return {};
    case ElectionTypeSwitch::Filter::Kommunalwahlen:
        return QStringLiteral("J");
    case ElectionTypeSwitch::Filter::Direktwahlen:
        return QStringLiteral("N");
    }
    return {};
}

} // namespace

ElectionTypeSwitch::ElectionTypeSwitch(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter), m_wahlbereichBefore(session.akt_wahlbereich())
{
}

bool ElectionTypeSwitch::mayOpen()
{
    if (m_dm.mandant().count() == 0) {
        m_prompter.inform(noOrganisationMessage());
        return false;
    }
    const QVariant org = preselectedOrganisation();
    SessionWriter(m_session).setWahlartMdFilter(org);
    if (m_dm.wahlart().count(kTypesOfOrganisation, {m_session.currentWahlNr(), org.toString()}) == 0) {
        m_prompter.inform(noTypeMessage());
        return false;
    }
    return true;
}

std::vector<ElectionTypeSwitch::Organisation> ElectionTypeSwitch::organisations() const
{
    std::vector<Organisation> list;
    for (const Row& r : m_dm.mandant().rows({}, {}, kMdNr))
        list.push_back({r.value(kMdNr), r.value(QStringLiteral("AUSWAHL")).toString(),
                        r.value(QStringLiteral("BEH_BEZ_01")).toString()});
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(list.begin(), list.end(), [&](const Organisation& a, const Organisation& b) {
        return collator.compare(a.auswahl, b.auswahl) < 0;
    });
    return list;
}

QVariant ElectionTypeSwitch::preselectedOrganisation() const
{
    if (const auto marked = m_dm.mandant().marked(QStringLiteral("md_kennz")))
        return marked->value(kMdNr);
    if (!m_session.currentMdNr().isNull() && m_dm.mandant().byKey(m_session.currentMdNr()))
        return m_session.currentMdNr();
    const auto first = m_dm.mandant().first({}, {}, kMdNr);
    return first ? first->value(kMdNr) : QVariant();
}

std::vector<ElectionTypeSwitch::Type> ElectionTypeSwitch::types(const QVariant& md_nr, Filter filter) const
{
    QString where = kTypesOfOrganisation;
    QVariantList binds{m_session.currentWahlNr(), md_nr.toString()};
    if (const QString wahlbereich = filterCondition(filter); !wahlbereich.isEmpty()) {
        where += QStringLiteral(" and WAHLBEREICH = ?");
        binds << wahlbereich;
    }
    std::vector<Type> list;
    for (const Row& r : m_dm.wahlart().rows(where, binds, QStringLiteral("WA_NR")))
        list.push_back({r.value(QStringLiteral("WA_NR")), r.value(QStringLiteral("wahlart_ausw")).toString(),
                        r.value(QStringLiteral("WAHLART_BEZ")).toString(),
                        r.value(QStringLiteral("WAHLGEB_BEZ")).toString(),
                        r.value(QStringLiteral("wahldatum")).toString(),
                        r.value(QStringLiteral("WAHLBEREICH")).toString(),
                        r.value(QStringLiteral("wvs_art_kennz")).toString(),
                        r.value(QStringLiteral("wa_kennz")).toString() == QLatin1String("X")});
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(list.begin(), list.end(), [&](const Type& a, const Type& b) {
        return collator.compare(a.wahlart_ausw, b.wahlart_ausw) < 0;
    });
    return list;
}

QVariant ElectionTypeSwitch::preselectedType(const std::vector<Type>& types)
{
    for (const Type& t : types)
        if (t.marked)
            return t.wa_nr;
    return types.empty() ? QVariant() : types.front().wa_nr;
}

void ElectionTypeSwitch::preview(const Organisation& org, const Type& type)
{
    SessionWriter write(m_session);
    write.setStatusLine2(statusLine2WithType(org.auswahl, type.wahlart_bez, type.wahlgeb_bez));
    write.set_akt_wahlbereich(type.wahlbereich);
    SessionWriter(m_session).publish();
}

void ElectionTypeSwitch::commit(const Organisation& org, const std::optional<Type>& type, Filter filter)
{
    SessionWriter write(m_session);
    write.setStatusLine2(statusLine2WithType(org.beh_bez_01, type ? type->wahlart_bez : QString(),
                                             type ? type->wahlgeb_bez : QString()));
    m_dm.mandant().setMark(QStringLiteral("md_kennz"), org.md_nr);
    if (type) {
        QString scope = kTypesOfOrganisation;
        QVariantList binds{m_session.currentWahlNr(), org.md_nr.toString()};
        if (const QString wahlbereich = filterCondition(filter); !wahlbereich.isEmpty()) {
            scope += QStringLiteral(" and WAHLBEREICH = ?");
            binds << wahlbereich;
        }
        m_dm.wahlart().setMark(QStringLiteral("wa_kennz"), type->wa_nr, scope, binds);
    }

    write.setCurrentMdNr(org.md_nr);
    write.setWahlartMdFilter(org.md_nr);
    write.setCurrentWaNr(type ? type->wa_nr : QVariant());
    CurrentSelection::standOnFirstArea(m_dm, m_session);
    write.set_akt_wahlbereich(type ? type->wahlbereich : QString());
    write.set_akt_wvs_art(type ? type->wvs_art_kennz : QString());
    if (!m_session.currentWahlId().isNull())
        if (const auto election = m_dm.wahlen().byKey(m_session.currentWahlId()))
            write.set_akt_wahl_nr(election->value(QStringLiteral("wa_nr")).toString());

    StateRules rules(m_dm, m_session, m_prompter);
    rules.menues_setzen();
    rules.tabellen_verknuepfen();
    SessionWriter(m_session).publish();
}

void ElectionTypeSwitch::cancel(const Organisation& org, const std::optional<Type>& listed)
{
    SessionWriter write(m_session);
    write.setStatusLine2(listed
                             ? statusLine2WithType(org.beh_bez_01, listed->wahlart_bez, listed->wahlgeb_bez)
                             : statusLine2WithoutType(org.auswahl));
    write.set_akt_wahlbereich(m_wahlbereichBefore);
    SessionWriter(m_session).publish();
}

} // namespace orv::core
