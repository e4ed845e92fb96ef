/*
 * Doubles for the platform interfaces of core that keep everything in memory, so that a test
 * touches neither the desktop nor the real clock and environment. Answers come from public fields
 * that a test sets beforehand, and calls are read from public fields afterwards. Nothing clears
 * the records, so a test that reuses an object also sees its earlier calls.
 */
#pragma once

#include "core/installation/StartupHooks.h"
#include "core/platform/Clock.h"
#include "core/platform/Environment.h"
#include "core/platform/Launcher.h"
#include "core/platform/MailClient.h"

#include <QMap>
#include <QStringList>
#include <functional>
#include <vector>

namespace orv::test {

// Records what would have gone to the desktop.
class RecordingLauncher : public core::Launcher
{
public:
    bool openFile(const QString& path) override { return record(QStringLiteral("file:") + path); }
    bool openFolder(const QString& path) override { return record(QStringLiteral("folder:") + path); }
    bool openUrl(const QString& url) override { return record(QStringLiteral("url:") + url); }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override
    {
        return record(QStringLiteral("program:%1 %2 in %3")
                          .arg(program, arguments.join(QLatin1Char(' ')), workingFolder));
    }
    // Records the run and answers with `exitCode`, or hands it to `runner` when one is set.
    int runProgram(const QString& program, const QStringList& arguments,
                   const QString& workingFolder) override
    {
        // The call is noted before `runner` gets control, so a runner can already find its own
        // entry in `calls`. `accept` has no say here; a run that should fail needs a nonzero
        // `exitCode` or a runner.
        calls << QStringLiteral("run:%1 %2 in %3")
                     .arg(program, arguments.join(QLatin1Char(' ')), workingFolder);
        return runner ? runner(program, arguments, workingFolder) : exitCode;
    }
    void endProgram() override { calls << QStringLiteral("end"); }
    QStringList calls;
    // The answer of the calls that go through record(). A refused call is recorded all the same.
    bool accept = true;
    int exitCode = 0;
    std::function<int(const QString&, const QStringList&, const QString&)> runner;

private:
    bool record(const QString& call)
    {
        calls << call;
        return accept;
    }
};

class RecordingMailClient : public core::MailClient
{
public:
    Result handOver(const core::Mail& mail) override
    {
        mails.push_back(mail);
        return answer;
    }
    std::vector<core::Mail> mails;
    Result answer = Result::HandedOver;
};

class FixedClock : public core::Clock
{
public:
    // Stands at 13 December 2026, 10:00 local time, unless told otherwise, and moves only when a
    // test assigns `time`.
    explicit FixedClock(QDateTime at = QDateTime(QDate(2026, 12, 13), QTime(10, 0))) : time(std::move(at)) {}
    QDateTime now() const override { return time; }
    QDateTime time;
};

// A name missing from the maps gives an empty string. findProgram() ignores its second argument,
// so only `programs` decides what is found.
class FakeEnvironment : public core::Environment
{
public:
    QString value(const QString& name) const override { return variables.value(name); }
    QString findProgram(const QString& name, const QStringList&) const override
    {
        return programs.value(name);
    }
    QMap<QString, QString> variables;
    QMap<QString, QString> programs;
};

// Counts the calls of a start-up screen, optionally doing something each time.
class CountingAssistant : public core::FirstRunAssistant
{
public:
    void show() override
    {
        // Counted before the callback, so that `onShow` can tell the first showing (1) from a
        // later one.
        ++shown;
        if (onShow)
            onShow();
    }
    QString chooseState(const QStringList& states) override
    {
        offeredStates = states;
        ++stateAsked;
        return stateAnswer;
    }
    int shown = 0;
    std::function<void()> onShow;
    int stateAsked = 0;
    QStringList offeredStates;
    QString stateAnswer; // empty: the question is cancelled
};

class CountingUpdateScreen : public core::UpdateScreen
{
public:
    void open() override { ++opened; }
    int opened = 0;
};

} // namespace orv::test
