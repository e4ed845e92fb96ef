/*
 * Serves files from a folder over HTTP, one request per connection. Each socket gathers its bytes
 * until the blank line that ends the headers; then answer() logs the head, looks up the file,
 * writes the response and closes. Everything runs in signal handlers, so nothing is answered
 * unless the event loop turns.
 */
#include "support/TinyHttpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QUrl>

namespace orv::test {

TinyHttpServer::TinyHttpServer(QString root) : m_root(std::move(root))
{
    m_server.listen(QHostAddress::LocalHost, 0);
    m_port = m_server.serverPort();
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // TCP may deliver a head in pieces, so an unfinished one is kept on the socket and
                // the next bytes are appended.
                const QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
                const qsizetype end = buffer.indexOf("\r\n\r\n");
                if (end < 0) {
                    socket->setProperty("buffer", buffer);
                } else if (!socket->property("answered").toBool()) {
                    // Set before answering, so bytes arriving after the head do not bring a second
                    // response.
                    socket->setProperty("answered", true);
                    answer(socket, buffer.left(end));
                }
            });
        }
    });
}

QString TinyHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void TinyHttpServer::answer(QTcpSocket* socket, const QByteArray& head)
{
    m_requests << QString::fromLatin1(head);
    const QList<QByteArray> words = head.split('\n').value(0).trimmed().split(' ');
    const QByteArray method = words.value(0);
    // A proxy may pass the whole URL on; only its path names the file.
    const QString path = QUrl(QString::fromLatin1(words.value(1))).path();
    // The leading slash is dropped because QDir::filePath() returns an absolute path unchanged,
    // ignoring the root.
    QFile file(QDir(m_root).filePath(path.mid(1)));
    QByteArray response;
    if (!path.contains(QLatin1String("..")) && QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray body = file.readAll();
        response = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        // HEAD gets the same Content-Length as GET, without the body.
        if (method != "HEAD")
            response += body;
    } else {
        const QByteArray body = "not found";
        response = "HTTP/1.1 404 Not Found\r\nContent-Length: " + QByteArray::number(body.size()) +
                   "\r\nConnection: close\r\n\r\n";
        if (method != "HEAD")
            response += body;
    }
    socket->write(response);
    // Closes only after the pending bytes are written.
    socket->disconnectFromHost();
}

} // namespace orv::test
