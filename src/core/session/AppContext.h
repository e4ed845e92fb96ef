#pragma once

namespace orv::core {
class Clock;
class DataModule;
class Environment;
class Launcher;
class MailClient;
class Prompter;
class Session;

// What every screen and service works with: the data module, the program state and the outside
// world. It is core's bundle; the screens borrow it.
struct AppContext
{
    DataModule& dm;
    Session& session;
    Prompter& prompter;
    Launcher& launcher;
    MailClient& mail;
    const Clock& clock;
    const Environment& env;
};

} // namespace orv::core
