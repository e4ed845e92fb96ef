/*
 * Checks how report codes turn into a ReportJob, which is a report request, a message or nothing.
 * The pure parts, statistics, name forms and salutations, are tested on plain values; the rest
 * runs on a test application filled by prepareReportElection(). ReportJobs reads the current area
 * from the session and candidates from the database, so the data and the selection have to be in
 * place before a job is requested. Some jobs also write: area reports store statistics in the area
 * row, and trustee letters refill export_vtp.
 */
#include "core/data/Columns.h"
#include "core/data/Rows.h"
#include "core/reports/AreaRule.h"
#include "core/reports/CandidateStatistics.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportJobs.h"
#include "core/reports/TrusteeLetterRows.h"
#include "core/session/CurrentSelection.h"
#include "support/ReportFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::core;

namespace {

// Builds a row with just the position, nationality key and membership flag, which is enough for
// the statistics to work without a database.
Row candidate(const QString& bew_nr, const QString& staat, const QString& mitgl)
{
    return {{"bew_nr", bew_nr}, {"bew_staat_schl", staat}, {"bew_partei_mitgl", mitgl}};
}

// Returns what insert() yields for the new row; the tests for single candidates pass it on to name
// the chosen candidate.
QVariant addCandidate(test::TestApp& app, const test::ReportFixture& f, const QString& wk,
                      const QString& bew_nr, const QString& nachname, const QString& staat,
                      const QString& mitgl)
{
    return app.inst.dm().bew().insert({{"wa_nr", f.waNr},
                                       {"wk_nr", wk},
                                       {"wst_nr", f.wahlNr},
                                       {"bew_nr", bew_nr},
                                       {"bew_nachname", nachname},
                                       {"bew_staat_schl", staat},
                                       {"bew_partei_mitgl", mitgl}});
}

// Keeps the order of the rows, so comparing the result checks the sorting of a report as well as
// its selection.
QStringList names(const QVariantList& rows)
{
    QStringList out;
    for (const QVariant& r : rows)
        out << r.toMap().value("bew_nachname").toString();
    return out;
}

} // namespace

TEST(CandidateStatistics, CountsAndPositionLists)
{
    struct Case
    {
        const char* what;
        std::vector<Row> candidates;
        QStringList expected; // ges, de, eu, mitgl, nicht_mitgl, nrn_mitgl, nrn_nicht_mitgl
    };
    // In the second case J at 2 and 5 gives "2, 5, ", with the separator kept after the last
    // number. Keys other than "000" count as EU, even the empty one in the third case: two
    // candidates, one German, one EU. The two membership counts can add up to less than the total,
    // as 0 and 0 of 2 do there.
    const Case cases[] = {
        {"no candidate", {}, {"0", "0", "0", "0", "0", "", ""}},
        {"members 2 and 5",
         {candidate("1", "000", "N"), candidate("2", "000", "J"), candidate("3", "040", "N"),
          candidate("4", "000", "N"), candidate("5", "040", "J")},
         {"5", "3", "2", "2", "3", "2, 5, ", "1, 3, 4, "}},
        {"membership neither J nor N counts in no list",
         {candidate("1", "000", ""), candidate("2", "", "X")},
         {"2", "1", "1", "0", "0", "", ""}},
    };
    namespace c = db::wahlbereich;
    for (const Case& k : cases) {
        const Row cols = CandidateStatistics::of(k.candidates).columns();
        const QStringList got{
            cols.value(c::zahl_bew_ges).toString(),     cols.value(c::zahl_bew_de).toString(),
            cols.value(c::zahl_bew_eu).toString(),      cols.value(c::zahl_mitgl).toString(),
            cols.value(c::zahl_nicht_mitgl).toString(), cols.value(c::nrn_mitgl).toString(),
            cols.value(c::nrn_nicht_mitgl).toString()};
        EXPECT_EQ(got, k.expected) << k.what;
    }
}

TEST(TrusteeLetterRows, NameFormsAndSalutation)
{
    struct Case
    {
        const char* titel;
        const char* zusatz;
        const char* name_1;
        const char* name_2;
    };
    // Missing parts must leave no extra blank behind. The first form leaves out the first name; in
    // the second it stands between the title and the name addition.
    const Case cases[] = {
        {"", "", "Wölk", "Jörg Wölk"},
        {"Dr.", "", "Dr. Wölk", "Dr. Jörg Wölk"},
        {"", "von", "von Wölk", "Jörg von Wölk"},
        {"Dr.", "von", "Dr. von Wölk", "Dr. Jörg von Wölk"},
    };
    for (const Case& k : cases) {
        const auto forms = TrusteeLetterRows::nameForms(k.titel, k.zusatz, "Jörg", "Wölk");
        EXPECT_EQ(forms.name_1, QString::fromUtf8(k.name_1));
        EXPECT_EQ(forms.name_2, QString::fromUtf8(k.name_2));
    }
    EXPECT_EQ(TrusteeLetterRows::salutation("Frau"), "Sehr geehrte Frau");
    EXPECT_EQ(TrusteeLetterRows::salutation("Herr"), "Sehr geehrter Herr");
    EXPECT_EQ(TrusteeLetterRows::salutation(""), "");
}

// A trustee row with the first and third slot filled gives two letter rows, rebuilt in the
// election database on every run; without any named trustee there is no letter.
TEST(TrusteeLetterRows, RebuildsTheScratchTableFromTheFilledSlots)
{
    test::TestApp app;
    const test::ReportFixture f = test::prepareReportElection(app);
    ReportJobs jobs(app.inst.dm(), app.session);
    // Asked before any trustee row exists, so the result is a message and not an empty report.
    const ReportJob none = jobs.trusteeLetter("serie_vtp_01");
    EXPECT_EQ(none.kind, ReportJob::Kind::Message);
    EXPECT_EQ(none.message, "Keine Datensätze vorhanden!");

    app.inst.dm().vtp().insert({{"wa_nr", f.waNr},
                                {"wk_nr", "1"},
                                {"vt1_anrede", "Frau"},
                                {"vt1_titel", "Dr."},
                                {"vt1_vorname", "Änne"},
                                {"vt1_nachname", "Müller"},
                                {"vt3_anrede", "Herr"},
                                {"vt3_vorname", "Jörg"},
                                {"vt3_nachname", "Weiß"}});
    // The second run shows that old rows are replaced: appending would give four rows instead of
    // two.
    for (int run = 0; run < 2; ++run) {
        const ReportJob job = jobs.trusteeLetter("serie_vtp_02");
        ASSERT_EQ(job.kind, ReportJob::Kind::Report);
        EXPECT_TRUE(job.request.templatePath.endsWith("/temp_serie_1.html"));
        // The path is wrapped in single quotes inside the variable, so the comparison includes
        // them.
        EXPECT_EQ(job.request.variables.value("rtf_body_1").toString(),
                  "'" + app.session.pfad_rtf() + "/serie_vtp_02.rtf'");
        // Ordering by id puts the letters in slot order: row 0 comes from vt1, row 1 from vt3. The
        // untitled second trustee gives "Jörg Weiß" without a leading blank.
        const auto rows =
            Sql::rows(app.inst.dm().datDb(),
                      "select vtp_sehr_geehrt, vtp_name_1, vtp_name_2 from export_vtp order by id");
        ASSERT_EQ(rows.size(), 2u) << "run " << run;
        EXPECT_EQ(rows[0].value("vtp_sehr_geehrt").toString(), "Sehr geehrte Frau");
        EXPECT_EQ(rows[0].value("vtp_name_1").toString(), "Dr. Müller");
        EXPECT_EQ(rows[1].value("vtp_name_2").toString(), "Jörg Weiß");
    }
    // The dw code leads to a template named after the code itself, unlike the shared template used
    // above.
    const ReportJob direct = jobs.trusteeLetter("serie_vtp_dw_03");
    EXPECT_TRUE(direct.request.templatePath.endsWith("/rep_serie_vtp_dw_03.html"));
}

TEST(AreaRule, NoOneOrSeveralActiveAreas)
{
    test::TestApp app;
    const test::ReportFixture f = test::prepareReportElection(app);
    auto& dm = app.inst.dm();
    struct Step
    {
        const char* what;
        std::function<void()> change;
        AreaRule::Decision decision;
        const char* onlyArea;
    };
    // The steps build on each other and must keep this order. The third switches on area 2, which
    // the second inserted as inactive, and dereferences the lookup for it; with area 3 added,
    // three areas are active.
    const Step steps[] = {
        {"one area", [] {}, AreaRule::Decision::OneArea, "1"},
        {"an inactive second area does not count",
         [&] { app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "2", .bez = "Neustadt", .aktiv = "N"}); },
         AreaRule::Decision::OneArea, "1"},
        {"three active areas",
         [&] {
             dm.wahlbereich().update(
                 dm.wahlbereich().first("WK_NR = '2'")->value(dm.wahlbereich().keyColumn()),
                 {{"WK_AKTIV", "J"}});
             app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "3", .bez = "Südstadt"});
         },
         AreaRule::Decision::ChooseArea, ""},
        {"no area",
         [&] {
             for (const Row& r : dm.wahlbereich().rows())
                 dm.wahlbereich().remove(r.value(dm.wahlbereich().keyColumn()));
         },
         AreaRule::Decision::NoArea, ""},
    };
    for (const Step& s : steps) {
        s.change();
        // The rule is decided anew after each change because the result describes the areas at the
        // time of the call.
        const AreaRule rule = AreaRule::decide(dm, app.session);
        EXPECT_EQ(rule.decision, s.decision) << s.what;
        EXPECT_EQ(rule.wk_nr, s.onlyArea) << s.what;
        // One area or several both allow the candidate dialog; it is refused only when there is no
        // area.
        EXPECT_EQ(rule.candidateDialogAllowed(), s.decision != AreaRule::Decision::NoArea) << s.what;
    }
}

// The purpose codes of the area list: which candidates they print, the statistics they store
// and the template and variables they name.
TEST(ReportJobs, AreaCodesPickCandidatesTemplateAndStatistics)
{
    test::TestApp app;
    const test::ReportFixture f = test::prepareReportElection(app);
    addCandidate(app, f, "1", "1", "Özdemir", "000", "J");
    addCandidate(app, f, "1", "2", "Łukasz", "616", "N");
    addCandidate(app, f, "1", "3", "Groß", "000", "N");
    // This candidate belongs to area 2 and must not appear in any list or count for the current
    // area 1.
    addCandidate(app, f, "2", "1", "Anders", "000", "J");
    ReportJobs jobs(app.inst.dm(), app.session);
    struct Case
    {
        const char* code;
        const char* templateName;
        QStringList printed;
    };
    // Nationality or membership selects the rows: 052561 prints key "000", which are candidates 1
    // and 3, 0525615 the other keys, 052571 members, 052572 and 052573 non-members. Template names
    // do not follow from the number alone: 052559_kw and 052559_lw print the same candidates but
    // differ in the "rep_" prefix.
    const Case cases[] = {
        {"052559_kw", "052559.html", {"Özdemir", "Łukasz", "Groß"}},
        {"052561_bew_kw", "052561.html", {"Özdemir", "Groß"}},
        {"0525615_bew_kw", "0525615.html", {"Łukasz"}},
        {"052571", "052571.html", {"Özdemir"}},
        {"052572_wk", "rep_052572_wk.html", {"Łukasz", "Groß"}},
        {"052573", "rep_052573.html", {"Łukasz", "Groß"}},
        {"052559_lw", "rep_052559.html", {"Özdemir", "Łukasz", "Groß"}},
    };
    for (const Case& c : cases) {
        const ReportJob job = jobs.forArea(c.code);
        ASSERT_EQ(job.kind, ReportJob::Kind::Report) << c.code;
        EXPECT_EQ(job.request.templatePath, app.session.pfad_reports() + "/" + c.templateName) << c.code;
        EXPECT_EQ(names(job.request.mainRows), c.printed) << c.code;
    }
    EXPECT_EQ(jobs.forArea("052561_bew_kw").request.variables.value("v_id").toString(), "1");
    EXPECT_EQ(jobs.forArea("unbekannt").kind, ReportJob::Kind::Nothing);

    // The row is read after the jobs have run, since they store the figures. Three candidates
    // count, not four, and the one with key 616 is the EU citizen.
    const auto area = app.inst.dm().wahlbereich().first("WK_NR = '1'");
    EXPECT_EQ(area->value("zahl_bew_ges").toString(), "3");
    EXPECT_EQ(area->value("zahl_bew_eu").toString(), "1");
    EXPECT_EQ(area->value("nrn_mitgl").toString(), "1, ");
    EXPECT_EQ(area->value("nrn_nicht_mitgl").toString(), "2, 3, ");

    // An area without EU citizens gives the message and no document.
    app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "2", .bez = "Neustadt"});
    // forArea() takes no area argument, so the selection in the session has to move first. The
    // existing jobs object follows it. The one candidate of area 2 has key "000", which leaves the
    // EU list empty.
    CurrentSelection::standOnArea(app.session, "2");
    const ReportJob noEu = jobs.forArea("0525615_bew_kw");
    EXPECT_EQ(noEu.kind, ReportJob::Kind::Message);
    EXPECT_EQ(noEu.message, "Für diesen Wahlbereich wurden keine Unionsbürger als Bewerber erfasst!");
    // An area without candidates stores zeros and empty lists.
    app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "3", .bez = "Südstadt"});
    CurrentSelection::standOnArea(app.session, "3");
    // The returned job is ignored; the call matters for the statistics it writes to the area row.
    jobs.forArea("052559_kw");
    const auto empty = app.inst.dm().wahlbereich().first("WK_NR = '3'");
    EXPECT_EQ(empty->value("zahl_bew_ges").toString(), "0");
    EXPECT_EQ(empty->value("nrn_mitgl").toString(), "");
}

TEST(ReportJobs, OneCandidateCodes)
{
    test::TestApp app;
    const test::ReportFixture f = test::prepareReportElection(app);
    const QVariant german = addCandidate(app, f, "1", "1", "Özdemir", "000", "J");
    const QVariant eu = addCandidate(app, f, "1", "2", "Łukasz", "616", "N");
    ReportJobs jobs(app.inst.dm(), app.session);
    // The candidates offered for a code obey the same nationality filter as the area report.
    // 052562 has no such filter and offers both.
    EXPECT_EQ(names(ReportData::list(jobs.offeredCandidates("052561_bew_kw"))), QStringList{"Özdemir"});
    EXPECT_EQ(names(ReportData::list(jobs.offeredCandidates("0525615_bew_kw"))), QStringList{"Łukasz"});
    EXPECT_EQ(jobs.offeredCandidates("052562_bew_kw").size(), 2u);

    const ReportJob one = jobs.forAreaCandidate("052562_bew_kw", eu);
    EXPECT_TRUE(one.request.templatePath.endsWith("/052562.html"));
    EXPECT_EQ(names(one.request.mainRows), QStringList{"Łukasz"});
    // The filter also applies to a candidate passed in directly: a German one with the EU code
    // gives no job.
    EXPECT_EQ(jobs.forAreaCandidate("0525615_bew_kw", german).kind, ReportJob::Kind::Nothing);
    // forCandidate() takes the same kind of candidate key, and here the code suffix "_bew_lw" is
    // absent from the template name.
    EXPECT_TRUE(
        jobs.forCandidate("0525610_bew_lw", german).request.templatePath.endsWith("/rep_0525610.html"));
}
