#pragma once

#include <QString>

namespace orv::core {

// What the update screen shows while the check runs: its labels with their colours, the
// connecting panel and whether the search button can be pressed.
class UpdateCheckView
{
public:
    enum class Colour { Plain, Red, Green };
    virtual ~UpdateCheckView() = default;
    virtual void setStatusDownload(const QString& text, Colour colour) = 0;
    virtual void setUpdateDatei(const QString& text) = 0;
    virtual void setKommentar(const QString& text, Colour colour) = 0;
    // The transfer rate ("%.2f KB/s").
    virtual void setRate(const QString& text) = 0;
    virtual void setConnecting(bool shown) = 0;
    virtual void setSearchEnabled(bool enabled) = 0;
};

} // namespace orv::core
