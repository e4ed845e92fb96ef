/*
 * Fills a small blank form and checks what PdfFormFiller reports back. The fixture gives each test
 * its own temporary folder with a path for the blank and one for the result; a test first writes
 * the blank with the font it is about, then calls fill(). Characters the font can't draw and
 * fields the form lacks are reported while ok stays true, whereas a file that can't be read or
 * written makes ok false and sets error.
 */
#include "formats/PdfFormFiller.h"

#include "support/BlankFormPdf.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orv::formats::PdfFormFiller;
using orv::test::BlankFormPdf;

namespace {

class PdfFormFillerTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp() keeps the test body from running, so no test works with paths in
    // a folder that wasn't created. The blank isn't written yet, since its font differs from test
    // to test.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        blank = dir.filePath(QStringLiteral("blank.pdf"));
        out = dir.filePath(QStringLiteral("filled.pdf"));
    }

    void writeBlank(BlankFormPdf::FormFont font)
    {
        BlankFormPdf::write(blank, {QStringLiteral("name"), QStringLiteral("ort"), QStringLiteral("gruss")},
                            font);
    }

    // Deletes the folder and its contents when the fixture is destroyed, after each test.
    QTemporaryDir dir;
    QString blank;
    QString out;
};

// Adds the form font as a test parameter and keeps the folder and writeBlank() of the base.
class PdfFormFillerFont : public PdfFormFillerTest,
                          public ::testing::WithParamInterface<BlankFormPdf::FormFont>
{
};

// A font with a list of differences is declared WinAnsi before drawing, so both blanks can draw
// exactly the Windows-1252 characters; everything else is reported per field, each character once.
TEST_P(PdfFormFillerFont, ReportsWhatTheFormFontCannotDraw)
{
    writeBlank(GetParam());
    const PdfFormFiller::Result result =
        PdfFormFiller::fill(blank, out,
                            {{QStringLiteral("name"), QStringLiteral("Łukasz Łęcki")},
                             {QStringLiteral("ort"), QStringLiteral("Müßig (€) \\ „ok“ – Š")},
                             {QStringLiteral("gruss"), QStringLiteral("a😀\tb😀")}});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // Łukasz Łęcki has two Ł but lists one, in order of first appearance. The field ort is absent
    // because Windows-1252 holds all its characters, even € and the German quotes. The tab counts
    // as undrawable, and the emoji is one character although it takes two UTF-16 units.
    const QMap<QString, QString> expected{{QStringLiteral("name"), QStringLiteral("Łę")},
                                          {QStringLiteral("gruss"), QStringLiteral("😀\t")}};
    EXPECT_EQ(result.unprintable, expected);
    EXPECT_TRUE(result.missingFields.isEmpty());
    EXPECT_TRUE(QFile::exists(out));
}

INSTANTIATE_TEST_SUITE_P(FormFonts, PdfFormFillerFont,
                         ::testing::Values(BlankFormPdf::FormFont::WinAnsi,
                                           BlankFormPdf::FormFont::Differences),
                         BlankFormPdf::caseName);

// Changing the encoding of an embedded subset could point codes at glyphs it does not hold, so such
// a font keeps its encoding; qpdf then draws ASCII only, and everything else is reported.
TEST_F(PdfFormFillerTest, ReportsNonAsciiForAnEmbeddedFontItLeavesAlone)
{
    writeBlank(BlankFormPdf::FormFont::EmbeddedDifferences);
    const PdfFormFiller::Result result =
        PdfFormFiller::fill(blank, out, {{QStringLiteral("ort"), QStringLiteral("Müßig (5 €)")}});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The ASCII letters, the 5 and the parentheses go unreported.
    EXPECT_EQ(result.unprintable, (QMap<QString, QString>{{QStringLiteral("ort"), QStringLiteral("üß€")}}));
}

TEST_F(PdfFormFillerTest, SkipsAndNamesFieldsTheFormLacks)
{
    writeBlank(BlankFormPdf::FormFont::WinAnsi);
    const PdfFormFiller::Result result = PdfFormFiller::fill(
        blank, out,
        {{QStringLiteral("ort"), QStringLiteral("Halle")}, {QStringLiteral("amt_dw"), QStringLiteral("x")}});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.missingFields, QStringList{QStringLiteral("amt_dw")});
    EXPECT_TRUE(result.unprintable.isEmpty());
}

TEST_F(PdfFormFillerTest, ReportsFailuresAndWritesNothing)
{
    writeBlank(BlankFormPdf::FormFont::WinAnsi);
    const QString notAPdf = dir.filePath(QStringLiteral("kein.pdf"));
    {
        // The inner scope closes the file, which flushes the text before fill() reads it.
        QFile file(notAPdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Das ist kein PDF.\n");
    }
    // Each row breaks one thing: a missing source, a source that isn't a PDF, and a target folder
    // that doesn't exist. The message has to start with the path at fault, which is the output
    // path in the last row.
    const struct
    {
        QString blank;
        QString out;
        QString errorStart;
    } cases[] = {
        {dir.filePath(QStringLiteral("fehlt.pdf")), out, dir.filePath(QStringLiteral("fehlt.pdf"))},
        {notAPdf, out, notAPdf},
        {blank, dir.filePath(QStringLiteral("fehlt/filled.pdf")),
         dir.filePath(QStringLiteral("fehlt/filled.pdf"))},
    };
    for (const auto& c : cases) {
        const PdfFormFiller::Result result =
            PdfFormFiller::fill(c.blank, c.out, {{QStringLiteral("ort"), QStringLiteral("Halle")}});
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.startsWith(c.errorStart)) << result.error.toStdString();
        EXPECT_FALSE(QFile::exists(c.out));
    }
}

} // namespace
