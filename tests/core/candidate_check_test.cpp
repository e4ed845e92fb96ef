/*
 * Checks which candidates CandidateCheck lists as faulty and whom it writes to. A run fills an
 * export table in datDb with candidates' rows, in which markers stand in for missing values, talks
 * to the user through the prompter and hands reports to a callback. The tests insert candidates
 * that differ from a complete one in a few fields, queue the expected prompts, run a check and
 * compare table, prompts and recorded reports. The prompts have to be queued before the run.
 * Municipal and direct elections follow different rules, so the expected markers differ between
 * them.
 */
#include "core/checks/CandidateCheck.h"
#include "core/data/DataModule.h"
#include "core/data/Schema.h"
#include "core/reports/ReportRenderer.h"
#include "formats/RtfWriter.h"
#include "support/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::core;

namespace {

const QString kMissing = "ANGABE FEHLT!";
const QString kCheckRun = "Der Prüflauf erfolgt für die Gemeinderatswahl - Gemeinde Musterstadt!\r\r"
                          "Es werden nur fehlerhafte Datensätze aufgeführt!";
const QString kControlRun = "Es werden nur Datensätze berücksichtigt,\nderen Adressangaben vollständig sind!";
const QString kNoFaults = "Es wurden keine fehlerhaften Einträge gefunden!";
const QString kLetterQuestion =
    "Möchten sie jetzt Anschreiben an alle Bewerber\rgenerieren, deren Angaben unvollständig sind ?\r\r"
    "Hinweis:\rEs werden nur Datensätze berücksichtigt, deren \rAdressdaten vollständig sind.";

// A candidate whose data is complete, German or, with a citizenship key, of another EU state.
Row candidate(const test::ReportFixture& f, const QString& nr, const QString& staat = "000")
{
    // The birth date is held three times: whole in ten characters, as day and month in six
    // ("01.02.") and as the year. A case can change one without the others, because the check
    // looks at each of them separately.
    Row r{{"wst_nr", f.wahlNr},
          {"wa_nr", f.waNr},
          {"wk_nr", "1"},
          {"wk_bez", "Altstadt"},
          {"bew_nr", nr},
          {"bew_anrede", "Frau"},
          {"bew_vorname", "Jana"},
          {"bew_rufname", "Jana"},
          {"bew_rufname_stimm", "Jana"},
          {"bew_nachname", "Özdemir"},
          {"bew_strasse", "Lindenweg"},
          {"bew_plz", "30159"},
          {"bew_ort", "Hannover"},
          {"bew_gebdat", "01.02.1980"},
          {"bew_geb_tag_monat", "01.02."},
          {"bew_geb_jahr", "1980"},
          {"bew_gebort", "Celle"},
          {"bew_beruf", "Lehrerin"},
          {"bew_staat_schl", staat}};
    // Any key but "000" gets the passport details, an empty one too. The case without a
    // citizenship key therefore has its nationality text filled in, and the marker expected there
    // comes from the missing key.
    if (staat != "000")
        r.insert({{"bew_staat_angeh", "österreichisch"},
                  {"bew_pass_art", "Reisepass"},
                  {"bew_pass_nr", "P123"},
                  {"bew_pass_dat_ausst", "01.01.2020"},
                  {"bew_pass_beh_ausst", "Wien"},
                  {"bew_wohnsitz_dat", "01.01.2015"}});
    return r;
}

// r comes by value, so the caller's row stays as it is; where both name a column, the value from
// changes wins. In nested calls the outermost changes win.
Row with(Row r, const Row& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// No filter is set, so whatever the last run left in the table is read. Sorting by id gives a
// fixed order, on which the tests that compare row by row rely.
std::vector<Row> exportRows(test::TestApp& app)
{
    return TableRepository(app.inst.dm().datDb(), Schema::exportCheckList()).rows({}, {}, "id");
}

struct Shown
{
    QString templatePath;
    QString title;
    QVariantList rows;
    QVariantMap variables;
};

// Reports the check shows, recorded instead of previewed.
struct Recorder
{
    std::vector<Shown> shown;
    // The callback captures this, so the Recorder must live at least as long as the CandidateCheck
    // that calls it and stay in its place; the tests declare it before the check.
    CandidateCheck::ReportShower shower()
    {
        return [this](const ReportRequest& r, const QString& title) {
            shown.push_back({r.templatePath, title, r.mainRows, r.variables});
            return true;
        };
    }
};

// Every column a case names must hold exactly that value in the one export row.
void expectRow(const Row& row, const Row& expected, const std::string& label)
{
    // Goes through the expected columns alone: a column that a case does not name is not checked.
    // Values are compared as text, so a null and an empty text count as equal, and "" in a case
    // also means that no marker was set.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(row.value(it.key()).toString(), it.value().toString())
            << label << ": " << it.key().toStdString();
}

// In candidates, {{}} is one candidate without changes and {{}, {}} are two. "staat" is no column
// of the table: it picks the base row in candidate() and is taken out before the insert.
struct Case
{
    const char* name;
    std::vector<Row> candidates; // changes to a complete German candidate, or a whole row with "staat"
    bool listed;
    Row expected; // columns of the first export row
};

} // namespace

TEST(CandidateCheck, MunicipalMarkersOfTheCompletenessCheck)
{
    // A short birth date keeps its text and gets a marker appended: "1.2.1980" has 8 of 10
    // characters. Nothing is trimmed, so " 1.2.80 " plus " ANGABE UNVOLLSTÄNDIG!" has two blanks
    // in the middle. A blank year counts as missing, and its marker replaces the short date in
    // bew_gebdat. A row can be listed without a marker, as with an empty birth date beside a
    // filled year. fehler_union stays empty for Germans; for EU citizens it is J with a
    // citizenship key and N without one.
    const Case cases[] = {
        {"complete German", {{}}, false, {}},
        {"complete EU citizen", {{{"staat", "040"}}}, false, {}},
        {"number missing", {{{"bew_nr", ""}}}, true, {{"bew_nr", kMissing}, {"doppel", ""}}},
        {"number missing in the direct-election area",
         {{{"bew_nr", ""}, {"wk_nr", "DW"}}},
         true,
         {{"bew_nr", "NICHT ERFORDERLICH!"}}},
        {"first name and town missing",
         {{{"bew_vorname", ""}, {"bew_ort", ""}}},
         true,
         {{"bew_vorname", kMissing}, {"bew_ort", kMissing}, {"bew_nachname", "Özdemir"}, {"bew_nr", "1"}}},
        {"birth date of 8 characters",
         {{{"bew_gebdat", "1.2.1980"}}},
         true,
         {{"bew_gebdat", "1.2.1980 ANGABE UNVOLLSTÄNDIG!"}}},
        {"short birth date keeps its blanks",
         {{{"bew_gebdat", " 1.2.80 "}}},
         true,
         {{"bew_gebdat", " 1.2.80  ANGABE UNVOLLSTÄNDIG!"}}},
        {"birth year missing",
         {{{"bew_gebdat", "1.2."}, {"bew_geb_jahr", " "}}},
         true,
         {{"bew_gebdat", kMissing}}},
        {"day and month too short: listed without marker",
         {{{"bew_geb_tag_monat", "1.2."}}},
         true,
         {{"bew_gebdat", "01.02.1980"}, {"bew_geb_tag_monat", "1.2."}}},
        {"birth date empty, year present: listed without marker",
         {{{"bew_gebdat", ""}}},
         true,
         {{"bew_gebdat", ""}}},
        {"birth place and job missing",
         {{{"bew_gebort", ""}, {"bew_beruf", ""}}},
         true,
         {{"bew_gebort", kMissing}, {"bew_beruf", kMissing}}},
        {"German: name for the ballot and letter names copied",
         {{{"bew_vorname", ""}, {"bew_name_1", "Frau Özdemir"}}},
         true,
         {{"bew_rufname_stimm", "Jana"},
          {"bew_name_1", "Frau Özdemir"},
          {"fehler_union", ""},
          {"wahlart_ausw", "Gemeinderatswahl - Gemeinde Musterstadt"},
          {"wk_bez", "Altstadt"}}},
        {"EU citizen without citizenship key",
         {{{"staat", ""}}},
         true,
         {{"fehler_union", "N"}, {"bew_staat_angeh", kMissing}, {"bew_staat_schl", ""}}},
        {"EU citizen without passport number",
         {{{"staat", "040"}, {"bew_pass_nr", ""}, {"bew_pass_beh_ausst", ""}}},
         true,
         {{"fehler_union", "J"},
          {"bew_pass_nr", kMissing},
          {"bew_pass_beh_ausst", kMissing},
          {"bew_pass_art", "Reisepass"},
          {"bew_rufname_stimm", ""},
          {"bew_nr", "1"}}},
        {"same number twice: both listed although complete",
         {{}, {}},
         true,
         {{"doppel", "Doppelt erfasst!"}, {"bew_nr", "1"}}},
        {"two without number in one area",
         {{{"bew_nr", ""}}, {{"bew_nr", ""}}},
         true,
         {{"doppel", "Doppelt erfasst!"}, {"bew_nr", kMissing}}},
    };
    for (const Case& c : cases) {
        test::TestApp app;
        const test::ReportFixture f = test::prepareReportElection(app);
        // Candidates start out with number 1 in area 1. Two of them without changes are therefore
        // a duplicate, which is what puts complete data on the list.
        for (const Row& changes : c.candidates) {
            Row row = candidate(f, "1", changes.value("staat", "000").toString());
            Row rest = changes;
            rest.remove("staat");
            app.inst.dm().bew().insert(with(row, rest));
        }
        app.prompter.expectInform(kCheckRun);
        // After the announcement one more prompt is expected: the question about letters if
        // something was found, otherwise the message that nothing was. The answer No keeps the
        // letters out, so the list is the single report recorded.
        if (c.listed)
            app.prompter.expectWarn(kLetterQuestion, false);
        else
            app.prompter.expectInform(kNoFaults);
        Recorder shown;
        CandidateCheck(app.inst.dm(), app.session, app.prompter, shown.shower()).completeness();

        const std::vector<Row> rows = exportRows(app);
        ASSERT_EQ(rows.size(), c.listed ? c.candidates.size() : 0u) << c.name;
        EXPECT_TRUE(app.prompter.allAnswered()) << c.name;
        if (!c.listed) {
            EXPECT_TRUE(shown.shown.empty()) << c.name;
            continue;
        }
        for (const Row& r : rows)
            expectRow(r, c.expected, c.name);
        ASSERT_EQ(shown.shown.size(), 1u) << c.name;
        EXPECT_EQ(shown.shown[0].templatePath, app.session.pfad_reports() + "/rep_prot_fehler_bew.html");
        EXPECT_EQ(shown.shown[0].rows.size(), static_cast<qsizetype>(rows.size()));
    }
}

TEST(CandidateCheck, DirectElectionMarkersOfTheCompletenessCheck)
{
    // Same check, other rules: "1.2.80" passes because the length is not tested, and a missing
    // year is marked in bew_geb_jahr and leaves bew_gebdat alone. The number isn't needed, so a
    // listed row shows a remark in its place, in small letters if a number such as 7 was there and
    // in capitals if it was empty.
    const Case cases[] = {
        {"complete German", {{}}, false, {}},
        {"German with a short birth date is not tested for length", {{{"bew_gebdat", "1.2.80"}}}, false, {}},
        {"job missing: the number is not needed",
         {{{"bew_nr", "7"}, {"bew_beruf", ""}}},
         true,
         {{"bew_nr", "nicht erforderlich"}, {"bew_beruf", kMissing}, {"fehler_union", ""}}},
        {"number and postcode missing",
         {{{"bew_nr", ""}, {"bew_plz", ""}}},
         true,
         {{"bew_nr", "NICHT ERFORDERLICH!"}, {"bew_plz", kMissing}}},
        {"birth year missing goes into the year",
         {{{"bew_geb_jahr", ""}}},
         true,
         {{"bew_geb_jahr", kMissing}, {"bew_gebdat", "01.02.1980"}}},
        {"German without day and month: listed without marker",
         {{{"bew_geb_tag_monat", ""}}},
         true,
         {{"bew_geb_tag_monat", ""}}},
        {"EU citizen without residence date: listed without marker",
         {{{"staat", "040"}, {"bew_wohnsitz_dat", ""}}},
         true,
         {{"fehler_union", "J"}, {"bew_wohnsitz_dat", ""}, {"bew_rufname_stimm", ""}}},
        {"EU citizen without passport",
         {{{"staat", "040"}, {"bew_pass_art", ""}}},
         true,
         {{"bew_pass_art", kMissing}, {"bew_name_1", ""}}},
    };
    for (const Case& c : cases) {
        test::TestApp app;
        test::ReportFixture f;
        {
            // The type gets wahlbereich "N", on which the rules for direct elections depend; the
            // ASSERT at the end of the block makes sure that the session has taken it over. f is
            // declared outside, since the candidates need its numbers.
            app.inst.addParty("Bürgerpartei", "BP");
            app.inst.addUser("Erika Muster");
            const QVariant org = app.inst.addOrganisation("Ortsverein", "Nord", true);
            app.inst.markState("1");
            f.wahlNr = app.inst.addElection({.marked = true});
            f.waNr = app.inst
                         .addType({.wst_nr = f.wahlNr,
                                   .md_nr = org.toString(),
                                   .bez = "Bürgermeisterwahl",
                                   .wahlbereich = "N",
                                   .marked = true})
                         .toString();
            app.start();
            ASSERT_EQ(app.session.akt_wahlbereich(), "N");
        }
        for (const Row& changes : c.candidates) {
            Row rest = changes;
            rest.remove("staat");
            app.inst.dm().bew().insert(with(
                with(candidate(f, "1", changes.value("staat", "000").toString()), {{"wk_nr", ""}}), rest));
        }
        app.prompter.expectInform("Der Prüflauf erfolgt für die Bürgermeisterwahl - Gemeinde Musterstadt!\r\r"
                                  "Es werden nur fehlerhafte Datensätze aufgeführt!");
        // The letter question is asked, but a direct election has no letter: Yes prints nothing.
        if (c.listed)
            app.prompter.expectWarn(kLetterQuestion, true);
        else
            app.prompter.expectInform(kNoFaults);
        Recorder shown;
        CandidateCheck(app.inst.dm(), app.session, app.prompter, shown.shower()).completeness();
        const std::vector<Row> rows = exportRows(app);
        ASSERT_EQ(rows.size(), c.listed ? 1u : 0u) << c.name;
        EXPECT_TRUE(app.prompter.allAnswered()) << c.name;
        // Unlike in a municipal election, not even the list is shown: the findings are left in the
        // export table alone.
        EXPECT_TRUE(shown.shown.empty()) << c.name;
        if (c.listed)
            expectRow(rows[0], c.expected, c.name);
    }
}

// The list shows the faulty rows per area in the areas' order; the letters go only to those whose
// name and address are there, with the letter's text blocks named by their quoted paths.
TEST(CandidateCheck, ListPerAreaAndLettersOnlyWithCompleteAddress)
{
    test::TestApp app;
    const test::ReportFixture f = test::prepareReportElection(app);
    app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "2", .bez = "Neustadt"});
    auto add = [&](const QString& wk, const QString& nr, const QString& name, const Row& changes) {
        app.inst.dm().bew().insert(
            with(candidate(f, nr), with(changes, {{"wk_nr", wk}, {"bew_nachname", name}, {"wk_bez", wk}})));
    };
    // The order of insertion is not the one expected in the list: Anders in area 2 comes first
    // here and last there, and Berg with number 1 moves ahead of Kaiser with number 2. The
    // candidate named Complete has no fault and does not appear.
    add("2", "1", "Anders", {{"bew_beruf", ""}});
    add("1", "2", "Kaiser", {{"bew_anrede", ""}}); // no salutation: still gets a letter
    add("1", "1", "Berg", {{"bew_strasse", ""}});  // no street: no letter
    add("1", "3", "Complete", {});

    app.prompter.expectInform(kCheckRun).expectWarn(kLetterQuestion, true);
    Recorder shown;
    CandidateCheck(app.inst.dm(), app.session, app.prompter, shown.shower()).completeness();

    ASSERT_EQ(shown.shown.size(), 2u);
    // The star shows _bereich_first, set on the first row of an area: Berg opens area 1, Anders
    // area 2. Keys in a QVariantMap are case-sensitive; the list is read with capitals, the
    // letters with small letters.
    QStringList listed;
    for (const QVariant& r : shown.shown[0].rows)
        listed << r.toMap().value("BEW_NACHNAME").toString() +
                      (r.toMap().value("_bereich_first").toBool() ? "*" : "");
    EXPECT_EQ(listed.join(", "), "Berg*, Kaiser, Anders*");
    EXPECT_EQ(shown.shown[0].title, "Vollständigkeitsprüfung - Bewerberdaten");

    const Shown& letters = shown.shown[1];
    EXPECT_EQ(letters.templatePath, app.session.pfad_reports() + "/rep_serie_fehler_bew.html");
    // Letters carry the markers along: Kaiser's missing salutation arrives as the marker text.
    // Berg is left out for want of a street.
    QStringList named;
    for (const QVariant& r : letters.rows)
        named << r.toMap().value("bew_nachname").toString() + "/" + r.toMap().value("bew_anrede").toString();
    EXPECT_EQ(named.join(", "), "Kaiser/ANGABE FEHLT!, Anders/Frau");
    const QString rtf = app.session.pfad_rtf();
    // The values have single quotes inside the text, 'kontrolle_bew' and not kontrolle_bew.
    // Comparing the whole map also rules out additional variables.
    EXPECT_EQ(letters.variables, (QVariantMap{{"rep_id", "'kontrolle_bew'"},
                                              {"rtf_body_1", "'" + rtf + "/serie_bew_01.rtf'"},
                                              {"rtf_gruss_1", "'" + rtf + "/gruss.rtf'"},
                                              {"rtf_unter_1", "'" + rtf + "/unterschrift.rtf'"},
                                              {"rtf_sachb_1", "'" + rtf + "/sachb_01.rtf'"}}));
}

TEST(CandidateCheck, NoLetterWhenNoListedCandidateHasAnAddress)
{
    test::TestApp app;
    const test::ReportFixture f = test::prepareReportElection(app);
    // The missing postcode puts the candidate on the list and at the same time rules out the
    // letter. The user therefore answers Yes and is told that no records were found.
    app.inst.dm().bew().insert(with(candidate(f, "1"), {{"bew_plz", ""}}));
    app.prompter.expectInform(kCheckRun)
        .expectWarn(kLetterQuestion, true)
        .expectInform("Es konnten keine Datensätze gefunden werden!");
    Recorder shown;
    CandidateCheck(app.inst.dm(), app.session, app.prompter, shown.shower()).completeness();
    EXPECT_EQ(shown.shown.size(), 1u) << "the list only";
}

// The mail dispatch reads how many faulty candidates the check left behind.
TEST(CandidateCheck, MailDispatchReadsTheRowCount)
{
    struct MailCase
    {
        const char* name;
        QString wahlbereich;
        std::vector<Row> changes;
        qint64 count;
    };
    // The count is of faulty candidates, not of faults. A second candidate gets number 2, since a
    // repeated number 1 would be a fault in itself. For "X" neither set of rules applies: the
    // missing town goes unnoticed and the result is 0.
    const MailCase cases[] = {
        {"municipal, complete", "J", {{}}, 0},
        {"municipal, two faulty", "J", {{{"bew_ort", ""}}, {{"bew_nr", "2"}, {"bew_beruf", ""}}}, 2},
        {"direct, one faulty", "N", {{{"bew_ort", ""}}, {{"bew_nr", "2"}}}, 1},
        {"neither kind: treated as complete", "X", {{{"bew_ort", ""}}}, 0},
    };
    for (const MailCase& c : cases) {
        test::TestApp app;
        app.inst.addParty("Bürgerpartei", "BP");
        app.inst.addUser("Erika Muster");
        const QVariant org = app.inst.addOrganisation("Ortsverein", "Nord", true);
        app.inst.markState("1");
        test::ReportFixture f;
        f.wahlNr = app.inst.addElection({.marked = true});
        f.waNr = app.inst
                     .addType({.wst_nr = f.wahlNr,
                               .md_nr = org.toString(),
                               .wahlbereich = c.wahlbereich,
                               .marked = true})
                     .toString();
        app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "1", .bez = "Altstadt"});
        app.start();
        for (const Row& ch : c.changes)
            app.inst.dm().bew().insert(with(candidate(f, "1"), ch));
        app.prompter.expectInform(kCheckRun);
        // Just the municipal run goes on to a second prompt. Before a mail the other kinds stop
        // after the announcement, even with a faulty candidate, whereas completeness() ends a
        // direct election with the question or the message that nothing was found.
        if (c.wahlbereich == "J")
            c.count == 0 ? app.prompter.expectInform(kNoFaults)
                         : app.prompter.expectWarn(kLetterQuestion, false);
        Recorder shown;
        CandidateCheck check(app.inst.dm(), app.session, app.prompter, shown.shower());
        EXPECT_EQ(check.completenessBeforeMail(), c.count) << c.name;
        EXPECT_EQ(CandidateCheck::exportRowCount(app.inst.dm()), c.count) << c.name;
        EXPECT_TRUE(app.prompter.allAnswered()) << c.name;
    }
}

TEST(CandidateCheck, LetterControlOfAMunicipalElection)
{
    struct ControlCase
    {
        const char* name;
        std::vector<Row> changes;
        std::vector<Row> expected; // export rows
        QStringList lettersTo;     // empty: "Es konnten keine Datensätze gefunden werden!"
    };
    // Here a complete candidate enters the table as well and gets a letter. Without a street the
    // row is there with its marker, but no letter follows. In the last case the candidate of area
    // DW is inserted first and expected second, behind the one of area 1, in table and letters
    // alike.
    const ControlCase cases[] = {
        {"complete: a letter without markers",
         {{}},
         {{{"bew_nr", "1"}, {"bew_strasse", "Lindenweg"}, {"doppel", ""}}},
         {"Özdemir"}},
        {"street missing: in the table, no letter",
         {{{"bew_strasse", ""}}},
         {{{"bew_strasse", kMissing}}},
         {}},
        {"number missing in the direct-election area",
         {{{"bew_nr", ""}, {"wk_nr", "DW"}}, {{"bew_nr", "2"}, {"bew_nachname", "Kaiser"}}},
         {{{"bew_nr", "2"}}, {{"bew_nr", "NICHT ERFORDERLICH!"}}},
         {"Kaiser", "Özdemir"}},
    };
    for (const ControlCase& c : cases) {
        test::TestApp app;
        const test::ReportFixture f = test::prepareReportElection(app);
        for (const Row& ch : c.changes)
            app.inst.dm().bew().insert(with(candidate(f, "1"), ch));
        app.prompter.expectInform(kControlRun);
        if (c.lettersTo.isEmpty())
            app.prompter.expectInform("Es konnten keine Datensätze gefunden werden!");
        Recorder shown;
        CandidateCheck(app.inst.dm(), app.session, app.prompter, shown.shower()).letterControl();
        const std::vector<Row> rows = exportRows(app);
        ASSERT_EQ(rows.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < rows.size(); ++i)
            expectRow(rows[i], c.expected[i], c.name);
        EXPECT_TRUE(app.prompter.allAnswered()) << c.name;
        // The control shows no list of faults, so the letters are the first and sole report.
        ASSERT_EQ(shown.shown.size(), c.lettersTo.isEmpty() ? 0u : 1u) << c.name;
        if (c.lettersTo.isEmpty())
            continue;
        QStringList to;
        for (const QVariant& r : shown.shown[0].rows)
            to << r.toMap().value("bew_nachname").toString();
        EXPECT_EQ(to, c.lettersTo) << c.name;
        EXPECT_EQ(shown.shown[0].variables.value("rep_id"), "'kontrolle_bew'");
    }
}

TEST(CandidateCheck, LetterControlWithoutCandidatesAndForADirectElection)
{
    {
        // Without candidates the run ends after the announcement: no report is shown and the
        // export table is empty.
        test::TestApp app;
        test::prepareReportElection(app);
        app.prompter.expectInform(kControlRun);
        Recorder shown;
        CandidateCheck(app.inst.dm(), app.session, app.prompter, shown.shower()).letterControl();
        EXPECT_TRUE(shown.shown.empty());
        EXPECT_EQ(CandidateCheck::exportRowCount(app.inst.dm()), 0);
    }
    struct DirectCase
    {
        const char* name;
        Row changes;
        bool listed;
        Row expected;
    };
    // For a direct election the control leaves a missing street without a marker, while job and
    // birth year are marked. An empty number reads "nicht erforderlich" in small letters here;
    // completeness() writes it in capitals in that case.
    const DirectCase cases[] = {
        {"complete", {}, false, {}},
        {"address and number missing: no marker there",
         {{"bew_nr", ""}, {"bew_strasse", ""}, {"bew_beruf", ""}},
         true,
         {{"bew_nr", "nicht erforderlich"}, {"bew_strasse", ""}, {"bew_beruf", kMissing}}},
        {"birth year missing", {{"bew_geb_jahr", ""}}, true, {{"bew_geb_jahr", kMissing}}},
    };
    for (const DirectCase& c : cases) {
        test::TestApp app;
        app.inst.addParty("Bürgerpartei", "BP");
        app.inst.addUser("Erika Muster");
        const QVariant org = app.inst.addOrganisation("Ortsverein", "Nord", true);
        app.inst.markState("1");
        test::ReportFixture f;
        f.wahlNr = app.inst.addElection({.marked = true});
        f.waNr =
            app.inst
                .addType({.wst_nr = f.wahlNr, .md_nr = org.toString(), .wahlbereich = "N", .marked = true})
                .toString();
        app.start();
        app.inst.dm().bew().insert(with(candidate(f, "1"), c.changes));
        app.prompter.expectInform(kControlRun);
        // With nothing listed the text differs from the "Es konnten keine Datensätze gefunden
        // werden!" of a municipal control. A listed row brings no second prompt.
        if (!c.listed)
            app.prompter.expectInform("Es wurden keine Datensätze gefunden!");
        Recorder shown;
        CandidateCheck(app.inst.dm(), app.session, app.prompter, shown.shower()).letterControl();
        const std::vector<Row> rows = exportRows(app);
        ASSERT_EQ(rows.size(), c.listed ? 1u : 0u) << c.name;
        if (c.listed)
            expectRow(rows[0], c.expected, c.name);
        EXPECT_TRUE(shown.shown.empty()) << "no letters for a direct election";
        EXPECT_TRUE(app.prompter.allAnswered()) << c.name;
    }
}
