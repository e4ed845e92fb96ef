/*
 * Fills a blank form through PdfFormFiller and has two independent tools look at the result. The
 * test runs once for each of two form fonts: it writes the blank form, fills it, reads the page
 * text with pdftotext and the stored values with pdftk. Both tools work on the one filled file, so
 * what is drawn and what is stored can be checked apart.
 */
#include "formats/PdfFormFiller.h"

#include "support/BlankFormPdf.h"
#include "support/ToolRunner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using orv::formats::PdfFormFiller;
using orv::test::BlankFormPdf;
using orv::test::ToolRunner;

namespace {

class PdfFormFillerPeer : public ::testing::TestWithParam<BlankFormPdf::FormFont>
{
};

// pdftotext reads the drawn appearance, pdftk the stored value: umlauts, ß and € must be drawn
// with either form font, and the characters the font lacks are reported, drawn as '?' and kept in
// the value.
TEST_P(PdfFormFillerPeer, DrawsGermanTextAndKeepsEveryValue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The order matters: the first three values can be drawn in full, while "ort" must stay last
    // because the check of the drawn text takes just the first three.
    const PdfFormFiller::Fields fields{
        {QStringLiteral("name"), QStringLiteral("Müller-Lüdenscheidt")},
        {QStringLiteral("anschrift"), QStringLiteral("Straße 5 (Hof) \\ Öhringen")},
        {QStringLiteral("betrag"), QStringLiteral("12,50 € „Äpfel“")},
        {QStringLiteral("ort"), QStringLiteral("Łódź")},
    };
    QStringList names;
    for (const auto& field : fields)
        names << field.first;
    const QString blank = dir.filePath(QStringLiteral("blank.pdf"));
    BlankFormPdf::write(blank, names, GetParam());
    const QString filled = dir.filePath(QStringLiteral("filled.pdf"));

    const PdfFormFiller::Result result = PdfFormFiller::fill(blank, filled, fields);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The ó and d of Łódź are printable, so the report names only Ł and ź, in the order they
    // occur.
    EXPECT_EQ(result.unprintable, (QMap<QString, QString>{{QStringLiteral("ort"), QStringLiteral("Łź")}}));

    // The "-" makes pdftotext write to standard output, where ToolRunner picks it up.
    const ToolRunner::Output text =
        ToolRunner::run(QStringLiteral("pdftotext"), {filled, QStringLiteral("-")});
    ASSERT_TRUE(text.finished && text.exitCode == 0) << text.err.toStdString();
    const QString drawn = QString::fromUtf8(text.out);
    for (const auto& [name, value] : fields.first(3))
        EXPECT_TRUE(drawn.contains(value)) << name.toStdString() << " in:\n" << text.out.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("?ód?"))) << text.out.toStdString();
    // No value contains a question mark itself, so exactly two prove that nothing beyond Ł and ź
    // was replaced.
    EXPECT_EQ(drawn.count(QLatin1Char('?')), 2) << text.out.toStdString();

    const ToolRunner::Output dump =
        ToolRunner::run(QStringLiteral("pdftk"), {filled, QStringLiteral("dump_data_fields_utf8")});
    ASSERT_TRUE(dump.finished && dump.exitCode == 0) << dump.err.toStdString();
    // The line break after the value makes the match reach the end of the line, so a value with
    // something appended would not pass. Here "ort" must appear as Łódź, without replacement
    // characters.
    for (const auto& [name, value] : fields)
        EXPECT_TRUE(
            QString::fromUtf8(dump.out).contains(QStringLiteral("FieldValue: ") + value + QLatin1Char('\n')))
            << name.toStdString() << " in:\n"
            << dump.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(FormFonts, PdfFormFillerPeer,
                         ::testing::Values(BlankFormPdf::FormFont::WinAnsi,
                                           BlankFormPdf::FormFont::Differences),
                         BlankFormPdf::caseName);

} // namespace
