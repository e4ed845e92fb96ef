#pragma once

namespace orv::core {

// The screens that start-up opens at fixed points; the program wires the real screens, tests
// record the calls.
class FirstRunAssistant
{
public:
    virtual ~FirstRunAssistant() = default;
    // Shows the first-run assistant modally.
    virtual void show() = 0;
};

class UpdateScreen
{
public:
    virtual ~UpdateScreen() = default;
    // Opens the update screen modally.
    virtual void open() = 0;
};

} // namespace orv::core
