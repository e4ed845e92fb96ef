/*
 * Runs a real tinyproxy process for the lifetime of the object. The constructor picks a port,
 * writes a configuration into a temporary folder, starts the program and probes the port until it
 * accepts a connection. If any step fails it returns early with m_port still 0, so running() stays
 * false and callers must check it.
 */
#include "support/TinyProxy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace orv::test {

namespace {

// tinyproxy takes its port from the configuration, so a port the system has just handed out
// and taken back is given to it.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

bool TinyProxy::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("tinyproxy")).isEmpty();
}

TinyProxy::TinyProxy(const QString& user, const QString& password)
{
    if (!available())
        return;
    const quint16 port = freePort();
    QFile config(m_dir.filePath(QStringLiteral("tinyproxy.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    QByteArray text = "Port " + QByteArray::number(port) +
                      "\nListen 127.0.0.1\nTimeout 10\nAllow 127.0.0.1\nMaxClients 20\nLogLevel Warning\n";
    if (!user.isEmpty())
        text += "BasicAuth " + user.toUtf8() + ' ' + password.toUtf8() + '\n';
    config.write(text);
    // Closing flushes the text to disk before tinyproxy reads it.
    config.close();
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // With -d tinyproxy stays in the foreground, so m_process remains the proxy itself and can
    // watch and end it.
    m_process.start(QStringLiteral("tinyproxy"),
                    {QStringLiteral("-d"), QStringLiteral("-c"), config.fileName()});
    if (!m_process.waitForStarted())
        return;
    // Ready once it takes connections.
    const QDeadlineTimer deadline(5000);
    // Stops early if the process exits, for instance over a rejected configuration.
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(200)) {
            m_port = port;
            return;
        }
        QThread::msleep(20);
    }
}

TinyProxy::~TinyProxy()
{
    // Asks politely first and kills after two seconds; the last wait collects the ended process.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(2000))
            m_process.kill();
        m_process.waitForFinished();
    }
}

QString TinyProxy::output()
{
    // Reading drains the buffer, so each call returns only what came since the previous one,
    // errors included through the merged channels.
    return QString::fromLocal8Bit(m_process.readAll());
}

} // namespace orv::test
