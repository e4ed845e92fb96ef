#pragma once

namespace orv::core {
class Clock;
class DataModule;
class Environment;
class Launcher;
class MailClient;
class Prompter;
class Session;
} // namespace orv::core

namespace orv::ui {

// What every screen works with: the data module, the program state and the outside world.
struct AppContext
{
    core::DataModule& dm;
    core::Session& session;
    core::Prompter& prompter;
    core::Launcher& launcher;
    core::MailClient& mail;
    const core::Clock& clock;
    const core::Environment& env;
};

} // namespace orv::ui
