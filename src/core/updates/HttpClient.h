#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QString>
#include <functional>

namespace orv::core {

// HEAD and GET over HTTP with the proxy set explicitly on this client (never the
// application-wide one) and a transfer timeout. A request waits in a local event loop, so the
// screens go on painting while it runs. Failures come back as German messages.
class HttpClient
{
public:
    struct Result
    {
        bool ok = false;
        int status = 0;            // HTTP status, 0 when no answer came
        qint64 contentLength = -1; // -1 when the server sent none
        QString error;             // German message when not ok
    };
    // Bytes received so far and the expected total (-1 when unknown).
    using Progress = std::function<void(qint64 received, qint64 total)>;

    explicit HttpClient(const QNetworkProxy& proxy = QNetworkProxy(QNetworkProxy::NoProxy),
                        int timeoutMs = kDefaultTimeoutMs);

    Result head(const QString& url);
    // Streams the body into the file (created or truncated); the file is left as far as it came.
    Result download(const QString& url, const QString& file, const Progress& progress = {});
    // A small body into memory, refused when it is larger than maxBytes.
    Result fetch(const QString& url, QByteArray& body, qint64 maxBytes);

    static constexpr int kDefaultTimeoutMs = 30000;

private:
    Result run(QNetworkReply* reply, const std::function<bool(QNetworkReply*)>& onData,
               const Progress& progress);
    QNetworkRequest request(const QString& url) const;

    QNetworkAccessManager m_manager;
    int m_timeoutMs;
};

} // namespace orv::core
