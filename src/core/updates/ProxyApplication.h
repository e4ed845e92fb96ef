#pragma once

#include <QNetworkProxy>
#include <QString>
#include <optional>

namespace orv::core {

class ProxyPasswordPrompt;
struct UpdateSettings;

// The stored proxy settings turned into the proxy of one HTTP client, asking for the user name
// and password when the proxy needs them. Both programs use it for every download.
namespace ProxyApplication {

// The proxy to use; none when the port is not a whole number, with the message in `error`.
std::optional<QNetworkProxy> proxyFor(const UpdateSettings& settings, ProxyPasswordPrompt& prompt,
                                      QString& error);

} // namespace ProxyApplication
} // namespace orv::core
