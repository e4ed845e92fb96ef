/*
 * Runs member lists through MemberImport and compares the mitglieder table with what each layout
 * should give. MemberLayout supplies the conversions of single values, which are checked directly
 * first; the fixture tests then write a file into a temporary folder, import it and read the table
 * back. Add keeps the earlier rows and Rebuild replaces them, and a failed or cancelled run must
 * leave the table as it was, which is checked by comparing full text dumps from before and after.
 * Progress is reported through an ImportProgress object, whose return value can stop the run.
 */
#include "core/data/Sql.h"
#include "core/imports/MemberImport.h"
#include "core/imports/MemberLayout.h"
#include "support/MemberFixtures.h"
#include "support/OfficeConverter.h"
#include "support/PerlWorkbook.h"
#include "support/TempInstallation.h"
#include "support/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using core::ImportResult;
using core::MemberImport;
using core::MemberLayout;
using Format = MemberLayout::Format;
namespace fx = test::MemberFixtures;

namespace {

// Returns void because ASSERT_TRUE leaves a function with a plain return. A failure here ends this
// helper and marks the test as failed, but the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every column of every member, for "the table is exactly as it was".
QString dump(const QSqlDatabase& db)
{
    QStringList lines;
    // The fixed order by id makes two dumps comparable line by line, and it puts rows added later
    // after the earlier ones.
    for (const core::Row& row : core::Sql::rows(db, QStringLiteral("SELECT * FROM mitglieder ORDER BY id"))) {
        QStringList cells;
        // Null is spelled out so that a column changing from null to empty text, or back, shows up
        // as a difference.
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            cells << it.key() + QLatin1Char('=') + (it->isNull() ? QStringLiteral("<null>") : it->toString());
        lines << cells.join(QLatin1Char('|'));
    }
    return lines.join(QLatin1Char('\n'));
}

// Records the running counts and can cancel at a given count.
class RecordingProgress : public core::ImportProgress
{
public:
    // The default -1 equals no running count, so a recorder made without an argument lets the
    // import run to its end.
    explicit RecordingProgress(qint64 cancelAt = -1) : m_cancelAt(cancelAt) {}
    bool step(const QString& text, qint64 done, qint64 total) override
    {
        // The count is recorded before the answer is given, so the step that cancels is in the
        // list too. Returning false is the request to stop.
        steps << QStringLiteral("%1%2/%3").arg(text).arg(done).arg(total);
        return done != m_cancelAt;
    }
    void note(const QString& message) override { notes << message; }
    QStringList steps;
    QStringList notes;

private:
    qint64 m_cancelAt;
};

// For runs whose progress does not matter. The mode defaults to Add, so a test that expects just
// the new rows in the table has to pass Rebuild.
ImportResult runImport(test::TempInstallation& inst, const QString& path, Format format,
                       MemberImport::Mode mode = MemberImport::Mode::Add)
{
    core::SilentProgress silent;
    return MemberImport(inst.dm()).run(path, format, mode, silent);
}

void expectStored(test::TempInstallation& inst, Format format)
{
    const QList<fx::Stored> expected = fx::expected(format);
    // The table is read again for each member because the columns to compare come from that
    // member's own keys. The sizes must agree before stored[i] is used, which also means the table
    // may hold no rows besides those of this format.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QList<fx::Stored> stored = fx::stored(inst.dm().stammDb(), expected[i].keys());
        ASSERT_EQ(stored.size(), expected.size());
        EXPECT_EQ(stored[i], expected[i]) << "member " << i + 1;
    }
}

} // namespace

// The conversions of every layout, value by value.
TEST(MemberLayout, ConversionsOfEveryLayout)
{
    struct Case
    {
        Format format;
        const char* imported;
        const char* gender;
    };
    // Each layout has its own codes, and a value it does not know is passed on as it is: Mavis
    // turns "männlich" into "m" but keeps "M", while Zmd does the reverse. Blanks around a known
    // word do not matter, as " weiblich " shows.
    const Case genders[] = {
        {Format::Mavis, "männlich", "m"}, {Format::Mavis, "weiblich", "w"},
        {Format::Mavis, "M", "M"},        {Format::Mavis, " weiblich ", "w"},
        {Format::Zmd, "M", "m"},          {Format::Zmd, "W", "w"},
        {Format::Zmd, "w", "w"},          {Format::Zmd, "männlich", "männlich"},
        {Format::ZmdCsv, "W", "w"},       {Format::Lips, "H", "m"},
        {Format::Lips, "F", "w"},         {Format::Lips, "M", "M"},
        {Format::Neutral, "M", "m"},      {Format::Neutral, "W", "w"},
        {Format::Neutral, "", ""},
    };
    for (const Case& c : genders)
        EXPECT_EQ(MemberLayout::of(c.format).gender(QString::fromUtf8(c.imported)),
                  QString::fromUtf8(c.gender))
            << int(c.format) << " " << c.imported;

    // Mavis is the one layout here where the text counts: "Ord.Mitglied" gives J, a guest or an
    // empty cell gives N. The others answer J whatever they are handed, even "N".
    const struct
    {
        Format format;
        const char* imported;
        const char* member;
    } memberships[] = {{Format::Mavis, "Ord.Mitglied", "J"},
                       {Format::Mavis, "Gastmitglied", "N"},
                       {Format::Mavis, "", "N"},
                       {Format::Zmd, "", "J"},
                       {Format::ZmdCsv, "", "J"},
                       {Format::Lips, "", "J"},
                       {Format::Neutral, "N", "J"}};
    for (const auto& c : memberships)
        EXPECT_EQ(MemberLayout::of(c.format).membership(QString::fromUtf8(c.imported)),
                  QLatin1String(c.member))
            << int(c.format) << " " << c.imported;

    // ZmdCsv alone rewrites dates, and just those starting with a full four, two and two digit
    // date: "2001-02-03 00:00:00" loses its time and becomes 03.02.2001, while "1960-1-3" is left
    // alone. Zmd keeps even a well-formed 1960-12-31.
    const struct
    {
        Format format;
        const char* imported;
        const char* date;
    } dates[] = {
        {Format::ZmdCsv, "1960-12-31", "31.12.1960"}, {Format::ZmdCsv, "2001-02-03 00:00:00", "03.02.2001"},
        {Format::ZmdCsv, "31.12.1960", "31.12.1960"}, {Format::ZmdCsv, "", ""},
        {Format::ZmdCsv, "1960-1-3", "1960-1-3"},     {Format::Zmd, "1960-12-31", "1960-12-31"},
        {Format::Mavis, "31.12.1960", "31.12.1960"}};
    for (const auto& c : dates)
        EXPECT_EQ(MemberLayout::of(c.format).birthDate(QLatin1String(c.imported)), QLatin1String(c.date))
            << int(c.format) << " " << c.imported;

    EXPECT_EQ(MemberLayout::of(Format::Lips).sourceName(MemberLayout::of(Format::Lips).genderSource()), u"G");
    // A to Z are 26 columns and AA to AM another 13, which makes 39.
    EXPECT_EQ(MemberLayout::of(Format::Lips).width(), 39); // up to AM
    // Columns are counted from 0 inside the layout but named from 1 for a CSV file, which has no
    // column letters, so index 9 is called 10.
    EXPECT_EQ(MemberLayout::of(Format::ZmdCsv).sourceName(9), u"10");
    EXPECT_EQ(MemberLayout::of(Format::Zmd).aufruf(), u"import_bew_cdu");
    EXPECT_EQ(MemberLayout::of(Format::ZmdCsv).aufruf(), u"import_bew_cdu");
    EXPECT_EQ(MemberLayout::of(Format::Mavis).aufruf(), u"import_bew_spd");
}

// Each test gets its own folder and installation, so file names can repeat between tests and the
// member list starts out without rows from another one.
class MemberImportFiles : public ::testing::Test
{
protected:
    // The countries have to be in the master database before an import runs, because the expected
    // rows depend on looking them up in staat.
    void SetUp() override { fx::teachCountries(inst.dm().stammDb()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString workbook(Format format, const QString& name)
    {
        const QString file = path(name);
        const QString error = test::PerlWorkbook::write(file, fx::workbookRows(format));
        // A failed write is recorded without stopping, since a function with a return value cannot
        // use ASSERT_TRUE. The path is returned either way.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return file;
    }

    QTemporaryDir dir;
    test::TempInstallation inst;
};

// Workbooks from an independent writer in each member layout: number cells for postcodes and
// house numbers, date cells, texts with leading zeros, empty cells, a country `staat` lacks.
TEST_F(MemberImportFiles, EveryWorkbookLayoutIsStoredWithItsConversions)
{
    for (const Format format : {Format::Mavis, Format::Zmd, Format::Lips, Format::Neutral}) {
        SCOPED_TRACE(MemberLayout::of(format).title().toStdString());
        const QString file = workbook(format, QStringLiteral("liste.xls"));
        // Rebuild clears out the three members of the previous format, so expectStored finds
        // exactly the rows of this one. The file name is reused as well, so each pass overwrites
        // the last workbook.
        const ImportResult result = runImport(inst, file, format, MemberImport::Mode::Rebuild);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        EXPECT_EQ(result.rows, 3);
        expectStored(inst, format);
    }
}

// The CSV export of ZMD in both code pages: dates rewritten, running counts after each row.
TEST_F(MemberImportFiles, ZmdCsvInBothCodePagesWithRunningCounts)
{
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1252");
        writeFile(path("zmd.csv"), fx::zmdCsv(utf8));
        RecordingProgress progress;
        const ImportResult result = MemberImport(inst.dm()).run(path("zmd.csv"), Format::ZmdCsv,
                                                                MemberImport::Mode::Rebuild, progress);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        // The total is already 3 at the first step, so the rows are counted before the first one
        // is reported.
        EXPECT_EQ(progress.steps, (QStringList{"Import Datensatz:  1/3", "Import Datensatz:  2/3",
                                               "Import Datensatz:  3/3"}));
        expectStored(inst, Format::ZmdCsv);
    }
}

// The same layout saved as .xlsx by Gnumeric and as .ods by LibreOffice, and the .xlsx under the
// name .xls, imports to the same rows: the format is told by the content.
TEST_F(MemberImportFiles, OtherFormatsOfTheSameLayoutImportAlike)
{
    const QString xls = workbook(Format::Mavis, QStringLiteral("mavis.xls"));
    const test::ToolRunner::Output out =
        test::ToolRunner::run(QStringLiteral("ssconvert"), {xls, path("gnumeric.xlsx")});
    // Stops here if the converter failed; otherwise the missing file would show up later as a
    // failed import.
    ASSERT_EQ(out.exitCode, 0) << out.err.toStdString();
    QDir().mkpath(path("office"));
    ASSERT_TRUE(test::OfficeConverter::convert({xls}, QStringLiteral("ods"), path("office")));
    QFile::copy(path("gnumeric.xlsx"), path("renamed.xls"));
    const QStringList files{path("gnumeric.xlsx"), path("office/mavis.ods"), path("renamed.xls")};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const ImportResult result = runImport(inst, file, Format::Mavis, MemberImport::Mode::Rebuild);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        expectStored(inst, Format::Mavis);
    }
}

// "Datensätze hinzufügen" leaves every earlier row as it was; "Datei neu aufbauen" replaces them.
TEST_F(MemberImportFiles, AddingKeepsEarlierRowsRebuildingReplacesThem)
{
    const QString mavis = workbook(Format::Mavis, QStringLiteral("mavis.xls"));
    ASSERT_TRUE(runImport(inst, mavis, Format::Mavis).ok());
    const QString before = dump(inst.dm().stammDb());
    writeFile(path("zmd.csv"), fx::zmdCsv(true));
    ASSERT_TRUE(runImport(inst, path("zmd.csv"), Format::ZmdCsv).ok());
    EXPECT_EQ(inst.count(inst.dm().stammDb(), "mitglieder"), 6);
    // The line break after the old dump makes its last line count as a whole. Without it, a last
    // cell that had grown longer would still pass as a prefix.
    EXPECT_TRUE(dump(inst.dm().stammDb()).startsWith(before + QLatin1Char('\n')));

    // Each way in stores the list order with the member.
    EXPECT_EQ(inst.count(inst.dm().stammDb(), "mitglieder", "MTGL_SORT IS NULL"), 0);

    // Six members are in the table at this point, and expectStored accepts just the three from the
    // CSV file.
    ASSERT_TRUE(runImport(inst, path("zmd.csv"), Format::ZmdCsv, MemberImport::Mode::Rebuild).ok());
    expectStored(inst, Format::ZmdCsv);
    EXPECT_EQ(inst.count(inst.dm().stammDb(), "mitglieder", "MTGL_SORT IS NULL"), 0);
}

// Broken inputs: a clear message naming the file (and the row where there is one), and the list
// exactly as it was, also when the list was to be built anew.
TEST_F(MemberImportFiles, BrokenInputsLeaveTheListAsItWas)
{
    ASSERT_TRUE(runImport(inst, workbook(Format::Mavis, QStringLiteral("mavis.xls")), Format::Mavis).ok());
    const QString before = dump(inst.dm().stammDb());
    const QByteArray xls = readFile(path("mavis.xls"));
    // Written in advance for the "lips.xls" case below, which has no bytes of its own and uses
    // this file: a sound workbook read with the wrong layout.
    workbook(Format::Lips, QStringLiteral("lips.xls"));
    // A UTF-8 mark in front of Windows-1252 text. The complaint is expected for row 2, where the
    // first bytes that are not UTF-8 turn up.
    QByteArray cp1252WithBom = QByteArray("\xEF\xBB\xBF") + fx::zmdCsv(false);
    QByteArray utf16 = QByteArray("\xFF\xFE");
    // Drops the first three bytes, the length of a UTF-8 mark, and appends each character as its
    // two bytes in memory order. On a little-endian machine that order fits the FF FE written at
    // the front.
    for (const QChar c : QString::fromUtf8(fx::zmdCsv(true).mid(3)))
        utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);

    struct Case
    {
        const char* name;
        QByteArray bytes; // empty with a name of an existing file: use that file
        Format format;
        QString message; // the whole message, or its start when it ends with "…"
    };
    const QList<Case> cases{
        {"leer.xls", QByteArray(), Format::Mavis, "Die Datei „%1“ kann nicht gelesen werden: Sie ist leer."},
        {"text.xls", "Name;Vorname\nMüller;Jürgen\n", Format::Mavis,
         "Die Datei „%1“ kann nicht gelesen werden: …"},
        {"halb.xls", xls.left(xls.size() / 2), Format::Mavis, "Die Datei „%1“ kann nicht gelesen werden: …"},
        {"bom.csv", cp1252WithBom, Format::ZmdCsv,
         "Die Datei „%1“ kann nicht gelesen werden: Zeile 2: Die Datei ist als UTF-8 gekennzeichnet, die "
         "Zeile "
         "ist es nicht."},
        {"utf16.csv", utf16, Format::ZmdCsv,
         "Die Datei „%1“ kann nicht gelesen werden: Zeile 1: Die Datei enthält Nullzeichen; ist sie in "
         "UTF-16 "
         "gespeichert? Erwartet wird eine Tabelle (.xls, .xlsx, .ods) oder eine CSV-Datei in UTF-8 oder "
         "Windows-1252."},
        {"lips.xls", QByteArray(), Format::Mavis,
         "Die Datei „%1“ kann nicht gelesen werden: Zeile 2: Die Datei hat nicht den Aufbau einer "
         "Mitgliederliste "
         "aus SPD MAVIS: in Spalte H steht „Dr.“, erwartet wird das Geschlecht als „männlich“ oder "
         "„weiblich“."},
        {"fehlt.xls", QByteArray(), Format::Mavis,
         "Die Datei „%1“ kann nicht gelesen werden: Sie ist nicht vorhanden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QLatin1String(c.name));
        // leer.xls must exist with no content, so it is written although its bytes are empty. The
        // other names without bytes are left alone: lips.xls is already there, and fehlt.xls has
        // to stay missing.
        if (!c.bytes.isEmpty() || QLatin1String(c.name) == QLatin1String("leer.xls"))
            writeFile(file, c.bytes);
        // Both modes can share one file and one dump, because each run has to fail and so leaves
        // nothing behind for the next.
        for (const auto mode : {MemberImport::Mode::Add, MemberImport::Mode::Rebuild}) {
            const ImportResult result = runImport(inst, file, c.format, mode);
            EXPECT_EQ(result.outcome, ImportResult::Outcome::Failed);
            const QString expected = c.message.arg(file);
            // The ellipsis stands for wording this test does not fix. It is cut off before the
            // comparison, and the length check asks for at least two more characters in its place,
            // so a message that stops after the colon fails.
            if (expected.endsWith(u'…'))
                EXPECT_TRUE(result.message.startsWith(expected.chopped(1)) &&
                            result.message.size() > expected.size())
                    << result.message.toStdString();
            else
                EXPECT_EQ(result.message, expected);
            EXPECT_EQ(dump(inst.dm().stammDb()), before);
        }
    }
}

// A cancel in the middle of "Datei neu aufbauen" keeps the old list: it goes only together with a
// complete new one.
TEST_F(MemberImportFiles, CancelKeepsTheOldList)
{
    ASSERT_TRUE(runImport(inst, workbook(Format::Mavis, QStringLiteral("mavis.xls")), Format::Mavis).ok());
    const QString before = dump(inst.dm().stammDb());
    writeFile(path("zmd.csv"), fx::zmdCsv(true));
    // Two of the three rows have been reported when the run stops, so a version that stored or
    // deleted as it went would show in the dump.
    RecordingProgress cancelAtTwo(2);
    const ImportResult result = MemberImport(inst.dm()).run(path("zmd.csv"), Format::ZmdCsv,
                                                            MemberImport::Mode::Rebuild, cancelAtTwo);
    EXPECT_EQ(result.outcome, ImportResult::Outcome::Cancelled);
    EXPECT_EQ(result.message, u"Der Import wurde abgebrochen; die Mitgliederliste ist unverändert.");
    EXPECT_EQ(dump(inst.dm().stammDb()), before);
}

// A list of some thousand members is converted in batches ahead of storing: the rows must arrive
// in the file's order, blank lines skipped, and a cancel late in the list keeps the old one.
TEST_F(MemberImportFiles, LongListKeepsItsOrderAndCancelsLate)
{
    QList<fx::Member> members;
    QStringList surnames;
    for (int i = 1; i <= 3000; ++i) {
        // Puts an empty member before numbers 700, 1400, 2100 and 2800. The file then has 3004
        // entries, but the result and the progress both have to count 3000.
        if (i % 700 == 0)
            members.append(fx::Member{});
        const QString surname = QStringLiteral("Müller%1").arg(i);
        surnames << surname;
        members.append({QStringLiteral("Jörg"), surname, QStringLiteral("Ring %1").arg(i)});
    }
    writeFile(path("long.csv"), fx::zmdCsvOf(members));
    RecordingProgress progress;
    const ImportResult result =
        MemberImport(inst.dm()).run(path("long.csv"), Format::ZmdCsv, MemberImport::Mode::Rebuild, progress);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(result.rows, 3000);
    EXPECT_EQ(progress.steps.size(), 3000);
    QStringList stored;
    // Ids grow as rows are inserted, so reading by id gives the order of storing, which must equal
    // the order of the file.
    for (const core::Row& row : core::Sql::rows(
             inst.dm().stammDb(), QStringLiteral("SELECT MTGL_NACHNAME FROM mitglieder ORDER BY id")))
        stored << row.value("MTGL_NACHNAME").toString();
    EXPECT_EQ(stored, surnames);
    // Looks at the final row in full, since a slip between batches would show there as a surname
    // paired with another member's street.
    const auto last = core::Sql::rows(
        inst.dm().stammDb(), QStringLiteral("SELECT MTGL_AUSWAHL, MTGL_STRASSE, MTGL_GESCHL FROM mitglieder "
                                            "ORDER BY id DESC LIMIT 1"));
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].value("MTGL_AUSWAHL").toString(), u"Müller3000, Jörg");
    EXPECT_EQ(last[0].value("MTGL_STRASSE").toString(), u"Ring 3000");
    EXPECT_EQ(last[0].value("MTGL_GESCHL").toString(), u"m");

    const QString before = dump(inst.dm().stammDb());
    ASSERT_TRUE(QFile::copy(path("long.csv"), path("again.csv")));
    // Add is used this time, with 3000 members already stored. Stopping at 2900 must not leave any
    // of the new rows behind them.
    RecordingProgress cancelLate(2900);
    EXPECT_EQ(MemberImport(inst.dm())
                  .run(path("again.csv"), Format::ZmdCsv, MemberImport::Mode::Add, cancelLate)
                  .outcome,
              ImportResult::Outcome::Cancelled);
    EXPECT_EQ(dump(inst.dm().stammDb()), before);
}
