#include "Programs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace orv::test {

QString cliPath()
{
    return QStringLiteral(ORV_CLI_PATH);
}

QString programPath()
{
    return QStringLiteral(ORV_PROGRAM_PATH);
}

QString updaterDir()
{
    return QStringLiteral(ORV_UPDATER_DIR);
}

QString scriptsDir()
{
    return QStringLiteral(ORV_SCRIPTS_DIR);
}

QProcessEnvironment programEnvironment()
{
    static QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

CliRun runCli(const QStringList& args, const QByteArray& input)
{
    QProcess p;
    p.setProcessEnvironment(programEnvironment());
    p.start(cliPath(), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace orv::test
