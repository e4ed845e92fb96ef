#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orv::test {

// The built programs the end-to-end tests start, as the build placed them.
QString cliPath();
QString programPath();
QString updaterDir();
QString scriptsDir();

// The environment of a started program: a runtime folder of its own (Qt warns on stderr without
// one; a user's session has one) and no screen.
QProcessEnvironment programEnvironment();

struct CliRun
{
    int exitCode;
    QString out;
    QString err;
};

// Runs the headless program to its end with the arguments and standard input given; a crash
// gives the exit code -1.
CliRun runCli(const QStringList& args, const QByteArray& input = {});

} // namespace orv::test
