#pragma once

#include "core/platform/Prompter.h"

class QWidget;

namespace orv::ui {

// Shows the program's messages as QMessageBox over the active window.
class QtPrompter : public core::Prompter
{
public:
    void inform(const QString& text) override;
    bool warn(const QString& text) override;
    bool confirm(const QString& text) override;
};

} // namespace orv::ui
