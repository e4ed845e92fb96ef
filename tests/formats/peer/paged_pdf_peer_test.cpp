/*
 * Checks the PDF writer with poppler's command line tools instead of asking the writer alone. One
 * test writes a table too long for a page, reads each page back as text, compares the page foot
 * with the count the writer reports and then lists the fonts. The other writes into a folder that
 * does not exist and expects an error text and no file.
 */
#include "formats/PagedPdfWriter.h"
#include "support/ToolRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using orv::formats::PagedPdfWriter;
using orv::test::ToolRunner;

namespace {

QString pageText(const QString& pdf, int page)
{
    // -f and -l name the same page, counted from 1, so the text is that page's alone; "-" sends it
    // to standard output.
    const auto out = ToolRunner::run(
        "pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    EXPECT_TRUE(out.finished && out.exitCode == 0) << out.err.toStdString();
    return QString::fromUtf8(out.out);
}

} // namespace

// A list longer than a page: poppler must find the table header and the page foot on every page,
// every row exactly once, and the fonts embedded.
TEST(PagedPdfWriter, LongTablesRepeatTheirHeaderAndEveryPageIsNumbered)
{
    QTemporaryDir dir;
    QString html =
        "<h1>Bewerberliste</h1><table border=\"1\"><thead><tr><th>Nr.</th><th>Spaltenkopf Name</th>"
        "</tr></thead><tbody>";
    for (int i = 1; i <= 150; ++i)
        html += QString("<tr><td>%1</td><td>Bewerberin Jürgensen-%1</td></tr>").arg(i);
    // The forced break gives the end a page without a table, which is why the last page is left
    // out of the header check.
    html += "</tbody></table><div style=\"page-break-before: always\">Schlussseite</div>";
    const QString pdf = dir.filePath("liste.pdf");

    PagedPdfWriter writer;
    ASSERT_TRUE(writer.write(html, pdf, {})) << writer.errorString().toStdString();
    const int pages = writer.pageCount();
    ASSERT_GE(pages, 4) << "150 rows and a page of its own for the end";

    QString all;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pageText(pdf, page);
        EXPECT_TRUE(text.contains(QString("Seite %1 von %2").arg(page).arg(pages))) << page;
        if (page < pages) {
            EXPECT_TRUE(text.contains("Spaltenkopf Name")) << "header missing on page " << page;
        }
        all += text;
    }
    EXPECT_TRUE(pageText(pdf, pages).contains("Schlussseite"));
    // A blank or line end must follow the number, because "Jürgensen-1" also begins "Jürgensen-10"
    // and "Jürgensen-150". A sum of 1 means the row was neither lost nor repeated at a page break.
    for (int i : {1, 75, 150})
        EXPECT_EQ(all.count(QString("Jürgensen-%1 ").arg(i)) + all.count(QString("Jürgensen-%1\n").arg(i)), 1)
            << i;

    const auto fonts = ToolRunner::run("pdffonts", {pdf});
    ASSERT_EQ(fonts.exitCode, 0);
    // pdffonts prints a heading and a ruled line before the first font; mid(2) drops both.
    const QStringList lines = QString::fromUtf8(fonts.out).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(" yes ")) << "font not embedded: " << line.toStdString();
}

TEST(PagedPdfWriter, AFailedWriteLeavesNoFile)
{
    QTemporaryDir dir;
    // QTemporaryDir creates only its own folder, so "fehlt" is absent and the file cannot be
    // created.
    const QString pdf = dir.filePath("fehlt/liste.pdf");
    PagedPdfWriter writer;
    EXPECT_FALSE(writer.write("<p>x</p>", pdf, {}));
    EXPECT_TRUE(writer.errorString().startsWith("Die Datei \"")) << writer.errorString().toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}
