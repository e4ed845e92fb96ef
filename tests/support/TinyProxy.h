#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace orv::test {

// tinyproxy on loopback, optionally asking for a user name and password, for the roads that go
// through a real HTTP proxy. available() is false when the program is not installed.
class TinyProxy
{
public:
    TinyProxy(const QString& user = {}, const QString& password = {});
    ~TinyProxy();

    static bool available();
    bool running() const { return m_process.state() == QProcess::Running && m_port != 0; }
    quint16 port() const { return m_port; }
    QString output();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace orv::test
