#include "Programs.h"
#include "support/ReportFixture.h"
#include "support/ToolRunner.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

test::CliRun render(const QStringList& args)
{
    return test::runCli(QStringList{QStringLiteral("render")} + args);
}

void writeTemplate(const QString& path, const QByteArray& html)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
}

QString pdfText(const QString& pdf)
{
    return QString::fromUtf8(
        test::ToolRunner::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out);
}

int pdfPages(const QString& pdf)
{
    const QString info = QString::fromUtf8(test::ToolRunner::run(QStringLiteral("pdfinfo"), {pdf}).out);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A Niedersachsen municipal election with three areas; area 1 has two German candidates (a
// member and a non-member) and one citizen of another EU state, area 2 one German candidate.
struct Nomination
{
    test::TestApp app;
    test::ReportFixture f;
    QVariant weiss;

    Nomination()
    {
        f = test::prepareReportElection(app);
        app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "2", .bez = "Neustadt"});
        app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "3", .bez = "Südstadt"});
        add("1", "1", "Ömer", "Özdemir", "000", "J");
        weiss = add("1", "2", "Jürgen", "Weiß", "000", "N");
        add("1", "3", "Søren", "Sørensen", "008", "N");
        add("2", "1", "Anna", "Anders", "000", "J");
        const QString folder = app.session.pfad_reports();
        writeTemplate(folder + "/052561.html",
                      "{{#frx_export}}<div{{^_first}} style=\"page-break-before: always\"{{/_first}}>"
                      "<h1>Zustimmungserkl\xc3\xa4rung</h1><p>{{bew_vorname}} {{bew_nachname}}</p>"
                      "<p>{{frx_wahlbereich.WK_BEZ}}</p></div>{{/frx_export}}");
        writeTemplate(folder + "/052567_work.html",
                      "<h1>Niederschrift</h1>{{#frx_export}}<p>{{bew_nachname}}</p>{{/frx_export}}");
    }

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
    const test::CliRun run =
        render({"--home", n.app.inst.home(), "--code", "052561_bew_kw", "--area", "1", "--out", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), "2 Seiten geschrieben: " + pdf);
    const QString text = pdfText(pdf);
    EXPECT_EQ(text.count("Zustimmungserklärung"), 2) << text.toStdString();
    EXPECT_TRUE(text.contains("Ömer Özdemir"));
    EXPECT_TRUE(text.contains("Jürgen Weiß"));
    EXPECT_TRUE(text.contains("Altstadt"));
    EXPECT_FALSE(text.contains("Sørensen")) << "only German citizens";
    EXPECT_EQ(pdfPages(pdf), 2);

    const QString single = out.filePath("einzeln.pdf");
    const test::CliRun one = render({"--home", n.app.inst.home(), "--code", "052561_bew_kw", "--candidate",
                                     n.weiss.toString(), "--out", single});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_EQ(pdfPages(single), 1);
    EXPECT_TRUE(pdfText(single).contains("Jürgen Weiß"));

    const QString work = out.filePath("arbeit.pdf");
    const test::CliRun direct = render({"--home", n.app.inst.home(), "--code", "052567_work", "--out", work});
    ASSERT_EQ(direct.exitCode, 0) << direct.err.toStdString();
    EXPECT_TRUE(pdfText(work).contains("Niederschrift"));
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
    for (const Case& c : cases) {
        const test::CliRun run = render(QStringList{"--home", home, "--out", pdf} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.err.trimmed(), c.message);
        EXPECT_FALSE(QFile::exists(pdf));
    }
    const test::CliRun help = render({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("render --home DIR --code ZWECK")) << help.out.toStdString();
}
