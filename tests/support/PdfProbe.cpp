/*
 * Runs a poppler command-line tool for each question and reads the answer from its printed output.
 */
#include "support/PdfProbe.h"

#include "support/ToolRunner.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace orv::test::PdfProbe {

QString text(const QString& pdf)
{
    const auto out = ToolRunner::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(out.finished && out.exitCode == 0) << out.err.toStdString();
    return QString::fromUtf8(out.out).simplified();
}

int pages(const QString& pdf)
{
    // The exit code is not looked at: a failed run prints no "Pages:" line and so ends as -1.
    const QString info = QString::fromUtf8(ToolRunner::run(QStringLiteral("pdfinfo"), {pdf}).out);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList unembeddedFonts(const QString& pdf)
{
    const auto out = ToolRunner::run(QStringLiteral("pdffonts"), {pdf});
    QStringList bad;
    // The first two lines of pdffonts are the column titles and a rule, so they are skipped.
    for (const QString& line : QString::fromUtf8(out.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2))
        if (!line.contains(QLatin1String(" yes ")))
            bad << line;
    // Without this, a failed run with no output would look like a PDF whose fonts are all
    // embedded.
    if (out.exitCode != 0)
        bad << QString::fromUtf8(out.err);
    return bad;
}

} // namespace orv::test::PdfProbe
