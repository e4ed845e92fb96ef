#pragma once

#include <QString>

namespace orv::core {

// What the updater's window shows while it fetches and installs an update.
class UpdaterView
{
public:
    enum class Colour { Plain, Red, Green };
    virtual ~UpdaterView() = default;
    virtual void setRate(const QString& text) = 0; // "%.2f KB/s"
    virtual void setFile(const QString& path) = 0; // the download's target
    virtual void setSize(const QString& text) = 0; // groesse_als_text of the length
    virtual void setProgress(int percent) = 0;     // "n %" and the bar
    virtual void setProcessing(const QString& text, Colour colour) = 0;
    virtual void setFinishEnabled(bool enabled) = 0;
};

} // namespace orv::core
