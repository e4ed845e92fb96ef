/*
 * Runs the start-up on the fixture's members; a failed ASSERT leaves start(), not the calling
 * test.
 */
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace orv::test {

void TestApp::start()
{
    const QString error = core::Startup(inst.dm(), session, prompter, assistant, env).run();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
}

} // namespace orv::test
