/*
 * Runs the completeness check on an installation without a window and prints one line per faulty
 * candidate. After start-up it makes sure that an election and a type are chosen and that a given
 * area exists, then lets the core check run and prints the rows it exports. Two prompters keep the
 * streams apart: start-up talks to err, the check itself to out. The exit code carries the
 * verdict, so whatever prevents a check must return 2, never 0 or 1.
 */
#include "cli/CheckCommand.h"

#include "cli/FinishedInstallation.h"
#include "cli/HeadlessPrompter.h"
#include "cli/NoAssistant.h"
#include "core/checks/CandidateCheck.h"
#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/data/Rows.h"
#include "core/installation/Startup.h"
#include "core/platform/SystemPlatform.h"
#include "core/reports/AreaRule.h"
#include "core/session/Session.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include <algorithm>

namespace orv::cli {

namespace {

// The check's own messages are its report here: they go to the output with their line breaks. The
// question whether to print letters is answered No, as nobody is there to read them.
class CheckPrompter : public core::Prompter
{
public:
    explicit CheckPrompter(QTextStream& out) : m_out(out) {}
    void inform(const QString& text) override
    {
        m_out << QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
    }
    bool warn(const QString&) override { return false; }
    bool confirm(const QString&) override { return false; }

private:
    QTextStream& m_out;
};

// "1 - Altstadt, Nr. 4: Brüggemann, Sönke – Geburtsort fehlt"
QString line(const core::Row& row)
{
    auto text = [&](const char* column) { return core::Rows::text(row, QLatin1String(column)); };
    QString where = text("wk_nr") + QStringLiteral(" - ") + text("wk_bez");
    const QString number = text("bew_nr");
    // The number is named only if it consists of digits: "4" adds ", Nr. 4", while "4a" adds
    // nothing. The test for empty is needed because all_of is true for an empty text.
    if (!number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }))
        where += QStringLiteral(", Nr. ") + number;
    return where + QStringLiteral(": ") + text("bew_auswahl") + QStringLiteral(" – ") +
           core::CandidateCheck::faults(row).join(QStringLiteral(", "));
}

int check(const QString& home, const QString& area, QTextStream& out, QTextStream& err)
{
    const QString dir = QDir(home).absolutePath();
    if (const QString refused = notAFinishedInstallation(dir); !refused.isEmpty()) {
        err << refused << '\n';
        return 2;
    }
    core::DataModule dm(dir);
    core::Session session;
    HeadlessPrompter startupPrompter(err);
    NoAssistant assistant;
    const core::SystemEnvironment env;
    if (const QString error = core::Startup(dm, session, startupPrompter, assistant, env).run();
        !error.isEmpty()) {
        err << error << '\n';
        return 2;
    }
    // Start-up can succeed with no election or no type chosen. Both are tested before the check,
    // which works on the session's choice.
    if (session.currentWahlNr().isEmpty()) {
        err << core::Startup::noElectionOpenMessage() << '\n';
        return 2;
    }
    if (session.currentWaNr().isNull()) {
        err << "Es ist keine Wahlart ausgewählt. Wählen Sie bitte über \"Aktive Wahlart wechseln\" eine "
               "Wahlart.\n";
        return 2;
    }
    try {
        if (!area.isEmpty()) {
            const auto areas = core::AreaRule::activeAreas(dm, session);
            // Without this test a mistyped number would filter out every row below and return 0,
            // as if the area were complete. Inactive areas are refused too.
            if (std::none_of(areas.begin(), areas.end(), [&](const core::Row& a) {
                    return core::Rows::text(a, core::db::wahlbereich::WK_NR) == area;
                })) {
                err << QStringLiteral("Die Wahlart hat keinen aktiven Wahlbereich mit der Nummer „%1“.")
                           .arg(area)
                    << '\n';
                return 2;
            }
        }
        CheckPrompter prompter(out);
        // A headless check shows no list: the lines below are the list.
        core::CandidateCheck(dm, session, prompter, [](const core::ReportRequest&, const QString&) {
            return false;
        }).completeness();
        int faulty = 0;
        for (const core::Row& row : core::CandidateCheck::exportRows(dm)) {
            // Skipped rows do not count either: with --area 3, faults in area 5 alone still give
            // 0.
            if (!area.isEmpty() && core::Rows::text(row, core::db::bew::wk_nr) != area)
                continue;
            out << line(row) << '\n';
            ++faulty;
        }
        // Every row printed counts as faulty, so a single one is enough for 1.
        return faulty > 0 ? 1 : 0;
    } catch (const core::DbException& e) {
        // Lines printed before the error stay in the output; the 2 tells a caller that the list
        // may be cut short.
        err << core::databaseErrorMessage(e) << '\n';
        return 2;
    }
}

} // namespace

QString checkUsage()
{
    return QStringLiteral(
        "  check --home DIR [--area WK_NR]\n"
        "             prüft die Bewerberdaten der markierten Wahlart auf Vollständigkeit, wie\n"
        "             \"Vollständigkeitsprüfung - Bewerberdaten\", und nennt je fehlerhaftem\n"
        "             Bewerber in einer Zeile Wahlbereich, Listenposition, Name und was fehlt\n"
        "             --area WK_NR  nur die Bewerber dieses Wahlbereichs\n"
        "             Rückgabewert: 0 vollständig, 1 fehlerhafte Bewerber, 2 Prüfung nicht möglich\n");
}

int runCheck(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption home(QStringLiteral("home"), {}, QStringLiteral("DIR"));
    const QCommandLineOption area(QStringLiteral("area"), {}, QStringLiteral("WK_NR"));
    parser.addOptions({help, home, area});
    // The leading name fills the place of the program, which the parser skips.
    if (!parser.parse(QStringList{QStringLiteral("orvanto")} + args)) {
        err << parser.errorText() << '\n' << "Aufruf:\n" << checkUsage();
        return 2;
    }
    if (parser.isSet(help)) {
        out << "Aufruf:\n" << checkUsage();
        return 0;
    }
    // A stray argument is refused, so that "check --home DIR 3" does not quietly check all areas.
    // A missing --area arrives as an empty text and means no filter.
    if (parser.value(home).isEmpty() || !parser.positionalArguments().isEmpty()) {
        err << "Aufruf:\n" << checkUsage();
        return 2;
    }
    return check(parser.value(home), parser.value(area), out, err);
}

} // namespace orv::cli
