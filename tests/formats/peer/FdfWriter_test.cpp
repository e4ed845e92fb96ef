/*
 * Lets pdftk judge the FDF files that FdfWriter produces. The test writes a blank form with the
 * same field names, has pdftk fill it from the FDF, dumps the fields of the result and compares
 * them with the values put in. The steps build on each other's files, so a failed one ends the
 * test.
 */
#include "formats/FdfWriter.h"

#include "support/BlankFormPdf.h"
#include "support/ToolRunner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using orv::formats::FdfWriter;
using orv::test::BlankFormPdf;
using orv::test::ToolRunner;

namespace {

// Field name -> value from pdftk's field dump; a field without value has no FieldValue line.
QMap<QString, QString> dumpedValues(const QByteArray& dump)
{
    QMap<QString, QString> values;
    QString name;
    for (const QString& line : QString::fromUtf8(dump).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("FieldName: ")))
            values[name = line.mid(11)] = QString();
        else if (line.startsWith(QLatin1String("FieldValue: ")))
            values[name] = line.mid(12);
    }
    return values;
}

TEST(FdfWriterPeer, PdftkFillsEveryValueIntact)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Parentheses delimit a PDF string and the backslash escapes in it, so the unbalanced ones in
    // "klammern" break the file unless they are escaped. Ł and ź lie outside Latin-1.
    const FdfWriter::Fields fields{
        {QStringLiteral("name"), QStringLiteral("Müller-Lüdenscheidt")},
        {QStringLiteral("klammern"), QStringLiteral("(a)) \\ b(")},
        {QStringLiteral("betrag"), QStringLiteral("12,50 € „Straße“")},
        {QStringLiteral("ort"), QStringLiteral("Łódź")},
        {QStringLiteral("leer"), QString()},
    };
    QStringList names;
    for (const auto& field : fields)
        names << field.first;
    const QString blank = dir.filePath(QStringLiteral("052561.pdf"));
    BlankFormPdf::write(blank, names, BlankFormPdf::FormFont::WinAnsi);
    const QString fdf = dir.filePath(QStringLiteral("import.fdf"));
    // An empty string is the writer's sign of success; otherwise it is shown in the failure
    // message.
    ASSERT_EQ(FdfWriter::write(fdf, QStringLiteral("052561.pdf"), fields), QString());

    const QString filled = dir.filePath(QStringLiteral("filled.pdf"));
    const ToolRunner::Output fill = ToolRunner::run(
        QStringLiteral("pdftk"), {blank, QStringLiteral("fill_form"), fdf, QStringLiteral("output"), filled});
    ASSERT_TRUE(fill.finished && fill.exitCode == 0) << fill.err.toStdString();

    const ToolRunner::Output dump =
        ToolRunner::run(QStringLiteral("pdftk"), {filled, QStringLiteral("dump_data_fields_utf8")});
    ASSERT_TRUE(dump.finished && dump.exitCode == 0) << dump.err.toStdString();
    QMap<QString, QString> expected;
    for (const auto& [name, value] : fields)
        expected[name] = value;
    // Comparing whole maps also catches lost or additional fields. A null and an empty QString are
    // equal, so "leer" matches with or without a value line.
    EXPECT_EQ(dumpedValues(dump.out), expected) << dump.out.toStdString();
}

} // namespace
