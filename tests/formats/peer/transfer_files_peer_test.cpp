/*
 * Exports a small prepared election and has other programs read the files back: Python with xlrd
 * or its csv module, and LibreOffice. Each test builds its own Election, writes files through
 * TransferExport or HandoverPackage, and hands them to a script through python(). The JSON that
 * comes back is compared with the column lists of TransferColumns and with the candidates entered.
 * The package needs two scripts in turn, one to decipher it into a new file and one to read that
 * file as a workbook.
 */
#include "core/data/DataModule.h"
#include "core/exchange/HandoverPackage.h"
#include "core/exchange/TransferColumns.h"
#include "core/exchange/TransferExport.h"
#include "support/OfficeConverter.h"
#include "support/TestApp.h"
#include "support/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace orv;
using Kind = core::TransferExport::Kind;

namespace {

// Header names, whether each header cell is bold, and every data row as text, as xlrd sees them.
const char* const kXlrdRows = R"py(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sh = book.sheet_by_index(0)
def text(c):
    if c.ctype == xlrd.XL_CELL_NUMBER and c.value == int(c.value):
        return str(int(c.value))
    return str(c.value)
json.dump({'sheets': book.nsheets,
           'header': [sh.cell_value(0, c) for c in range(sh.ncols)],
           'bold': [book.font_list[book.xf_list[sh.cell_xf_index(0, c)].font_index].bold for c in range(sh.ncols)],
           'rows': [[text(sh.cell(r, c)) for c in range(sh.ncols)] for r in range(1, sh.nrows)]}, sys.stdout)
)py";

// The WRS file as the result program's side reads it: Windows-1252, ";", quoted text.
const char* const kCsvRows = R"py(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    raw = f.read()
rows = list(csv.reader(raw.splitlines(), delimiter=';'))
json.dump({'crlf': raw.count('\r\n') == raw.count('\n'), 'rows': rows}, sys.stdout)
)py";

// Deciphers the package: byte i minus key byte (i mod key length), modulo 256.
const char* const kDecipher = R"py(
import sys
key = sys.argv[2].encode('cp1252')
data = open(sys.argv[1], 'rb').read()
open(sys.argv[3], 'wb').write(bytes((b - key[i % len(key)]) % 256 for i, b in enumerate(data)))
)py";

// With -c, Python puts the first of args in sys.argv[1]. Output that is not a JSON object gives an
// empty one, so after a failed script the callers' comparisons fail as well. kDecipher prints
// nothing, and its caller ignores the result.
QJsonObject python(const char* script, const QStringList& args)
{
    const test::ToolRunner::Output out =
        test::ToolRunner::run("/usr/bin/python3", QStringList{"-c", script} + args);
    EXPECT_EQ(out.exitCode, 0) << out.err.toStdString();
    return QJsonDocument::fromJson(out.out).object();
}

// A missing key gives an empty list, and an element that is not a string gives an empty string, so
// a wrong shape shows up in the comparison.
QStringList strings(const QJsonValue& array)
{
    QStringList out;
    for (const QJsonValue& v : array.toArray())
        out << v.toString();
    return out;
}

// One election with one type, two areas with a trustee each, and three candidates. The order of
// the steps matters: nr is needed for the type, and both keys for the areas, trustees and
// candidates.
struct Election
{
    test::TestApp app;
    QString nr;
    QString type;

    Election()
    {
        app.inst.addParty("Bürgerpartei", "BP");
        app.inst.addUser("Erika Muster");
        const QVariant md = app.inst.addOrganisation("Ortsverein", "Nord", true);
        app.inst.markState("1");
        nr = app.inst.addElection({.marked = true});
        type = app.inst
                   .addType({.wst_nr = nr,
                             .md_nr = md.toString(),
                             .bez = "Ratswahl",
                             .gebiet = "Musterstadt",
                             .marked = true})
                   .toString();
        app.inst.dm().wahlart().update(type, {{"wahldatum_dat", "05.03.23"}});
        // The area number ends both names, so "Vögele 2" in an exported row shows that the trustee
        // came from area 2.
        for (const char* wk : {"1", "2"}) {
            app.inst.addArea({.wa_nr = type, .wk_nr = wk, .bez = QStringLiteral("Süd ") + wk});
            app.inst.addTrustee(
                {.wa_nr = type, .wk_nr = wk, .wst_nr = nr, .name = QStringLiteral("Vögele ") + wk});
        }
        // The candidates are entered in the reverse of the order the tests expect, so an export
        // that kept the order of entry would fail. Each postcode starts with 0, so a cell that
        // lost its leading zero would show: 01067 would become 1067.
        candidate("2", "1", "Öztürk", "Jörg", "m", "N", "01067");
        candidate("1", "2", "Straßburger", "Änne", "w", "J", "04103");
        candidate("1", "1", "Müller", "Ülrich", "m", "N", "09111");
        app.start();
    }

    // The record is created first, because the other fields are set through the id it returns.
    // wk_bez repeats the area's name in the same form, such as "Süd 1", and bew_auswahl becomes
    // "Müller, Ülrich".
    void candidate(const QString& wk, const QString& pos, const QString& name, const QString& first,
                   const QString& geschl, const QString& member, const QString& plz)
    {
        const QVariant id = app.inst.addCandidate({.wa_nr = type, .wk_nr = wk, .wst_nr = nr, .name = name});
        app.inst.dm().bew().update(id, {{"bew_nr", pos},
                                        {"wk_bez", QStringLiteral("Süd ") + wk},
                                        {"bew_rufname", first},
                                        {"bew_vorname", first},
                                        {"bew_geschl", geschl},
                                        {"bew_partei_mitgl", member},
                                        {"bew_plz", plz},
                                        {"bew_auswahl", name + ", " + first}});
    }
};

} // namespace

TEST(TransferFilesPeer, XlrdAndLibreOfficeReadTheListsAsWritten)
{
    Election e;
    core::TransferExport exporter(e.app.inst.dm(), e.app.session, e.app.clock);
    const QDir folder(e.app.session.pfad_export());
    // The names stand in the expected row order. List L is expected without Straßburger, the one
    // candidate entered with "J" in bew_partei_mitgl.
    const struct
    {
        Kind kind;
        const char* file;
        QStringList columns;
        QStringList names; // BEW_NACHNAME by row
    } lists[] = {
        {Kind::A, "liste_a.xls", core::TransferColumns::listA(), {"Müller", "Straßburger", "Öztürk"}},
        {Kind::N, "liste_n.xls", core::TransferColumns::listN(), {"Müller", "Straßburger", "Öztürk"}},
        {Kind::L, "liste_l.xls", core::TransferColumns::listL(), {"Müller", "Öztürk"}},
    };
    QStringList files;
    for (const auto& list : lists) {
        const QString path = folder.filePath(list.file);
        ASSERT_TRUE(exporter.run(list.kind, path).ok);
        files << path;
        const QJsonObject book = python(kXlrdRows, {path});
        EXPECT_EQ(book["sheets"].toInt(), 1);
        EXPECT_EQ(strings(book["header"]), list.columns) << list.file;
        for (const QJsonValue& bold : book["bold"].toArray())
            EXPECT_EQ(bold.toInt(), 1) << list.file;
        // The lists have their own columns, so cells are found by name. The index fits the file
        // because its header was compared with this same column list.
        const int name = list.columns.indexOf("BEW_NACHNAME");
        const int plz = list.columns.indexOf("BEW_PLZ");
        QStringList names;
        for (const QJsonValue& row : book["rows"].toArray()) {
            names << row.toArray()[name].toString();
            // The script prints a whole number without a decimal part, so a postcode stored as the
            // number 1067 would arrive with four characters and fail here.
            EXPECT_EQ(row.toArray()[plz].toString().size(), 5) << list.file;
            EXPECT_TRUE(row.toArray()[plz].toString().startsWith('0')) << list.file;
        }
        EXPECT_EQ(names, list.names) << list.file;
    }
    const QJsonObject a = python(kXlrdRows, {files[0]});
    const int vt1 = core::TransferColumns::listA().indexOf("VT1_NACHNAME");
    // files[0] is list A, and the script leaves the header out of rows, so row 2 is the third
    // candidate, Öztürk of area 2.
    EXPECT_EQ(a["rows"].toArray()[2].toArray()[vt1].toString(), "Vögele 2");

    // LibreOffice opens the same files; its CSV of list N starts with the header we wrote.
    const QString out = folder.filePath("lo");
    // A folder of its own keeps the converted files apart from the exports.
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(test::OfficeConverter::convert(files, "csv:Text - txt - csv (StarCalc):59,34,76", out));
    QFile csv(QDir(out).filePath("liste_n.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    // One header and three candidates; Öztürk comes last, in lines[3].
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].trimmed(), core::TransferColumns::listN().join(';'));
    EXPECT_TRUE(lines[3].contains("Öztürk")) << lines[3].toStdString();
    QFile l(QDir(out).filePath("liste_l.csv"));
    ASSERT_TRUE(l.open(QIODevice::ReadOnly));
    // One header and the two candidates of list L.
    EXPECT_EQ(QString::fromUtf8(l.readAll()).split('\n', Qt::SkipEmptyParts).size(), 3);
}

TEST(TransferFilesPeer, PythonsCsvModuleReadsTheWrsFileInWindows1252)
{
    Election e;
    core::TransferExport exporter(e.app.inst.dm(), e.app.session, e.app.clock);
    const QString path = exporter.csvPath(Kind::W);
    ASSERT_TRUE(exporter.run(Kind::W, path).ok);
    const QJsonObject read = python(kCsvRows, {path});
    // True when every "\n" belongs to a "\r\n". The script opens the file with newline='' because
    // Python would otherwise turn the line ends into "\n" before they are counted.
    EXPECT_TRUE(read["crlf"].toBool());
    const QJsonArray rows = read["rows"].toArray();
    // The header, a row of empty fields and three candidates, which is why the loop below starts
    // at 2.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(strings(rows[0]), core::TransferColumns::wrs());
    // The second row must hold 22 empty fields, so 21 separators; the csv module would read a bare
    // empty line as a row with no fields.
    EXPECT_EQ(strings(rows[1]), QStringList(22, QString()));
    QStringList order;
    for (int r = 2; r < rows.size(); ++r) {
        const QStringList row = strings(rows[r]);
        ASSERT_EQ(row.size(), 22);
        // Fields 10 and 11 are joined without a slash. The expected text has one letter there, m
        // or w, so just one of the two may be filled. The size check above keeps index 20 in
        // range.
        order << row[0] + "/" + row[3] + "/" + row[9] + "/" + row[10] + row[11] + "/" + row[20];
    }
    EXPECT_EQ(order, QStringList({"1/1/Müller/m/09111", "1/2/Straßburger/w/04103", "2/1/Öztürk/m/01067"}));
}

TEST(TransferFilesPeer, ThePackageDecipheredByAnotherProgramIsAWorkbookXlrdReads)
{
    Election e;
    core::HandoverPackage package(e.app.inst.dm(), e.app.session, e.app.clock);
    ASSERT_TRUE(package.prepare().written);
    // The password mixes nine ASCII characters with three umlauts, so its encoding matters: 12 key
    // bytes in Windows-1252, but 15 in UTF-8. The script uses Windows-1252; with another encoding
    // here the key would differ from the tenth byte on.
    ASSERT_TRUE(package.encipher("Kennwort-ÄÖÜ").isEmpty());
    const QString deciphered = QDir(e.app.session.pfad_export()).filePath("entschluesselt.xls");
    // This script writes the workbook to the third path and prints no JSON; python() still checks
    // its exit code.
    python(kDecipher, {package.packagePath(), "Kennwort-ÄÖÜ", deciphered});
    // Wrongly deciphered bytes would not open as a workbook, and the empty object returned then
    // would fail the header comparison.
    const QJsonObject book = python(kXlrdRows, {deciphered});
    EXPECT_EQ(strings(book["header"]), core::TransferColumns::listA());
    EXPECT_EQ(book["rows"].toArray().size(), 3);
}
