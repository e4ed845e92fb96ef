#pragma once

#include <QString>
#include <QStringList>

namespace orv::core {

// The screens that start-up opens at fixed points; the program wires the real screens, tests
// record the calls.
class FirstRunAssistant
{
public:
    virtual ~FirstRunAssistant() = default;
    // Shows the first-run assistant modally.
    virtual void show() = 0;
    // Asks which of the states the installation serves; empty when the user cancelled.
    virtual QString chooseState(const QStringList& states) = 0;
};

class UpdateScreen
{
public:
    virtual ~UpdateScreen() = default;
    // Opens the update screen modally.
    virtual void open() = 0;
};

} // namespace orv::core
