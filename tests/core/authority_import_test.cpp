/*
 * Runs the import of an authority's election workbook from the file to the finished election type,
 * against a started program. stage() reads the file into import_stamm, one row per line of data,
 * and import_temp, one row per type; takeOver() then turns a staged type into a wahlart row with
 * its wahlbereich rows. Staging has to come first, because the ids for takeOver() come from
 * importableTypes(). Other tests feed in files that must be refused or stop a run, and check that
 * the earlier staging is still there.
 */
#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/imports/AuthorityImport.h"
#include "support/AuthorityWorkbook.h"
#include "support/TestApp.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv;
using core::AuthorityImport;

namespace {

// A started program with an election and two organisations; the authority's workbook lies in a
// folder of its own.
struct Fixture
{
    test::TestApp app;
    QTemporaryDir files;
    QString electionNr;
    QVariant nord;
    QVariant sued;

    // The rows go in before app.start(), so the program starts on data that already has a marked
    // election. Nord is added with the flag set and Süd without it; the takeover test picks Süd
    // first, so a result that followed the flag and not the choice would show.
    Fixture()
    {
        app.inst.addParty("Bürgerpartei", "BP");
        app.inst.addUser("Erika Muster");
        nord = app.inst.addOrganisation("Ortsverein", "Nord", true);
        sued = app.inst.addOrganisation("Ortsverein", "Süd");
        app.inst.markState("1");
        electionNr = app.inst.addElection({.marked = true});
        app.start();
    }

    QString file(const QString& name) const { return files.filePath(name); }
    // Writes the workbook anew to the same path on each call. The check is an EXPECT because
    // GoogleTest's ASSERT macros return without a value and can't stand in a function that returns
    // a path.
    QString authorityFile()
    {
        const QString path = file("stammdaten.xls");
        EXPECT_TRUE(test::AuthorityWorkbook::write(path));
        return path;
    }
    AuthorityImport service() { return AuthorityImport(app.inst.dm(), app.session, app.clock); }
    QSqlDatabase dat() { return app.inst.dm().datDb(); }
    QString lastDownload()
    {
        return core::Sql::scalar(app.inst.dm().stammDb(), "select last_download_gem from wahlen where NR = ?",
                                 {electionNr})
            .toString();
    }
    // The staged rows as "wa_nr/wk_nr/wk_bez" in the order of the file.
    std::string staged(const char* table)
    {
        // SQL can't bind a table name as a parameter, so it is put into the statement text; the
        // tests pass fixed names. A row without an area keeps its slashes, which is why type 3
        // reads "3//".
        QStringList out;
        for (const core::Row& row :
             core::Sql::rows(dat(), QStringLiteral("select * from %1 order by id").arg(QLatin1String(table))))
            out << row["wa_nr"].toString() + "/" + row["wk_nr"].toString() + "/" + row["wk_bez"].toString();
        return out.join(", ").toStdString();
    }
};

} // namespace

TEST(AuthorityImport, StagesEveryRowAndOneImportableTypePerNumber)
{
    Fixture f;
    AuthorityImport service = f.service();
    // The workbook has three areas for type 1, four for type 2 and a single row without an area
    // for type 3: 3 + 4 + 1 = 8 rows, but 3 types.
    const AuthorityImport::Staged result = service.stage(f.authorityFile());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.rows, 8);
    EXPECT_EQ(result.types, 3);
    // Area numbers stay text: type 1 has "1" where type 2 has "01", and a conversion to a number
    // on the way would make the two look alike.
    EXPECT_EQ(f.staged("import_stamm"), "1/1/Nord, 1/2/Süd-Ost, 1/3/Mitte, 2/01/Kirchweg, 2/02/Mühlenberg, "
                                        "2/03/Feldmark, 2/04/Außenbereich, 3//");
    EXPECT_EQ(f.staged("import_temp"), "1//, 2//, 3//") << "the type rows carry no area";

    // Text cells, number cells and number cells formatted with zeros arrive as the file shows them.
    const core::Row first = core::Sql::rows(f.dat(), "select * from import_stamm order by id").front();
    const std::map<QString, QString> expected = {{"WA_ID", "031510009009_0001_K"},
                                                 {"WA_AGS", "031510009009"},
                                                 {"wa_bez", "Gemeinderatswahl"},
                                                 {"wa_ausw", "Gemeinderatswahl - Gemeinde Müsterstadt"},
                                                 {"wahljahr", "2026"},
                                                 {"wahldatum_dat", "13.09.26"},
                                                 {"stichwahldatum", ""},
                                                 {"wahlbereich", "J"},
                                                 {"ags_land", "03"},
                                                 {"ags_regbez", "1"},
                                                 {"ags_kreis", "05"},
                                                 {"ags_verb", "0009"},
                                                 {"ags_gem", "009"},
                                                 {"beh_plz", "04567"},
                                                 {"beh_bez_03", "Straßenweg 1"},
                                                 {"beh_wahlleitung", "Erika Wählerin"},
                                                 {"beh_fax", ""},
                                                 {"beh_mail", "wahl@muesterstadt.de"}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(first[column].toString(), value) << column.toStdString();
    // The expected time is a fixed text, so it has to come from the clock handed to the service;
    // system time would differ from run to run.
    EXPECT_EQ(f.lastDownload(), "13.12.2026 um 10:00:00");
}

TEST(AuthorityImport, TakesATypeOverWithItsAreasIntoTheChosenOrganisation)
{
    Fixture f;
    AuthorityImport service = f.service();
    ASSERT_TRUE(service.stage(f.authorityFile()).ok);
    // This list is a copy made before the first takeover. importable[2] therefore still names the
    // third type further down, although a fresh importableTypes() has by then lost an entry.
    const auto importable = service.importableTypes();
    ASSERT_EQ(importable.size(), 3u);

    const QVariant council = service.takeOver(importable[0]["id"], f.sued);
    const auto type = f.app.inst.dm().wahlart().byKey(council);
    ASSERT_TRUE(type.has_value());
    EXPECT_EQ((*type)["WST_NR"].toString(), f.electionNr);
    EXPECT_EQ((*type)["MD_NR"].toString(), f.sued.toString());
    EXPECT_EQ((*type)["wahlart_ausw"].toString(), "Gemeinderatswahl - Gemeinde Müsterstadt");
    EXPECT_EQ((*type)["WAHLART_BEZ"].toString(), "Gemeinderatswahl");
    EXPECT_EQ((*type)["WAHLGEB_BEZ"].toString(), "Gemeinde Müsterstadt");
    EXPECT_EQ((*type)["WAHLBEREICH"].toString(), "J");
    EXPECT_EQ((*type)["BEH_PLZ"].toString(), "04567");
    EXPECT_EQ((*type)["AGS_KREIS"].toString(), "05");
    EXPECT_EQ((*type)["BEH_SACHBEARBEITER"].toString(), "Jürgen Schreiber");

    QStringList areas;
    for (const core::Row& area :
         f.app.inst.dm().wahlbereich().rows("cast(WA_NR as text) = ?", {council.toString()}, "WK_RANG"))
        areas << area["auswahl"].toString() + "|" + area["md_nr"].toString() + "|" +
                     area["WK_AKTIV"].toString();
    const QString md = f.sued.toString();
    // arg() replaces all three %1 with the number of Süd, so each area must carry the organisation
    // chosen for its type.
    EXPECT_EQ(areas.join(", "), QString("1 - Nord|%1|J, 2 - Süd-Ost|%1|J, 3 - Mitte|%1|J").arg(md));
    EXPECT_EQ(service.importableTypes().size(), 2u);
    EXPECT_EQ(service.typesOf(f.sued).size(), 1u);
    EXPECT_TRUE(service.typesOf(f.nord).empty());

    // The direct election: one area without a number, and the run-off day.
    const QVariant mayor = service.takeOver(importable[2]["id"], f.nord);
    const auto direct = f.app.inst.dm().wahlart().byKey(mayor);
    EXPECT_EQ((*direct)["stichwahldatum"].toString(), "Sonntag, 27. September 2026");
    EXPECT_EQ((*direct)["stichwahldatum_dat"].toString(), "27.09.26");
    const auto mayorAreas = f.app.inst.dm().wahlbereich().rows("cast(WA_NR as text) = ?", {mayor.toString()});
    ASSERT_EQ(mayorAreas.size(), 1u);
    EXPECT_EQ(mayorAreas[0]["WK_NR"].toString(), "");
    // The selection text is number + " - " + name, as in "1 - Nord"; with both parts empty just
    // the separator is left.
    EXPECT_EQ(mayorAreas[0]["auswahl"].toString(), " - ");

    // Taking the same type twice is allowed; the staged areas stay for it.
    EXPECT_EQ(f.staged("import_temp"), "2//");
}

TEST(AuthorityImport, RefusesWhatIsNoAuthorityFileAndStagesNothing)
{
    Fixture f;
    AuthorityImport service = f.service();
    ASSERT_TRUE(service.stage(f.authorityFile()).ok);
    // Moves the clock on by a day: if a refused file set the time of the last download, it would
    // read 14.12.2026 and no longer match the final check.
    f.app.clock.time = f.app.clock.time.addDays(1);
    const std::string before = f.staged("import_stamm");

    auto writeBytes = [&](const QString& name, const QByteArray& bytes) {
        QFile out(f.file(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    };
    const QString members = f.file("mitglieder.xls");
    ASSERT_TRUE(test::AuthorityWorkbook::writeMemberList(members));
    // Two cases share this text. For the member list it follows "Zeile 2: ", the row that does not
    // fit; the file with headings only has no data row to name and gets it directly.
    const QString layout = QStringLiteral(
        "Sie hat nicht den Aufbau der Stammdaten einer Wahlbehörde. Erwartet wird unter der "
        "Überschriftenzeile je Wahlbereich eine Zeile mit der Nummer der Wahlart in Spalte C und ihrer "
        "Bezeichnung in Spalte E.");
    const QString headingsOnly = writeBytes("nur_kopf.csv", "WA_ID;WA_AGS;WA_NR;WK_NR;WA_BEZ\n");
    const QString truncated = f.file("abgeschnitten.xls");
    {
        // Half of a genuine workbook still starts with the right bytes, so a look at the beginning
        // alone would not be enough to refuse it.
        QFile whole(f.authorityFile());
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        writeBytes("abgeschnitten.xls", whole.read(whole.size() / 2));
    }
    struct Case
    {
        QString path;
        QString messageStart;
    };
    const std::vector<Case> cases = {
        {writeBytes("leer.xls", {}), "Die Datei „" + f.file("leer.xls") + "“ kann nicht gelesen werden: "},
        {writeBytes("text.xls", "Dies ist keine Tabelle.\nNur Text.\n"),
         "Die Datei „" + f.file("text.xls") + "“ kann nicht gelesen werden: "},
        {truncated, "Die Datei „" + truncated + "“ kann nicht gelesen werden: "},
        {members, "Die Datei „" + members + "“ kann nicht gelesen werden: Zeile 2: " + layout},
        {headingsOnly, "Die Datei „" + headingsOnly + "“ kann nicht gelesen werden: " + layout},
    };
    for (const Case& c : cases) {
        const AuthorityImport::Staged result = service.stage(c.path);
        EXPECT_FALSE(result.ok) << c.path.toStdString();
        EXPECT_TRUE(result.error.startsWith(c.messageStart))
            << result.error.toStdString() << "\nexpected start: " << c.messageStart.toStdString();
        EXPECT_GT(result.error.size(), c.messageStart.size() - 1) << "a reason is given";
        EXPECT_EQ(f.staged("import_stamm"), before) << c.path.toStdString();
    }
    EXPECT_EQ(f.lastDownload(), "13.12.2026 um 10:00:00") << "a refused file is no download";
}

TEST(AuthorityImport, AStoppedImportLeavesThePreviousStaging)
{
    Fixture f;
    AuthorityImport service = f.service();
    const QString path = f.authorityFile();
    ASSERT_TRUE(service.stage(path).ok);
    ASSERT_FALSE(service.importableTypes().empty());
    // Taking one type over shortens import_temp to two rows. That gives the final comparison its
    // force: had the stopped run staged the file again, all three types would be back.
    service.takeOver(service.importableTypes().front()["id"], f.nord);
    const std::string before = f.staged("import_temp");

    int calls = 0;
    // Returning false asks stage() to stop, and calls must stay at 1, so nothing more is reported
    // after that. total counts the data rows, 8, and not the 3 types.
    const AuthorityImport::Staged result = service.stage(path, [&](int done, int total) {
        ++calls;
        EXPECT_EQ(total, 8);
        EXPECT_LE(done, total);
        return false;
    });
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.staged("import_temp"), before);
}
