#pragma once

#include <QString>

namespace orv::core {

// Every message box of the program goes through this interface, with the exact German text.
// Core services ask it; the Qt implementation shows QMessageBox, the test implementation
// answers from a script.
class Prompter
{
public:
    virtual ~Prompter() = default;
    // Information with OK.
    virtual void inform(const QString& text) = 0;
    // Warning with Yes and No; true for Yes.
    virtual bool warn(const QString& text) = 0;
    // Confirmation with Yes and Cancel; true for Yes.
    virtual bool confirm(const QString& text) = 0;
};

} // namespace orv::core
