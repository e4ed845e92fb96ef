/*
 * Lets the user choose an organisation and one of its election types, then makes both current.
 * mayOpen() checks that there is something to choose, organisations() and types() fill the lists,
 * and preview() shows a choice without moving the current keys or marks. The dialogue ends in
 * commit(), which writes marks, keys and derived values, or in cancel(), which puts back the one
 * derived value the preview changed. The shared state is the session, plus the wahlbereich code
 * remembered at construction.
 */
#include "core/session/ElectionTypeSwitch.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"

#include <QCollator>
#include <algorithm>

namespace orv::core {

namespace {

// The WAHLBEREICH value a filter asks for; an empty string means no extra condition, which
// listedTypes() tests for.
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

// The organisation's types of the election that the list shows under the filter.
SqlScope listedTypes(const QString& wstNr, const QVariant& md_nr, ElectionTypeSwitch::Filter filter)
{
    // The added condition and its bound value go last together, so placeholders and values stay in
    // step: election, organisation, then for Kommunalwahlen "J".
    SqlScope scope = Scope::typesOf(wstNr, md_nr);
    if (const QString wahlbereich = filterCondition(filter); !wahlbereich.isEmpty()) {
        scope.where += QStringLiteral(" and WAHLBEREICH = ?");
        scope.binds << wahlbereich;
    }
    return scope;
}

} // namespace

// Takes the wahlbereich code now, so the object has to exist before the first preview() overwrites
// it.
ElectionTypeSwitch::ElectionTypeSwitch(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter), m_wahlbereichBefore(session.akt_wahlbereich())
{
}

// Besides checking, this sets the organisation filter that Scope::types() applies; it stays set
// even when the organisation turns out to have no type.
bool ElectionTypeSwitch::mayOpen()
{
    if (m_dm.mandant().count() == 0) {
        m_prompter.inform(noOrganisationMessage());
        return false;
    }
    const QVariant org = preselectedOrganisation();
    SessionWriter(m_session).setWahlartMdFilter(org);
    const SqlScope types = Scope::typesOf(m_session.currentWahlNr(), org);
    if (m_dm.wahlart().count(types.where, types.binds) == 0) {
        m_prompter.inform(noTypeMessage());
        return false;
    }
    return true;
}

std::vector<ElectionTypeSwitch::Organisation> ElectionTypeSwitch::organisations() const
{
    std::vector<Organisation> list;
    for (const Row& r : m_dm.mandant().rows({}, {}, db::mandant::MD_NR))
        list.push_back({Rows::value(r, db::mandant::MD_NR), Rows::text(r, db::mandant::AUSWAHL),
                        Rows::text(r, db::mandant::BEH_BEZ_01)});
    // German collation places Ä beside A, which plain character codes would not. The sort is
    // stable, so organisations with equal names keep the MD_NR order of the query.
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(list.begin(), list.end(), [&](const Organisation& a, const Organisation& b) {
        return collator.compare(a.auswahl, b.auswahl) < 0;
    });
    return list;
}

QVariant ElectionTypeSwitch::preselectedOrganisation() const
{
    if (const auto marked = m_dm.mandant().marked(db::mandant::md_kennz))
        return Rows::value(*marked, db::mandant::MD_NR);
    // The session's key counts only while its row still exists; otherwise the organisation with
    // the lowest MD_NR is used, and null is returned for an empty table.
    if (!m_session.currentMdNr().isNull() && m_dm.mandant().byKey(m_session.currentMdNr()))
        return m_session.currentMdNr();
    const auto first = m_dm.mandant().first({}, {}, db::mandant::MD_NR);
    return first ? Rows::value(*first, db::mandant::MD_NR) : QVariant();
}

std::vector<ElectionTypeSwitch::Type> ElectionTypeSwitch::types(const QVariant& md_nr, Filter filter) const
{
    const SqlScope scope = listedTypes(m_session.currentWahlNr(), md_nr, filter);
    std::vector<Type> list;
    for (const Row& r : m_dm.wahlart().rows(scope.where, scope.binds, db::wahlart::WA_NR))
        list.push_back({Rows::value(r, db::wahlart::WA_NR), Rows::text(r, db::wahlart::wahlart_ausw),
                        Rows::text(r, db::wahlart::WAHLART_BEZ), Rows::text(r, db::wahlart::WAHLGEB_BEZ),
                        Rows::text(r, db::wahlart::wahldatum), Rows::text(r, db::wahlart::WAHLBEREICH),
                        Rows::text(r, db::wahlart::wvs_art_kennz),
                        Rows::text(r, db::wahlart::wa_kennz) == QLatin1String("X")});
    // Sorted by the shown text; types with the same text stay in WA_NR order.
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(list.begin(), list.end(), [&](const Type& a, const Type& b) {
        return collator.compare(a.wahlart_ausw, b.wahlart_ausw) < 0;
    });
    return list;
}

// The first marked entry in list order wins. With entries 3, 7 and 9 of which 7 is marked the
// result is 7; with none marked it is 3.
QVariant ElectionTypeSwitch::preselectedType(const std::vector<Type>& types)
{
    for (const Type& t : types)
        if (t.marked)
            return t.wa_nr;
    return types.empty() ? QVariant() : types.front().wa_nr;
}

// Sets just the status line and the wahlbereich code, and publishes so that the main window
// follows the list. Current keys, menu and links wait for commit().
void ElectionTypeSwitch::preview(const Organisation& org, const Type& type)
{
    SessionWriter write(m_session);
    write.setStatusLine2(statusLine2WithType(org.auswahl, type.wahlart_bez, type.wahlgeb_bez));
    write.set_akt_wahlbereich(type.wahlbereich);
    SessionWriter(m_session).publish();
}

// Without a type the organisation still becomes current, while type key, wahlbereich and wvs_art
// are cleared and no type mark is touched.
void ElectionTypeSwitch::commit(const Organisation& org, const std::optional<Type>& type, Filter filter)
{
    SessionWriter write(m_session);
    write.setStatusLine2(statusLine2WithType(org.beh_bez_01, type ? type->wahlart_bez : QString(),
                                             type ? type->wahlgeb_bez : QString()));
    m_dm.mandant().setMark(db::mandant::md_kennz, org.md_nr);
    if (type) {
        // The condition keeps the change of mark within this organisation's types of the current
        // election, so other organisations keep their own marked type.
        const SqlScope scope = listedTypes(m_session.currentWahlNr(), org.md_nr, filter);
        m_dm.wahlart().setMark(db::wahlart::wa_kennz, type->wa_nr, scope.where, scope.binds);
    }

    write.setCurrentMdNr(org.md_nr);
    write.setWahlartMdFilter(org.md_nr);
    // Has to precede standOnFirstArea(), which looks for areas of the type the session holds at
    // that moment.
    write.setCurrentWaNr(type ? type->wa_nr : QVariant());
    CurrentSelection::standOnFirstArea(m_dm, m_session);
    write.set_akt_wahlbereich(type ? type->wahlbereich : QString());
    write.set_akt_wvs_art(type ? type->wvs_art_kennz : QString());
    // The kind is read again from the current election's row. If no election is current or its row
    // is gone, the session keeps the kind it had.
    if (!m_session.currentWahlId().isNull())
        if (const auto election = m_dm.wahlen().byKey(m_session.currentWahlId()))
            write.set_akt_wahl_nr(Rows::text(*election, db::wahlen::wa_nr));

    StateRules rules(m_dm, m_session, m_prompter);
    // Both rules depend on the kind and codes set above; run earlier, they would arrange menu and
    // links for the previous type.
    rules.menues_setzen();
    rules.tabellen_verknuepfen();
    SessionWriter(m_session).publish();
}

// Undoes the preview's wahlbereich code. The status line is rebuilt rather than restored, using
// BEH_BEZ_01 with a listed type and AUSWAHL without one.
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
