#include "core/platform/SystemPlatform.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orv::core {

bool SystemLauncher::openFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

bool SystemLauncher::openFolder(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

bool SystemLauncher::openUrl(const QString& url)
{
    const QUrl parsed(url);
    if (!parsed.isValid())
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {parsed.toString()});
}

bool SystemLauncher::startProgram(const QString& program, const QStringList& arguments,
                                  const QString& workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool SystemMailClient::handOver(const Mail& mail)
{
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), mail.subject,
                     QStringLiteral("--body"), mail.body};
    if (!mail.attachment.isEmpty())
        args << QStringLiteral("--attach") << mail.attachment;
    args << mail.recipient;
    return QProcess::startDetached(QStringLiteral("xdg-email"), args);
}

QString SystemEnvironment::value(const QString& name) const
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

QString SystemEnvironment::findProgram(const QString& name, const QStringList& extraFolders) const
{
    const QString local = QStandardPaths::findExecutable(name, extraFolders);
    if (!local.isEmpty())
        return local;
    return QStandardPaths::findExecutable(name);
}

} // namespace orv::core
