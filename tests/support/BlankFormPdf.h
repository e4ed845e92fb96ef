#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace orv::test {

// A one-page fillable PDF with one single-line text field per name, written by hand so that the
// tests need no form from elsewhere. The fields draw in Helvetica, declared either with
// WinAnsiEncoding or, as many form tools do, with an encoding made of a list of differences, and
// in the last case optionally embedded as a subset.
class BlankFormPdf
{
public:
    enum class FormFont { WinAnsi, Differences, EmbeddedDifferences };

    static QByteArray make(const QStringList& fieldNames, FormFont font);
    static void write(const QString& path, const QStringList& fieldNames, FormFont font);
    // Names the cases of a test run once per form font.
    static std::string caseName(const ::testing::TestParamInfo<FormFont>& font);
};

// Names the form font in test listings instead of dumping its bytes.
void PrintTo(BlankFormPdf::FormFont font, std::ostream* os);

} // namespace orv::test
