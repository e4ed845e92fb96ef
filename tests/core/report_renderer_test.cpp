/*
 * Renders templates against a prepared election and checks the resulting HTML, the PDF and the
 * error texts. Apart from the path test, which works on strings alone, the tests build an
 * application with its own installation, fill it with rows and construct a ReportRenderer over its
 * data module, session and clock. Data reaches a page by two routes: the request brings the main
 * rows and variables, while the renderer itself fetches the tables of the current selection.
 * Success is read from an empty errorString() or a true result of writePdf(), so the tests look
 * there before judging content.
 */
#include "core/checks/CandidateCheck.h"
#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/data/TableBuilders.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportJobs.h"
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

// The report election with a second area and candidates in both.
void prepare(test::TestApp& app)
{
    // The rows below reuse the fixture's waNr and wahlNr, so they belong to the same election.
    // Area 1, which the pages show as Altstadt, is not added here and so comes from the fixture.
    const test::ReportFixture f = test::prepareReportElection(app);
    app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "2", .bez = "Neustadt"});
    // Kaiser sorts before Özdemir by name, yet the list test expects Özdemir first, so a switch to
    // sorting by name would be noticed there.
    for (const char* name : {"Özdemir", "Kaiser"})
        app.inst.addCandidate({.wa_nr = f.waNr, .wk_nr = "1", .wst_nr = f.wahlNr, .name = name});
    // The counterexample: a row of area 2 that must stay out of a page rendered while area 1 is
    // current.
    app.inst.addCandidate({.wa_nr = f.waNr, .wk_nr = "2", .wst_nr = f.wahlNr, .name = "Anders"});
}

// The target folder must exist, because QFile creates the file but no directories. A failed
// ASSERT_TRUE leaves just this helper, and the calling test runs on. The file is closed when f
// goes out of scope, so its bytes are written before a renderer opens it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The literal's leading backslash becomes the separator after the folder, its extension is
// replaced by html, and the stem stays as it is: "\rep_052561.qr2" gives "/rep_052561.html" below
// the folder.
TEST(ReportRenderer, TemplateNamesFollowTheLiteralWithHtml)
{
    const QString folder = "/inst/NDS/KW/0/REP";
    EXPECT_EQ(ReportRenderer::templatePath(folder, "\\052559.fr3"), folder + "/052559.html");
    EXPECT_EQ(ReportRenderer::templatePath(folder, "\\052567_work.fr3"), folder + "/052567_work.html");
    EXPECT_EQ(ReportRenderer::templatePath(folder, "\\rep_052561.qr2"), folder + "/rep_052561.html");
    EXPECT_EQ(ReportRenderer::templatePath(folder, "\\temp_serie_1.fr3"), folder + "/temp_serie_1.html");
    // A parent step, a subfolder, an empty literal and a lone backslash give an empty path, so a
    // template name cannot lead out of the report folder.
    for (const char* bad : {"\\..\\stamm.fr3", "\\sub\\x.fr3", "", "\\"})
        EXPECT_TRUE(ReportRenderer::templatePath(folder, bad).isEmpty()) << bad;
}

// The template reaches the current selection's rows, the main data and the variables, and a text
// block named by a variable arrives rendered.
TEST(ReportRenderer, FillsTheCurrentRowsMainDataVariablesAndTextBlocks)
{
    test::TestApp app;
    prepare(app);
    // A precondition for the expectations below: with area 2 current, Anders would be the right
    // candidate and Özdemir the wrong one.
    ASSERT_EQ(app.session.currentWkNr(), "1");
    const QString folder = app.session.pfad_reports();
    // Dotted names read a field of a dataset's current row, and a section repeats its content for
    // each row. The triple braces insert the text block's markup unescaped; with double braces its
    // tags would appear as text.
    writeFile(folder + "/liste.html",
              "<p>{{frx_stamm.P_BEZ}} / {{frx_mandant.auswahl}} / {{frx_wahlart.WAHLART_BEZ}} / "
              "{{frx_wahlbereich.WK_BEZ}} / {{frx_user.USER_NAME}}</p>"
              "{{#frx_bew}}<p>Bew: {{BEW_NACHNAME}}</p>{{/frx_bew}}"
              "{{#frx_export}}<p>Export: {{name}}</p>{{/frx_export}}<p>{{rep_id}}</p>{{{rtf_body_1_html}}}");
    // The folder for text blocks has to be there before writeFile() can put one into it.
    QDir().mkpath(app.session.pfad_rtf());
    QTextDocument block;
    block.setPlainText("Sehr geehrte Damen und Herren,");
    writeFile(app.session.pfad_rtf() + "/serie_bew_01.rtf", formats::RtfWriter().write(block));

    ReportRenderer renderer(app.inst.dm(), app.session, app.clock);
    // String variables carry their own single quotes, which do not appear on the page: 'serie_bew'
    // prints as serie_bew. The variable rtf_body_1 holds just a path; the template asks for
    // rtf_body_1_html and gets the converted content of that file.
    const QString html = renderer.html(
        {folder + "/liste.html",
         {QVariantMap{{"name", "Erste"}}, QVariantMap{{"name", "Zweite"}}},
         {{"rep_id", "'serie_bew'"}, {"rtf_body_1", "'" + app.session.pfad_rtf() + "/serie_bew_01.rtf'"}}});
    ASSERT_TRUE(renderer.errorString().isEmpty()) << renderer.errorString().toStdString();
    EXPECT_TRUE(
        html.contains("<p>Bürgerpartei / Ortsverein Nord / Gemeinderatswahl / Altstadt / Erika Muster</p>"))
        << html.toStdString();
    // Matching the paragraphs as one run also proves their order and that nothing stands between
    // Kaiser and the first export row.
    EXPECT_TRUE(html.contains("<p>Bew: Özdemir</p><p>Bew: Kaiser</p><p>Export"));
    EXPECT_FALSE(html.contains("Anders")) << "only the current area's candidates";
    EXPECT_TRUE(html.contains("<p>Export: Erste</p><p>Export: Zweite</p><p>serie_bew</p>"));
    EXPECT_TRUE(html.contains("Sehr geehrte Damen und Herren,"));
    // The template has no html tag of its own, so one found here could only come from a block
    // inserted as a complete page.
    EXPECT_FALSE(html.contains("<html")) << "the text block stands inside the page";

    const QString pdf = app.inst.home() + "/liste.pdf";
    // The same renderer serves a second request, now without rows or variables. The template still
    // names them, so this also shows that absent values are no fault.
    ASSERT_TRUE(renderer.writePdf({folder + "/liste.html", {}, {}}, pdf))
        << renderer.errorString().toStdString();
    EXPECT_EQ(renderer.pageCount(), 1);
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, which tells a real document from an empty file.
    EXPECT_TRUE(out.read(5) == "%PDF-");
}

// The candidates of the last transfer export and the imported member list reach every template as
// whole tables; before an export or an import has built them, the template finds no row.
TEST(ReportRenderer, ExportedCandidatesAndTheMemberListReachTheTemplate)
{
    test::TestApp app;
    prepare(app);
    const QString tmpl = app.session.pfad_reports() + "/tabellen.html";
    // "Ende" stands outside both sections, so it proves that the page was rendered even when
    // neither table yields a row.
    writeFile(tmpl, "{{#frx_export_bew}}<p>Export: {{BEW_NACHNAME}} ({{wk_nr}})</p>{{/frx_export_bew}}"
                    "{{#frx_mitglieder}}<p>Mitglied: {{mtgl_auswahl}}</p>{{/frx_mitglieder}}<p>Ende</p>");
    // Each call makes a new renderer, so the second page cannot depend on anything the first one
    // kept. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    const auto rendered = [&] {
        ReportRenderer renderer(app.inst.dm(), app.session, app.clock);
        const QString html = renderer.html({tmpl, {}, {}});
        EXPECT_TRUE(renderer.errorString().isEmpty()) << renderer.errorString().toStdString();
        return html;
    };
    const QString before = rendered();
    EXPECT_TRUE(before.contains("Ende"));
    EXPECT_FALSE(before.contains("Export:"));
    EXPECT_FALSE(before.contains("Mitglied:"));

    TableBuilders builders(app.inst.dm());
    // Both tables must be built before the inserts below, which would otherwise have no table to
    // write to.
    builders.export_bew_anlegen();
    builders.mitglieder_anlegen();
    // SQL matches column names without regard to case, so bew_nachname fills the column that the
    // template reads as BEW_NACHNAME.
    for (const auto& [wk, name] : {std::pair{"1", "Özdemir"}, std::pair{"2", "Anders"}})
        Sql::exec(app.inst.dm().datDb(), "insert into export_bew (wk_nr, bew_nachname) values (?, ?)",
                  {wk, QString::fromUtf8(name)});
    for (const char* member : {"Jäger, Jörg", "Weiß, Anna"})
        app.inst.dm().mitglieder().insert({{"MTGL_AUSWAHL", QString::fromUtf8(member)}});
    const QString after = rendered();
    EXPECT_TRUE(after.contains("Export: Özdemir (1)")) << after.toStdString();
    EXPECT_TRUE(after.contains("Export: Anders (2)")) << "every exported row, not only the current area's";
    EXPECT_LT(after.indexOf("Özdemir"), after.indexOf("Anders")) << "in the order they were exported";
    EXPECT_TRUE(after.contains("Mitglied: Jäger, Jörg"));
    EXPECT_TRUE(after.contains("Mitglied: Weiß, Anna"));
}

// The three cases fail at different points: the template file is absent, its syntax is broken, or
// a text block it needs is absent. In each, writePdf() must return false, give the exact message
// and leave no file behind.
TEST(ReportRenderer, FaultsNameTheFileAndLeaveNoDocument)
{
    test::TestApp app;
    prepare(app);
    const QString folder = app.session.pfad_reports();
    writeFile(folder + "/kaputt.html", "<p>Kopf</p>\n{{#frx_export}}\n<p>{{name}}</p>\n");
    writeFile(folder + "/brief.html", "{{{rtf_body_1_html}}}");
    const QString missingBlock = app.session.pfad_rtf() + "/serie_bew_09.rtf";
    struct Case
    {
        QString file;
        QVariantMap variables;
        QString message;
    };
    const Case cases[] = {
        {folder + "/fehlt.html",
         {},
         "Die Vorlage \"" + QDir::toNativeSeparators(folder + "/fehlt.html") + "\" ist nicht vorhanden."},
        {folder + "/kaputt.html",
         {},
         "Die Vorlage \"" + QDir::toNativeSeparators(folder + "/kaputt.html") +
             "\" enthält in Zeile 2 einen Fehler:\nDer Abschnitt \"frx_export\" wird nicht geschlossen."},
        {folder + "/brief.html",
         {{"rtf_body_1", "'" + missingBlock + "'"}},
         "Der Textbaustein \"" + QDir::toNativeSeparators(missingBlock) + "\" ist nicht vorhanden."},
    };
    for (const Case& c : cases) {
        ReportRenderer renderer(app.inst.dm(), app.session, app.clock);
        // The cases share one target path, so a document left behind by one would fail the later
        // ones too.
        const QString pdf = app.inst.home() + "/fehler.pdf";
        EXPECT_FALSE(renderer.writePdf({c.file, {}, c.variables}, pdf));
        EXPECT_EQ(renderer.errorString(), c.message);
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// Every letter is dated the day it is printed, after the organisation's town; the one serial
// letter tells a candidate's row from a trustee's by rep_id and prints each its own subject, and
// none of the other's.
TEST(ReportRenderer, LettersCarryThePrintingDayAndTellCandidatesFromTrusteesByRepId)
{
    test::TestApp app;
    test::prepareNominationElection(app);
    // The renderer takes its date from this clock, so the letters must read 02.03.2026 whatever
    // day the test runs.
    app.clock.time = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    ReportJobs jobs(app.inst.dm(), app.session);
    std::optional<ReportRequest> control;
    app.prompter.answerUnexpected(true);
    // The callback takes the place of showing the report: it copies the request and reports
    // success. The copy is needed because the CandidateCheck is a temporary that is gone after
    // this statement.
    CandidateCheck(app.inst.dm(), app.session, app.prompter, [&](const ReportRequest& r, const QString&) {
        control = r;
        return true;
    }).letterControl();
    // The table below dereferences control, which would be undefined if the callback had not run.
    ASSERT_TRUE(control.has_value());
    // Neither subject contains the other, so a count of one cannot include the other.
    const QString candidate = "Ihre Bewerbung im Wahlvorschlag der Bürgerpartei";
    const QString trustee = "Ihre Benennung als Vertrauensperson für den Wahlvorschlag der Bürgerpartei";
    struct Case
    {
        const char* what;
        ReportRequest request;
        QString subject;      // printed once per letter
        QString otherSubject; // never printed
    };
    const Case cases[] = {
        {"serial letter to candidates", jobs.candidateLetter(1, false).request, candidate, trustee},
        {"serial letter to trustees", jobs.trusteeLetter("serie_vtp_02").request, trustee, candidate},
        {"letter to trustees of a direct election", jobs.trusteeLetter("serie_vtp_dw_01").request, trustee,
         candidate},
        {"control letter", *control, "Kontrolle Ihrer Angaben", trustee},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this check a request with no rows would pass the counts below as zero equals
        // zero.
        ASSERT_FALSE(c.request.mainRows.isEmpty());
        ReportRenderer renderer(app.inst.dm(), app.session, app.clock);
        const QString html = renderer.html(c.request);
        ASSERT_TRUE(renderer.errorString().isEmpty()) << renderer.errorString().toStdString();
        // One main row is one letter: with three rows the date line must occur exactly three
        // times, neither missing from a letter nor repeated in it.
        EXPECT_EQ(html.count("Musterstadt, den 02.03.2026"), c.request.mainRows.size()) << html.toStdString();
        EXPECT_EQ(html.count(c.subject), c.request.mainRows.size());
        EXPECT_FALSE(html.contains(c.otherSubject));
    }

    // Without the organisation's town the date stands alone.
    app.inst.dm().mandant().update(app.session.currentMdNr(), {{"BEH_ORT", ""}});
    ReportRenderer renderer(app.inst.dm(), app.session, app.clock);
    const QString html = renderer.html(jobs.candidateLetter(2, false).request);
    // The match begins with the bracket that closes the paragraph's opening tag, so no remains of
    // the town or its comma can precede the date.
    EXPECT_TRUE(html.contains(">02.03.2026</p>")) << html.toStdString();
    EXPECT_FALSE(html.contains(", den "));
}
