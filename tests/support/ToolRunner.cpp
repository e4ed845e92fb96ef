#include "support/ToolRunner.h"

#include <QProcess>

namespace orv::test {

ToolRunner::Output ToolRunner::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Output output;
    // pdftk starts a Java VM, which takes a few seconds on a busy machine.
    output.finished = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    output.exitCode = process.exitCode();
    output.out = process.readAllStandardOutput();
    output.err = process.readAllStandardError();
    return output;
}

} // namespace orv::test
