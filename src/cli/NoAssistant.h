#pragma once

#include "core/installation/StartupHooks.h"

namespace orv::cli {

// A headless start-up never shows the first-run assistant.
class NoAssistant : public core::FirstRunAssistant
{
public:
    void show() override {}
    QString chooseState(const QStringList&) override { return {}; }
};

} // namespace orv::cli
