/*
 * Plays a fixed script of prompts back to the program and turns deviations into test failures. The
 * expect methods queue steps, and inform, warn and confirm all go through next(), which records
 * the text, takes the front step and returns its answer. Steps still queued at destruction are
 * reported one by one, so a prompt that never came fails the test too.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace orv::test {

namespace {
const char* kindName(ScriptedPrompter::Kind kind)
{
    switch (kind) {
    case ScriptedPrompter::Kind::Inform:
        return "inform";
    case ScriptedPrompter::Kind::Warn:
        return "warn";
    case ScriptedPrompter::Kind::Confirm:
        return "confirm";
    }
    return "?";
}
} // namespace

ScriptedPrompter::~ScriptedPrompter()
{
    for (const Step& step : m_script)
        ADD_FAILURE() << "expected prompt never shown: " << kindName(step.kind) << " \""
                      << step.text.toStdString() << "\"";
}

ScriptedPrompter& ScriptedPrompter::expectInform(const QString& text)
{
    // The answer is a filler: inform() discards what next() returns.
    m_script.push_back({Kind::Inform, text, true});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::expectWarn(const QString& text, bool yes)
{
    m_script.push_back({Kind::Warn, text, yes});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::expectConfirm(const QString& text, bool yes)
{
    m_script.push_back({Kind::Confirm, text, yes});
    return *this;
}

bool ScriptedPrompter::next(Kind kind, const QString& text)
{
    m_shown << text;
    // The fallback answer counts only once the script is empty; while steps remain, a differing
    // prompt still uses up the front step and fails.
    if (m_script.empty() && m_unexpected)
        return *m_unexpected;
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << " prompt: \"" << text.toStdString() << "\"";
        return false;
    }
    // Copied, because pop_front() would leave a reference dangling.
    const Step step = m_script.front();
    m_script.pop_front();
    EXPECT_EQ(kindName(step.kind), std::string(kindName(kind))) << "prompt \"" << text.toStdString() << "\"";
    EXPECT_EQ(step.text.toStdString(), text.toStdString());
    return step.answer;
}

void ScriptedPrompter::inform(const QString& text)
{
    next(Kind::Inform, text);
}

bool ScriptedPrompter::warn(const QString& text)
{
    return next(Kind::Warn, text);
}

bool ScriptedPrompter::confirm(const QString& text)
{
    return next(Kind::Confirm, text);
}

} // namespace orv::test
