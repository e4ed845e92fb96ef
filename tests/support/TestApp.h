#pragma once

#include "core/installation/Startup.h"
#include "core/session/AppContext.h"
#include "core/session/Session.h"
#include "support/FakePlatform.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

namespace orv::test {

// A whole program without windows of its own: a temporary installation, the program state, the
// scripted prompter and recording fakes of the desktop, bundled as the context screens take.
struct TestApp
{
    TempInstallation inst;
    core::Session session;
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    RecordingMailClient mail;
    FixedClock clock;
    FakeEnvironment env;
    CountingAssistant assistant;
    core::AppContext ctx{inst.dm(), session, prompter, launcher, mail, clock, env};

    // Runs the start-up on what the test prepared; fails the test when it reports an error.
    void start();
};

} // namespace orv::test
