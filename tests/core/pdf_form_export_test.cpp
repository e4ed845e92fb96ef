/*
 * Drives PdfFormExport from the database rows to the PDF a user gets to see. prepare() seeds one
 * election, fields() is then checked by name and position, and run() is followed through its two
 * outputs in the session's PDF folder: the data file import.fdf and the filled import.pdf, which
 * goes to the launcher. The test launcher keeps the calls it receives, so a test can tell what was
 * opened or that nothing was. Each case builds its own TestApp before it seeds rows, so trustees
 * of one case cannot show up in another.
 */
#include "core/data/DataModule.h"
#include "core/platform/DesktopOpener.h"
#include "core/reports/PdfFormExport.h"
#include "support/BlankFormPdf.h"
#include "support/ReportFixture.h"
#include "support/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::core;

namespace {

// The report election with the organisation's town, one candidate without a name suffix, the
// assembly and, when asked for, the area's trustees.
test::ReportFixture prepare(test::TestApp& app, bool withTrustees)
{
    const test::ReportFixture f = test::prepareReportElection(app);
    DataModule& dm = app.inst.dm();
    // The blanks around the town matter: beh_ort has to keep them, while ort_datum must read
    // "Hannover, den 13.12.2026" without them. In partei_bez_04 they show as "30159  Hannover ",
    // one blank from the separator and one from the value.
    dm.mandant().update(app.session.currentMdNr(), {{"BEH_PLZ", "30159"}, {"BEH_ORT", " Hannover "}});
    // Columns left out here reach the form as empty parts whose separators stay, hence the
    // expected " Öztürk" with a leading blank and "Lindenweg 4 " with a trailing one.
    dm.bew().insert({{"wst_nr", f.wahlNr},
                     {"wa_nr", f.waNr},
                     {"wk_nr", "1"},
                     {"bew_nr", "1"},
                     {"bew_vorname", "Jürgen"},
                     {"bew_nachname", "Öztürk"},
                     {"bew_strasse", "Lindenweg"},
                     {"bew_hsnr", "4"},
                     {"bew_plz", "30159"},
                     {"bew_ort", "Hannover"}});
    // Only two of the address columns are filled, so the expected address keeps an empty middle
    // part: "Rathaus; ; Hannover".
    dm.vers().insert({{"wa_nr", f.waNr}, {"vers_anschr_bez", "Rathaus"}, {"vers_anschr_ort", "Hannover"}});
    // Only vt1 columns are set, so the second trustee's fields stay bare separators even when this
    // row exists.
    if (withTrustees)
        dm.vtp().insert({{"wst_nr", f.wahlNr},
                         {"wa_nr", f.waNr},
                         {"wk_nr", "1"},
                         {"vt1_titel", "Dr."},
                         {"vt1_vorname", "Eva"},
                         {"vt1_nachname", "Groß"},
                         {"vt1_strasse", "Marktplatz"},
                         {"vt1_hsnr", "1"},
                         {"vt1_hsnr_zusatz", "a"},
                         {"vt1_plz", "30159"},
                         {"vt1_ort", "Hannover"},
                         {"vt1_tel", "0511 123"}});
    return f;
}

QMap<QString, QString> byName(const PdfFormExport::Fields& fields)
{
    // The map gives lookup by name but loses the order, and a repeated name would keep only its
    // last value. Count and positions are therefore checked on the list itself.
    QMap<QString, QString> out;
    for (const auto& [name, value] : fields)
        out.insert(name, value);
    return out;
}

} // namespace

TEST(PdfFormExport, FieldsFromTheCurrentRows)
{
    struct Case
    {
        bool trustees;
        QMap<QString, QString> expected;
    };
    // Without a trustee the separators alone remain: three blanks for the name, and the semicolon
    // and "- Tel.: " for the address. The same three blanks are found again in "Dr. Eva  Groß",
    // one after the title and two before the surname.
    const Case cases[] = {
        {false,
         {{"vtp1_name", "   "},
          {"vtp1_anschrift", "  ;    - Tel.: "},
          {"vtp2_name", "   "},
          {"vtp2_anschrift", "  ;    - Tel.: "}}},
        {true,
         {{"vtp1_name", "Dr. Eva  Groß"},
          {"vtp1_anschrift", "Marktplatz 1 a; 30159 Hannover  - Tel.: 0511 123"},
          {"vtp2_anschrift", "  ;    - Tel.: "}}},
    };
    for (const Case& c : cases) {
        test::TestApp app;
        prepare(app, c.trustees);
        const PdfFormExport::Fields fields =
            PdfFormExport(app.inst.dm(), app.session, app.clock, app.launcher).fields();
        // Has to be fatal and come first, because fields[39] below is only a valid index once the
        // length is known. The three names then pin the order at the start, at the fortieth place
        // and at the end.
        ASSERT_EQ(fields.size(), 57);
        EXPECT_EQ(fields.first().first, "partei_name");
        EXPECT_EQ(fields[39].first, "beh_ort");
        EXPECT_EQ(fields.last().first, "amt_dw");
        QMap<QString, QString> values = byName(fields);
        QMap<QString, QString> expected = c.expected;
        // Merges the values that do not depend on the trustees into the case's own ones; the two
        // sets share no name.
        expected.insert({{"partei_name", "Bürgerpartei"},
                         {"partei_bezeichnung", "Bürgerpartei - BP"},
                         {"partei_bez_04", "30159  Hannover "},
                         {"bew_nachname", " Öztürk"},
                         {"bew_name", "Jürgen  Öztürk"},
                         {"bew_strasse", "Lindenweg 4 "},
                         {"vers_anschrift", "Rathaus; ; Hannover"},
                         {"beh_ort", " Hannover "},
                         {"datum", "13.12.2026"},
                         {"ort_datum", "Hannover, den 13.12.2026"},
                         {"sachbearbeiter", "Erika Muster"},
                         {"wahlart", "Gemeinderatswahl"},
                         {"wahlbereich_bez", "Altstadt"},
                         {"wahlbereich_ausw", "1 - Altstadt"},
                         {"bundesland", "Niedersachsen"}});
        // value() yields an empty string for an unknown name. Since no expected value is empty, a
        // field missing from the list fails here as well.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(values.value(it.key()).toStdString(), it.value().toStdString())
                << it.key().toStdString();
    }
}

// The form data file names the blank form; the filled form is what opens, and it shows the values.
TEST(PdfFormExport, WritesTheDataFileAndOpensTheFilledForm)
{
    test::TestApp app;
    prepare(app, true);
    const QDir folder(app.session.pfad_pdf());
    ASSERT_TRUE(folder.mkpath("."));
    // Both blanks hold the same three fields out of the 57 exported ones, so filling must cope
    // with values the form has no field for.
    for (const char* form : {"052561", "0525610"})
        test::BlankFormPdf::write(folder.filePath(QString(form) + ".pdf"),
                                  {"bew_name", "ort_datum", "partei_name"},
                                  test::BlankFormPdf::FormFont::WinAnsi);

    PdfFormExport exporter(app.inst.dm(), app.session, app.clock, app.launcher);
    // One exporter serves both codes, and the second run writes over the import.fdf and import.pdf
    // of the first.
    for (const char* code : {"052561", "0525610"}) {
        const PdfFormExport::Result r = exporter.run(code);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(r.fdfPath, folder.filePath("import.fdf"));
        EXPECT_EQ(app.launcher.calls.last(), "file:" + folder.filePath("import.pdf"));
        QFile fdf(r.fdfPath);
        ASSERT_TRUE(fdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = fdf.readAll();
        EXPECT_TRUE(bytes.startsWith("%FDF-1.2\r\n1 0 obj\r\n"));
        // The data file refers to the blank by its bare file name, for example "/F (052561.pdf)",
        // without a folder.
        EXPECT_TRUE(bytes.contains("]\r\n/F (" + QByteArray(code) + ".pdf)>>\r\n>>\r\nendobj"));
        EXPECT_TRUE(bytes.endsWith("%%EOF\r\n"));
    }
    // One call per run: the filled PDF was opened and the data file was not.
    EXPECT_EQ(app.launcher.calls.size(), 2);
    EXPECT_EQ(folder.entryList({"*.fdf"}), QStringList{"import.fdf"});

    // Reads the result of the last run, form 0525610. The "-" sends the text to standard output
    // instead of a file.
    const auto text = test::ToolRunner::run("pdftotext", {folder.filePath("import.pdf"), "-"});
    ASSERT_TRUE(text.finished);
    const QString shown = QString::fromUtf8(text.out);
    // pdftotext joins the two blanks between first name and surname into one.
    EXPECT_TRUE(shown.contains(QRegularExpression("Jürgen +Öztürk"))) << text.out.toStdString();
    EXPECT_TRUE(shown.contains("Hannover, den 13.12.2026"));
    EXPECT_TRUE(shown.contains("Bürgerpartei"));
}

TEST(PdfFormExport, AFaultyBlankFormIsNamedAndNothingOpens)
{
    struct Case
    {
        const char* name;
        QString code;
        QByteArray blank; // written as 052561.pdf; empty: no file
        bool launcherAccepts;
        QString message; // %1: the blank form's path, %2: the filled form's path
    };
    // A readable form whose single field name is not among the exported ones, which separates "no
    // matching field" from "not a PDF".
    const QByteArray noFields =
        test::BlankFormPdf::make({"anderes_feld"}, test::BlankFormPdf::FormFont::WinAnsi);
    const Case cases[] = {
        {"unknown code", "052599", {}, true, "Für \"052599\" ist kein Formular vorgesehen."},
        {"blank missing", "052561", {}, true, "Das leere Formular \"%1\" ist nicht vorhanden."},
        {"not a PDF", "052561", "kein PDF", true, "Das leere Formular \"%1\" kann nicht ausgefüllt werden:"},
        {"none of the fields", "052561", noFields, true,
         "Das leere Formular \"%1\" enthält keines der auszufüllenden Felder."},
        {"no viewer", "052561", test::BlankFormPdf::make({"bew_name"}, test::BlankFormPdf::FormFont::WinAnsi),
         false, DesktopOpener::noProgramForFile("%2")},
    };
    for (const Case& c : cases) {
        test::TestApp app;
        prepare(app, false);
        const QDir folder(app.session.pfad_pdf());
        ASSERT_TRUE(folder.mkpath("."));
        if (!c.blank.isEmpty()) {
            QFile f(folder.filePath("052561.pdf"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.blank);
        }
        // With false, everything up to opening succeeds and only the launcher refuses, so the
        // message about the missing program is reached.
        app.launcher.accept = c.launcherAccepts;
        const PdfFormExport::Result r =
            PdfFormExport(app.inst.dm(), app.session, app.clock, app.launcher).run(c.code);
        EXPECT_FALSE(r.ok) << c.name;
        // The blank's path is expected in native notation, the filled form's path with Qt's
        // forward slashes.
        const QString expected = QString(c.message)
                                     .replace("%1", QDir::toNativeSeparators(folder.filePath("052561.pdf")))
                                     .replace("%2", folder.filePath("import.pdf"));
        // Compares the beginning only, as the "not a PDF" message goes on after its colon with a
        // reason that is not fixed here.
        EXPECT_TRUE(r.message.startsWith(expected)) << c.name << ": " << r.message.toStdString();
        // Where the launcher would have accepted, the export must stop before asking it. In the
        // "no viewer" case the refusal comes from the launcher itself, so its calls are not
        // checked.
        if (c.launcherAccepts) {
            EXPECT_TRUE(app.launcher.calls.isEmpty()) << c.name;
        }
    }
}
