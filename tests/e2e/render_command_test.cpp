/*
 * Runs the render command against a prepared installation and judges it by exit code, its German
 * output and the text and page count of the PDF. Each test builds its own installation and passes
 * its folder with --home, so the command finds elections, candidates and templates there. The
 * tests cover HTML templates chosen by purpose code or by their own name, fillable PDF forms, and
 * refusals that must leave no file behind. Candidates are chosen so that one missing or surplus
 * name shows which filter went wrong.
 */
#include "Programs.h"
#include "support/PdfProbe.h"
#include "support/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Puts the subcommand in front, so the callers list just its options.
test::CliRun render(const QStringList& args)
{
    return test::runCli(QStringList{QStringLiteral("render")} + args);
}

// Overwrites a template of the same name. The file is closed when f goes out of scope, so the
// content is on disk before the command reads it. A failed open ends only this helper, not the
// calling test.
void writeTemplate(const QString& path, const QByteArray& html)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
}

// A Niedersachsen municipal election with three areas; area 1 has two German candidates (a
// member and a non-member) and one citizen of another EU state, area 2 one German candidate.
struct Nomination
{
    test::TestApp app;
    test::ReportFixture f;
    // Key of the second candidate of area 1, kept so that a test can print that one person with
    // --candidate.
    QVariant weiss;

    Nomination()
    {
        // Has to run first, because the areas and add() take the type and election numbers from f.
        // It also supplies area 1, whose name Altstadt is expected in the PDF; only areas 2 and 3
        // are added here.
        f = test::prepareReportElection(app);
        app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "2", .bez = "Neustadt"});
        app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "3", .bez = "Südstadt"});
        add("1", "1", "Ömer", "Özdemir", "000", "J");
        weiss = add("1", "2", "Jürgen", "Weiß", "000", "N");
        add("1", "3", "Søren", "Sørensen", "008", "N");
        add("2", "1", "Anna", "Anders", "000", "J");
        const QString folder = app.session.pfad_reports();
        // The section repeats for each candidate, and the page break is set before every one but
        // the first: two candidates give two pages with no blank page in front. The umlaut is
        // written as its two UTF-8 bytes; the hex escape ends there because the following r is no
        // hex digit.
        writeTemplate(folder + "/052561.html",
                      "{{#frx_export}}<div{{^_first}} style=\"page-break-before: always\"{{/_first}}>"
                      "<h1>Zustimmungserkl\xc3\xa4rung</h1><p>{{bew_vorname}} {{bew_nachname}}</p>"
                      "<p>{{frx_wahlbereich.WK_BEZ}}</p></div>{{/frx_export}}");
        // Has no page break, so its candidates follow one another, and it is printed by its file
        // name rather than by a purpose code.
        writeTemplate(folder + "/052567_work.html",
                      "<h1>Niederschrift</h1>{{#frx_export}}<p>{{bew_nachname}}</p>{{/frx_export}}");
    }

    // Returns the key of the new row, which differs in meaning from bew_nr: that number starts
    // again at 1 in each area.
    QVariant add(const QString& wk, const QString& nr, const QString& vorname, const QString& nachname,
                 const QString& staat, const QString& mitgl)
    {
        return app.inst.dm().bew().insert({{"wa_nr", f.waNr},
                                           {"wk_nr", wk},
                                           {"wst_nr", f.wahlNr},
                                           {"bew_nr", nr},
                                           {"bew_vorname", vorname},
                                           {"bew_nachname", nachname},
                                           {"bew_staat_schl", staat},
                                           {"bew_partei_mitgl", mitgl}});
    }
};

} // namespace

// The consent declarations of an area: one page per German candidate, names with their umlauts.
TEST(RenderCommand, WritesTheDocumentOfAPurposeCode)
{
    Nomination n;
    QTemporaryDir out;
    const QString pdf = out.filePath("zustimmung.pdf");
    // The code carries a suffix the template file lacks: 052561_bew_kw prints 052561.html and also
    // selects the candidates.
    const test::CliRun run =
        render({"--home", n.app.inst.home(), "--code", "052561_bew_kw", "--area", "1", "--out", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), "2 Seiten geschrieben: " + pdf);
    const QString text = test::PdfProbe::text(pdf);
    // The heading appears once per declaration, so the count of 2 shows that area 1's third
    // candidate, with state 008, was left out and area 2's was not added.
    EXPECT_EQ(text.count("Zustimmungserklärung"), 2) << text.toStdString();
    EXPECT_TRUE(text.contains("Ömer Özdemir"));
    EXPECT_TRUE(text.contains("Jürgen Weiß"));
    EXPECT_TRUE(text.contains("Altstadt"));
    EXPECT_FALSE(text.contains("Sørensen")) << "only German citizens";
    EXPECT_EQ(test::PdfProbe::pages(pdf), 2);

    const QString single = out.filePath("einzeln.pdf");
    // A candidate key is enough without --area. Weiß is not a party member, so this also shows
    // that membership does not matter for the consent form.
    const test::CliRun one = render({"--home", n.app.inst.home(), "--code", "052561_bew_kw", "--candidate",
                                     n.weiss.toString(), "--out", single});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_EQ(test::PdfProbe::pages(single), 1);
    EXPECT_TRUE(test::PdfProbe::text(single).contains("Jürgen Weiß"));

    const QString work = out.filePath("arbeit.pdf");
    // Here the code is the template's own name, and neither area nor candidate is needed.
    const test::CliRun direct = render({"--home", n.app.inst.home(), "--code", "052567_work", "--out", work});
    ASSERT_EQ(direct.exitCode, 0) << direct.err.toStdString();
    EXPECT_TRUE(test::PdfProbe::text(work).contains("Niederschrift"));
}

TEST(RenderCommand, RefusesWithAGermanMessageAndWritesNothing)
{
    Nomination n;
    QTemporaryDir out;
    const QString pdf = out.filePath("x.pdf");
    const QString home = n.app.inst.home();
    struct Case
    {
        QStringList args;
        int exitCode;
        QString message;
    };
    // The installation ships this form; here it has been deleted.
    ASSERT_TRUE(QFile::remove(n.app.session.pfad_reports() + "/052562.html"));
    // In these cases exit code 1 means that the request was understood but the installation cannot
    // serve it, and 2 that the call itself is wrong. Area 2 has just one German candidate, so the
    // form for other EU citizens finds nobody; area 9 does not exist beside 1 to 3; the last code
    // prints a single person and was given no --candidate.
    const Case cases[] = {
        {{"--code", "0525615_bew_kw", "--area", "2"},
         1,
         "Für diesen Wahlbereich wurden keine Unionsbürger als Bewerber erfasst!"},
        {{"--code", "052562_bew_kw", "--area", "1"},
         1,
         "Die Vorlage \"" + n.app.session.pfad_reports() + "/052562.html\" ist nicht vorhanden."},
        {{"--code", "052561_bew_kw", "--area", "9"},
         1,
         "Die Wahlart hat keinen aktiven Wahlbereich mit der Nummer „9“."},
        {{"--code", "gibt_es_nicht"}, 2, "Der Zweck oder die Vorlage „gibt_es_nicht“ ist nicht bekannt."},
        {{"--code", "0525610_bew_lw"},
         2,
         "Für den Zweck „0525610_bew_lw“ muss mit --candidate ein Bewerber angegeben werden."},
    };
    // All cases share one output path. It must stay absent throughout, so a file written by one
    // refusal would also fail the cases after it.
    for (const Case& c : cases) {
        const test::CliRun run = render(QStringList{"--home", home, "--out", pdf} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.err.trimmed(), c.message);
        EXPECT_FALSE(QFile::exists(pdf));
    }
    // Help needs no --home, ends with 0 and goes to standard output, whereas the refusals above go
    // to the error output.
    const test::CliRun help = render({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("render --home DIR --code ZWECK")) << help.out.toStdString();
}

// Sachsen-Anhalt's state election prints on the authority's own fillable forms: each of its form
// codes writes the form, filled for the given constituency, to the named file; without an active
// constituency the constituency form is refused with the button's message.
TEST(RenderCommand, WritesTheFilledFormForThePdfFormCodes)
{
    test::TestApp app;
    // Uses another state and another kind of election than the fixture above. The stem names the
    // folder below the installation where the blanks are looked up further down.
    test::prepareNominationElection(
        app,
        {.state = "2", .wahlNr = "3", .stem = "LSA\\LW\\0", .bez = "LANDTAGSWAHL", .type = "Landtagswahl"});
    const QString home = app.inst.home();
    QTemporaryDir out;
    for (const char* code : {"052559", "052565", "052561", "052562", "052567", "052569", "0525610"}) {
        SCOPED_TRACE(code);
        const QString pdf = out.filePath(QString(code) + ".pdf");
        // Constituency 2 is requested because a command that ignored --area and took the first one
        // would print Jürgensen instead of Mößner.
        const test::CliRun run = render({"--home", home, "--code", code, "--area", "2", "--out", pdf});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.trimmed(), "Ausgefülltes Formular geschrieben: " + pdf);
        const QString text = test::PdfProbe::text(pdf);
        EXPECT_TRUE(text.contains("Mößner")) << "the candidate of constituency 2: " << text.toStdString();
        EXPECT_FALSE(text.contains("Jürgensen")) << "not the one of constituency 1";
        // The filled form has the pages of its blank.
        const QString blank = QDir(home).filePath(QStringLiteral("LSA/LW/0/PDF/%1.pdf").arg(code));
        ASSERT_TRUE(QFile::exists(blank)) << blank.toStdString();
        // Comparing with the blank avoids a fixed page number for each form and still notices a
        // lost or added page.
        EXPECT_EQ(test::PdfProbe::pages(pdf), test::PdfProbe::pages(blank));
    }

    // The constituencies are switched off, not deleted, so the refusal must come from the active
    // flag and not from an empty table.
    for (const char* wk : {"1", "2", "3"}) {
        const auto area = app.inst.dm().wahlbereich().first(QString("WK_NR = '%1'").arg(wk));
        app.inst.dm().wahlbereich().update(area->value(app.inst.dm().wahlbereich().keyColumn()),
                                           {{"WK_AKTIV", "N"}});
    }
    const QString none = out.filePath("ohne.pdf");
    const test::CliRun refused = render({"--home", home, "--code", "052559", "--out", none});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.trimmed(), "Für diese Wahlart wurde noch kein Wahlkreis definiert!");
    EXPECT_FALSE(QFile::exists(none));
}

// Brandenburg's nomination for the whole territory: its templates are printed by their own names
// over the candidates of the territory (wk_nr "WG"), filtered as their buttons filter them; the
// minutes cover the whole election type, and the nomination form counts the territory first.
TEST(RenderCommand, PrintsBrandenburgsWholeTerritoryFormsByTheirNames)
{
    test::TestApp app;
    const test::ReportFixture f = test::prepareReportElection(
        app, {.state = "3", .stem = "BB\\KW\\0", .type = "Wahl der Gemeindevertretung"});
    // State and first name are the same for all candidates, so a form can tell them apart only by
    // area, number and membership.
    const auto add = [&](const char* wk, const char* nr, const char* name, const char* mitgl) {
        app.inst.dm().bew().insert({{"wa_nr", f.waNr},
                                    {"wk_nr", wk},
                                    {"wst_nr", f.wahlNr},
                                    {"bew_nr", nr},
                                    {"bew_vorname", "Sören"},
                                    {"bew_nachname", QString::fromUtf8(name)},
                                    {"bew_staat_schl", "000"},
                                    {"bew_partei_mitgl", mitgl}});
    };
    add("WG", "1", "Jürgensen", "J");
    add("WG", "2", "Weiß", "N");
    // Serves as the counter-check: a member like Jürgensen but in area 1, so this name is missing
    // from the WG forms because of the area alone.
    add("1", "1", "Bäcker", "J");
    // Both lists are needed: printed catches a filter that is too narrow, left one that is too
    // wide.
    struct Case
    {
        const char* code;
        QStringList printed;
        QStringList left;
        QString pages; // the command's line, where the form has a page per candidate
    };
    // 052571 keeps the members and drops Weiß, 052573 keeps the non-members and drops Jürgensen,
    // the other WG forms print both. 052567 has no WG suffix and also includes Bäcker from area 1.
    const Case cases[] = {
        {"rep_052559_wg", {"Jürgensen", "Weiß"}, {"Bäcker"}, {}},
        {"rep_052561_wg", {"Jürgensen", "Weiß"}, {"Bäcker"}, "2 Seiten"},
        {"rep_052562_wg", {"Jürgensen", "Weiß"}, {"Bäcker"}, "2 Seiten"},
        {"rep_052571_wg", {"Jürgensen"}, {"Weiß", "Bäcker"}, {}},
        {"rep_052572_wg", {"Jürgensen", "Weiß"}, {"Bäcker"}, {}},
        {"rep_052573_wg", {"Weiß"}, {"Jürgensen", "Bäcker"}, "1 Seite"},
        {"rep_052567", {"Jürgensen", "Weiß", "Bäcker"}, {}, {}},
    };
    QTemporaryDir out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString pdf = out.filePath(QString(c.code) + ".pdf");
        const test::CliRun run = render({"--home", app.inst.home(), "--code", c.code, "--out", pdf});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        if (!c.pages.isEmpty()) {
            // The word that follows the number is part of the check: "1 Seite geschrieben" would
            // not match a line with the plural.
            EXPECT_TRUE(run.out.startsWith(c.pages + " geschrieben")) << run.out.toStdString();
        }
        const QString text = test::PdfProbe::text(pdf);
        for (const QString& name : c.printed)
            EXPECT_TRUE(text.contains(name)) << name.toStdString() << "\n" << text.toStdString();
        for (const QString& name : c.left)
            EXPECT_FALSE(text.contains(name)) << name.toStdString();
    }
    // Printing also leaves its counts in the type's row. The total of 2 is Jürgensen and Weiß
    // without Bäcker, and the member list holds Jürgensen's number 1 with its separator still
    // behind it.
    const auto type = app.inst.dm().wahlart().byKey(app.session.currentWaNr());
    EXPECT_EQ(type->value("zahl_bew_ges").toString(), "2");
    EXPECT_EQ(type->value("nrn_mitgl").toString(), "1, ");
}
