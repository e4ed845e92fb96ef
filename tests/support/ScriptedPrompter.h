#pragma once

#include "core/platform/Prompter.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

namespace orv::test {

// A Prompter that answers from a script. Every prompt must have been expected, in order, with
// its exact text; an unexpected prompt fails the test. Nothing is ever shown.
class ScriptedPrompter : public core::Prompter
{
public:
    enum class Kind { Inform, Warn, Confirm };

    ~ScriptedPrompter() override;

    ScriptedPrompter& expectInform(const QString& text);
    ScriptedPrompter& expectWarn(const QString& text, bool yes);
    ScriptedPrompter& expectConfirm(const QString& text, bool yes);

    void inform(const QString& text) override;
    bool warn(const QString& text) override;
    bool confirm(const QString& text) override;

    // From now on a prompt nobody expected is noted and answered with `yes` instead of failing
    // the test: for walks that take down whatever the program says.
    void answerUnexpected(bool yes) { m_unexpected = yes; }

    // Every text that was shown, in order.
    const QStringList& shown() const { return m_shown; }
    bool allAnswered() const { return m_script.empty(); }

private:
    struct Step
    {
        Kind kind;
        QString text;
        bool answer;
    };
    bool next(Kind kind, const QString& text);

    std::deque<Step> m_script;
    std::optional<bool> m_unexpected;
    QStringList m_shown;
};

} // namespace orv::test
