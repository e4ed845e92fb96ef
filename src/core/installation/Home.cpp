#include "core/installation/Home.h"

#include "core/platform/Environment.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv::core::Home {

QString masterDatabase(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("DATEN/daten.s3db"));
}

bool isInstallation(const QString& home)
{
    return QFileInfo::exists(masterDatabase(home));
}

QString resolve(const QString& commandLineHome, const Environment& env, const QString& executableFolder)
{
    if (!commandLineHome.isEmpty())
        return QDir(commandLineHome).absolutePath();
    if (const QString fromEnv = env.value(QStringLiteral("ORVANTO_HOME")); !fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    if (!executableFolder.isEmpty() && isInstallation(executableFolder))
        return QDir(executableFolder).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace orv::core::Home
