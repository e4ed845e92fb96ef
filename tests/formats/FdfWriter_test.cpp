/*
 * Checks the FDF text that fills a PDF form, first one awkward value at a time, then as a complete
 * file, and last as bytes on disk. The layout comes from content(), which takes the PDF's name and
 * the field names with their values. write() takes a path in front of the same arguments and has
 * to leave those same bytes in the file, so the layout tests hold for saved files too.
 */
#include "formats/FdfWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orv::formats::FdfWriter;

namespace {

struct ValueCase
{
    std::string what;
    QString value;
    QByteArray hex;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.what;
}

class FdfValue : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(FdfValue, IsWrittenAsUtf16HexString)
{
    const ValueCase& c = GetParam();
    const QByteArray text = FdfWriter::content(QStringLiteral("f.pdf"), {{QStringLiteral("feld"), c.value}});
    // The match starts at the preceding line break, so the entry has to open its own line. FEFF is
    // the UTF-16 byte order mark, and four hex digits per code unit follow, high byte first: ü is
    // U+00FC and becomes 00FC. The emoji lies beyond U+FFFF and takes two units, D83D DE00.
    EXPECT_TRUE(text.contains("\r\n<< /V " + c.hex + "/T (feld)>>\r\n")) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AwkwardValues, FdfValue,
    ::testing::Values(ValueCase{"empty", QString(), "<FEFF>"},
                      ValueCase{"parentheses", QStringLiteral("(a))"), "<FEFF0028006100290029>"},
                      ValueCase{"backslash", QStringLiteral("C:\\x"), "<FEFF0043003A005C0078>"},
                      ValueCase{"umlauts", QStringLiteral("Süß"), "<FEFF005300FC00DF>"},
                      ValueCase{"euro", QStringLiteral("5 €"), "<FEFF0035002020AC>"},
                      ValueCase{"beyondLatin1", QStringLiteral("Łódź"), "<FEFF014100F30064017A>"},
                      ValueCase{"beyondBmp", QStringLiteral("a😀"), "<FEFF0061D83DDE00>"}),
    [](const ::testing::TestParamInfo<ValueCase>& c) { return c.param.what; });

TEST(FdfWriter, WritesTheWholeFileLineByLine)
{
    const QByteArray expected =
        "%FDF-1.2\r\n"
        "1 0 obj\r\n"
        "<<\r\n"
        "/FDF << /Fields [\r\n"
        "<< /V <FEFF004B006F006D006D0075006E0061006C007700610068006C>/T (wahlart)>>\r\n"
        "<< /V <FEFF>/T (beh_ort)>>\r\n"
        "]\r\n"
        "/F (052561.pdf)>>\r\n"
        ">>\r\n"
        "endobj\r\n"
        "trailer\r\n"
        "<<\r\n"
        "/Root 1 0 R\r\n"
        ">>\r\n"
        "%%EOF\r\n";
    EXPECT_EQ(FdfWriter::content(QStringLiteral("052561.pdf"),
                                 {{QStringLiteral("wahlart"), QStringLiteral("Kommunalwahl")},
                                  {QStringLiteral("beh_ort"), QString()}}),
              expected);
}

TEST(FdfWriter, EscapesAsciiNamesAndWritesOthersAsHex)
{
    const QByteArray text =
        FdfWriter::content(QStringLiteral("a(1)\\b.pdf"), {{QStringLiteral("straße"), QString()}});
    // Of the three closing brackets, the first ends the hex string and the other two end the
    // dictionary.
    EXPECT_TRUE(text.contains("/T <FEFF007300740072006100DF0065>>>\r\n")) << text.toStdString();
    // Unescaped, a parenthesis or backslash would be read as syntax of the literal string, so each
    // gets a backslash in front.
    EXPECT_TRUE(text.contains("/F (a\\(1\\)\\\\b.pdf)>>\r\n")) << text.toStdString();
}

TEST(FdfWriter, WritesTheFileAndReportsWhenItCannot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const FdfWriter::Fields fields{{QStringLiteral("datum"), QStringLiteral("01.02.2027")}};

    const QString path = dir.filePath(QStringLiteral("import.fdf"));
    // An empty message means success.
    EXPECT_EQ(FdfWriter::write(path, QStringLiteral("052559.pdf"), fields), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Opened without QIODevice::Text, so the CRLF line ends are compared as they lie on disk.
    EXPECT_EQ(file.readAll(), FdfWriter::content(QStringLiteral("052559.pdf"), fields));

    const QString unreachable = dir.filePath(QStringLiteral("missing/import.fdf"));
    const QString error = FdfWriter::write(unreachable, QStringLiteral("052559.pdf"), fields);
    EXPECT_TRUE(error.startsWith(unreachable)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(unreachable));
}

} // namespace
