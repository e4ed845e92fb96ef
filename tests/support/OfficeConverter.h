#pragma once

#include <QString>
#include <QStringList>

namespace orv::test {

// Converts files with LibreOffice without a window. Each start costs seconds, so tests convert
// several files per call where they can. The profile lives in a temporary folder of its own, so
// the user's settings are never touched and a running office does not take the job.
class OfficeConverter
{
public:
    // target as for --convert-to, e.g. "rtf:Rich Text Format"; inFilter as for --infilter, or
    // empty. True when LibreOffice ended normally; the files land in outDir under their base name.
    static bool convert(const QStringList& files, const QString& target, const QString& outDir,
                        const QString& inFilter = {});
};

} // namespace orv::test
