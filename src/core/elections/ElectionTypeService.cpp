/*
 * Reads and writes the election types of the election and organisation that the session names as
 * current. Saving builds a row from the user's input and the session, stores it, then reads it
 * back to derive the key columns and to move the session's area kind and scope along. While the
 * screen is open, choose() puts one type into the session and status() counts what hangs under it;
 * close() settles which type stays current, goes through choose() again and then refreshes status
 * line and menus. Refusals and confirmations go through the prompter, and deleting is handed to
 * NominationCascade.
 */
#include "core/elections/ElectionTypeService.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/elections/NominationCascade.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"

namespace orv::core {

namespace {

// The order matters: keyColumns() joins the parts in this sequence to form wa_ags. waNrKFree()
// compares the same parts and authorityValues() copies them.
const QLatin1String kKeyParts[]{db::wahlart::AGS_LAND, db::wahlart::AGS_REGBEZ, db::wahlart::AGS_KREIS,
                                db::wahlart::AGS_VERB, db::wahlart::AGS_GEM};
const QLatin1String kAuthority[]{db::wahlart::BEH_BEZ_01,      db::wahlart::BEH_BEZ_02,
                                 db::wahlart::BEH_BEZ_03,      db::wahlart::BEH_PLZ,
                                 db::wahlart::BEH_ORT,         db::wahlart::BEH_LANDKREIS,
                                 db::wahlart::BEH_WAHLLEITUNG, db::wahlart::BEH_SACHBEARBEITER,
                                 db::wahlart::BEH_TEL,         db::wahlart::BEH_FAX,
                                 db::wahlart::BEH_MAIL};

// Reads a value as text, so a null becomes an empty string.
QString text(const Row& row, const QString& column)
{
    return row.value(column).toString();
}

qint64 countIn(const TableRepository& table, const SqlScope& scope)
{
    return table.count(scope.where, scope.binds);
}

} // namespace

ElectionTypeService::ElectionTypeService(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

// The where text and its binds belong together and have to reach the query as a pair.
SqlScope ElectionTypeService::ownTypes() const
{
    return Scope::typesOf(m_session.currentWahlNr(), m_session.currentMdNr());
}

std::vector<Row> ElectionTypeService::types() const
{
    const SqlScope scope = ownTypes();
    return m_dm.wahlart().rows(scope.where, scope.binds);
}

std::optional<Row> ElectionTypeService::type(const QVariant& waNr) const
{
    // Callers may pass the session's current type unchecked: null means no type and is answered
    // without a query. Otherwise the lookup is by key alone, not limited to the current election
    // or organisation.
    if (waNr.isNull())
        return std::nullopt;
    return m_dm.wahlart().byKey(waNr);
}

Row ElectionTypeService::electionDates() const
{
    // The session holds the election number as text, so NR is cast before the comparison.
    const auto election =
        m_dm.wahlen().first(QStringLiteral("cast(NR as text) = ?"), {m_session.currentWahlNr()});
    // When no election matches, the three columns are still present, with null values.
    Row dates;
    // The type's date columns are named as the election's.
    for (const QLatin1String column :
         {db::wahlen::wahljahr, db::wahlen::wahldatum, db::wahlen::wahldatum_dat})
        dates.insert(column, election ? Rows::value(*election, column) : QVariant());
    return dates;
}

// A null or unknown waNr is a valid call: it clears the current type and empties both area kind
// and scope.
void ElectionTypeService::choose(const QVariant& waNr)
{
    SessionWriter write(m_session);
    const auto row = type(waNr);
    write.setCurrentWaNr(row ? Rows::value(*row, db::wahlart::WA_NR) : QVariant());
    write.set_akt_wahlbereich(row ? Rows::text(*row, db::wahlart::WAHLBEREICH) : QString());
    write.set_akt_wvs_art(row ? Rows::text(*row, db::wahlart::wvs_art_kennz) : QString());
    // The type has to be in the session by now, because this call and the table links receive no
    // type of their own, only the session.
    CurrentSelection::standOnFirstArea(m_dm, m_session);
    StateRules(m_dm, m_session, m_prompter).tabellen_verknuepfen();
}

ElectionTypeService::Status ElectionTypeService::status() const
{
    Status s;
    // Without a current type all four counts stay at zero.
    if (m_session.currentWaNr().isNull())
        return s;
    const QString waNr = m_session.currentWaNr().toString();
    s.areas = m_dm.wahlbereich().count(QStringLiteral("cast(WA_NR as text) = ?"), {waNr});
    // Trustees and candidates are counted through a scope built from the session, whereas areas
    // and assembly rows are counted by the type number alone.
    s.trustees = countIn(m_dm.vtp(), Scope::trustees(m_session));
    s.candidates = countIn(m_dm.bew(), Scope::candidates(m_session));
    s.assemblies = m_dm.vers().count(QStringLiteral("cast(wa_nr as text) = ?"), {waNr});
    return s;
}

Row ElectionTypeService::keyColumns(const Row& stored)
{
    // With the parts 03, 1, 52, 000 and 012 and WA_NR_K 1, wa_ags becomes 03152000012 and wa_id
    // becomes 03152000012_1_K.
    QString ags;
    for (const QLatin1String part : kKeyParts)
        ags += Rows::text(stored, part);
    return {{db::wahlart::wa_nr_txt, Rows::text(stored, db::wahlart::WA_NR)},
            {db::wahlart::wa_ags, ags},
            {db::wahlart::wa_id,
             ags + QLatin1Char('_') + Rows::text(stored, db::wahlart::WA_NR_K) + QStringLiteral("_K")}};
}

QVariant ElectionTypeService::save(const QVariant& waNr, const Input& input)
{
    // Both checks come before the first write, so a refused save leaves table and session as they
    // were.
    if (m_session.currentWahlNr().isEmpty()) {
        m_prompter.inform(noElectionMessage());
        return {};
    }
    if (!CurrentSelection::organisation(m_dm, m_session)) {
        m_prompter.inform(noOrganisationMessage());
        return {};
    }
    SessionWriter write(m_session);
    // The entered fields are the base; the inserts below replace entries of the same name, so
    // derived columns win over typed ones.
    Row values = input.fields;
    // The caption for choosing a type: Gemeindewahl and Musterstadt give "Gemeindewahl -
    // Musterstadt".
    values.insert(db::wahlart::wahlart_ausw, text(input.fields, db::wahlart::WAHLART_BEZ) +
                                                 QStringLiteral(" - ") +
                                                 text(input.fields, db::wahlart::WAHLGEB_BEZ));
    values.insert(db::wahlart::MD_NR, m_session.currentMdNr().toString());
    values.insert(db::wahlart::WST_NR, m_session.currentWahlNr());
    values.insert(electionDates());
    // The flag is inverted on the way in: direct gives N, held in areas gives J. Both columns must
    // receive the same letter; askForFirstArea() and NominationCascade later decide by
    // WAHLBEREICH.
    const QString areas = input.direct ? QStringLiteral("N") : QStringLiteral("J");
    values.insert(db::wahlart::WAHLBEREICH, areas);
    values.insert(db::wahlart::wa_mit_wk, areas);
    // A direct election has no areas, so a scope left from an earlier save is emptied. For other
    // types this step sets neither column.
    if (input.direct) {
        values.insert(db::wahlart::wvs_art_kennz, QString());
        values.insert(db::wahlart::wvs_art, QString());
    }
    // Comes last so that the taken-over authority values replace what the fields hold for the same
    // columns.
    if (input.takeover)
        values.insert(*input.takeover);

    auto wahlart = m_dm.wahlart();
    QVariant key = waNr;
    if (key.isNull())
        key = wahlart.insert(values);
    else
        wahlart.update(key, values);
    // A new type has its WA_NR only after the insert, and the key columns are built from it.
    // Reading the row back also supplies key parts that the input did not contain.
    const auto stored = wahlart.byKey(key);
    if (!stored)
        return key;
    // Taken from the stored row rather than the input, so the session matches the table.
    write.set_akt_wahlbereich(Rows::text(*stored, db::wahlart::WAHLBEREICH));
    write.set_akt_wvs_art(Rows::text(*stored, db::wahlart::wvs_art_kennz));
    wahlart.update(key, keyColumns(*stored));
    return key;
}

bool ElectionTypeService::askForFirstArea(const QVariant& waNr)
{
    const auto row = type(waNr);
    // Only a type held in areas (J) whose scope is not WG is asked about. A null or unknown waNr
    // ends here too, with false and no question.
    if (!row || Rows::text(*row, db::wahlart::WAHLBEREICH) != QLatin1String("J") ||
        Rows::text(*row, db::wahlart::wvs_art_kennz) == QLatin1String("WG"))
        return false;
    if (m_dm.wahlbereich().count(QStringLiteral("cast(WA_NR as text) = ?"), {waNr.toString()}) > 0)
        return false;
    return m_prompter.warn(QStringLiteral("Für diese Wahlart ist noch kein Wahlbereich definiert!\n"
                                          "Möchten Sie jetzt einen Wahlbereich anlegen ? "));
}

bool ElectionTypeService::remove(const QVariant& waNr)
{
    // Checked before the questions, so the user is not asked to confirm deleting a type that is
    // gone.
    if (!type(waNr)) {
        m_prompter.inform(QStringLiteral("Keine Datensätze vorhanden!"));
        return false;
    }
    // Both questions must be answered with Yes; a No to either one returns before anything is
    // deleted.
    if (!m_prompter.warn(QStringLiteral("Datensatz wirklich löschen ?\n"
                                        "Alle Daten für diese Wahlart werden gelöscht !'")))
        return false;
    if (!m_prompter.warn(
            QStringLiteral("Bestätigen Sie nochmals die Löschung aller Daten für diese Wahlart!\n"
                           "Folgende Daten werden entfernt !\n"
                           "Erfasste Wahlbereiche, Daten zur Mitgliederversammlung sowie \n"
                           "alle erfassten Bewerber und Vertrauenspersonen !")))
        return false;
    NominationCascade(m_dm.datDb()).deleteType(waNr);
    return true;
}

// A new type passes a null waNr, which becomes empty text; the "not this type" condition then
// excludes no numbered type, and the candidate is compared with all of them.
bool ElectionTypeService::waNrKFree(const QVariant& waNr, const Row& keyParts, const QString& waNrK)
{
    // coalesce treats null and empty text as equal, so two types that both lack a part still count
    // as having the same one.
    QString where = QStringLiteral("cast(WST_NR as text) = ? and cast(WA_NR as text) <> ? and "
                                   "coalesce(WA_NR_K, '') = coalesce(?, '')");
    QVariantList binds{m_session.currentWahlNr(), waNr.toString(), waNrK};
    for (const QLatin1String part : kKeyParts) {
        where += QStringLiteral(" and coalesce(%1, '') = coalesce(?, '')").arg(part);
        // Binds are positional: each part adds one placeholder and one value in the same pass,
        // which makes three fixed binds plus five.
        binds << text(keyParts, part);
    }
    if (m_dm.wahlart().count(where, binds) == 0)
        return true;
    m_prompter.inform(QStringLiteral("Wahlart \"ID\" ist bereits vergeben - Speicherung nicht möglich!"));
    return false;
}

// Works on any row of the type table and touches neither session nor database, so the result can
// serve as Input::takeover or as the start of a copy.
Row ElectionTypeService::authorityValues(const Row& type)
{
    Row values;
    for (const QLatin1String column : kKeyParts)
        values.insert(column, text(type, column));
    for (const QLatin1String column : kAuthority)
        values.insert(column, text(type, column));
    return values;
}

QVariant ElectionTypeService::copyType(const QVariant& sourceWaNr)
{
    const auto source = type(sourceWaNr);
    if (!source)
        return {};
    Row values = authorityValues(*source);
    // WA_NR is not in the list, so the copy gets a key of its own. The election and its dates come
    // from the source, not from the session. Key columns such as wa_id are left to save().
    for (const QLatin1String column :
         {db::wahlart::WST_NR, db::wahlart::wa_mit_wk, db::wahlart::WAHLART_BEZ, db::wahlart::AMT,
          db::wahlart::wahlart_ausw, db::wahlart::WAHLBEREICH, db::wahlart::wahljahr, db::wahlart::wahldatum,
          db::wahlart::wahldatum_dat, db::wahlart::stichwahldatum, db::wahlart::stichwahldatum_dat})
        values.insert(column, Rows::value(*source, column));
    values.insert(db::wahlart::MD_NR, m_session.currentMdNr().toString());
    values.insert(db::wahlart::WAHLGEB_BEZ, QString());
    return m_dm.wahlart().insert(values);
}

void ElectionTypeService::close(const QVariant& openedWaNr, const QVariant& cursorWaNr)
{
    SessionWriter write(m_session);
    const auto all = types();
    const auto org = m_dm.mandant().byKey(m_session.currentMdNr());
    // The type that was current on opening may have been deleted in the meantime; the one under
    // the cursor then takes its place.
    QVariant current = type(openedWaNr) ? openedWaNr : cursorWaNr;
    if (all.size() == 1) {
        // A single type is the one the program works with; marking it saves choosing it.
        current = Rows::value(all.front(), db::wahlart::WA_NR);
        // The mark is set within the types of this election and organisation.
        const SqlScope scope = ownTypes();
        m_dm.wahlart().setMark(db::wahlart::wa_kennz, current, scope.where, scope.binds);
    }
    if (all.empty()) {
        write.setStatusLine2(
            statusLine2WithoutType(org ? Rows::text(*org, db::mandant::AUSWAHL) : QString()));
        // type() finds a row by key alone, so the opened type could still exist under another
        // election or organisation. With null, choose() clears the session instead of standing on
        // it.
        current = QVariant();
    }
    choose(current);
    // Not reached with a type when the list was empty, so the line written above for that case
    // stays.
    if (const auto shown = type(current))
        write.setStatusLine2(statusLine2WithType(org ? Rows::text(*org, db::mandant::BEH_BEZ_01) : QString(),
                                                 Rows::text(*shown, db::wahlart::WAHLART_BEZ),
                                                 Rows::text(*shown, db::wahlart::WAHLGEB_BEZ)));
    // The menus are set after choose() because they are worked out from the session, and
    // publishing follows once every change has been made.
    StateRules(m_dm, m_session, m_prompter).menues_setzen();
    SessionWriter(m_session).publish();
}

} // namespace orv::core
