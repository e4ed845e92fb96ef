#include "core/updates/SizeText.h"
#include "core/updates/SystemProxy.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(UpdateSizeText, ByteKiloMegaGiga)
{
    const std::vector<std::pair<qint64, QString>> cases{
        {-1, QStringLiteral("Fehler")},
        {0, QStringLiteral("0 Byte")},
        {1023, QStringLiteral("1023 Byte")},
        {1024, QStringLiteral("1 KB")},
        {1536, QStringLiteral("1,5 KB")},
        {1048575, QStringLiteral("1024 KB")},
        {1048576, QStringLiteral("1 MB")},
        {5 * 1048576 + 123456, QStringLiteral("5,12 MB")},
        {qint64(1) << 40, QStringLiteral("1024 GB")},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(core::groesse_als_text(n), text) << n;
}

TEST(UpdateProxy, ProxyForProtocolReadsTheListText)
{
    struct Case
    {
        QString list;
        QString host;
        int port;
    };
    const std::vector<Case> cases{
        {QStringLiteral("http=proxy.local:3128;https=secure.local:8443"), QStringLiteral("proxy.local"),
         3128},
        {QStringLiteral("https=secure.local:8443;http=proxy.local:3128"), QStringLiteral("proxy.local"),
         3128},
        {QStringLiteral("10.0.0.1:8080"), QStringLiteral("10.0.0.1"), 8080},
        {QStringLiteral("proxy.local:abc"), QStringLiteral("proxy.local"), 0},
        {QStringLiteral("proxy.local"), QString(), 0},
        {QString(), QString(), 0},
    };
    for (const Case& c : cases) {
        const core::ProxyAddress found = core::proxy_fuer_protokoll(QStringLiteral("http"), c.list);
        EXPECT_EQ(found.host, c.host) << c.list.toStdString();
        EXPECT_EQ(found.port, c.port) << c.list.toStdString();
    }
}

TEST(UpdateProxy, SystemProxyFromTheEnvironment)
{
    test::FakeEnvironment env;
    EXPECT_EQ(core::system_proxy(env), QString());
    env.variables[QStringLiteral("HTTP_PROXY")] = QStringLiteral("http://user:secret@proxy.example:3128/");
    EXPECT_EQ(core::system_proxy(env), QStringLiteral("proxy.example:3128"));
    env.variables[QStringLiteral("http_proxy")] = QStringLiteral("cache.local");
    const core::ProxyAddress found = core::proxy_fuer_protokoll(QStringLiteral("http"), env);
    EXPECT_EQ(found.host, QStringLiteral("cache.local"));
    EXPECT_EQ(found.port, 1080);
}
