#pragma once

// What the benchmarks share: a fresh installation with a marked Niedersachsen municipal election,
// the program's start-up on it, and the median of timed runs.

#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/installation/Installer.h"
#include "core/installation/Startup.h"
#include "core/installation/StartupHooks.h"
#include "core/platform/Prompter.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/Session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace orv::bench {

// Prints what the program tells and gives the same answer to every question, counting them.
class AnsweringPrompter : public core::Prompter
{
public:
    explicit AnsweringPrompter(bool answer) : m_answer(answer) {}
    int asked = 0;
    void inform(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool warn(const QString&) override
    {
        ++asked;
        return m_answer;
    }
    bool confirm(const QString&) override { return m_answer; }

private:
    bool m_answer;
};

class NoAssistant : public core::FirstRunAssistant
{
public:
    void show() override {}
    QString chooseState(const QStringList& states) override { return states.value(0); }
};

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The time in milliseconds of one call of work(run).
template <typename Work>
double once(Work& work, int run)
{
    QElapsedTimer t;
    t.start();
    work(run);
    return double(t.nsecsElapsed()) / 1e6;
}

// The median time in milliseconds of `runs` calls of work(run).
template <typename Work>
double timed(Work&& work, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(once(work, i));
    return median(ms);
}

// The medians of `runs` calls of ours(run) and of baseline(run), called in turns, so that a burst
// of load on the machine falls on both sides alike rather than on one of them. settle() runs
// untimed before each call.
template <typename Ours, typename Baseline, typename Settle>
std::pair<double, double> timedInTurns(Ours&& ours, Baseline&& baseline, int runs, Settle&& settle)
{
    std::vector<double> a;
    std::vector<double> b;
    for (int i = 0; i < runs; ++i) {
        settle();
        a.push_back(once(ours, i));
        settle();
        b.push_back(once(baseline, i));
    }
    return {median(a), median(b)};
}

template <typename Ours, typename Baseline>
std::pair<double, double> timedInTurns(Ours&& ours, Baseline&& baseline, int runs)
{
    return timedInTurns(ours, baseline, runs, [] {});
}

// Creates a fresh installation in `home` and opens it; the error, empty on success.
inline QString createInstallation(const QString& home, core::DataModule& dm)
{
    const core::Installer installer(core::Installer::findTemplateDir(QCoreApplication::applicationDirPath()));
    if (QString error = installer.create(home); !error.isEmpty())
        return error;
    return dm.openAll();
}

// The party, a user, an organisation and the Niedersachsen municipal election of 13.09.26,
// marked as the current ones; returns the election's number.
inline QString markMunicipalElection(const QSqlDatabase& master)
{
    using core::Sql::exec;
    exec(master, "update bundesland set kennz = case when BL_NR = '1' then 'X' else '' end");
    exec(master, "insert into stamm (P_BEZ, P_BEZ_KURZ) values ('Bürgerpartei', 'BP')");
    exec(master, "insert into user (USER_NAME) values ('Erika Muster')");
    exec(master,
         "insert into mandant (BEH_BEZ_01, AUSWAHL, md_kennz) values ('Ortsverein', 'Ortsverein', 'X')");
    exec(master, "update mandant set md_nr_txt = MD_NR");
    exec(master,
         "insert into wahlen (wa_nr, kz_land, wahl_bez, wa_bez, wahldatum_dat, wahl_auswahl, wa_aktiv, "
         "wa_kennz, wa_pfad_d, wa_pfad_p, wa_pfad_r, wa_pfad_im, wa_pfad_ex) values ('4', '1', "
         "'KOMMUNALWAHL', 'KOMMUNALWAHL', '13.09.26', 'KOMMUNALWAHL - 13.09.26', 'J', 'X', "
         "'NDS\\KW\\0\\DAT', 'NDS\\KW\\0\\PDF', 'NDS\\KW\\0\\REP', 'NDS\\KW\\0\\IMPORT', "
         "'NDS\\KW\\0\\EXPORT')");
    exec(master, "update wahlen set NR = ID");
    return core::Sql::scalar(master, "select NR from wahlen").toString();
}

// The program's start-up on what the benchmark prepared; the error, empty on success.
inline QString startProgram(core::DataModule& dm, core::Session& session, core::Prompter& prompter)
{
    NoAssistant assistant;
    core::SystemEnvironment env;
    return core::Startup(dm, session, prompter, assistant, env).run();
}

} // namespace orv::bench
