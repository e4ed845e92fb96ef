#include "support/OfficeConverter.h"

#include "support/ToolRunner.h"

#include <QTemporaryDir>
#include <QUrl>

namespace orv::test {

bool OfficeConverter::convert(const QStringList& files, const QString& target, const QString& outDir,
                              const QString& inFilter)
{
    // One profile for the whole test run: creating it is the slowest part of the first start.
    static QTemporaryDir profile;
    QStringList arguments{"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                          "--headless", "--norestore"};
    if (!inFilter.isEmpty())
        arguments << "--infilter=" + inFilter;
    arguments << "--convert-to" << target << "--outdir" << outDir;
    arguments << files;
    const ToolRunner::Output output = ToolRunner::run(QStringLiteral("soffice"), arguments);
    return output.finished && output.exitCode == 0;
}

} // namespace orv::test
