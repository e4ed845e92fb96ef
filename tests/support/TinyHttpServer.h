#pragma once

#include <QString>
#include <QStringList>
#include <QTcpServer>

namespace orv::test {

// A small web server on loopback (port chosen by the system) that answers GET and HEAD with the
// files under a folder, 404 for anything else. It runs on the test's own event loop, which the
// HTTP client keeps turning while it waits. It remembers each request's line and headers.
class TinyHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit TinyHttpServer(QString root);

    quint16 port() const { return m_port; }
    QString baseUrl() const;
    // Stops answering: the port is closed, connections are refused.
    void stop() { m_server.close(); }
    // Every request as received: request line, then the headers, one text each.
    const QStringList& requests() const { return m_requests; }

private:
    void answer(QTcpSocket* socket, const QByteArray& head);

    QString m_root;
    QTcpServer m_server;
    quint16 m_port = 0;
    QStringList m_requests;
};

} // namespace orv::test
