#pragma once

#include <QList>
#include <QString>

namespace orv::core {

// Marks an installation as open by this program instance for as long as the object lives: one
// small file per instance in the installation's INSTANZEN folder names the user, the machine and
// the process. Several users may work on one installation at a time; what must not run while
// anybody else has it open (an update, rebuilding a table from an import) asks refusal() first.
class InstanceLock
{
public:
    struct Instance
    {
        QString user;
        QString machine;
        qint64 pid = 0;
    };

    // Registers this instance; an installation that cannot be written to (a read-only medium)
    // simply stays without the mark.
    explicit InstanceLock(QString home);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // The other instances that have the installation open. A mark left by a process of this
    // machine that no longer runs (a crash) is removed on the way.
    static QList<Instance> others(const QString& home);
    // Empty when nobody else has the installation open; else the German refusal of `what`
    // ("Das Update", ...) naming each user and machine.
    static QString refusal(const QString& home, const QString& what);

    static Instance self();
    static QString folder(const QString& home);
    // "<machine>_<pid>", with the machine's name made fit for a file name.
    static QString tag(const Instance& instance);
    // Whether a process of this machine still runs.
    static bool running(qint64 pid);

private:
    QString m_file;
};

} // namespace orv::core
