/*
 * Keeps one small text mark per running instance and reads the marks the others have left. The
 * constructor writes user, machine and pid as three lines, and others() reads them back by
 * position, so both must change together. m_file joins constructor and destructor: it stays empty
 * until a mark is really in place, and then nothing is removed at the end.
 */
#include "core/installation/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>
#include <cerrno>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace orv::core {

namespace {

QString markName(const InstanceLock::Instance& instance)
{
    return InstanceLock::tag(instance) + QStringLiteral(".txt");
}

} // namespace

QString InstanceLock::tag(const Instance& instance)
{
    QString machine = instance.machine;
    // "PC 7/a" with pid 42 becomes "PC_7_a_42".
    for (QChar& c : machine)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    return QStringLiteral("%1_%2").arg(machine).arg(instance.pid);
}

bool InstanceLock::running(qint64 pid)
{
    // Signal 0 delivers nothing and only checks the pid; EPERM means that the process exists but
    // belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

InstanceLock::Instance InstanceLock::self()
{
    Instance me;
    if (const passwd* pw = ::getpwuid(::geteuid()))
        me.user = QString::fromLocal8Bit(pw->pw_name);
    if (me.user.isEmpty())
        me.user = qEnvironmentVariable("USER");
    me.machine = QSysInfo::machineHostName();
    me.pid = ::getpid();
    return me;
}

QString InstanceLock::folder(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("INSTANZEN"));
}

InstanceLock::InstanceLock(QString home)
{
    const Instance me = self();
    // A second try: the last instance to close removes the empty folder, maybe just between
    // making it and writing into it.
    for (int attempt = 0; attempt < 2 && m_file.isEmpty(); ++attempt) {
        if (!QDir().mkpath(folder(home)))
            return;
        // Written whole under a temporary name and then renamed, so that nobody reads half a mark.
        QSaveFile mark(QDir(folder(home)).filePath(markName(me)));
        if (!mark.open(QIODevice::WriteOnly))
            continue;
        mark.write(QStringLiteral("%1\n%2\n%3\n").arg(me.user, me.machine).arg(me.pid).toUtf8());
        // m_file is set only after the rename has worked; a failed commit leaves it empty and
        // leads to the second try.
        if (mark.commit())
            m_file = mark.fileName();
    }
}

InstanceLock::~InstanceLock()
{
    if (m_file.isEmpty())
        return;
    // The own mark must go first, since rmdir removes only an empty folder; marks of other
    // instances keep it in place.
    QFile::remove(m_file);
    // The installation is left as it was found when nobody else has it open.
    QDir().rmdir(QFileInfo(m_file).path());
}

QList<InstanceLock::Instance> InstanceLock::others(const QString& home)
{
    const Instance me = self();
    QList<Instance> found;
    const QDir dir(folder(home));
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.read(4096)).split(QLatin1Char('\n'));
        file.close();
        if (lines.size() < 3)
            continue;
        Instance other{lines.at(0), lines.at(1), lines.at(2).toLongLong()};
        // A pid can be checked only on its own machine, so a mark from another machine counts as
        // open without a check. The comparison uses the name inside the file, not the altered one
        // in the file name.
        if (other.machine == me.machine) {
            if (other.pid == me.pid)
                continue;
            if (!running(other.pid)) {
                QFile::remove(file.fileName());
                continue;
            }
        }
        found << other;
    }
    return found;
}

QString InstanceLock::refusal(const QString& home, const QString& what)
{
    const QList<Instance> open = others(home);
    if (open.isEmpty())
        return {};
    QStringList who;
    for (const Instance& other : open)
        who << QStringLiteral("Anwender %1 auf dem Rechner %2").arg(other.user, other.machine);
    // Both values go in with one arg() call, so a "%1" within a user name is not replaced again.
    return QStringLiteral(
               "%1 ist nicht möglich, solange die Installation noch geöffnet ist von:\r\r%2\r\r"
               "Bitte sorgen Sie dafür, dass alle anderen Anwender das Programm geschlossen haben.")
        .arg(what, who.join(QLatin1Char('\r')));
}

} // namespace orv::core
