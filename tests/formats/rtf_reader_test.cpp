/*
 * Feeds RTF to RtfReader and checks the text and the formats that arrive in a QTextDocument. A
 * parameterised test puts each short body between a shared header and a closing brace, compares
 * the text and, where the case has a check, looks at the formats at one word. The remaining tests
 * read a complete file from the test data, nest groups very deeply and pass input that is not RTF.
 * formatAt relies on rawText keeping one character per document position, so that an index in the
 * text can be used as a cursor position.
 */
#include "formats/RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

using orv::formats::RtfReader;

namespace {

// The outer group stays open, so whoever appends a body must also append the closing brace. \deff0
// makes Arial the font of text without \f, and the empty first entry of the colour table is the
// automatic colour, which makes red number 1. The line break at the end must not show up as text.
const QString kHeader = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
    "{\\colortbl;\\red255\\green0\\blue0;}\n");

// The document's text with paragraph ends as '\n', line separators and other characters as they
// are stored.
QString rawText(const QTextDocument& document)
{
    // toPlainText would turn no-break spaces into blanks and line separators into line ends,
    // hiding differences the cases check. The replacement is one character for one, so indexes
    // stay equal to document positions.
    return document.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

struct Found
{
    QTextCharFormat chr;
    QTextBlockFormat block;
};

// The formats at the first character of needle.
Found formatAt(const QTextDocument& document, const QString& needle)
{
    // Finds the first match only, so a needle must be long enough not to hit an earlier place.
    const qsizetype at = rawText(document).indexOf(needle);
    // An EXPECT, because ASSERT cannot be used in a function that returns a value. When the needle
    // is missing, the index is -1 and the cursor goes to position 0.
    EXPECT_GE(at, 0) << needle.toStdString();
    // QTextCursor takes only a non-const document; this one just reads formats and changes
    // nothing.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    // charFormat() describes the character before the cursor, hence the + 1. In "a fett b" the
    // word starts at index 2, and position 3 gives the format of its f, while position 2 would
    // give that of the blank.
    cursor.setPosition(static_cast<int>(at) + 1);
    return {cursor.charFormat(), cursor.block().blockFormat()};
}

struct WordCase
{
    const char* name;
    // The RTF between kHeader and the closing brace, with string literal bytes taken as Latin-1.
    const char* body;
    QString text;
    // Used only when there is a check, so cases about text alone leave it empty.
    QString needle;
    // Null where comparing the text is enough.
    std::function<bool(const Found&)> check;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const WordCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfControlWords : public testing::TestWithParam<WordCase>
{
};

TEST_P(RtfControlWords, AreRead)
{
    QTextDocument document;
    RtfReader reader;
    // Going through Latin-1 both ways keeps each byte of the body as it is, control characters
    // included.
    ASSERT_TRUE(reader.read((kHeader + QString::fromLatin1(GetParam().body) + "}").toLatin1(), &document));
    EXPECT_EQ(rawText(document), GetParam().text);
    if (GetParam().check) {
        EXPECT_TRUE(GetParam().check(formatAt(document, GetParam().needle)));
    }
}

const auto bold = [](const Found& f) { return f.chr.fontWeight() == QFont::Bold; };
const auto notBold = [](const Found& f) { return f.chr.fontWeight() == QFont::Normal; };

INSTANTIATE_TEST_SUITE_P(
    Rtf, RtfControlWords,
    testing::Values(
        WordCase{"Bold", "a \\b fett\\b0  b", "a fett b", "fett", bold},
        WordCase{"BoldEndsWithItsGroup", "{\\b fett} normal", "fett normal", "normal", notBold},
        WordCase{"PlainResets", "\\b\\i x\\plain y", "xy", "y",
                 [](const Found& f) { return !f.chr.fontItalic() && f.chr.fontWeight() == QFont::Normal; }},
        WordCase{"Italic", "\\i schr\\'e4g", "schräg", "schräg",
                 [](const Found& f) { return f.chr.fontItalic(); }},
        WordCase{"Underline", "\\ul u\\ulnone n", "un", "u",
                 [](const Found& f) { return f.chr.fontUnderline(); }},
        WordCase{"UnderlineOff", "\\ul u\\ulnone n", "un", "n",
                 [](const Found& f) { return !f.chr.fontUnderline(); }},
        WordCase{
            "Superscript", "m\\super 2\\nosupersub x", "m2x", "2",
            [](const Found& f) { return f.chr.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
        WordCase{"Subscript", "H{\\sub 2}O", "H2O", "2",
                 [](const Found& f) { return f.chr.verticalAlignment() == QTextCharFormat::AlignSubScript; }},
        WordCase{
            "UpIsSuperscript", "x{\\up6 3}", "x3", "3",
            [](const Found& f) { return f.chr.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
        WordCase{"FontAndHalfPointSize", "\\f1\\fs28 gro\\'df", "groß", "groß",
                 [](const Found& f) {
                     // \fs counts half points, so 28 means 14 points.
                     return f.chr.fontFamilies().toStringList() == QStringList{"Times New Roman"} &&
                            f.chr.fontPointSize() == 14;
                 }},
        WordCase{"DefaultFontAndSize", "x", "x", "x",
                 [](const Found& f) {
                     // Nothing in the body sets a font or size: the family comes from \deff0, and
                     // 12 points is the RTF default.
                     return f.chr.fontFamilies().toStringList() == QStringList{"Arial"} &&
                            f.chr.fontPointSize() == 12;
                 }},
        WordCase{"Colour", "\\cf1 rot\\cf0 schwarz", "rotschwarz", "rot",
                 [](const Found& f) { return f.chr.foreground().color() == QColor(255, 0, 0); }},
        WordCase{"AutomaticColour", "\\cf1 rot\\cf0 schwarz", "rotschwarz", "schwarz",
                 [](const Found& f) { return !f.chr.hasProperty(QTextFormat::ForegroundBrush); }},
        WordCase{"Centred", "\\pard\\qc Mitte\\par", "Mitte", "Mitte",
                 [](const Found& f) { return f.block.alignment() == Qt::AlignHCenter; }},
        WordCase{"RightThenPardResets", "\\qr rechts\\par\\pard links\\par", "rechts\nlinks", "links",
                 [](const Found& f) { return f.block.alignment() == Qt::AlignLeft; }},
        WordCase{"Justified", "\\qj Block\\par", "Block", "Block",
                 [](const Found& f) { return f.block.alignment() == Qt::AlignJustify; }},
        WordCase{"TabStops", "\\tx1440\\tqr\\tx2880 a\\tab b\\tab c\\par", "a\tb\tc", "a",
                 [](const Found& f) {
                     // \tx counts twentieths of a point: 1440 / 20 = 72 and 2880 / 20 = 144. \tqr
                     // affects just the stop that follows it, so the first one stays a left tab.
                     const QList<QTextOption::Tab> tabs = f.block.tabPositions();
                     return tabs.size() == 2 && tabs[0].position == 72 &&
                            tabs[0].type == QTextOption::LeftTab && tabs[1].position == 144 &&
                            tabs[1].type == QTextOption::RightTab;
                 }},
        WordCase{"Windows1252Bytes", "\\'80 \\'84x\\'93 \\'fc\\'d6", "€ „x“ üÖ", "", nullptr},
        WordCase{"UnicodeSkipsOneFallback", "\\u8364?5", "€5", "", nullptr},
        WordCase{"UnicodeSkipsUcFallbacks", "\\uc2\\u321\\'4cx y", "Ł y", "", nullptr},
        WordCase{"UnicodeWithoutFallback", "\\uc0\\u321 x", "Łx", "", nullptr},
        WordCase{"FallbackStopsAtGroupEnd", "\\uc3{\\u321?}x", "Łx", "", nullptr},
        WordCase{"NegativeUnicodeSurrogates", "\\u-10179?\\u-8704?", QString::fromUtf8("\xF0\x9F\x98\x80"),
                 "", nullptr},
        WordCase{"EscapesAndSpecialCharacters", "\\\\ \\{\\} a\\~b\\line c\\emdash\\ldblquote",
                 QString::fromUtf8("\\ {} a\u00A0b\u2028c\u2014\u201C"), "", nullptr},
        WordCase{"ControlCharactersAreDropped", "a\x10\\'01\\u0?b", "ab", "", nullptr},
        WordCase{"LineBreaksInFileAreNoText", "a\r\nb\nc", "abc", "", nullptr},
        WordCase{"IgnorableDestinationsAreDropped",
                 "{\\*\\unbekannt versteckt}{\\*\\fldinst HYPERLINK x}{\\fldrslt sichtbar} ok", "sichtbar ok",
                 "", nullptr},
        WordCase{"StylesheetInfoAndPictureAreDropped",
                 "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}{\\author A}}{\\pict\\pngblip 89504e47}"
                 "{\\pict\\bin3 }{x}Text",
                 "Text", "", nullptr},
        WordCase{"EmptyParagraphsStayButNotTheLastPar", "a\\par\\par b\\par", "a\n\nb", "", nullptr}),
    [](const testing::TestParamInfo<WordCase>& p) { return p.param.name; });

TEST(RtfReader, RichEditStyleFile)
{
    QTextDocument document;
    RtfReader reader;
    ASSERT_TRUE(reader.readFile(QStringLiteral(ORV_TEST_DATA_DIR "/richedit_style.rtf"), &document));
    EXPECT_EQ(rawText(document), QStringLiteral("Sehr geehrte Damen und Herren,\nWahlvorschlag 2026\n"
                                                "Grüße\tBetrag\t10 €\nm2 und H2O, Łódź"));
    const Found greeting = formatAt(document, "Sehr");
    EXPECT_EQ(greeting.chr.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(greeting.chr.fontPointSize(), 8);
    const Found title = formatAt(document, "Wahlvorschlag");
    EXPECT_EQ(title.chr.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.chr.fontFamilies().toStringList(), QStringList{"Calibri"});
    EXPECT_EQ(title.chr.fontPointSize(), 11);
    EXPECT_EQ(title.block.alignment(), Qt::AlignHCenter);
    // The year belongs to the title's paragraph but is a run of its own with another colour.
    EXPECT_EQ(formatAt(document, "2026").chr.foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(formatAt(document, "Grüße").chr.fontItalic());
    EXPECT_TRUE(formatAt(document, "Betrag").chr.fontUnderline());
    EXPECT_EQ(formatAt(document, "Betrag").block.tabPositions().size(), 2);
    // The longer needle is needed because a lone 2 would first match in 2026; the same holds for
    // the one in H2O.
    EXPECT_EQ(formatAt(document, "2 und").chr.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatAt(document, "2O").chr.verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(formatAt(document, "Łódź").block.alignment(), Qt::AlignRight);
}

TEST(RtfReader, DeepNestingNeitherCrashesNorLosesText)
{
    // Deep enough that a reader calling itself once per group would run out of stack.
    const int depth = 200000;
    const QByteArray rtf =
        "{\\rtf1 " + QByteArray(depth, '{') + "\\b tief" + QByteArray(depth, '}') + " oben}";
    QTextDocument document;
    ASSERT_TRUE(RtfReader().read(rtf, &document));
    // The blank after \b ends the control word and is no text, while the one after the closing
    // braces is.
    EXPECT_EQ(rawText(document), "tief oben");
}

TEST(RtfReader, RefusesWhatIsNoRtf)
{
    QTextDocument document;
    // Old content, so that the check below shows that a refused input leaves the document empty
    // instead of untouched.
    document.setPlainText("alt");
    RtfReader reader;
    // Contains a valid group but does not begin with the RTF signature, and that must be enough to
    // refuse it.
    EXPECT_FALSE(reader.read("Hallo {\\b Welt}", &document));
    EXPECT_FALSE(reader.errorString().isEmpty());
    EXPECT_TRUE(document.isEmpty());
    EXPECT_FALSE(reader.readFile(QStringLiteral("/nonexistent/x.rtf"), &document));
}

} // namespace
