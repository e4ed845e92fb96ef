#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace orv::test {

// A one-page fillable PDF with one single-line text field per name, written by hand so that the
// tests need no form from elsewhere. The fields draw in Helvetica, declared either with
// WinAnsiEncoding or, as many form tools do, with an encoding made of a list of differences.
class BlankFormPdf
{
public:
    enum class FontEncoding { WinAnsi, Differences };

    static QByteArray make(const QStringList& fieldNames, FontEncoding encoding);
    static void write(const QString& path, const QStringList& fieldNames, FontEncoding encoding);
    // Names the cases of a test run once per encoding.
    static std::string caseName(const ::testing::TestParamInfo<FontEncoding>& encoding);
};

} // namespace orv::test
