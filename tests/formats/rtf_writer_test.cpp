/*
 * Checks RtfWriter by writing documents and looking at the result in two ways. The round trip
 * fills a document, writes it to a file, reads it with RtfReader and compares both documents
 * through describe(), which reduces them to paragraphs and runs with plain equality. Since that
 * test depends on the reader too, a second one examines the written bytes directly. The last one
 * covers a path that cannot be written.
 */
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using orv::formats::RtfReader;
using orv::formats::RtfWriter;

namespace {

QTextCharFormat format(const QString& family, qreal points)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    return f;
}

// One paragraph per alignment, each with runs that switch every property the text blocks use.
void fillSample(QTextDocument& document)
{
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // A new document already has one empty block, so its format is set; insertBlock here would
    // leave an empty paragraph in front.
    cursor.setBlockFormat(centred);
    // The same format object is changed from run to run, so settings carry over: the italic run
    // keeps Arial at 8 points and needs the bold switched off again.
    QTextCharFormat f = format("Arial", 8);
    cursor.insertText("Sehr geehrte ", f);
    f.setFontWeight(QFont::Bold);
    cursor.insertText("Frau Müller", f);
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(true);
    f.setForeground(QColor(0, 77, 187));
    // Braces and backslashes are RTF syntax and come back as text only if the writer escapes them.
    cursor.insertText(" {kursiv} \\blau\\", f);

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setTabPositions(
        {QTextOption::Tab(72, QTextOption::LeftTab), QTextOption::Tab(400, QTextOption::RightTab)});
    cursor.insertBlock(right);
    // RTF stores sizes in half points, so 14.5 becomes 29 and survives exactly.
    f = format("Times New Roman", 14.5);
    f.setFontUnderline(true);
    cursor.insertText("m", f);
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText("2", f);
    f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    cursor.insertText("x", f);
    // The fresh format ends underline and subscript. The text holds a tab, a character outside
    // Windows-1252, one that needs a surrogate pair, and a line separator, which must not become a
    // new paragraph.
    cursor.insertText(QString::fromUtf8("\t10 € – Łódź \xF0\x9F\x98\x80\u2028neue Zeile"),
                      format("Arial", 8));

    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    // Stays without text: an empty paragraph must survive with its alignment.
    cursor.insertBlock(justified, format("Arial", 8));
    cursor.insertBlock(QTextBlockFormat(), format("Arial", 8));
    cursor.insertText("Ende", format("Arial", 8));
}

struct Run
{
    QString text;
    QString family;
    qreal points;
    bool bold, italic, underline;
    // The vertical alignment (normal, superscript or subscript), not an offset in the text.
    int position;
    // Invalid when the run sets no colour, which compares unequal to an explicit black.
    QColor color;
    bool operator==(const Run&) const = default;
};

struct Paragraph
{
    int alignment;
    QList<QPair<qreal, int>> tabs;
    QList<Run> runs;
    bool operator==(const Paragraph&) const = default;
};

// Lets the test framework print paragraphs readably when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Paragraph& p)
{
    os << "align " << p.alignment << " tabs " << p.tabs.size() << ":";
    for (const Run& r : p.runs)
        os << " [" << r.text.toStdString() << "|" << r.family.toStdString() << "|" << r.points << "|"
           << r.bold << r.italic << r.underline << "|" << r.position << "|" << r.color.name().toStdString()
           << "]";
    return os;
}

// What a text block keeps of a document: per paragraph its alignment, tabs and formatted runs.
QList<Paragraph> describe(const QTextDocument& document)
{
    QList<Paragraph> out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph p{static_cast<int>(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask), {}, {}};
        for (const QTextOption::Tab& tab : block.blockFormat().tabPositions())
            p.tabs.append({tab.position, tab.type});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Without a brush, foreground() would give black, and a lost black could not be told
            // from no colour at all.
            const QColor color =
                f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
            p.runs.append({it.fragment().text(), f.fontFamilies().toStringList().value(0), f.fontPointSize(),
                           f.fontWeight() == QFont::Bold, f.fontItalic(), f.fontUnderline(),
                           f.verticalAlignment(), color});
        }
        out.append(p);
    }
    return out;
}

TEST(RtfWriter, RoundTripKeepsTextAndFormatting)
{
    QTextDocument original;
    fillSample(original);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("serie.rtf");
    RtfWriter writer;
    ASSERT_TRUE(writer.writeFile(original, path));

    QTextDocument back;
    ASSERT_TRUE(RtfReader().readFile(path, &back));
    EXPECT_EQ(describe(back), describe(original));
}

TEST(RtfWriter, WritesSevenBitRtfWithWindows1252AndUnicodeEscapes)
{
    QTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("Grüße 10 € Ł"), format("Arial", 8));
    const QByteArray rtf = RtfWriter().write(document);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(rtf.contains("Gr\\'fc\\'dfe 10 \\'80 \\u321?")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\fnil\\fcharset0 Arial;}"));
    // The cast matters: where char is signed, bytes from 0x80 up are negative and would pass the
    // comparison.
    for (const char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(RtfWriter, ReportsAFileItCannotWrite)
{
    QTextDocument document;
    RtfWriter writer;
    // The folder does not exist and the writer must report that, not create it.
    EXPECT_FALSE(writer.writeFile(document, QStringLiteral("/nonexistent-folder/x.rtf")));
    EXPECT_FALSE(writer.errorString().isEmpty());
}

} // namespace
