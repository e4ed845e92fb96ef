#include "core/platform/SystemPlatform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orv::core {

namespace {

// How long the desktop's opener may take to say whether it found a program. An opener that hands
// the document to the desktop ends at once, with 0 or with 3 (no program for the type) or 4 (the
// program failed); one that runs the viewer itself keeps going, and then the document is open.
constexpr int kOpenerAnswerMs = 1500;

bool openWithDesktop(const QString& target)
{
    auto* opener = new QProcess;
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start(QStringLiteral("xdg-open"), {target});
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    if (opener->waitForFinished(kOpenerAnswerMs)) {
        const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return opened;
    }
    // The viewer runs inside the opener: leave it running and tidy up once it ends.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
}

} // namespace

bool SystemLauncher::openFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    return openWithDesktop(path);
}

bool SystemLauncher::openFolder(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return false;
    return openWithDesktop(path);
}

bool SystemLauncher::openUrl(const QString& url)
{
    const QUrl parsed(url);
    if (!parsed.isValid())
        return false;
    return openWithDesktop(parsed.toString());
}

bool SystemLauncher::startProgram(const QString& program, const QStringList& arguments,
                                  const QString& workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

int SystemLauncher::runProgram(const QString& program, const QStringList& arguments,
                               const QString& workingFolder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.start();
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.error() == QProcess::FailedToStart || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void SystemLauncher::endProgram()
{
    QCoreApplication::quit();
}

MailClient::Result SystemMailClient::handOver(const Mail& mail)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return Result::NoClient;
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), mail.subject,
                     QStringLiteral("--body"), mail.body};
    if (!mail.attachment.isEmpty())
        args << QStringLiteral("--attach") << mail.attachment;
    args << mail.recipient;
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted())
        return Result::NoClient;
    // xdg-email ends once the mail program has the mail; some mail programs keep it until their
    // window closes, and then the mail is in their hands as well.
    if (!process.waitForFinished(15000))
        return Result::HandedOver;
    if (process.exitStatus() != QProcess::NormalExit)
        return Result::Failed;
    // 3: no program found that could take the mail.
    switch (process.exitCode()) {
    case 0:
        return Result::HandedOver;
    case 3:
        return Result::NoClient;
    default:
        return Result::Failed;
    }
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
