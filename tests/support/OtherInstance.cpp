/*
 * Runs a second copy of the program as a real process and watches the folder of InstanceLock for
 * its mark. The constructor blocks until the mark appears or it gives up, and kill(), which the
 * destructor also calls, ends the process.
 */
#include "support/OtherInstance.h"

#include "core/installation/InstanceLock.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

namespace orv::test {

OtherInstance::OtherInstance(const QString& program, const QString& home)
{
    // Qt warns on stderr without a runtime folder; the user's session has one.
    static QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_process.setProcessEnvironment(env);
    m_process.start(program, {QStringLiteral("--home"), home});
    if (!m_process.waitForStarted())
        return;
    const QDir marks(core::InstanceLock::folder(home));
    // At most 600 pauses of 50 ms, about 30 seconds. Any file in the folder counts as the mark, so
    // it must be empty beforehand, or the wait ends at once.
    for (int i = 0; i < 600 && !m_open && m_process.state() == QProcess::Running; ++i) {
        m_open = !marks.entryList(QDir::Files).isEmpty();
        if (!m_open)
            QThread::msleep(50);
    }
}

OtherInstance::~OtherInstance()
{
    kill();
}

void OtherInstance::kill()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // Waiting lets QProcess notice the end, so that a later kill(), such as the destructor's,
        // finds nothing left to do.
        m_process.waitForFinished();
    }
    m_open = false;
}

} // namespace orv::test
