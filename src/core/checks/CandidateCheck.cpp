/*
 * Checks the candidates of the current election type for missing or malformed data and leaves the
 * result in the table `export`. The public checks all go through run, which rebuilds the table,
 * picks a rule per candidate by kind of election and nationality, and stores a copy of the
 * candidate with marker texts in place of the gaps. Depending on the kind of run it then shows the
 * list, prints letters or only informs the user. The list, the letters, exportRows and faults work
 * from the stored rows, so they reflect the last run and not later edits.
 */
#include "core/checks/CandidateCheck.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/data/Schema.h"
#include "core/data/TableBuilders.h"
#include "core/platform/Prompter.h"
#include "core/reports/ReportData.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "core/session/StateRules.h"

#include <QDir>
#include <QSet>

namespace orv::core {

namespace {

// These texts are data as well as display: faults compares stored values with kMissing and
// kIncomplete, and printLetters leaves rows out by kMissing. Rows stored with an older wording
// would no longer be recognised after a change.
const QString kMissing = QStringLiteral("ANGABE FEHLT!");
const QString kNotNeeded = QStringLiteral("NICHT ERFORDERLICH!");
const QString kNotRequired = QStringLiteral("nicht erforderlich");
// The leading blank belongs to the marker, which is appended to the value entered; faults cuts off
// the whole marker again.
const QString kIncomplete = QStringLiteral(" ANGABE UNVOLLSTÄNDIG!");
const QString kDuplicate = QStringLiteral("Doppelt erfasst!");
const QString kNoFaults = QStringLiteral("Es wurden keine fehlerhaften Einträge gefunden!");
const QString kNoLetterRows = QStringLiteral("Es konnten keine Datensätze gefunden werden!");
const QString kLetterQuestion = QStringLiteral(
    "Möchten sie jetzt Anschreiben an alle Bewerber\rgenerieren, deren Angaben unvollständig sind ?\r\r"
    "Hinweis:\rEs werden nur Datensätze berücksichtigt, deren \rAdressdaten vollständig sind.");

// The four rules: municipal or direct election, German citizen or citizen of another EU state.
enum class Rule { KwD, KwE, DwD, DwE };

bool municipal(Rule r)
{
    return r == Rule::KwD || r == Rule::KwE;
}
bool german(Rule r)
{
    return r == Rule::KwD || r == Rule::DwD;
}

QString text(const Row& row, const QString& column)
{
    return row.value(column).toString();
}
// Blanks count as content here, unlike in trimmedLength: a place of two spaces is not empty, while
// a birth date of two spaces has length 0.
bool isEmpty(const Row& row, const QString& column)
{
    return text(row, column).isEmpty();
}
qsizetype trimmedLength(const Row& row, const QString& column)
{
    return text(row, column).trimmed().size();
}
bool anyEmpty(const Row& row, const QStringList& columns)
{
    return std::any_of(columns.cbegin(), columns.cend(), [&](const QString& c) { return isEmpty(row, c); });
}
// Tests the candidate but writes to the copy, so columns that are filled keep what copyOf put
// there.
void markEmpty(Row& out, const Row& candidate, const QStringList& columns)
{
    for (const QString& c : columns)
        if (isEmpty(candidate, c))
            out.insert(c, kMissing);
}

// Name and address: what every letter needs.
const QStringList kPerson{"bew_anrede",  "bew_vorname", "bew_rufname", "bew_nachname",
                          "bew_strasse", "bew_plz",     "bew_ort"};
// Asked only of citizens of other EU states.
const QStringList kPassport{"bew_pass_art", "bew_pass_nr", "bew_pass_dat_ausst", "bew_pass_beh_ausst"};

// The candidate's columns a row of `export` takes over; all others stay empty.
QStringList copiedColumns(Rule rule)
{
    QStringList c{"wa_nr",
                  "wk_nr",
                  "md_nr",
                  "wst_nr",
                  "bew_wk_nr",
                  "wk_bez",
                  "bew_anrede",
                  "bew_anrede_02",
                  "bew_geschl",
                  "bew_titel",
                  "bew_auswahl",
                  "bew_vorname",
                  "bew_rufname",
                  "bew_nachname",
                  "bew_name_zusatz",
                  "bew_strasse",
                  "bew_hsnr",
                  "bew_hsnr_zusatz",
                  "bew_plz",
                  "bew_ort",
                  "bew_tel_p",
                  "bew_tel_d",
                  "bew_fax",
                  "bew_mail",
                  "bew_gebdat",
                  "bew_geb_tag_monat",
                  "bew_geb_jahr",
                  "bew_gebort",
                  "bew_beruf",
                  "bew_staat",
                  "bew_staat_angeh",
                  "bew_staat_schl",
                  "bew_partei",
                  "bew_partei_kurz",
                  "bew_pass_art",
                  "bew_pass_nr",
                  "bew_pass_dat_ausst",
                  "bew_pass_beh_ausst",
                  "bew_pass_dat_verl",
                  "bew_pass_beh_verl",
                  "bew_wohnsitz_dat",
                  "bew_partei_mitgl",
                  "bew_ortschaft"};
    if (german(rule))
        c << QStringLiteral("bew_rufname_stimm");
    // Direct elections get no bew_nr from the candidate; copyOf puts a fixed text there instead.
    if (municipal(rule))
        c << QStringList{"bew_nr", "bew_sehr_geehrt", "bew_name_1", "bew_name_2", "bew_name_3", "bew_name_4"};
    return c;
}

// Any key other than "000" selects the EU rule, an empty one included. A candidate without a
// nationality key is therefore also checked for passport data. Any area other than "J" counts as
// direct here; run calls this only for "J" and "N".
Rule ruleFor(const QString& akt_wahlbereich, const Row& candidate)
{
    const bool de = text(candidate, db::bew::bew_staat_schl) == QLatin1String("000");
    if (akt_wahlbereich == QLatin1String("J"))
        return de ? Rule::KwD : Rule::KwE;
    return de ? Rule::DwD : Rule::DwE;
}

// Decides only whether the candidate is listed; markMunicipal writes the markers. The two must be
// kept in step, since a condition found only here lists a candidate without saying why.
bool municipalFault(const Row& b, Rule rule, bool duplicate)
{
    // Dates are checked by length alone, not against the calendar: "01.02.1980" has the required
    // 10 characters, "1.2.1980" has 8 and is a fault.
    const bool fault = isEmpty(b, "bew_nr") || anyEmpty(b, kPerson) || trimmedLength(b, "bew_gebdat") != 10 ||
                       trimmedLength(b, "bew_geb_tag_monat") != 6 || trimmedLength(b, "bew_geb_jahr") != 4 ||
                       isEmpty(b, "bew_gebort") || isEmpty(b, "bew_beruf") || duplicate;
    if (german(rule))
        return fault;
    return fault || anyEmpty(b, kPassport) || isEmpty(b, "bew_staat_schl");
}

// Only emptiness counts in a direct election, so a short date passes. Germans need day and month
// of birth; other EU citizens need the date of residence and the passport data instead. The
// candidate number plays no part.
bool directFault(const Row& b, Rule rule)
{
    if (german(rule))
        return anyEmpty(b, kPerson +
                               QStringList{"bew_geb_tag_monat", "bew_geb_jahr", "bew_gebort", "bew_beruf"});
    return anyEmpty(b, kPerson + QStringList{"bew_geb_jahr", "bew_gebort", "bew_beruf", "bew_wohnsitz_dat"} +
                           kPassport);
}

// The starting point for the marking functions, which overwrite single columns afterwards and so
// must run later. Columns outside copiedColumns are not taken over.
Row copyOf(const Row& b, Rule rule, const QString& wahlartAusw)
{
    Row out;
    // Flags a citizen of another EU state; markMunicipal turns it to "N" when the nationality key
    // is missing.
    if (!german(rule))
        out.insert(QStringLiteral("fehler_union"), QStringLiteral("J"));
    for (const QString& c : copiedColumns(rule))
        out.insert(c, b.value(c));
    if (!municipal(rule))
        out.insert(QStringLiteral("bew_nr"), kNotRequired);
    out.insert(QStringLiteral("wahlart_ausw"), wahlartAusw);
    return out;
}

void markMunicipal(Row& out, const Row& b, Rule rule, bool duplicate)
{
    if (duplicate)
        out.insert(QStringLiteral("doppel"), kDuplicate);
    // In the area "DW" an empty number gets the text that faults does not report as a missing list
    // position.
    if (isEmpty(b, "bew_nr"))
        out.insert(QStringLiteral("bew_nr"), text(b, "wk_nr") == QLatin1String("DW") ? kNotNeeded : kMissing);
    markEmpty(out, b, kPerson);
    const qsizetype gebdat = trimmedLength(b, "bew_gebdat");
    // Lengths 1 to 9 keep the entry and add the marker, so "1.2.1980" becomes "1.2.1980 ANGABE
    // UNVOLLSTÄNDIG!". An empty or overlong date gets no marker here.
    if (gebdat >= 1 && gebdat <= 9)
        out.insert(QStringLiteral("bew_gebdat"), text(b, "bew_gebdat") + kIncomplete);
    // Must follow the step above: when the year is empty, the birth date is marked as missing,
    // even if a partial date was just marked as incomplete.
    if (trimmedLength(b, "bew_geb_jahr") == 0)
        out.insert(QStringLiteral("bew_gebdat"), kMissing);
    markEmpty(out, b, {"bew_gebort", "bew_beruf"});
    if (german(rule))
        return;
    // The key is what is tested, but the marker goes to the readable nationality, the column that
    // faults has a label for.
    if (isEmpty(b, "bew_staat_schl")) {
        out.insert(QStringLiteral("bew_staat_angeh"), kMissing);
        out.insert(QStringLiteral("fehler_union"), QStringLiteral("N"));
    }
    markEmpty(out, b, kPassport);
}

// The completeness check marks the number and the name and address; the letter control only
// what the letter cannot show otherwise.
void markDirect(Row& out, const Row& b, Rule rule, bool withPerson)
{
    if (withPerson) {
        // Replaces the text from copyOf only when the candidate has no number. Both texts mean
        // that none is needed, so faults reports neither.
        if (isEmpty(b, "bew_nr"))
            out.insert(QStringLiteral("bew_nr"), kNotNeeded);
        markEmpty(out, b, kPerson);
    }
    markEmpty(out, b, {"bew_geb_jahr", "bew_gebort", "bew_beruf"});
    if (!german(rule))
        markEmpty(out, b, kPassport);
}

// The apostrophes are part of the value, as in the rep_id variable of the letter report.
QString quotedBlock(const Session& s, const QString& file)
{
    return QLatin1Char('\'') + QDir(s.pfad_rtf()).filePath(file) + QLatin1Char('\'');
}

TableRepository exportTable(const DataModule& dm)
{
    return TableRepository(dm.datDb(), Schema::exportCheckList());
}

} // namespace

// Data module, session and prompter are kept as references and must outlive this object.
CandidateCheck::CandidateCheck(DataModule& dm, Session& session, Prompter& prompter, ReportShower showReport)
    : m_dm(dm), m_session(session), m_prompter(prompter), m_showReport(std::move(showReport))
{
}

void CandidateCheck::completeness()
{
    run(Run::Completeness);
}

// Only a direct election keeps quiet after the opening message. In a municipal one this run also
// shows the list and asks about letters before the count is returned. The count is 0 as well when
// the kind of election is neither "J" nor "N".
qint64 CandidateCheck::completenessBeforeMail()
{
    run(Run::CompletenessForMail);
    return exportRowCount(m_dm);
}

void CandidateCheck::letterControl()
{
    run(Run::LetterControl);
}

// Without the column bew_nr the table does not have the form the check gives it, so the answer is
// 0 and no count is tried.
qint64 CandidateCheck::exportRowCount(const DataModule& dm)
{
    if (!Sql::columnNames(dm.datDb(), QStringLiteral("export")).contains(QStringLiteral("bew_nr")))
        return 0;
    return exportTable(dm).count();
}

std::vector<Row> CandidateCheck::exportRows(const DataModule& dm)
{
    if (exportRowCount(dm) == 0)
        return {};
    // As text "10" would come before "2"; the casts put 2 first. SQLite casts a marker text or
    // "DW" to 0, so such rows lead their group, and the plain columns then order values whose
    // numbers are equal.
    return exportTable(dm).rows(
        {}, {},
        QStringLiteral("wa_nr, cast(wk_nr as integer), wk_nr, cast(bew_nr as integer), "
                       "bew_nr"));
}

// Works from the stored markers alone and does not look at the candidate again. The result is
// never empty, even for a sound row from the municipal letter control, so it cannot be used to
// tell whether a row is faulty.
QStringList CandidateCheck::faults(const Row& r)
{
    // The labels of the candidate screen's fields, in the order the screen shows them.
    static const std::pair<const char*, const char*> kLabels[] = {
        {"bew_anrede", "Anrede"},
        {"bew_vorname", "Vorname(n)"},
        {"bew_rufname", "Rufname"},
        {"bew_nachname", "Nachname"},
        {"bew_strasse", "Straße"},
        {"bew_plz", "Postleitzahl"},
        {"bew_ort", "Ort"},
        {"bew_gebdat", "Geburtsdatum"},
        {"bew_geb_jahr", "Geburtsjahr"},
        {"bew_gebort", "Geburtsort"},
        {"bew_beruf", "Beruf/Stand"},
        {"bew_staat_angeh", "Staatsangehörigkeit"},
        {"bew_pass_art", "Art des Ausweisdokuments"},
        {"bew_pass_nr", "Ausweisnummer"},
        {"bew_pass_dat_ausst", "Ausstellungsdatum des Ausweises"},
        {"bew_pass_beh_ausst", "ausstellende Behörde des Ausweises"}};
    QStringList found;
    if (!isEmpty(r, "doppel"))
        found << QStringLiteral("doppelt erfasst");
    if (text(r, "bew_nr") == kMissing)
        found << QStringLiteral("Listenposition fehlt");
    for (const auto& [column, label] : kLabels) {
        const QString value = text(r, QLatin1String(column));
        // Only the exact marker counts as missing. "1.2.1980 ANGABE UNVOLLSTÄNDIG!" yields
        // "Geburtsdatum unvollständig (1.2.1980)".
        if (value == kMissing)
            found << QString::fromUtf8(label) + QStringLiteral(" fehlt");
        else if (value.endsWith(kIncomplete))
            found << QStringLiteral("%1 unvollständig (%2)")
                         .arg(QString::fromUtf8(label), value.chopped(kIncomplete.size()).trimmed());
    }
    // A birth date of the wrong form, and in a direct election a missing day of birth or date of
    // residence, list the candidate without a marker.
    if (found.isEmpty())
        found << QStringLiteral("Angaben unvollständig");
    return found;
}

// The one path behind all three checks: prepare the table, load the candidates, store the rows,
// then report. The prompter speaks before the loop and again after it, so a run involves the user
// even when nothing is found.
void CandidateCheck::run(Run kind)
{
    const QString wst = m_session.currentWahlNr();
    const QString wa = m_session.currentWaNr().toString();
    const auto type = CurrentSelection::electionType(m_dm, m_session);
    const QString typeArea = type ? Rows::text(*type, db::wahlart::WAHLBEREICH) : QString();
    const QString typeAusw = type ? Rows::text(*type, db::wahlart::wahlart_ausw) : QString();
    const bool forMail = kind == Run::CompletenessForMail;
    const bool letterControl = kind == Run::LetterControl;

    // Earlier results are gone from here on, whatever this run finds.
    TableBuilders(m_dm).export_pruefliste_anlegen();
    StateRules rules(m_dm, m_session, m_prompter);
    rules.wahlbereiche_alle();

    // The election types the candidates' type name is looked up in: for the mail only the
    // active one, otherwise every type of the same kind in the election.
    QString typeWhere = QStringLiteral("cast(WST_NR as text) = ? and cast(WA_NR as text) = ?");
    QVariantList typeBinds{wst, wa};
    if (!forMail) {
        typeWhere += QStringLiteral(" and WAHLBEREICH = ?");
        typeBinds << typeArea;
    }
    // Maps the type number to its display text. A candidate whose type is not in it gets an empty
    // text in wahlart_ausw.
    QHash<QString, QString> typeNames;
    for (const Row& t : m_dm.wahlart().rows(typeWhere, typeBinds))
        typeNames.insert(Rows::text(t, db::wahlart::WA_NR), Rows::text(t, db::wahlart::wahlart_ausw));

    // Numbers are compared as text, because both bound values are strings and SQLite does not
    // treat 3 and '3' as equal without a conversion.
    const std::vector<Row> candidates =
        m_dm.bew().rows(QStringLiteral("cast(wst_nr as text) = ? and cast(wa_nr as text) = ?"), {wst, wa},
                        QStringLiteral("wa_nr, wk_nr, bew_nr"));

    if (letterControl)
        m_prompter.inform(QStringLiteral(
            "Es werden nur Datensätze berücksichtigt,\nderen Adressangaben vollständig sind!"));
    else
        m_prompter.inform(
            QStringLiteral(
                "Der Prüflauf erfolgt für die %1!\r\rEs werden nur fehlerhafte Datensätze aufgeführt!")
                .arg(typeAusw));

    const QString kindOfElection = m_session.akt_wahlbereich();
    const bool byArea = kindOfElection == QLatin1String("J");
    const bool direct = kindOfElection == QLatin1String("N");
    TableRepository out = exportTable(m_dm);
    // With any other kind of election nothing is stored and the branches at the end stay silent,
    // leaving `export` empty.
    if (byArea || direct) {
        // All rows go in under one transaction, committed after the loop and before they are
        // counted.
        Transaction tx(m_dm.datDb());
        for (const Row& b : candidates) {
            const Rule rule = ruleFor(kindOfElection, b);
            const QString ausw = typeNames.value(text(b, "wa_nr"));
            if (byArea) {
                // Two rows of one area with the same number, an empty one included, are
                // duplicates of each other.
                const bool duplicate =
                    m_dm.bew().count(
                        QStringLiteral("cast(wst_nr as text) = ? and cast(wa_nr as text) = ? and "
                                       "coalesce(wk_nr, '') = ? and coalesce(bew_nr, '') = ?"),
                        {wst, text(b, "wa_nr"), text(b, "wk_nr"), text(b, "bew_nr")}) > 1;
                // The letter control of a municipal election takes sound candidates too, since
                // everyone is to get a control letter. The duplicate count includes the candidate
                // itself, hence more than 1.
                if (!letterControl && !municipalFault(b, rule, duplicate))
                    continue;
                Row row = copyOf(b, rule, ausw);
                markMunicipal(row, b, rule, duplicate);
                out.insert(row);
            } else {
                // Holds for both kinds of run: in a direct election the letter control stores
                // faulty candidates only.
                if (!directFault(b, rule))
                    continue;
                Row row = copyOf(b, rule, ausw);
                markDirect(row, b, rule, !letterControl);
                out.insert(row);
            }
        }
        tx.commit();
    }
    rules.tabellen_verknuepfen();

    // Counts stored rows, which in a municipal letter control are all candidates and not just
    // faulty ones.
    const qint64 faulty = out.count();
    if (byArea && letterControl) {
        if (faulty > 0)
            printLetters();
    } else if (byArea) {
        if (faulty == 0) {
            m_prompter.inform(kNoFaults);
        } else {
            // The list comes first, so the user has seen the faults before deciding about the
            // letters.
            showList();
            if (m_prompter.warn(kLetterQuestion))
                printLetters();
        }
    } else if (direct && !forMail) {
        if (faulty == 0)
            m_prompter.inform(letterControl ? QStringLiteral("Es wurden keine Datensätze gefunden!")
                                            : kNoFaults);
        else if (!letterControl)
            m_prompter.warn(kLetterQuestion); // a direct election has no letter: the answer changes nothing
    }
    rules.tabellen_verknuepfen();
}

// Builds the list in two passes over `export`: first area by area, then everything not yet taken.
void CandidateCheck::showList()
{
    // The faulty rows per area of the active type, areas in their list order, numbers ascending;
    // rows of an area the type no longer has follow at the end rather than being left out.
    const QString wa = m_session.currentWaNr().toString();
    TableRepository out = exportTable(m_dm);
    QVariantList rows;
    // Holds the ids already listed. It keeps the last pass from repeating rows, and also an area
    // that appears twice.
    QSet<QString> seen;
    // The flag _bereich_first goes to the first row actually added, not the first one read, so
    // skipped rows cannot swallow it.
    auto addArea = [&](const QString& where, const QVariantList& binds) {
        bool first = true;
        for (const Row& r : out.rows(where, binds, QStringLiteral("bew_nr"))) {
            if (seen.contains(text(r, "id")))
                continue;
            seen.insert(text(r, "id"));
            QVariantMap row = ReportData::object(r);
            row.insert(QStringLiteral("_bereich_first"), first);
            first = false;
            rows.append(row);
        }
    };
    for (const Row& area :
         m_dm.wahlbereich().rows(QStringLiteral("cast(WA_NR as text) = ?"), {wa}, QStringLiteral("auswahl")))
        addArea(QStringLiteral("cast(wa_nr as text) = ? and coalesce(wk_nr, '') = ?"),
                {wa, Rows::text(area, db::wahlbereich::WK_NR)});
    // Without a condition this reads the whole table. What is left over forms one group with a
    // single first row, even when the rows come from different areas.
    addArea({}, {});
    m_showReport(
        {ReportRenderer::templatePath(m_session.pfad_reports(), QStringLiteral("\\rep_prot_fehler_bew.fr3")),
         rows,
         {},
         {}},
        QStringLiteral("Vollständigkeitsprüfung - Bewerberdaten"));
}

// Called for municipal elections only, where markMunicipal has already replaced empty name and
// address fields by the marker; the second set of conditions relies on that.
void CandidateCheck::printLetters()
{
    // Rows whose name and address are there: neither empty (compared with a text of one
    // apostrophe, as the letter query always did) nor marked as missing.
    QStringList conditions;
    QVariantList binds;
    // A NULL compared with <> gives NULL in SQL, so rows with NULL in one of these columns drop
    // out too. Conditions and binds must grow together, because the placeholders are filled by
    // position.
    for (const char* c : {"bew_anrede", "bew_vorname", "bew_nachname", "bew_strasse", "bew_plz", "bew_ort"}) {
        conditions << QStringLiteral("e.%1 <> ?").arg(QLatin1String(c));
        binds << QStringLiteral("'");
    }
    // bew_anrede is not in this list: a candidate lacking only the form of address still gets a
    // letter, while one without a postcode does not.
    for (const char* c : {"bew_vorname", "bew_nachname", "bew_strasse", "bew_plz", "bew_ort"}) {
        conditions << QStringLiteral("e.%1 <> ?").arg(QLatin1String(c));
        binds << kMissing;
    }
    // Only column names fixed in the code are joined into the statement; the compared values are
    // bound.
    const std::vector<Row> rows =
        Sql::rows(m_dm.datDb(),
                  QStringLiteral("select * from export e where ") + conditions.join(QStringLiteral(" and ")) +
                      QStringLiteral(" order by e.wa_nr, e.wk_nr, e.bew_nr"),
                  binds);
    // Reached when there are rows but none has a complete address; no report is opened then.
    if (rows.empty()) {
        m_prompter.inform(kNoLetterRows);
        return;
    }
    const QVariantMap variables{
        {QStringLiteral("rep_id"), QStringLiteral("'kontrolle_bew'")},
        {QStringLiteral("rtf_body_1"), quotedBlock(m_session, QStringLiteral("serie_bew_01.rtf"))},
        {QStringLiteral("rtf_gruss_1"), quotedBlock(m_session, QStringLiteral("gruss.rtf"))},
        {QStringLiteral("rtf_unter_1"), quotedBlock(m_session, QStringLiteral("unterschrift.rtf"))},
        {QStringLiteral("rtf_sachb_1"), quotedBlock(m_session, QStringLiteral("sachb_01.rtf"))}};
    m_showReport(
        {ReportRenderer::templatePath(m_session.pfad_reports(), QStringLiteral("\\rep_serie_fehler_bew.fr3")),
         ReportData::list(rows),
         variables,
         {}},
        QStringLiteral("Anschreiben - Bewerberdaten"));
}

} // namespace orv::core
