/*
 * Finds the proxy configured on the machine and picks the host and port for one protocol. The
 * desktop settings are asked first, and the environment variables count only when those give
 * nothing. Both sources produce a text that proxy_fuer_protokoll takes apart, with or without
 * protocol names in it.
 */
#include "core/updates/SystemProxy.h"

#include "core/platform/Environment.h"

#include <QProcess>
#include <QUrl>

namespace orv::core {

namespace {

// How long the desktop's settings tool may take to answer.
constexpr int kSettingsAnswerMs = 2000;

QString gsetting(const QString& program, const QString& schema, const QString& key)
{
    QProcess process;
    process.start(program, {QStringLiteral("get"), schema, key});
    // A tool that does not start, takes longer than two seconds or exits with an error gives an
    // empty text, which the callers treat as not set. The caller is blocked meanwhile, and
    // desktopProxy makes up to five such calls.
    if (!process.waitForFinished(kSettingsAnswerMs) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    QString value = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // gsettings prints strings in single quotes, so 'manual' becomes manual; a number such as 8080
    // comes without them and stays as it is.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    return value;
}

// GNOME keeps a manual proxy per protocol; the list text names each that has a host.
QString desktopProxy(const Environment& env)
{
    const QString program = env.findProgram(QStringLiteral("gsettings"), {});
    if (program.isEmpty())
        return {};
    const QString base = QStringLiteral("org.gnome.system.proxy");
    // Hosts may still be stored while the proxy is switched off or automatic, so they count only
    // in manual mode.
    if (gsetting(program, base, QStringLiteral("mode")) != QLatin1String("manual"))
        return {};
    QStringList entries;
    for (const QString& protocol : {QStringLiteral("http"), QStringLiteral("https")}) {
        const QString schema = base + QLatin1Char('.') + protocol;
        const QString host = gsetting(program, schema, QStringLiteral("host"));
        const QString port = gsetting(program, schema, QStringLiteral("port"));
        if (!host.isEmpty())
            entries << QStringLiteral("%1=%2:%3").arg(protocol, host, port);
    }
    return entries.join(QLatin1Char(';'));
}

QString environmentProxy(const Environment& env)
{
    // The lower-case name wins when both variables are set.
    QString value = env.value(QStringLiteral("http_proxy"));
    if (value.isEmpty())
        value = env.value(QStringLiteral("HTTP_PROXY"));
    if (value.isEmpty())
        return {};
    // The variable may name the host alone, or a URL with scheme, user and path.
    const QUrl url = QUrl::fromUserInput(value);
    if (url.host().isEmpty())
        return {};
    // Without a port, programs that read the variable (curl) take 1080.
    return QStringLiteral("%1:%2").arg(url.host()).arg(url.port(1080));
}

} // namespace

QString system_proxy(const Environment& env)
{
    const QString desktop = desktopProxy(env);
    return desktop.isEmpty() ? environmentProxy(env) : desktop;
}

ProxyAddress proxy_fuer_protokoll(const QString& protocol, const QString& proxyList)
{
    ProxyAddress found;
    QString s = proxyList;
    if (s.isEmpty())
        return found;
    const QString entry = protocol + QLatin1Char('=');
    // From "http=a:1;https=b:2" the protocol "https" cuts out "b:2". Searching for "http=" cannot
    // hit the https entry, because the equals sign is part of the search. A plain "proxy:3128" has
    // no entry names, stays whole and so serves every protocol.
    if (const qsizetype at = s.indexOf(entry); at >= 0) {
        s = s.mid(at + entry.size());
        if (const qsizetype end = s.indexOf(QLatin1Char(';')); end >= 0)
            s.truncate(end);
    }
    // Without a colon the result keeps its empty host and port 0; a port that is not a number
    // becomes 0 beside the host found.
    if (const qsizetype colon = s.indexOf(QLatin1Char(':')); colon >= 0) {
        found.host = s.left(colon);
        bool ok = false;
        const int port = s.mid(colon + 1).toInt(&ok);
        found.port = ok ? port : 0;
    }
    return found;
}

ProxyAddress proxy_fuer_protokoll(const QString& protocol, const Environment& env)
{
    return proxy_fuer_protokoll(protocol, system_proxy(env));
}

} // namespace orv::core
