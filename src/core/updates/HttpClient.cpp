/*
 * Sends HEAD and GET requests through one network manager and waits for each to end. The public
 * methods build their request with request() and pass the reply to run(), which spins a local
 * event loop, feeds body data to a callback and turns the outcome into a Result. A callback that
 * returns false aborts the transfer. Other events are handled during the wait, so this client and
 * the caller's arguments must stay alive until the call returns.
 */
#include "core/updates/HttpClient.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QUrl>

namespace orv::core {

namespace {

QString hostOf(const QString& url)
{
    const QUrl u(url);
    return u.port() > 0 ? QStringLiteral("%1:%2").arg(u.host()).arg(u.port()) : u.host();
}

// Picks the most specific text available: first by network error, then by HTTP status, and last
// with Qt's own description. A 503, for instance, matches no case and is reported by its number.
QString message(QNetworkReply::NetworkError error, int status, const QString& url, const QString& detail)
{
    const QString host = hostOf(url);
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Der Server %1 ist nicht erreichbar (Verbindung abgelehnt).").arg(host);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Der Server %1 wurde nicht gefunden.").arg(host);
    // Qt ends a request that exceeds its transfer timeout by aborting it, which arrives as
    // OperationCanceledError. The aborts made in run() carry the same code but are sorted out
    // there before this function is called.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return QStringLiteral("Der Server %1 hat nicht rechtzeitig geantwortet.").arg(host);
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Der Server %1 hat die Verbindung vorzeitig beendet.").arg(host);
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyTimeoutError:
        return QStringLiteral("Der Proxy-Server ist nicht erreichbar. Bitte prüfen Sie die "
                              "Proxy-Einstellungen.");
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("Der Proxy-Server hat den Benutzernamen oder das Passwort nicht "
                              "angenommen.");
    case QNetworkReply::ContentNotFoundError:
        return QStringLiteral("Die Datei %1 wurde auf dem Server nicht gefunden.").arg(url);
    default:
        break;
    }
    if (status != 0)
        return QStringLiteral("Der Server %1 hat die Anfrage nach %2 mit dem Status %3 beantwortet.")
            .arg(host, url)
            .arg(status);
    return QStringLiteral("Die Verbindung zum Server %1 ist fehlgeschlagen: %2").arg(host, detail);
}

} // namespace

HttpClient::HttpClient(const QNetworkProxy& proxy, int timeoutMs) : m_timeoutMs(timeoutMs)
{
    m_manager.setProxy(proxy);
    // The user name and password of the proxy are set on the proxy itself; a proxy that refuses
    // them ends the request instead of asking again.
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QNetworkRequest HttpClient::request(const QString& url) const
{
    QNetworkRequest r{QUrl(url)};
    // The limit applies to time without any bytes moving, not to the whole transfer. With the
    // default of 30000 ms a slow download may run for minutes as long as data keeps coming.
    r.setTransferTimeout(m_timeoutMs);
    // Update files must come fresh from the server, not from a cache on the way.
    r.setRawHeader("Cache-Control", "no-cache");
    // Proxies that answer a request without credentials with 401 instead of 407 are never asked
    // again by Qt, so the credentials go with the first request.
    const QNetworkProxy proxy = m_manager.proxy();
    if (proxy.type() == QNetworkProxy::HttpProxy && !proxy.user().isEmpty())
        r.setRawHeader("Proxy-Authorization",
                       "Basic " + (proxy.user() + QLatin1Char(':') + proxy.password()).toUtf8().toBase64());
    return r;
}

HttpClient::Result HttpClient::head(const QString& url)
{
    return run(m_manager.head(request(url)), {}, {});
}

HttpClient::Result HttpClient::download(const QString& url, const QString& file, const Progress& progress)
{
    QFile out(file);
    // The file is opened before the request is made, so a path that cannot be created costs no
    // network traffic. An existing file is emptied at this point, even if the request then fails.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Result r;
        r.error = QStringLiteral("Die Datei %1 kann nicht angelegt werden.").arg(file);
        return r;
    }
    // write() returns -1 on failure, which the callback reports as false, so run() stops the
    // transfer at the first failed write.
    Result r = run(
        m_manager.get(request(url)),
        [&out](QNetworkReply* reply) { return out.write(reply->readAll()) >= 0; }, progress);
    // Closing flushes buffered bytes, so the file's error state is looked at only afterwards;
    // otherwise a disk filling up at the very end could go unnoticed.
    out.close();
    if (r.ok && out.error() != QFileDevice::NoError) {
        r.ok = false;
        r.error = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(file);
    }
    return r;
}

HttpClient::Result HttpClient::fetch(const QString& url, QByteArray& body, qint64 maxBytes)
{
    body.clear();
    Result r = run(m_manager.get(request(url)),
                   [&body, maxBytes](QNetworkReply* reply) {
                       // The chunk is added before the size is tested, so the body may pass the
                       // limit briefly. With maxBytes 100, a body of 100 bytes is accepted and one
                       // of 101 refused.
                       body += reply->readAll();
                       return body.size() <= maxBytes;
                   },
                   {});
    // A failed request leaves no partial body for the caller to mistake for a whole one.
    if (!r.ok)
        body.clear();
    return r;
}

// Waits for the reply, collects its data and schedules its deletion, so callers must not use the
// reply afterwards. An empty onData or progress is simply not connected.
HttpClient::Result HttpClient::run(QNetworkReply* reply, const std::function<bool(QNetworkReply*)>& onData,
                                   const Progress& progress)
{
    Result r;
    bool refused = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is the context object of these connections, so they end with it. That matters
    // because the lambda refers to local variables while the reply lives on until its deferred
    // deletion.
    if (onData)
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            if (!refused && !onData(reply)) {
                // Set before abort(), which emits finished itself, so that no further data is
                // handed to onData.
                refused = true;
                reply->abort();
            }
        });
    if (progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, progress);
    // A reply that has already finished will not emit the signal again, and the loop would then
    // never quit.
    if (!reply->isFinished())
        loop.exec();
    // Takes whatever is still unread at the end. If nothing is left, the callback just handles an
    // empty array.
    if (onData && !refused && reply->error() == QNetworkReply::NoError && !onData(reply))
        refused = true;

    // Without an HTTP answer the attribute is invalid and converts to 0.
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    r.contentLength = length.isValid() ? length.toLongLong() : -1;
    const QString url = reply->url().toString();
    // The order of these checks decides the message. An abort of our own also leaves a cancel
    // error on the reply and would otherwise read as a timeout. Behind an HTTP proxy, 401 and 407
    // both count as rejected credentials. Any status but 200 is a failure even when Qt reports no
    // error.
    if (refused)
        r.error = QStringLiteral("Die Antwort des Servers auf %1 ist zu groß oder konnte nicht "
                                 "gespeichert werden.")
                      .arg(url);
    else if (m_manager.proxy().type() == QNetworkProxy::HttpProxy && (r.status == 401 || r.status == 407))
        r.error = message(QNetworkReply::ProxyAuthenticationRequiredError, r.status, url, {});
    else if (reply->error() != QNetworkReply::NoError)
        r.error = message(reply->error(), r.status, url, reply->errorString());
    else if (r.status != 200)
        r.error = message(QNetworkReply::UnknownContentError, r.status, url, {});
    else
        r.ok = true;
    reply->deleteLater();
    return r;
}

} // namespace orv::core
