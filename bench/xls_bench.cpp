#include "formats/XlsReader.h"
#include "formats/XlsWriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using orv::formats::XlsReader;
using orv::formats::XlsWriter;

// Times the .xls reader against xlrd on one member list of 50,000 rows and 26 columns with seven
// date columns, and the writer on a transfer workbook of 90 columns with as many rows as a sheet
// holds. Build it optimised (the ci preset); the dev preset's sanitisers make it meaningless.

namespace {

const char* const kXlrd = R"py(
import sys, time, xlrd
start = time.perf_counter()
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
cells = 0
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_DATE:
            xlrd.xldate_as_tuple(cell.value, book.datemode)
        cells += 1
print(time.perf_counter() - start, cells)
)py";

const char* const kFirstNames[] = {"Anna",  "Jürgen", "Özlem", "Hans-Peter",
                                   "Marie", "Łukasz", "Sören", "Eva"};
const char* const kLastNames[] = {"Müller", "Schäfer", "Groß",     "Nowak",
                                  "Becker", "Yılmaz",  "Hoffmann", "Krüger"};

QVariantList memberRow(int r)
{
    QVariantList row;
    row << r << QString::fromUtf8(kLastNames[r % 8]) + QString::number(r / 8)
        << QString::fromUtf8(kFirstNames[r % 7]) << QStringLiteral("Dr.") << QStringLiteral("Hauptstraße")
        << QString::number(r % 200 + 1) << QStringLiteral("%1").arg(r * 7 % 99999, 5, 10, QLatin1Char('0'))
        << QStringLiteral("Musterstadt") << QStringLiteral("DE");
    for (int d = 0; d < 7; ++d)
        row << QDate(1930, 1, 1).addDays((r * 13 + d * 997) % 30000);
    while (row.size() < 26)
        row << QStringLiteral("Wert %1/%2").arg(r % 1000).arg(row.size());
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString members = dir.filePath("members.xls");
    {
        XlsWriter writer;
        QStringList header;
        for (int c = 0; c < 26; ++c)
            header << QStringLiteral("SPALTE_%1").arg(c);
        writer.setHeader(header);
        for (int r = 1; r <= 50000; ++r)
            writer.addRow(memberRow(r));
        if (!writer.save(members)) {
            std::fprintf(stderr, "%s\n", qPrintable(writer.error()));
            return 1;
        }
    }

    // Ours: open and turn every cell into its text row by row, the work an import does.
    qint64 best = -1;
    qsizetype cells = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const XlsReader reader = XlsReader::open(members);
        qsizetype seen = 0;
        qsizetype dateChars = 0;
        reader.forEachRow(0, [&](int, const QStringList& texts) {
            seen += texts.size();
            dateChars += texts.at(9).size();
        });
        const qint64 ns = timer.nsecsElapsed();
        if (!reader.isOk() || seen != 50001 * 26 || dateChars != 50000 * 10 + 8) {
            std::fprintf(stderr, "read failed: %s\n", qPrintable(reader.error()));
            return 1;
        }
        cells = seen;
        best = best < 0 ? ns : std::min(best, ns);
    }
    const double ours = best / 1e9;

    QFile script(dir.filePath("xlrd_bench.py"));
    if (!script.open(QIODevice::WriteOnly) || script.write(kXlrd) < 0)
        return 1;
    script.close();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {script.fileName(), members});
    python.waitForFinished(600000);
    const QList<QByteArray> out = python.readAllStandardOutput().trimmed().split(' ');
    const double xlrd = out.value(0).toDouble();

    std::printf("reader: 50000 rows x 26 columns (7 date columns), %lld cells\n",
                static_cast<long long>(cells));
    std::printf("  ours (best of 3):  %.3f s\n", ours);
    std::printf("  xlrd:              %.3f s (%s cells)\n", xlrd, out.value(1).constData());
    std::printf("  ours / xlrd:       %.3f (goal: at most 0.1)\n", xlrd > 0 ? ours / xlrd : -1.0);

    // Writer: the transfer workbook's 90 columns, as many rows as an .xls sheet holds. The rows
    // come from a pool made beforehand, each with its own number and name, so that the time is the
    // writer's and not that of building texts.
    const int rows = XlsWriter::kMaxRows - 1;
    std::vector<QVariantList> pool;
    for (int p = 0; p < 1000; ++p) {
        QVariantList row = memberRow(p);
        while (row.size() < 90)
            row << QStringLiteral("Text %1 Spalte %2").arg(p).arg(row.size());
        pool.push_back(row);
    }
    QElapsedTimer timer;
    timer.start();
    XlsWriter writer;
    QStringList header;
    for (int c = 0; c < 90; ++c)
        header << QStringLiteral("FELD_%1").arg(c);
    writer.setHeader(header);
    for (int r = 1; r <= rows; ++r) {
        QVariantList row = pool[static_cast<size_t>(r % 1000)];
        row[0] = r;
        row[1] = QStringLiteral("Name %1").arg(r);
        writer.addRow(row);
    }
    const bool saved = writer.save(dir.filePath("transfer.xls"));
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("writer: %d rows x 90 columns in %.3f s, %.0f rows/s%s\n", rows, seconds, rows / seconds,
                saved ? "" : " (save failed)");
    return saved && xlrd > 0 ? 0 : 1;
}
