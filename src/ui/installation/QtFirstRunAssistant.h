#pragma once

#include "core/installation/StartupHooks.h"
#include "ui/installation/FirstRunAssistantDialog.h"

namespace orv::ui {

// Start-up's first-run assistant: the assistant screen with the program's own screens behind
// its buttons.
class QtFirstRunAssistant : public core::FirstRunAssistant
{
public:
    QtFirstRunAssistant(AppContext& ctx, FirstRunAssistantDialog::Openers openers);
    void show() override;
    QString chooseState(const QStringList& states) override;

private:
    AppContext& m_ctx;
    FirstRunAssistantDialog::Openers m_openers;
};

} // namespace orv::ui
