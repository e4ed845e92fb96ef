#pragma once

#include <QProcess>
#include <QString>

namespace orv::test {

// The program started a second time on an installation, as a colleague starts it on the shared
// folder: running until killed, which ends it as a crash would, without cleaning up.
class OtherInstance
{
public:
    // Starts `program --home home` and waits until it has marked the installation as open;
    // isOpen() says whether that happened.
    OtherInstance(const QString& program, const QString& home);
    ~OtherInstance();

    bool isOpen() const { return m_open; }
    void kill();

private:
    QProcess m_process;
    bool m_open = false;
};

} // namespace orv::test
