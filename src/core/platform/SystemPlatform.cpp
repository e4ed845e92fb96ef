/*
 * Connects the core to a Linux desktop: opens files, folders and addresses with xdg-open, passes
 * mail to xdg-email, starts or runs other programs and reads the environment. Both xdg tools go
 * through askDesktop(), which waits a short time and reports how the tool ended or that it is
 * still running; its callers turn that into success or a mail result. A tool still at work is
 * tidied up later by the event loop, which therefore has to keep running.
 */
#include "core/platform/SystemPlatform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orv::core {

namespace {

// How long a desktop tool (xdg-open, xdg-email) may take to say whether it found a program. A
// tool that hands the document or mail to the desktop ends at once, with 0 or with 3 (no program
// for it) or 4 (the program failed); one that runs the program itself keeps going, and then the
// program has it. The window must not wait for that program to close.
constexpr int kDesktopAnswerMs = 1500;

// What became of a desktop tool. exitCode has a meaning only together with Exited.
struct DesktopAnswer
{
    enum class State { NotStarted, StillRunning, Crashed, Exited } state;
    int exitCode = 0;
};

// Blocks the calling thread until the tool ends or the wait is over. The process lives on the heap
// because it may outlast this call.
DesktopAnswer askDesktop(const QString& program, const QStringList& arguments)
{
    auto* tool = new QProcess;
    // With both outputs sent to the null device there is no pipe to read while the tool runs on.
    tool->setStandardOutputFile(QProcess::nullDevice());
    tool->setStandardErrorFile(QProcess::nullDevice());
    tool->start(program, arguments);
    if (!tool->waitForStarted()) {
        delete tool;
        return {DesktopAnswer::State::NotStarted};
    }
    if (tool->waitForFinished(kDesktopAnswerMs)) {
        const DesktopAnswer answer{tool->exitStatus() == QProcess::NormalExit ? DesktopAnswer::State::Exited
                                                                              : DesktopAnswer::State::Crashed,
                                   tool->exitCode()};
        delete tool;
        return answer;
    }
    // The program runs inside the tool: leave it running (destroying a running QProcess would
    // kill it) and tidy up once it ends.
    QObject::connect(tool, &QProcess::finished, tool, &QObject::deleteLater);
    return {DesktopAnswer::State::StillRunning};
}

bool openWithDesktop(const QString& target)
{
    const DesktopAnswer answer = askDesktop(QStringLiteral("xdg-open"), {target});
    // Still running counts as opened; codes 3 and 4 arrive as Exited and give false.
    return answer.state == DesktopAnswer::State::StillRunning ||
           (answer.state == DesktopAnswer::State::Exited && answer.exitCode == 0);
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
    // An empty address is not valid either and gives false.
    const QUrl parsed(url);
    if (!parsed.isValid())
        return false;
    return openWithDesktop(parsed.toString());
}

bool SystemLauncher::startProgram(const QString& program, const QStringList& arguments,
                                  const QString& workingFolder)
{
    // The program goes on when this one ends; true says only that it started.
    return QProcess::startDetached(program, arguments, workingFolder);
}

// Waits in a local event loop, so the windows stay alive and other calls can come in before it
// returns. Gives the exit code, or -1 if the program did not start or crashed.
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
    // If the start has already failed, its signal came before the loop runs, and nothing would end
    // the loop.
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
    const DesktopAnswer answer = askDesktop(program, args);
    switch (answer.state) {
    case DesktopAnswer::State::NotStarted:
        return Result::NoClient;
    case DesktopAnswer::State::StillRunning:
        return Result::HandedOver;
    case DesktopAnswer::State::Crashed:
        return Result::Failed;
    case DesktopAnswer::State::Exited:
        break;
    }
    switch (answer.exitCode) {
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
    // The extra folders win over PATH. If none are given, Qt searches PATH in this first call
    // already.
    const QString local = QStandardPaths::findExecutable(name, extraFolders);
    if (!local.isEmpty())
        return local;
    return QStandardPaths::findExecutable(name);
}

} // namespace orv::core
