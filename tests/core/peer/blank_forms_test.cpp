/*
 * Fills the seven blank forms of one state election through PdfFormExport and has two outside
 * tools read the results. pdftk reports the field values stored in the PDF, pdftotext the text
 * drawn on the page; both are needed, since a value can be stored correctly and still be drawn
 * wrongly. The yardstick for both is the exporter's own fields() list, taken once before the loop.
 */
#include "core/reports/PdfFormExport.h"
#include "support/ReportFixture.h"
#include "support/ToolRunner.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::core;
using test::ToolRunner;

namespace {

struct BlankForm
{
    // Also the source of the printed form number, which is the code from its fifth character on.
    const char* code;
    const char* title;
    QStringList fields; // fields the form must hold, each printing a value with umlauts
};

// The names and values pdftk reads from a filled form.
QMap<QString, QString> readBack(const QString& pdf)
{
    // A failed run is only noted here, because gtest's fatal assertions need a void function. The
    // map then lacks the fields, and the caller's contains() check stops the test.
    const auto out = ToolRunner::run("pdftk", {pdf, "dump_data_fields_utf8"});
    EXPECT_TRUE(out.finished && out.exitCode == 0) << out.err.toStdString();
    QMap<QString, QString> fields;
    QString name;
    for (const QString& line : QString::fromUtf8(out.out).split('\n')) {
        // The tool prints one "Key: value" line per property, with a field's name ahead of its
        // value; 11 and 12 are the lengths of the two prefixes. A field without a value line never
        // enters the map. Clearing the name at "---" keeps it from being carried into the next
        // record.
        if (line.startsWith("FieldName: "))
            name = line.mid(11);
        else if (line.startsWith("FieldValue: "))
            fields.insert(name, line.mid(12));
        else if (line == "---")
            name.clear();
    }
    return fields;
}

} // namespace

// The blank forms of the Sachsen-Anhalt state election come with the installation. Filled for the
// nomination of area 1 as the form buttons do, each is read back by pdftk and pdftotext: every
// field it holds carries the program's value, umlauts and ß intact, and the page shows them.
TEST(ShippedBlankForms, FilledWithTheNominationTheyReadBackWithUmlauts)
{
    test::TestApp app;
    // State and election number have to agree with the folder in stem, since the blanks are looked
    // up in the session's PDF folder.
    test::prepareNominationElection(
        app,
        {.state = "2", .wahlNr = "3", .stem = "LSA\\LW\\0", .bez = "LANDTAGSWAHL", .type = "Landtagswahl"});
    const BlankForm forms[] = {
        {"052559",
         "Kreiswahlvorschlag (Anlage 6 LWO)",
         {"partei_bezeichnung", "bew_nachname", "bew_strasse", "vtp1_name", "vtp2_anschrift"}},
        {"052565",
         "Formblatt für eine Unterstützungsunterschrift (Anlage 7 LWO)",
         {"partei_bezeichnung", "bew_name"}},
        {"052561",
         "Zustimmungserklärung und Versicherung an Eides statt - Kreiswahlvorschlag (Anlage 9 LWO)",
         {"bew_nachname", "bew_gebort", "bew_strasse", "partei_bezeichnung"}},
        {"052562",
         "Bescheinigung der Wählbarkeit (Anlage 10 LWO)",
         {"bew_nachname", "bew_gebort", "partei_name"}},
        {"052567",
         "Niederschrift über die Mitglieder- Deligiertenversammlung zur Aufstellung der "
         "Wahlkreisbewerberin/des "
         "Wahlkreisbewerbers (Anlage 11 LWO)",
         {"vers_leiter", "vers_schriftfuehrer", "bew_name", "partei_bezeichnung"}},
        {"052569",
         "Versicherung an Eides statt zur Aufstellung der Wahlkreisbewerberin/des Wahlkreisbewerbers (Anlage "
         "12 "
         "LWO)",
         {"vers_leiter", "vers_teiln_01", "bew_name"}},
        {"0525610",
         "Zustimmungserklärung und Versicherung an Eides statt - Landeswahlvorschlag (Anlage 16 LWO)",
         {"bew_nachname", "bew_strasse", "bew_gebort", "partei_bezeichnung"}},
    };
    PdfFormExport exporter(app.inst.dm(), app.session, app.clock, app.launcher);
    QMap<QString, QString> values;
    // Taken once for all forms: nothing in the loop changes the rows, so each run must write these
    // same values.
    for (const auto& [name, value] : exporter.fields())
        values.insert(name, value);
    // Guards the fixture: with another current candidate the umlaut checks below would test the
    // wrong values. The leading blank belongs to the value.
    ASSERT_EQ(values.value("bew_nachname"), " Jürgensen") << "the first candidate of area 1";

    for (const BlankForm& form : forms) {
        SCOPED_TRACE(form.code);
        const PdfFormExport::Result r = exporter.run(form.code);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(app.launcher.calls.last(), "file:" + QDir(app.session.pfad_pdf()).filePath("import.pdf"));

        const QMap<QString, QString> filled = readBack(r.pdfPath);
        for (const QString& name : form.fields) {
            ASSERT_TRUE(filled.contains(name)) << name.toStdString();
            // Checks the test data, not the form: a value without an umlaut or ß would prove
            // nothing about encoding.
            EXPECT_TRUE(values.value(name).contains(QRegularExpression("[äöüÄÖÜß]"))) << name.toStdString();
        }
        // Covers the form's remaining fields too: each must be a name the exporter knows and hold
        // exactly its value, blanks included.
        for (auto it = filled.cbegin(); it != filled.cend(); ++it) {
            EXPECT_TRUE(values.contains(it.key()))
                << "a field the program does not fill: " << it.key().toStdString();
            EXPECT_EQ(it.value().toStdString(), values.value(it.key()).toStdString())
                << it.key().toStdString();
        }

        const auto out = ToolRunner::run("pdftotext", {r.pdfPath, "-"});
        ASSERT_TRUE(out.finished && out.exitCode == 0);
        // Collapses line breaks and runs of blanks, so a title wrapped over two lines still
        // matches. Values are treated the same way before they are searched for.
        const QString text = QString::fromUtf8(out.out).simplified();
        EXPECT_TRUE(text.contains(QString::fromUtf8(form.title))) << text.toStdString();
        // Code 052559 gives "Formblatt 3 - A 59", and 0525610 gives "Formblatt 3 - A 610".
        EXPECT_TRUE(text.contains(QString("Formblatt 3 - A ") + (form.code + 4)));
        for (const QString& name : form.fields)
            EXPECT_TRUE(text.contains(values.value(name).simplified())) << values.value(name).toStdString();
        // A question mark is the usual substitute for a character that could not be encoded, so
        // none may appear anywhere on the page.
        EXPECT_FALSE(text.contains('?')) << text.toStdString();
    }
}
