/*
 * Prepares a header and one sample row, then times a writer from opening the file to closing it,
 * and prints seconds and file size. A failing folder, open or close ends the run with 1.
 */
#include "formats/XlsxWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

// Whole-run timing of the largest export: 100,000 rows of 90 columns, text with umlauts and
// numbers mixed, in constant-memory mode.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kRows = 100000;
    constexpr int kColumns = 90;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    QStringList header;
    QVariantList row;
    for (int c = 0; c < kColumns; ++c) {
        header.append(QStringLiteral("SPALTE_%1").arg(c));
        // Every third column from 0 on holds a number, the rest text: 30 numbers and 60 texts for
        // 90 columns.
        row.append(c % 3 == 0 ? QVariant(c) : QVariant(QStringLiteral("Müller-Lüdenscheidt %1").arg(c)));
    }

    QElapsedTimer timer;
    timer.start();
    orv::formats::XlsxWriter writer;
    if (!writer.open(dir.filePath("gross.xlsx"), QStringLiteral("Export")))
        return 1;
    writer.writeHeader(header);
    for (int r = 0; r < kRows; ++r) {
        // Column 1 is a text column, so the mix stays the same while each row gets a text of its
        // own.
        row[1] = QStringLiteral("Zeile %1").arg(r);
        writer.writeRow(row);
    }
    if (!writer.close()) {
        std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
        return 1;
    }
    std::printf("xlsx %d rows x %d columns: %.2f s, %lld bytes\n", kRows, kColumns, timer.elapsed() / 1000.0,
                static_cast<long long>(QFileInfo(dir.filePath("gross.xlsx")).size()));
    return 0;
}
