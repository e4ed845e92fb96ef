/*
 * Compares XlsReader and XlsWriter with other programs that handle the same format. In one
 * direction a Perl script writes a workbook, gnumeric and LibreOffice convert it, and all three
 * files must read through XlsReader as they do through xlrd. In the other direction XlsWriter
 * saves a workbook whose cells are compared with what xlrd, gnumeric and LibreOffice make of it.
 * The fixture owns a temporary folder and a LibreOffice profile shared by both tests, which
 * therefore use different file names in it.
 */
#include "formats/XlsReader.h"
#include "formats/XlsWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using orv::formats::XlsCell;
using orv::formats::XlsReader;
using orv::formats::XlsWriter;

namespace {

// The member list every peer writer produces: columns A to AM as in the member systems' exports,
// postcodes as numbers formatted 00000, birth dates, formulas with cached results, texts beyond
// one byte per character, and long texts that the shared string table must split.
const char* const kPerlWriter = R"perl(
use strict;
use utf8;
use Spreadsheet::WriteExcel;
my $wb = Spreadsheet::WriteExcel->new($ARGV[0]) or die;
my $ws = $wb->add_worksheet('Mitglieder');
my $bold = $wb->add_format(bold => 1);
my $date = $wb->add_format(num_format => 'dd.mm.yyyy');
my $zip = $wb->add_format(num_format => '00000');
for my $c (0 .. 38) { $ws->write_string(0, $c, "SPALTE_$c", $bold); }
for my $r (1 .. 300) {
    $ws->write_string($r, 0, "Müller-Lüdenscheidt $r");
    $ws->write_number($r, 1, ($r * 337) % 99999, $zip);
    $ws->write_number($r, 2, 18000 + $r * 37, $date);
    $ws->write_number($r, 3, $r * 1000);
    $ws->write_number($r, 4, $r / 8 + 0.1);
    $ws->write_formula($r, 5, '=D' . ($r + 1) . '*2', undef, $r * 2000);
    $ws->write_formula($r, 6, '="x"&D' . ($r + 1), undef, 'x' . ($r * 1000));
    $ws->write_string($r, 7, "Łódź Ωmega €$r");
    $ws->write_string($r, 8, ($r % 60 == 1) ? ('Straße ' . ('äöü' x 3000) . "Ł$r") : '');
    for my $c (9 .. 37) { $ws->write_string($r, $c, "r${r}c$c"); }
    $ws->write_number($r, 38, 20000 + $r, $date);
}
$wb->close() or die;
)perl";

// Every cell xlrd sees, with dates taken apart by xlrd itself, and whether the header is bold.
const char* const kXlrdDump = R"py(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheets = []
for sh in book.sheets():
    cells = []
    for r in range(sh.nrows):
        for c in range(sh.ncols):
            cell = sh.cell(r, c)
            t, v = cell.ctype, cell.value
            if t in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            if t == xlrd.XL_CELL_DATE:
                v = list(xlrd.xldate_as_tuple(v, book.datemode))
            if t == xlrd.XL_CELL_ERROR:
                v = xlrd.error_text_from_code.get(v, '#ERROR')
            cells.append([r, c, t, v])
    bold = [book.font_list[book.xf_list[sh.cell_xf_index(0, c)].font_index].bold for c in range(sh.ncols)]
    sheets.append({'name': sh.name, 'cells': cells, 'headerBold': bold})
json.dump(sheets, sys.stdout)
)py";

// The exit code starts at -1, so a process that never ran to its end cannot look successful.
struct ProcessResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end and collects its output. It reports no test failure itself: callers
// check the exit code or the file they expected. The default limit is three minutes.
ProcessResult run(const QString& program, const QStringList& arguments, int timeoutMs = 180000)
{
    QProcess p;
    p.start(program, arguments);
    ProcessResult r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Waits for the killed process to end, since a QProcess must not be destroyed while its
        // process still runs.
        p.waitForFinished();
        r.err = "timed out or failed to start: " + program.toUtf8();
        return r;
    }
    // After a crash exitCode() has no meaning, so a crash is mapped to -1 as well.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Gives empty data when the file cannot be opened, so a caller that needs content must check for
// emptiness.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A CSV reader for what LibreOffice and gnumeric write: "," between fields, '"' around fields that
// need it, doubled quotes inside.
QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Two quotes inside a quoted field stand for one, and the second is skipped. In "b
            // ""c""" the pairs around c give b "c", and the final single quote closes the field.
            // This test must come before the one for a closing quote, or each pair would end the
            // field.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\n') {
            row.append(field);
            field.clear();
            rows.append(row);
            // Dropping carriage returns outside quotes lets CRLF and LF files parse alike; inside
            // quotes they stay part of the field.
            row.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    // Saves a last line that has no line end. After a final line break both are empty, so no extra
    // row appears.
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

// Compares cell by cell, so that a failure names the cell and shows both texts.
void expectSameTable(const QList<QStringList>& actual, const QList<QStringList>& expected, const char* reader)
{
    // The size checks guard the indexing below. A failed ASSERT leaves this helper but not the
    // calling test, which goes on to the next program.
    ASSERT_EQ(actual.size(), expected.size()) << reader;
    for (qsizetype r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(actual[r].size(), expected[r].size()) << reader << " row " << r;
        for (qsizetype c = 0; c < expected[r].size(); ++c)
            EXPECT_EQ(actual[r][c].toStdString(), expected[r][c].toStdString())
                << reader << " row " << r << " column " << c;
    }
}

// The members are static because SetUpTestSuite runs before a fixture object exists and because
// the tests share the folder and the profile. Helpers that take a path, such as xlrd(), need the
// folder to be set up first.
class XlsPeer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        // One LibreOffice profile for the whole suite: parallel runs must not share one.
        s_office = {"-env:UserInstallation=" + QUrl::fromLocalFile(s_dir->filePath("profile")).toString(),
                    "--headless"};
        writeFile(s_dir->filePath("dump.py"), kXlrdDump);
    }
    // Deletes the folder with its files and the profile once the last test of the suite is done.
    static void TearDownTestSuite() { s_dir.reset(); }

    static QString path(const QString& name) { return s_dir->filePath(name); }

    // What xlrd reads from a file, or an empty array with the failure on stderr.
    static QJsonArray xlrd(const QString& file)
    {
        const ProcessResult r = run("/usr/bin/python3", {path("dump.py"), file});
        // EXPECT is used because ASSERT works only in functions that return void. After a failure
        // the JSON text does not parse and the array is empty, which the callers' sheet count then
        // reports.
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).array();
    }

    // Every cell xlrd reads must read the same through ours, and ours must have no other cells.
    static void expectSameAsXlrd(const QString& file)
    {
        // Walks the cells xlrd lists and looks up each one by row, column and sheet, all counted
        // from 0. The type number in the dump decides which kind the cell must have and which
        // accessor is compared.
        const XlsReader ours = XlsReader::open(file);
        ASSERT_TRUE(ours.isOk()) << ours.error().toStdString();
        const QJsonArray sheets = xlrd(file);
        ASSERT_EQ(ours.sheetCount(), sheets.size());
        for (int s = 0; s < ours.sheetCount(); ++s) {
            const QJsonObject sheet = sheets.at(s).toObject();
            EXPECT_EQ(ours.sheetNames().at(s), sheet["name"].toString());
            const QJsonArray cells = sheet["cells"].toArray();
            for (const QJsonValue& item : cells) {
                const QJsonArray c = item.toArray();
                const int row = c.at(0).toInt();
                const int col = c.at(1).toInt();
                const XlsCell cell = ours.cell(row, col, s);
                const QJsonValue v = c.at(3);
                const std::string where =
                    file.toStdString() + " " + cellName(row, col) + ": " + cell.text().left(40).toStdString();
                switch (c.at(2).toInt()) {
                case 1: // text
                    EXPECT_EQ(cell.kind(), XlsCell::Kind::Text) << where;
                    EXPECT_EQ(cell.text(), v.toString()) << where;
                    break;
                case 2: // number
                    EXPECT_EQ(cell.kind(), XlsCell::Kind::Number) << where;
                    // Exact equality of doubles is fine here: Python's json writes enough digits
                    // for the same value to be read back.
                    EXPECT_EQ(cell.number(), v.toDouble()) << where;
                    break;
                case 3: { // date
                    // The dump holds a date as six numbers: year, month, day, hour, minute and
                    // second.
                    const QJsonArray t = v.toArray();
                    EXPECT_EQ(cell.kind(), XlsCell::Kind::Date) << where;
                    // xlrd gives year 0 for a time of day without a date.
                    if (t.at(0).toInt() != 0) {
                        EXPECT_EQ(cell.date(), QDate(t.at(0).toInt(), t.at(1).toInt(), t.at(2).toInt()))
                            << where;
                    }
                    EXPECT_EQ(cell.time(), QTime(t.at(3).toInt(), t.at(4).toInt(), t.at(5).toInt())) << where;
                    break;
                }
                case 4: // boolean
                    EXPECT_EQ(cell.kind(), XlsCell::Kind::Bool) << where;
                    EXPECT_EQ(cell.number(), v.toDouble()) << where;
                    break;
                case 5: // error
                    EXPECT_EQ(cell.kind(), XlsCell::Kind::Error) << where;
                    EXPECT_EQ(cell.text(), v.toString()) << where;
                    break;
                default:
                    ADD_FAILURE() << "unknown xlrd cell type in " << where;
                }
            }
            // The loop above visits only cells that xlrd lists, so an additional cell of ours
            // would go unseen. Equal counts rule that out.
            int nonEmpty = 0;
            for (int r = 0; r < ours.rowCount(s); ++r)
                for (int c = 0; c < ours.columnCount(s); ++c)
                    nonEmpty += ours.cell(r, c, s).isEmpty() ? 0 : 1;
            EXPECT_EQ(nonEmpty, cells.size()) << file.toStdString();
        }
    }

    // Turns indices counted from 0 into the name a spreadsheet shows, for failure messages.
    static std::string cellName(int row, int col)
    {
        QString letters;
        // Column letters have no zero digit, hence the c - 1 in both places. For column 38, c
        // starts at 39: 38 % 26 = 12 gives M, then c = 38 / 26 = 1 gives A, so the result is AM.
        for (int c = col + 1; c > 0; c = (c - 1) / 26)
            letters.prepend(QChar(u'A' + (c - 1) % 26));
        return (letters + QString::number(row + 1)).toStdString();
    }

    static std::unique_ptr<QTemporaryDir> s_dir;
    static QStringList s_office;
};

std::unique_ptr<QTemporaryDir> XlsPeer::s_dir;
QStringList XlsPeer::s_office;

TEST_F(XlsPeer, ReadsWhatOtherWritersWriteAsXlrdDoes)
{
    const QString perlFile = path("perl.xls");
    writeFile(path("members.pl"), kPerlWriter);
    ProcessResult r = run("/usr/bin/perl", {path("members.pl"), perlFile});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QString gnumericFile = path("gnumeric.xls");
    // Gnumeric and LibreOffice both start from the Perl file, so the three workbooks hold the same
    // table and one list of expected values serves them.
    r = run("ssconvert", {"--export-type=Gnumeric_Excel:excel_biff8", perlFile, gnumericFile});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // LibreOffice keeps the base name when converting, so its perl.xls needs a folder of its own
    // to stay apart from the source file.
    QDir().mkpath(path("office"));
    r = run("soffice", s_office + QStringList{"--convert-to", "xls", "--outdir", path("office"), perlFile});
    const QString officeFile = path("office/perl.xls");
    // The converted file is what counts here, not the exit code; the error output is shown if it
    // is absent.
    ASSERT_TRUE(QFile::exists(officeFile)) << r.err.toStdString();

    for (const QString& file : {perlFile, gnumericFile, officeFile}) {
        SCOPED_TRACE(file.toStdString());
        expectSameAsXlrd(file);
        // Opened again because an ASSERT inside expectSameAsXlrd leaves just that helper, while
        // the checks below need a workbook that is known to be open.
        const XlsReader reader = XlsReader::open(file);
        ASSERT_TRUE(reader.isOk());
        EXPECT_EQ(reader.sheetNames(), QStringList{"Mitglieder"});
        // One header row plus 300 data rows, and the columns 0 to 38 of the script.
        EXPECT_EQ(reader.rowCount(), 301);
        EXPECT_EQ(reader.columnCount(), 39);
        // The values the Perl script computes for these cells.
        const std::tuple<int, const char16_t*, QString> expected[] = {
            {1, u"A", "Müller-Lüdenscheidt 1"},
            {1, u"B", "00337"},
            {30, u"B", "10110"},
            {1, u"C", "19.05.1949"},
            {1, u"D", "1000"},
            {1, u"E", "0,225"},
            {2, u"F", "4000"},
            {3, u"H", "Łódź Ωmega €3"},
            {1, u"I", "Straße " + QString("äöü").repeated(3000) + "Ł1"},
            {300, u"AL", "r300c37"},
            {300, u"AM", "30.07.1955"},
        };
        // Rows count from 0 with the header as row 0, so they match $r in the script. Row 30 of
        // column B is 30 * 337 = 10110, and row 1 is 337, shown as 00337 by its number format.
        for (const auto& [row, column, text] : expected)
            EXPECT_EQ(reader.cell(row, QStringView(column)).text(), text)
                << row << " " << QString::fromUtf16(column).toStdString();
        // LibreOffice computes this text formula anew on loading and stores 0 in its file; xlrd
        // reads that 0 too, as compared above.
        if (file != officeFile) {
            EXPECT_EQ(reader.cell(2, u"G").text(), "x2000");
        }
        EXPECT_EQ(reader.cell(1, u"C").date(), QDate(1949, 5, 19));
        // Column 38 is AM, so this must agree with the lookup by letters above.
        EXPECT_EQ(reader.rows().at(300).at(38), "30.07.1955");
    }
}

// Writes one table with XlsWriter and checks it through three programs, each against the same
// expected texts. The values are chosen by column: two texts, a decimal number, a negative number,
// a flag, a text with quotes, a long text and a date, then filler.
TEST_F(XlsPeer, OthersReadWhatWeWrite)
{
    // The transfer workbook's shape: 90 columns, a bold header, texts with umlauts and beyond,
    // numbers, flags and dates, and texts up to the longest a cell holds.
    constexpr int kColumns = 90;
    constexpr int kRows = 120;
    QStringList header;
    for (int c = 0; c < kColumns; ++c)
        header.append(QStringLiteral("FELD_%1").arg(c + 1));
    QList<QVariantList> rows;
    for (int r = 1; r <= kRows; ++r) {
        QVariantList row;
        // The second text has a leading zero, "01001" in row 1, and must not turn into a number.
        // The flag lands at index 4, which the LibreOffice check below relies on.
        row << QStringLiteral("Groß, Jürgen %1").arg(r) << QStringLiteral("0%1").arg(1000 + r) << r * 12.5
            << -r << (r % 2 == 0) << QStringLiteral("Łódź € „Straße“ \"%1\"").arg(r);
        // Row 1 reaches the length limit with a character that fits in one byte, row 2 uses one
        // that does not, and the other rows hold an empty text.
        row << (r == 1   ? QString(XlsWriter::kMaxTextLength, QChar(u'ä'))
                : r == 2 ? QString(12000, QChar(u'Ł')) + QStringLiteral("ende")
                         : QString());
        row << QDate(1940, 1, 1).addDays(r * 101);
        // The filler is named after its index, from c8 up to c89, so a shifted column shows up as
        // a wrong text.
        while (row.size() < kColumns)
            row << QStringLiteral("r%1c%2").arg(r).arg(row.size());
        rows.append(row);
    }
    XlsWriter writer;
    writer.setSheetName("Sheet 1");
    ASSERT_TRUE(writer.setHeader(header));
    for (const QVariantList& row : rows)
        ASSERT_TRUE(writer.addRow(row)) << writer.error().toStdString();
    const QString file = path("ours.xls");
    ASSERT_TRUE(writer.save(file)) << writer.error().toStdString();

    // The texts a CSV export shows for each cell.
    QList<QStringList> expected{header};
    // Builds the comparison texts from the values, not from the file. Row 1 becomes 12.5, -1,
    // FALSE and 11.04.1940 in the columns for numbers, flag and date; 15 significant digits hide
    // rounding noise in the doubles.
    for (const QVariantList& row : rows) {
        QStringList texts;
        for (const QVariant& v : row)
            texts << (v.typeId() == QMetaType::Bool      ? (v.toBool() ? "TRUE" : "FALSE")
                      : v.typeId() == QMetaType::QString ? v.toString()
                      : v.typeId() == QMetaType::QDate   ? v.toDate().toString("dd.MM.yyyy")
                                                         : QString::number(v.toDouble(), 'g', 15));
        expected.append(texts);
    }

    // xlrd: every value with its type, and the bold header.
    const QJsonArray sheets = xlrd(file);
    ASSERT_EQ(sheets.size(), 1);
    const QJsonObject sheet = sheets.at(0).toObject();
    EXPECT_EQ(sheet["name"].toString(), "Sheet 1");
    for (const QJsonValue& bold : sheet["headerBold"].toArray())
        EXPECT_EQ(bold.toInt(), 1);
    // The loop above would pass on an empty list, so the size shows that all 90 headings were
    // checked.
    EXPECT_EQ(sheet["headerBold"].toArray().size(), kColumns);
    // Starts as a full grid of empty texts because the dump leaves out empty cells; those places
    // then already hold what is expected.
    QList<QStringList> seen(kRows + 1, QStringList(kColumns));
    for (const QJsonValue& item : sheet["cells"].toArray()) {
        const QJsonArray c = item.toArray();
        const QJsonValue v = c.at(3);
        const int type = c.at(2).toInt();
        const QJsonArray t = v.toArray();
        // Turns each typed value into the same text form as the expected table, so a date stored
        // as a plain number would show up as digits.
        seen[c.at(0).toInt()][c.at(1).toInt()] =
            type == 1   ? v.toString()
            : type == 3 ? QDate(t.at(0).toInt(), t.at(1).toInt(), t.at(2).toInt()).toString("dd.MM.yyyy")
            : type == 4 ? (v.toInt() ? "TRUE" : "FALSE")
                        : QString::number(v.toDouble(), 'g', 15);
    }
    expectSameTable(seen, expected, "xlrd");

    // gnumeric and LibreOffice, through their CSV export.
    // Cells as shown, so that dates come out as their number format says.
    ProcessResult r =
        run("ssconvert", {"--export-type=Gnumeric_stf:stf_assistant",
                          "--export-options=separator=, format=preserve", file, path("gnumeric.csv")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // gnumeric shows a negative number with the typographic minus sign.
    const QString gnumericCsv =
        QString::fromUtf8(readFile(path("gnumeric.csv"))).replace(QChar(0x2212), u'-');
    // None of the written texts contains the typographic minus, so replacing it changes numbers
    // alone.
    expectSameTable(parseCsv(gnumericCsv), expected, "gnumeric");

    QDir().mkpath(path("office-csv"));
    // The export options must keep giving UTF-8 with commas and double quotes, because the
    // decoding and parseCsv below expect exactly that.
    r = run("soffice", s_office + QStringList{"--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1",
                                              "--outdir", path("office-csv"), file});
    const QByteArray officeCsv = readFile(path("office-csv/ours.csv"));
    // An absent file also reads as empty, so this covers a conversion that produced nothing.
    ASSERT_FALSE(officeCsv.isEmpty()) << r.err.toStdString();
    // LibreOffice shows a boolean cell without a boolean number format as 1 or 0.
    QList<QStringList> officeExpected = expected;
    // Starts at 1 to spare the header, whose text FELD_5 would otherwise be turned into 0.
    for (qsizetype row = 1; row < officeExpected.size(); ++row)
        officeExpected[row][4] = officeExpected[row][4] == "TRUE" ? "1" : "0";
    expectSameTable(parseCsv(QString::fromUtf8(officeCsv)), officeExpected, "LibreOffice");
}

} // namespace
