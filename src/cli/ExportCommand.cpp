/*
 * Writes one transfer file for the election marked in an installation, without a window. The call
 * is parsed first, then the folder is checked, and only then does the start-up run on the data
 * module and the session. The exporter reads that same pair, so it can be used only after the
 * start-up has succeeded. Wrong calls end with 2 before the installation is touched; later
 * refusals end with 1.
 */
#include "cli/ExportCommand.h"

#include "cli/FinishedInstallation.h"
#include "cli/HeadlessPrompter.h"
#include "cli/NoAssistant.h"

#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/exchange/TransferExport.h"
#include "core/installation/Startup.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/Session.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace orv::cli {

QString exportUsage()
{
    return QStringLiteral("  export --home DIR --kind A|W|P|N|L [--area WK_NR] --out DATEI\n"
                          "             schreibt eine Übergabedatei der markierten Wahl und Wahlart:\n"
                          "             A  Übergabe an das Behördenmodul (Excel-Datei)\n"
                          "             W  Übergabe an WAHLINFO (Fa. WRS) (CSV-Datei)\n"
                          "             P  Übergabe an PC-WAHL (Fa. Berninger) (CSV-Datei)\n"
                          "             N  Neutrale Bewerberliste (Excel-Datei)\n"
                          "             L  Alle parteilosen Bewerber (Excel-Datei)\n"
                          "             --area WK_NR  nur die Bewerber dieses Wahlbereichs (W und P)\n");
}

int runExport(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption home(QStringLiteral("home"), {}, QStringLiteral("DIR"));
    const QCommandLineOption kind(QStringLiteral("kind"), {}, QStringLiteral("KIND"));
    const QCommandLineOption area(QStringLiteral("area"), {}, QStringLiteral("WK_NR"));
    const QCommandLineOption file(QStringLiteral("out"), {}, QStringLiteral("DATEI"));
    const QCommandLineOption help(QStringLiteral("help"));
    parser.addOptions({home, kind, area, file, help});
    // parse expects the program name as the first entry and skips it, so one is put in front;
    // without it the first real argument would be lost.
    if (!parser.parse(QStringList{QStringLiteral("orvanto")} + args)) {
        err << parser.errorText() << '\n' << "Aufruf:\n" << exportUsage();
        return 2;
    }
    // Asked before the required options are checked, so "export --help" works alone.
    if (parser.isSet(help)) {
        out << "Aufruf:\n" << exportUsage();
        return 0;
    }
    const auto exportKind = core::TransferExport::kindOf(parser.value(kind));
    if (!parser.isSet(home) || !parser.isSet(file) || !exportKind ||
        !parser.positionalArguments().isEmpty()) {
        err << "Aufruf:\n" << exportUsage();
        return 2;
    }
    const QString dir = QDir(parser.value(home)).absolutePath();
    if (const QString refused = notAFinishedInstallation(dir); !refused.isEmpty()) {
        err << refused << '\n';
        return 1;
    }
    core::DataModule dm(dir);
    core::Session session;
    HeadlessPrompter prompter(err);
    NoAssistant assistant;
    const core::SystemEnvironment env;
    const core::SystemClock clock;
    if (const QString error = core::Startup(dm, session, prompter, assistant, env).run(); !error.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    core::TransferExport exporter(dm, session, clock);
    const QString wk_nr = parser.value(area);
    // An empty --area counts as not given: the checks are skipped and the exporter receives the
    // empty string.
    if (!wk_nr.isEmpty()) {
        const auto areas = exporter.areas();
        // Numbers are compared as text, so "07" does not match an area whose number reads "7".
        const bool known = std::any_of(areas.begin(), areas.end(), [&](const core::Row& r) {
            return r.value(QStringLiteral("NR")).toString() == wk_nr;
        });
        // The kind is tested before the number, so a kind written without areas gets this message
        // even if the number is unknown too.
        if (!exporter.choosesArea(*exportKind)) {
            err << "Diese Übergabedatei wird nicht je Wahlbereich geschrieben.\n";
            return 1;
        }
        if (!known) {
            err << "Den Wahlbereich " << wk_nr << " gibt es in dieser Wahlart nicht.\n";
            return 1;
        }
    }
    const QString path = QFileInfo(parser.value(file)).absoluteFilePath();
    core::TransferExport::Outcome outcome;
    // guarded tells only whether the call ran through. The result leaves the lambda by way of
    // outcome, whose ok is a second, separate test for an export that ran but refused.
    const bool done = core::guarded(prompter, [&] { outcome = exporter.run(*exportKind, path, wk_nr); });
    if (!done)
        return 1;
    if (!outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    // The path printed is the one the exporter reports, not the one asked for.
    out << outcome.message << '\n' << QDir::toNativeSeparators(outcome.file) << '\n';
    return 0;
}

} // namespace orv::cli
