/*
 * Drives TransferExport and HandoverPackage through complete exports in a temporary installation
 * and checks the files, messages and log rows they leave. The tests fill a Fixture with candidates
 * and trustees, call start, and then ask it for an exporter or a handover, which both work on the
 * Fixture's data module, session and clock. CSV files are read back as decoded text, workbooks
 * through XlsReader. In the package tests prepare writes the workbook and encipher turns it into
 * the package, so each successful encipher uses up one prepare.
 */
#include "core/data/DataModule.h"
#include "core/exchange/HandoverPackage.h"
#include "core/exchange/TransferColumns.h"
#include "core/exchange/TransferExport.h"
#include "core/exchange/TransferFileName.h"
#include "formats/Cp1252.h"
#include "formats/XlsReader.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace orv;
using core::HandoverPackage;
using core::Row;
using core::TransferExport;
using Kind = core::TransferExport::Kind;

namespace {

// A municipal election in Niedersachsen; the party "Bürgerpartei" (BP) takes part with the
// council election of "Musterstadt" in the areas 1, 2 and 3.
struct Fixture
{
    test::TestApp app;
    // Keys of the election and of its type as text, the form in which candidates, trustees and
    // areas refer to them.
    QString nr;
    QString type;

    // wvs goes unchanged into wvs_art_kennz. wahlbereich decides whether there are areas: "J" adds
    // the areas 1, 2 and 3, another value adds none.
    explicit Fixture(const QString& wvs = {}, const QString& wahlbereich = QStringLiteral("J"))
    {
        app.inst.addParty("Bürgerpartei", "BP");
        app.inst.addUser("Erika Muster");
        const QVariant md = app.inst.addOrganisation("Ortsverein", "Nord", true);
        // The mail test finds these again in the signature, and TELEFON a second time in the
        // sentence about the password.
        app.inst.dm().mandant().update(md, {{"TELEFON", "0511 123"},
                                            {"TELEFAX", "0511 124"},
                                            {"EMAIL", "ov@example.org"},
                                            {"BEH_STR", "Marktplatz 1"},
                                            {"BEH_PLZ", "30159"},
                                            {"BEH_ORT", "Hannover"}});
        app.inst.markState("1");
        // The type needs the keys of the organisation and the election, and the areas need the key
        // of the type, so the order of these steps is fixed.
        nr = app.inst.addElection({.marked = true});
        type = app.inst
                   .addType({.wst_nr = nr,
                             .md_nr = md.toString(),
                             .bez = "Ratswahl",
                             .gebiet = "Musterstadt",
                             .wahlbereich = wahlbereich,
                             .wvs_art_kennz = wvs,
                             .marked = true})
                   .toString();
        // wahldatum_dat returns in the package's file name, wahldatum in the body of the mail and
        // BEH_MAIL as its recipient.
        app.inst.dm().wahlart().update(type, {{"wahldatum_dat", "05.03.23"},
                                              {"wahldatum", "5. März 2023"},
                                              {"BEH_MAIL", "wahlamt@musterstadt.example"},
                                              {"WA_NR_K", "12"},
                                              {"wa_id", "03241001_12_K"}});
        if (wahlbereich == QLatin1String("J"))
            for (const char* wk : {"1", "2", "3"})
                app.inst.addArea({.wa_nr = type, .wk_nr = wk, .bez = QStringLiteral("Bezirk ") + wk});
    }

    // The tests call this once the candidates and trustees are stored, and before they ask for the
    // export folder, an exporter or a handover.
    void start() { app.start(); }

    // Stores the candidate and then writes position, area name and the extra columns in one
    // update. An empty wk gives a candidate without an area and with an empty area name. Party
    // membership is "J" unless extra says otherwise, which matters for the list of candidates
    // without membership.
    QVariant candidate(const QString& wk, int position, const QString& name, Row extra = {})
    {
        const QVariant id = app.inst.addCandidate({.wa_nr = type, .wk_nr = wk, .wst_nr = nr, .name = name});
        extra.insert("bew_nr", QString::number(position));
        extra.insert("wk_bez", wk.isEmpty() ? QString() : QStringLiteral("Bezirk ") + wk);
        if (!extra.contains("bew_partei_mitgl"))
            extra.insert("bew_partei_mitgl", "J");
        app.inst.dm().bew().update(id, extra);
        return id;
    }
    void trustee(const QString& wk, const QString& name)
    {
        app.inst.addTrustee({.wa_nr = type, .wk_nr = wk, .wst_nr = nr, .name = name});
    }

    TransferExport exporter() { return TransferExport(app.inst.dm(), app.session, app.clock); }
    HandoverPackage handover() { return HandoverPackage(app.inst.dm(), app.session, app.clock); }
    QString exportFolder() const { return app.session.pfad_export(); }

    // No order is asked for, which is enough as long as the log is expected to hold a single row.
    std::vector<Row> log()
    {
        return core::Sql::rows(app.inst.dm().datDb(),
                               "select datei_name, datei_datum, datei_uhrzeit, datei_typ from export");
    }
};

// A file that cannot be opened fails the expectation but does not end the test; the caller then
// compares against an empty text.
QString lines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return formats::Cp1252::decode(file.readAll());
}

} // namespace

// One underscore takes the place of each unusable character and one more joins two parts, so runs
// build up: "A*B?" becomes "A_B_", the joint adds one and the opening quote of the next part
// another, which makes three before the x. Two dots become two underscores, and blanks around a
// part are dropped, hence "___Gemeinde Süd".
TEST(TransferFileName, PartsLoseWhatAWindowsFileNameCannotHold)
{
    const struct
    {
        QStringList parts;
        QString expected;
    } cases[] = {
        {{"BP", "Ratswahl", "Musterstadt", "1_2_3"}, "BP_Ratswahl_Musterstadt_1_2_3.csv"},
        {{"B/P", "Rats\\wahl", "Muster:stadt"}, "B_P_Rats_wahl_Muster_stadt.csv"},
        {{"A*B?", "\"x\"", "<y>|z"}, "A_B___x___y__z.csv"},
        {{"..", " Gemeinde Süd "}, "___Gemeinde Süd.csv"},
        {{QString("Tab\tNeu")}, "Tab_Neu.csv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::TransferFileName::join(c.parts, ".csv"), c.expected)
            << c.parts.join('|').toStdString();
}

TEST(TransferExport, WrsFileHasTheEmptyFirstRecordThenTheCandidatesByAreaAndPosition)
{
    Fixture f;
    f.candidate("2", 1, "Zander", {{"bew_rufname", "Jörg"}, {"bew_geschl", "m"}, {"bew_plz", "01067"}});
    // Stored before position 2 on purpose. Compared as text, "10" would come before "2"; the
    // expected order needs a comparison by number.
    f.candidate("1", 10, "Adler", {{"bew_rufname", "Anna"}, {"bew_geschl", "w"}});
    f.candidate("1", 2, "Bäcker",
                {{"bew_rufname", "Bea"}, {"bew_geschl", "w"}, {"bew_partei", "Bürgerpartei"}});
    // Kind W is refused while an area lacks its trustee, so area 3 gets one too, although it has
    // no candidate.
    for (const char* wk : {"1", "2", "3"})
        f.trustee(wk, "Vertrauensperson");
    f.start();
    TransferExport exporter = f.exporter();

    const QString path = exporter.csvPath(Kind::W);
    // The name lists all the areas of the election, also area 3, for which the file has no line.
    EXPECT_EQ(path, QDir(f.exportFolder()).filePath("WRS_BP_Ratswahl_Musterstadt_1_2_3.csv"));
    const TransferExport::Outcome outcome = exporter.run(Kind::W, path);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(outcome.message, "Exportdatei wurde erstellt!");

    const QStringList records = lines(path).split("\r\n");
    ASSERT_EQ(records.size(), 6); // header, empty record, three candidates, end of the last line
    EXPECT_EQ(records[0],
              "\"WB\";\"Wahlkreisbezeichnung\";\"Parteinummer\";\"LFD_Nr\";\"Partei_Lang\";"
              "\"Partei_Kurz\";\"Anrede\";\"Titel\";\"Vorname\";\"Nachname\";\"m\";\"w\";\"Beruf\";"
              "\"Staatsangehörigkeit\";\"Geburtstag\";\"Geburtsjahr\";\"Geburtsort\";\"Straße\";"
              "\"Hausnummer\";\"Hausnummerzusatz\";\"PLZ\";\"Ort\"");
    // The header has 22 columns, so an empty record is 21 separators, without quotes.
    EXPECT_EQ(records[1], QString(21, ';'));
    // Area and position are bare numbers, while the other fields are quoted even when empty. The
    // sex is spread over two columns: "w" fills the second and leaves the first empty.
    EXPECT_TRUE(records[2].startsWith(
        "1;\"Bezirk 1\";\"2\";2;\"Bürgerpartei\";\"\";\"\";\"\";\"Bea\";\"Bäcker\";\"\";\"w\""))
        << records[2].toStdString();
    EXPECT_TRUE(records[3].startsWith("1;\"Bezirk 1\";\"2\";10;")) << records[3].toStdString();
    EXPECT_TRUE(records[4].startsWith("2;\"Bezirk 2\";\"2\";1;")) << records[4].toStdString();
    EXPECT_TRUE(records[4].contains("\"Jörg\";\"Zander\";\"m\";\"\";")) << records[4].toStdString();
    // The postal code is handled as text, so its leading zero stays.
    EXPECT_TRUE(records[4].endsWith("\"01067\";\"\"")) << records[4].toStdString();
    EXPECT_EQ(records[5], "");

    // One area only: its number in the name, its candidates in the file.
    const QString one = exporter.csvPath(Kind::W, "2");
    EXPECT_TRUE(one.endsWith("WRS_BP_Ratswahl_Musterstadt_2.csv"));
    ASSERT_TRUE(exporter.run(Kind::W, one, "2").ok);
    // Header, empty record, the line for Zander and the empty piece after the last line end.
    EXPECT_EQ(lines(one).split("\r\n").size(), 4);
}

TEST(TransferExport, PcWahlFileHoldsPositionAndDisplayNameWithoutHeaderOrQuotes)
{
    Fixture f;
    // Stored with area 2 first, yet the file begins with area 1. Both lines start with 1, because
    // positions count within an area and the area itself is not written.
    f.candidate("2", 1, "Zander", {{"bew_auswahl", "Zander, Jörg"}});
    f.candidate("1", 1, "Adler", {{"bew_auswahl", "Adler; Anna"}});
    for (const char* wk : {"1", "2", "3"})
        f.trustee(wk, "Vertrauensperson");
    f.start();
    TransferExport exporter = f.exporter();
    const QString path = exporter.csvPath(Kind::P);
    EXPECT_TRUE(path.endsWith("PCW_BP_Ratswahl_Musterstadt_1_2_3.csv"));
    ASSERT_TRUE(exporter.run(Kind::P, path).ok);
    // A value holding the separator is the one place quotes are unavoidable.
    EXPECT_EQ(lines(path), "1;\"Adler; Anna\"\r\n1;Zander, Jörg\r\n");
}

TEST(TransferExport, RefusalsLeaveNoFile)
{
    struct Case
    {
        const char* what;
        QString wvs;
        int trustees;
        bool withCandidate;
        Kind kind;
        QString message; // empty: the file is written
    };
    const QString none = "Keine Bewerber erfasst! Export nicht möglich !";
    const QString missing = "Nicht alle Vertrauenspersonen erfasst! Export nicht möglich !";
    // Without candidates the export is refused even when the trustees are complete. Missing
    // trustees hold back W and P but not list A. With "WG" the nomination covers the whole
    // territory, so one trustee row is enough for W and P as well.
    const Case cases[] = {
        {"no candidate, list A", "", 3, false, Kind::A, none},
        {"no candidate, WRS", "", 3, false, Kind::W, none},
        {"three areas, two trustee rows, WRS", "", 2, true, Kind::W, missing},
        {"three areas, two trustee rows, PC-WAHL", "WK", 2, true, Kind::P, missing},
        {"three areas, two trustee rows, list A", "", 2, true, Kind::A, ""},
        {"territory-wide nomination, one trustee row, PC-WAHL", "WG", 1, true, Kind::P, ""},
        {"territory-wide nomination, one trustee row, WRS", "WG", 1, true, Kind::W, ""},
    };
    for (const Case& c : cases) {
        // A new installation for each case, so a file or row from an earlier case cannot influence
        // the result.
        Fixture f(c.wvs);
        if (c.withCandidate)
            f.candidate("1", 1, "Adler");
        // Fills the areas from 1 upwards: a count of 2 leaves area 3 without a trustee, a count of
        // 1 leaves areas 2 and 3.
        for (int i = 1; i <= c.trustees; ++i)
            f.trustee(QString::number(i), "Vertrauensperson");
        f.start();
        const QString path = QDir(f.exportFolder()).filePath(c.kind == Kind::A ? "liste.xls" : "datei.csv");
        const TransferExport::Outcome outcome = f.exporter().run(c.kind, path);
        EXPECT_EQ(outcome.ok, c.message.isEmpty()) << c.what;
        EXPECT_EQ(outcome.message, c.message.isEmpty() ? "Exportdatei wurde erstellt!" : c.message) << c.what;
        EXPECT_EQ(QFile::exists(path), c.message.isEmpty()) << c.what;
    }
}

TEST(TransferExport, CharactersWindows1252LacksAreNamedBeforeAnythingIsWritten)
{
    Fixture f;
    // Both texts hold ł and ę because the two kinds write different columns: W takes the name, P
    // takes bew_auswahl.
    f.candidate("1", 3, "Wałęsa", {{"bew_auswahl", "Wałęsa, Lech"}});
    for (const char* wk : {"1", "2", "3"})
        f.trustee(wk, "Vertrauensperson");
    f.start();
    TransferExport exporter = f.exporter();
    for (const Kind kind : {Kind::W, Kind::P}) {
        const QString path = exporter.csvPath(kind);
        const TransferExport::Outcome outcome = exporter.run(kind, path);
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(
            outcome.message.startsWith("Die Datei wurde nicht geschrieben: Der Zeichensatz Windows-1252"))
            << outcome.message.toStdString();
        // The message leads to the record by position and area, here the 3 and the "1" given to
        // candidate().
        EXPECT_TRUE(outcome.message.contains("„ł“ in Bewerber 3 (Wahlbereich 1)"))
            << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains("„ę“")) << outcome.message.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
    // The workbooks hold any character.
    EXPECT_TRUE(exporter.run(Kind::N, QDir(f.exportFolder()).filePath("n.xls")).ok);
}

TEST(TransferExport, WorkbookOfListACarriesTheTrusteesOfEachCandidatesOwnArea)
{
    Fixture f;
    // Stored out of order; the rows are expected by area and then by position.
    f.candidate("3", 1, "Cramer");
    f.candidate("1", 2, "Bauer");
    f.candidate("1", 1, "Adler", {{"bew_plz", "01067"}});
    f.candidate("2", 1, "Dietz");
    // Area 3 gets no trustee. List A is written all the same, and the trustee column for Cramer
    // must stay empty instead of repeating that of the area before.
    f.trustee("1", "Eins");
    f.trustee("2", "Zwei");
    f.start();
    const QString path = QDir(f.exportFolder()).filePath("a.xls");
    const TransferExport::Outcome outcome = f.exporter().run(Kind::A, path);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    // Counts candidates, so the heading row of the workbook is not included.
    EXPECT_EQ(outcome.rows, 4);

    const formats::XlsReader book = formats::XlsReader::open(path);
    ASSERT_TRUE(book.isOk()) << book.error().toStdString();
    // An assertion that ends the test, because the column positions below are taken from listA()
    // and would point at the wrong cells if the heading differed.
    ASSERT_EQ(book.rows().value(0), core::TransferColumns::listA());
    const int wk = core::TransferColumns::listA().indexOf("WK_NR");
    const int name = core::TransferColumns::listA().indexOf("BEW_NACHNAME");
    const int vt1 = core::TransferColumns::listA().indexOf("VT1_NACHNAME");
    const int plz = core::TransferColumns::listA().indexOf("BEW_PLZ");
    QStringList got;
    // Starts at 1 to skip the heading; each row is reduced to area, candidate and trustee.
    for (int r = 1; r < book.rowCount(); ++r)
        got << book.cell(r, wk).text() + "/" + book.cell(r, name).text() + "/" + book.cell(r, vt1).text();
    EXPECT_EQ(got, QStringList({"1/Adler/Eins", "1/Bauer/Eins", "2/Dietz/Zwei", "3/Cramer/"}));
    EXPECT_EQ(book.cell(1, plz).text(), "01067");
    EXPECT_EQ(core::Sql::scalar(f.app.inst.dm().datDb(), "select count(*) from export_bew").toInt(), 4);

    // A second export rebuilds the scratch table over the first one's pages; deleted rows are
    // overwritten again afterwards, as everywhere else in the database.
    const TransferExport::Outcome again = f.exporter().run(Kind::A, path);
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    // book was opened before the second run, so this compares the second workbook with the first
    // one cell by cell.
    EXPECT_EQ(formats::XlsReader::open(path).rows(), book.rows());
    // Still 4 and not 8: the second run replaces the rows of the first.
    EXPECT_EQ(core::Sql::scalar(f.app.inst.dm().datDb(), "select count(*) from export_bew").toInt(), 4);
    // SQLite answers 1 for on, 0 for off and 2 for its fast mode, so this asks for the full
    // setting on the connection the export has used.
    EXPECT_EQ(core::Sql::scalar(f.app.inst.dm().datDb(), "pragma secure_delete").toInt(), 1);
}

TEST(TransferExport, TheLogHoldsOneRowNamingTheLastExport)
{
    struct Case
    {
        QString wvs;
        QString wahlbereich;
        Kind kind;
        QString name;
        QString typ;
    };
    // Name and type follow from kind, wvs and wahlbereich together. With "WG", kind N ends in
    // "wgb" in place of the area numbers and kind L keeps the numbers, while W and P lose both the
    // numbers and their prefix. With wahlbereich "N" there are no areas, and the kinds tried here
    // have neither prefix nor numbers.
    const Case cases[] = {
        {"", "J", Kind::A, "SV_BP_Ratswahl_Musterstadt_1_2_3.xls",
         "ORVANTO - Übergabedatei / Kommunalwahlen"},
        {"WK", "J", Kind::N, "SV_BP_Ratswahl_Musterstadt_1_2_3.xls",
         "ORVANTO - Übergabedatei / Kommunalwahlen"},
        {"WG", "J", Kind::N, "SV_BP_Ratswahl_Musterstadt_wgb.xls",
         "ORVANTO - Übergabedatei / Kommunalwahlen (wahlgebietsbezogen)"},
        {"WG", "J", Kind::L, "SV_BP_Ratswahl_Musterstadt_1_2_3.xls",
         "ORVANTO - Übergabedatei / Kommunalwahlen"},
        {"", "N", Kind::A, "BP_Ratswahl_Musterstadt.xls", "SELVANO - Übergabedatei / Direktwahlen"},
        {"", "J", Kind::W, "WRS_BP_Ratswahl_Musterstadt_1_2_3.csv", "WRS - Übergabedatei / Kommunalwahlen"},
        {"WG", "J", Kind::W, "BP_Ratswahl_Musterstadt.csv",
         "WRS - Übergabedatei / Kommunalwahlen - wahlgebietsbezogen"},
        {"", "N", Kind::W, "BP_Ratswahl_Musterstadt.csv", "WRS - Übergabedatei / Direktwahlen"},
        {"WG", "J", Kind::P, "BP_Ratswahl_Musterstadt.csv",
         "PC-WAHL - Übergabedatei / Kommunalwahlen (wahlgebietsbezogen)"},
        {"", "N", Kind::P, "BP_Ratswahl_Musterstadt.csv", "PC-WAHL - Übergabedatei / Direktwahlen"},
    };
    for (const Case& c : cases) {
        Fixture f(c.wvs, c.wahlbereich);
        f.candidate(c.wahlbereich == "J" ? "1" : "", 1, "Adler");
        // Without areas the same loop stores three trustee rows with an empty area, which
        // satisfies W and P there too.
        for (const char* wk : {"1", "2", "3"})
            f.trustee(c.wahlbereich == "J" ? wk : "", "Vertrauensperson");
        f.start();
        TransferExport exporter = f.exporter();
        // The workbooks are written to "liste.xls", but the log is expected to hold the name built
        // from party, type and territory. The log therefore does not simply repeat the path passed
        // to run.
        const QString path = c.kind == Kind::W || c.kind == Kind::P
                                 ? exporter.csvPath(c.kind)
                                 : QDir(f.exportFolder()).filePath("liste.xls");
        // Twice, as a user who exports again after a correction.
        for (int run = 0; run < 2; ++run)
            ASSERT_TRUE(exporter.run(c.kind, path).ok) << c.name.toStdString();
        const std::vector<Row> log = f.log();
        // Two runs and still one row, so the later export takes the place of the earlier entry.
        ASSERT_EQ(log.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(log[0].value("datei_name").toString(), c.name);
        EXPECT_EQ(log[0].value("datei_typ").toString(), c.typ);
        // Date and time can be compared with constants because the exporter reads the clock of the
        // test application, not that of the system.
        EXPECT_EQ(log[0].value("datei_datum").toString(), "13.12.2026");
        EXPECT_EQ(log[0].value("datei_uhrzeit").toString(), "10:00:00");
    }
}

TEST(TransferExport, CandidatesWithoutPartyMembershipMakeAHeaderOnlyFileWhenThereIsNone)
{
    Fixture f;
    // Membership defaults to "J", so this only candidate does not belong in the list of those
    // without it.
    f.candidate("1", 1, "Adler");
    f.start();
    const QString path = QDir(f.exportFolder()).filePath("parteilose.xls");
    // No trustee is stored either, although there are three areas. Kind L is held back neither by
    // that nor by having no row to write.
    const TransferExport::Outcome outcome = f.exporter().run(Kind::L, path);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    const formats::XlsReader book = formats::XlsReader::open(path);
    ASSERT_EQ(book.rowCount(), 1);
    EXPECT_EQ(book.rows().value(0), core::TransferColumns::listL());
    // The width is checked on its own, since a column lost from listL() itself would pass the
    // comparison above.
    EXPECT_EQ(book.rows().value(0).size(), 39);
}

TEST(TransferExport, AStateListCandidateIsInTheListsButNotInTheResultFiles)
{
    Fixture f;
    SCOPED_TRACE("state parliament");
    // There is no where clause, so each row in wahlen gets wa_nr 3. This happens before start(),
    // so the session begins with the changed election.
    core::Sql::exec(f.app.inst.dm().stammDb(), "update wahlen set wa_nr = '3'");
    // The empty area is what sets the state list candidate apart: he is one of the two rows of
    // kind N and is left out of the single row of kind W.
    f.candidate("", 1, "Landesliste");
    f.candidate("2", 1, "Wahlkreis");
    for (const char* wk : {"1", "2", "3"})
        f.trustee(wk, "Vertrauensperson");
    f.start();
    TransferExport exporter = f.exporter();
    EXPECT_EQ(exporter.run(Kind::N, QDir(f.exportFolder()).filePath("n.xls")).rows, 2);
    const TransferExport::Outcome wrs = exporter.run(Kind::W, exporter.csvPath(Kind::W));
    ASSERT_TRUE(wrs.ok) << wrs.message.toStdString();
    EXPECT_EQ(wrs.rows, 1);
}

TEST(HandoverPackage, WorkbookIsEncipheredIntoThePackageReplacingTheOlderOne)
{
    Fixture f;
    f.candidate("1", 1, "Adler");
    for (const char* wk : {"1", "2", "3"})
        f.trustee(wk, "Vertrauensperson");
    f.start();
    HandoverPackage handover = f.handover();
    EXPECT_EQ(handover.workbookPath(),
              QDir(f.exportFolder()).filePath("BP_Ratswahl_Musterstadt_05.03.23.xls"));
    EXPECT_EQ(handover.packagePath(),
              QDir(f.exportFolder()).filePath("BP_Ratswahl_Musterstadt_05.03.23.enc"));

    const HandoverPackage::Prepared prepared = handover.prepare();
    ASSERT_TRUE(prepared.written) << prepared.message.toStdString();
    EXPECT_EQ(prepared.message, "EXPORTDATEI  ERSTELLT !");
    QFile workbook(handover.workbookPath());
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    // Kept in memory for the comparisons below, because encipher takes the workbook file away.
    const QByteArray plain = workbook.readAll();
    workbook.close();

    // An empty password leaves the bytes as they were.
    EXPECT_TRUE(handover.encipher("").isEmpty());
    EXPECT_FALSE(QFile::exists(handover.workbookPath()));
    QFile package(handover.packagePath());
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    EXPECT_EQ(package.readAll(), plain);
    package.close();

    // Again, with a password: the older package is replaced.
    ASSERT_TRUE(handover.prepare().written);
    // encipher returns its messages as a list, and an empty list means success. The workbook had
    // to be prepared again, since the first call used it up.
    EXPECT_TRUE(handover.encipher("Grün").isEmpty());
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    const QByteArray enciphered = package.readAll();
    // plain comes from the first workbook. It can serve here because the data is unchanged and the
    // second workbook has the same length and the same leading bytes.
    ASSERT_EQ(enciphered.size(), plain.size());
    const QByteArray key = formats::Cp1252::encode("Grün");
    // The key is the password in Windows-1252: "ü" is the one byte 0xFC.
    EXPECT_EQ(static_cast<quint8>(key[2]), 0xFC);
    // Each byte is the plain byte plus a key byte, cut to eight bits, and the key of four bytes
    // starts over after its end: byte 5 uses key[1]. A plain 0x10 with the key byte 0xFC gives
    // 0x10C, stored as 0x0C. The casts do the cutting and keep a signed char from spoiling the
    // comparison. Eight bytes cover two rounds of the key.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(static_cast<quint8>(enciphered[i]), static_cast<quint8>(plain[i] + key[i % 4])) << i;
    // Lists the entire folder, so a leftover workbook or intermediate file would be noticed as
    // well.
    EXPECT_EQ(QDir(f.exportFolder()).entryList(QDir::Files),
              QStringList{"BP_Ratswahl_Musterstadt_05.03.23.enc"});
}

TEST(HandoverPackage, EveryFailureHasItsMessage)
{
    Fixture f;
    f.candidate("1", 1, "Adler");
    for (const char* wk : {"1", "2", "3"})
        f.trustee(wk, "Vertrauensperson");
    f.start();
    HandoverPackage handover = f.handover();

    // Nothing to encipher.
    EXPECT_EQ(handover.encipher("geheim"), QStringList{"Verschlüsselung fehlgeschlagen!!!"});

    // The package name is taken by a folder: renaming fails with the system's error number.
    ASSERT_TRUE(handover.prepare().written);
    // The subfolder keeps the folder from being empty, so it cannot give way to the file by a
    // plain removal.
    ASSERT_TRUE(QDir().mkpath(handover.packagePath() + "/inhalt"));
    // On Linux 21 is EISDIR: a file cannot be renamed onto a directory.
    EXPECT_EQ(handover.encipher("geheim"), QStringList{"Umbenennung fehlgeschlagen mit Fehler: 21"});
    // QFile::exists also answers true for a folder, so this one has to go before the last check on
    // the package path.
    QDir(handover.packagePath()).removeRecursively();

    // A workbook that cannot be read is not enciphered, and nothing takes the package's name.
    ASSERT_TRUE(QFile::remove(handover.workbookPath()));
    // A folder under the workbook's name exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(handover.workbookPath()));
    // One exclamation mark here against three when there is no workbook at all, so the two causes
    // differ in their text.
    EXPECT_EQ(handover.encipher("geheim"), QStringList{"Verschlüsselung fehlgeschlagen!"});
    EXPECT_FALSE(QFile::exists(handover.packagePath()));
}

TEST(HandoverPackage, PreparingRefusesAsTheTransferFilesDo)
{
    // Candidates and trustees are both missing, and the message about candidates appears, so that
    // check comes first.
    Fixture none;
    none.start();
    EXPECT_EQ(none.handover().prepare().message, "Keine Bewerber erfasst! Export nicht möglich !");

    Fixture missing;
    missing.candidate("1", 1, "Adler");
    // One of three areas has its trustee, which is not enough without a territory-wide nomination.
    missing.trustee("1", "Eins");
    missing.start();
    const HandoverPackage::Prepared prepared = missing.handover().prepare();
    EXPECT_FALSE(prepared.written);
    EXPECT_EQ(prepared.message, "Nicht alle Vertrauenspersonen erfasst! Export nicht möglich !");
    EXPECT_FALSE(QFile::exists(missing.handover().workbookPath()));
}

TEST(HandoverPackage, TheMailCarriesThePackageAndTheOrganisationsTelephoneNumber)
{
    // No candidate is stored and prepare is not called: the mail is put together from the master
    // data, and its attachment is the package path whether or not a file is there.
    Fixture f;
    f.start();
    HandoverPackage handover = f.handover();
    const core::Mail mail = handover.mail();
    EXPECT_EQ(mail.recipient, "wahlamt@musterstadt.example");
    EXPECT_EQ(mail.subject, "Orvanto (P) - Übermittlung der Wahlvorschlagsdaten");
    EXPECT_EQ(mail.attachment, handover.packagePath());
    // Split into lines so that a failure shows the line that differs; the empty entries are the
    // blank lines of the letter.
    EXPECT_EQ(mail.body.split('\n'),
              QStringList(
                  {"Wahlart:    Ratswahl",
                   "Wahlgebiet: Musterstadt",
                   "Wahldatum:  5. März 2023",
                   "",
                   "Sehr geehrte Damen und Herren der Wahlleitung,",
                   "",
                   "im der Anlage übermitteln wir Ihnen unsere Daten zu den Bewerbern",
                   "und zu den Vertrauenspersonen.",
                   "",
                   "Das Kennwort zum Entschlüsseln der Datei erfragen sie bitte telefonisch unter: 0511 123.",
                   "",
                   "",
                   "Mit freundlichen Grüßen",
                   "",
                   "Ortsverein",
                   "Nord",
                   "Marktplatz 1",
                   "30159 Hannover",
                   "",
                   "Telefon: 0511 123",
                   "Telefax: 0511 124",
                   "E-Mail: ov@example.org"}));

    // Building the mail does not set the time of the last one; that takes the separate call to
    // stampLastEmail, which uses the test clock.
    EXPECT_EQ(handover.lastEmail(), "");
    handover.stampLastEmail();
    EXPECT_EQ(handover.lastEmail(), "13.12.2026 um 10:00:00");
}
