/*
 * Checks RTF reading and writing against LibreOffice and unrtf, so that a mistake shared by our
 * reader and writer cannot hide. In one direction LibreOffice turns an HTML letter into RTF, and
 * RtfReader must rebuild its text and formats in a QTextDocument. In the other, fillLetter builds
 * a document, RtfWriter saves it, and the two programs turn it into HTML or plain text that is
 * searched for the expected runs. Each test works in its own temporary folder and stops when a
 * conversion fails, because the later checks need its output.
 */
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "support/OfficeConverter.h"
#include "support/ToolRunner.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using orv::formats::RtfReader;
using orv::formats::RtfWriter;
using orv::test::OfficeConverter;
using orv::test::ToolRunner;

namespace {

// Gives the format of the needle's first character. QTextCursor::charFormat describes the
// character before the cursor, hence the + 1. Only the first occurrence is looked at, so a needle
// must be distinct enough to hit the intended run.
QTextCharFormat charAt(QTextDocument& document, const QString& needle)
{
    const qsizetype at = document.toRawText().indexOf(needle);
    EXPECT_GE(at, 0) << needle.toStdString();
    QTextCursor cursor(&document);
    cursor.setPosition(static_cast<int>(at) + 1);
    return cursor.charFormat();
}

// Any position inside a paragraph finds its block, so the needle need not stand at the start. Qt
// reports a block without an alignment of its own as AlignLeft.
Qt::Alignment alignmentAt(QTextDocument& document, const QString& needle)
{
    return document.findBlock(static_cast<int>(document.toRawText().indexOf(needle)))
        .blockFormat()
        .alignment();
}

// EXPECT is used because gtest's ASSERT macros return without a value and so fit only void
// functions. A file that cannot be opened gives an empty array after the recorded failure.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Text as the peers print it, with every run of white space as one blank.
QString squeezed(const QString& text)
{
    // QString::replace changes the string it is called on, so a copy of the constant text is taken
    // first.
    return QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// A letter paragraph with every character property, and three paragraphs with the other alignments.
void fillLetter(QTextDocument& document)
{
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Liberation Serif")});
    plain.setFontPointSize(14);
    cursor.insertText(QStringLiteral("Sehr geehrte "), plain);
    QTextCharFormat f = plain;
    f.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Frau Müller"), f);
    cursor.insertText(QStringLiteral(", "), plain);
    // Going back to plain before each new property keeps the runs apart; without it "kursiv" would
    // be bold as well as italic.
    f = plain;
    f.setFontItalic(true);
    cursor.insertText(QStringLiteral("kursiv"), f);
    cursor.insertText(QStringLiteral(" m"), plain);
    f = plain;
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(QStringLiteral("2"), f);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // A new document already has one block, which holds the first paragraph. insertBlock ends the
    // current paragraph and gives its format to the next, so it must come before the text it
    // aligns.
    cursor.insertBlock(centred);
    f = plain;
    f.setForeground(QColor(255, 0, 0));
    // The €, Ł and ź lie outside Latin-1 while ó lies inside it, so this run needs more than one
    // byte per character in that encoding.
    cursor.insertText(QStringLiteral("rot 10 € Łódź"), f);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.insertBlock(right);
    cursor.insertText(QStringLiteral("rechts"), plain);
}

TEST(RtfPeer, ReadsWhatLibreOfficeWrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile html(dir.filePath("brief.html"));
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    // The line break after "kursiv" is white space in HTML and becomes the single blank before
    // "unter" in the expected text. The charset line is needed because the umlauts are written as
    // UTF-8 bytes.
    html.write(R"(<html><head><meta charset="utf-8"></head><body>
<p style="font-family:'Liberation Serif'; font-size:14pt">Sehr geehrte <b>Frau Müller</b>, <i>kursiv</i>
<u>unter</u> m<sup>2</sup> H<sub>2</sub>O</p>
<p align="center"><span style="color:#ff0000">rot 10 € Łódź</span></p>
<p align="right">rechts</p>
<p align="justify">Block</p>
</body></html>)");
    // Closing flushes the buffered bytes to disk before another process reads the file.
    html.close();
    ASSERT_TRUE(OfficeConverter::convert({html.fileName()}, QStringLiteral("rtf:Rich Text Format"),
                                         dir.path(), QStringLiteral("HTML (StarWriter)")));

    QTextDocument document;
    RtfReader reader;
    ASSERT_TRUE(reader.readFile(dir.filePath("brief.rtf"), &document));
    // The whole text is compared, so a lost blank or an extra empty paragraph fails too;
    // toPlainText puts "\n" between paragraphs.
    EXPECT_EQ(document.toPlainText(),
              QStringLiteral("Sehr geehrte Frau Müller, kursiv unter m2 H2O\nrot 10 € Łódź\nrechts\nBlock"));
    EXPECT_EQ(charAt(document, "Sehr").fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(charAt(document, "Sehr").fontPointSize(), 14);
    EXPECT_EQ(charAt(document, "Sehr").fontWeight(), QFont::Normal);
    EXPECT_EQ(charAt(document, "Frau").fontWeight(), QFont::Bold);
    EXPECT_TRUE(charAt(document, "kursiv").fontItalic());
    EXPECT_TRUE(charAt(document, "unter").fontUnderline());
    // In "m2 H2O" the needle "2" alone would find only the raised digit; "2 H" picks that one and
    // "2O" the lowered one.
    EXPECT_EQ(charAt(document, "2 H").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(charAt(document, "2O").verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(charAt(document, "rot").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(alignmentAt(document, "Sehr"), Qt::AlignLeft);
    EXPECT_EQ(alignmentAt(document, "rot"), Qt::AlignHCenter);
    EXPECT_EQ(alignmentAt(document, "rechts"), Qt::AlignRight);
    EXPECT_EQ(alignmentAt(document, "Block"), Qt::AlignJustify);
}

TEST(RtfPeer, LibreOfficeReadsOurs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument document;
    fillLetter(document);
    RtfWriter writer;
    ASSERT_TRUE(writer.writeFile(document, dir.filePath("brief.rtf")));
    ASSERT_TRUE(OfficeConverter::convert({dir.filePath("brief.rtf")},
                                         QStringLiteral("html:HTML (StarWriter)"), dir.path()));

    // The HTML may be wrapped at any blank, so white space is squeezed before phrases such as "rot
    // 10 € Łódź" are searched for.
    const QString html = squeezed(QString::fromUtf8(readAll(dir.filePath("brief.html"))));
    // Font tags may wrap each run; what matters is which text the bold, italic and raised tags hold.
    const QString tag = QStringLiteral("(?:<[^>]*>)*");
    // The pattern lets tags, but no text, stand between <b> and the name: "<b><font>Frau
    // Müller</font></b>" matches, "<b>Sehr geehrte Frau Müller</b>" does not.
    EXPECT_TRUE(html.contains(QRegularExpression("<b>" + tag + "Frau Müller" + tag + "</b>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QRegularExpression("<i>" + tag + "kursiv" + tag + "</i>")));
    EXPECT_TRUE(html.contains(QRegularExpression("<sup>" + tag + "2" + tag + "</sup>")));
    EXPECT_TRUE(html.contains(QRegularExpression("align=\"center\"[^>]*>" + tag + "rot 10 € Łódź")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QRegularExpression("align=\"right\"[^>]*>" + tag + "rechts")));
    EXPECT_TRUE(html.contains(QStringLiteral("Liberation Serif")));
    // The counterpart to the bold check: the start of the letter must not be bold.
    EXPECT_FALSE(html.contains(QRegularExpression("<b>" + tag + "Sehr")));
}

TEST(RtfPeer, UnrtfReadsOurs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument document;
    fillLetter(document);
    RtfWriter writer;
    ASSERT_TRUE(writer.writeFile(document, dir.filePath("brief.rtf")));

    const ToolRunner::Output text =
        ToolRunner::run(QStringLiteral("unrtf"), {"--text", dir.filePath("brief.rtf")});
    ASSERT_TRUE(text.finished && text.exitCode == 0) << text.err.toStdString();
    // unrtf prints text in Latin-1.
    const QString plain = QString::fromLatin1(text.out);
    // Plain text has no raised digits, so the superscript shows as "m2". The comparison stops
    // after "rot 10" because the characters that follow are not in Latin-1.
    EXPECT_TRUE(plain.contains(QStringLiteral("Sehr geehrte Frau Müller, kursiv m2\nrot 10")))
        << plain.toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral("\nrechts")));

    const ToolRunner::Output html =
        ToolRunner::run(QStringLiteral("unrtf"), {"--html", dir.filePath("brief.rtf")});
    ASSERT_TRUE(html.finished && html.exitCode == 0) << html.err.toStdString();
    const QString markup = squeezed(QString::fromLatin1(html.out));
    const QString tag = QStringLiteral("(?:<[^>]*>)*");
    // Here the umlaut is expected as a named entity, and below Ł and ź as &#321; and &#378;, their
    // Unicode numbers in decimal. All of these are ASCII, so reading the output as Latin-1 loses
    // nothing.
    EXPECT_TRUE(markup.contains(QRegularExpression("<b>" + tag + "Frau M&uuml;ller" + tag + "</b>")))
        << markup.toStdString();
    EXPECT_TRUE(markup.contains(QRegularExpression("<i>" + tag + "kursiv" + tag + "</i>")));
    EXPECT_TRUE(markup.contains(QRegularExpression("<sup>" + tag + "2" + tag + "</sup>")));
    EXPECT_TRUE(
        markup.contains(QRegularExpression("<center>" + tag + "rot 10 &euro; &#321;&oacute;d&#378;")));
    // The optional blank allows for a line break after the tag, which squeezed has turned into one
    // space.
    EXPECT_TRUE(markup.contains(QRegularExpression("align=\"right\"> ?" + tag + "rechts")));
}

} // namespace
