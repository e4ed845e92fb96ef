/*
 * Builds a one-page PDF form with empty text fields by hand, byte for byte, and can write it to a
 * file. The objects are collected in a list first, then numbered by position and followed by the
 * cross-reference table with their byte offsets. The font variant changes the encoding and may add
 * a font program, which lets tests fill fields whose font has or lacks umlauts. The printing
 * function also supplies the names of parameterised tests.
 */
#include "support/BlankFormPdf.h"

#include <QFile>

#include <sstream>

namespace orv::test {

QByteArray BlankFormPdf::make(const QStringList& fieldNames, FormFont font)
{
    // Objects 1 to 5 are catalog, page tree, page, form and font, so the fields start at 6. An
    // object inserted before them has to raise this number and the references written out by hand.
    const qsizetype firstField = 6;
    const auto ref = [](qsizetype n) { return QByteArray::number(n) + " 0 R"; };
    QByteArray widgets;
    for (qsizetype i = 0; i < fieldNames.size(); ++i)
        widgets += ref(firstField + i) + ' ';

    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R /AcroForm 4 0 R >>";
    objects << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
    objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << >> /Annots [" + widgets +
                   "] >>";
    // The same references stand in the page's annotations and here, because each object is a field
    // and its visible widget in one.
    objects << "<< /Fields [" + widgets + "] /DR << /Font << /Helv 5 0 R >> >> /DA (/Helv 0 Tf 0 g) >>";
    // The differences rename a few codes the way form tools do and leave every other code to
    // Helvetica's built-in standard encoding, which has no umlauts at their Windows-1252 places.
    const QByteArray differences =
        "<< /Type /Encoding /Differences [24 /breve /caron 39 /quotesingle 96 /grave "
        "128 /bullet /dagger 160 /Euro] >>";
    // An embedded font program, here an empty stripped subset, may lack any glyph its maker did not use.
    const qsizetype fontProgram = firstField + fieldNames.size();
    // The font program follows the last field: with two fields, 6 and 7, it is object 8.
    const QByteArray embedded =
        " /FontDescriptor << /Type /FontDescriptor /FontName /ABCDEF+Helvetica /Flags 32 /FontFile2 " +
        ref(fontProgram) + " >>";
    objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding " +
                   (font == FormFont::WinAnsi ? QByteArray("/WinAnsiEncoding") : differences) +
                   (font == FormFont::EmbeddedDifferences ? embedded : QByteArray()) + " >>";
    for (qsizetype i = 0; i < fieldNames.size(); ++i) {
        // Fields are 20 points high and 30 apart: the first spans 780 to 800, the second 750 to
        // 770. The 27th ends at 0, the lower edge of the page.
        const QByteArray top = QByteArray::number(800 - 30 * i);
        const QByteArray bottom = QByteArray::number(780 - 30 * i);
        // The name goes into a PDF string unescaped, so it should be Latin-1 without backslashes
        // or unpaired parentheses.
        objects << "<< /Type /Annot /Subtype /Widget /FT /Tx /F 4 /P 3 0 R /T (" + fieldNames[i].toLatin1() +
                       ") /Rect [40 " + bottom + " 555 " + top + "] /DA (/Helv 12 Tf 0 g) >>";
    }
    // Appended last, or its number would not match the reference in the font descriptor.
    if (font == FormFont::EmbeddedDifferences)
        objects << "<< /Length 0 >>\nstream\n\nendstream";

    QByteArray pdf = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, since the table needs the position of its first
        // byte.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // One entry more than there are objects, because entry 0 is the head of the free list. Every
    // entry must be exactly 20 bytes long, hence the padding to ten digits and the blank before
    // the line break.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The ASSERT macros need a void function and leave only this one, so the caller carries on after a
// failure.
void BlankFormPdf::write(const QString& path, const QStringList& fieldNames, FormFont font)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_GT(file.write(make(fieldNames, font)), 0);
}

std::string BlankFormPdf::caseName(const ::testing::TestParamInfo<FormFont>& font)
{
    std::ostringstream name;
    PrintTo(font.param, &name);
    return name.str();
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// enum's class. The texts also become test names and may hold only letters and digits.
void PrintTo(BlankFormPdf::FormFont font, std::ostream* os)
{
    using FormFont = BlankFormPdf::FormFont;
    switch (font) {
    case FormFont::WinAnsi:
        *os << "WinAnsi";
        break;
    case FormFont::Differences:
        *os << "Differences";
        break;
    case FormFont::EmbeddedDifferences:
        *os << "EmbeddedDifferences";
        break;
    }
}

} // namespace orv::test
