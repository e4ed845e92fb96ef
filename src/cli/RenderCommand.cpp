/*
 * Prints one document of the marked election to a PDF file. runRender checks the call, and render
 * starts the installation, moves to the requested area and asks jobFor for the job behind the
 * code, with namedTemplateJob as second choice. The kind of that job then decides the way out: a
 * message is printed, a PDF form is filled, a report is rendered. The session ties the steps
 * together, so start-up and the choice of area must come before any job is prepared.
 */
#include "cli/RenderCommand.h"

#include "cli/FinishedInstallation.h"
#include "cli/HeadlessPrompter.h"
#include "cli/NamedTemplateJob.h"
#include "cli/NoAssistant.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/installation/Startup.h"
#include "core/platform/SystemPlatform.h"
#include "core/reports/AreaRule.h"
#include "core/reports/FormCatalog.h"
#include "core/reports/PdfFormExport.h"
#include "core/reports/ReportJobs.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace orv::cli {

namespace {

// The texts as typed. An empty area or candidate means the option was not given; runRender makes
// sure that code is not empty.
struct Call
{
    QString code;
    QString area;
    QString candidate;
};

// The job a code names: a purpose code of the area or candidate lists, a letter, or a template
// that a form button prints directly. Sets `error` when the call cannot name a document.
core::ReportJob jobFor(const core::DataModule& dm, core::ReportJobs& jobs, const Call& call, QString& error)
{
    const QString& code = call.code;
    // A candidate narrows the search to the two candidate lists. A code found in neither is an
    // error, even if it would name a document without the candidate.
    if (!call.candidate.isEmpty()) {
        if (core::ReportJobs::areaCandidateCodes().contains(code))
            return jobs.forAreaCandidate(code, call.candidate);
        if (core::ReportJobs::candidateCodes().contains(code))
            return jobs.forCandidate(code, call.candidate);
        error = QStringLiteral("Der Zweck „%1“ druckt nicht für einen einzelnen Bewerber.").arg(code);
        return {};
    }
    // Only the prefix is tested here; the full code goes to trusteeLetter unchecked by this
    // function.
    if (code.startsWith(QLatin1String("serie_vtp_")))
        return jobs.trusteeLetter(code);
    const core::Session& s = jobs.session();
    // Which actions exist depends on the screen, and the screen is derived from three session
    // values, so the session must be filled before this call.
    const QString screen =
        core::FormCatalog::screenFor(s.currentBlNr(), s.akt_wahl_nr(), s.akt_wahlbereich());
    // Forms are looked up first: a code with a form action on this screen never reaches the
    // template branches below.
    if (const core::FormAction* form = core::FormCatalog::pdfFormAction(code, screen)) {
        // The constituency form is filled for an area, as its button does.
        if (!form->noAreaMessage.isEmpty() && core::AreaRule::activeAreas(dm, s).empty())
            return core::ReportJob::tell(form->noAreaMessage);
        return core::ReportJob::pdfForm(code);
    }
    // A code can have a blank form and yet no form action on the current screen. It is then kept
    // out of the area list and can match only a direct action, or else ends in the error below.
    // The code "vers_lw_kwvs" is likewise led past the area list.
    const bool otherElectionsForm = !core::PdfFormExport::blankFormName(code).isEmpty();
    if (core::ReportJobs::areaCodes().contains(code) && code != QLatin1String("vers_lw_kwvs") &&
        !otherElectionsForm)
        return jobs.forArea(code);
    if (const core::FormAction* action = core::FormCatalog::directAction(code, screen)) {
        // For this kind the statistics are stored before the job is prepared, and the order must
        // stay so.
        if (action->kind == core::FormAction::Kind::TerritoryOrArea)
            jobs.storeTerritoryStatistics();
        return jobs.direct(code, action->scope, action->filter, action->emptyMessage);
    }
    // This separates a valid code that lacks its --candidate from a name that is not known at all.
    if (core::ReportJobs::areaCandidateCodes().contains(code) ||
        core::ReportJobs::candidateCodes().contains(code))
        error = QStringLiteral("Für den Zweck „%1“ muss mit --candidate ein Bewerber angegeben werden.")
                    .arg(code);
    else
        error = QStringLiteral("Der Zweck oder die Vorlage „%1“ ist nicht bekannt.").arg(code);
    // The empty job has no meaning of its own; the caller must look at the error first.
    return {};
}

int render(const QString& home, const Call& call, const QString& outFile, QTextStream& out, QTextStream& err)
{
    const QString dir = QDir(home).absolutePath();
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
    // Failure is the starting value, so an early return from the lambda, or a run that guarded
    // breaks off, ends with 1 without further care. Only a written file sets 0, and an unresolved
    // code sets 2. A return inside the lambda leaves just the lambda, which is why the exit code
    // is kept outside.
    int code = 1;
    core::guarded(prompter, [&] {
        if (!call.area.isEmpty()) {
            bool known = false;
            // The numbers are compared as text. With no active area the loop does not run and the
            // number counts as unknown.
            for (const core::Row& area : core::AreaRule::activeAreas(dm, session))
                known = known || area.value(QStringLiteral("WK_NR")).toString() == call.area;
            if (!known) {
                err << QStringLiteral("Die Wahlart hat keinen aktiven Wahlbereich mit der Nummer „%1“.")
                           .arg(call.area)
                    << '\n';
                return;
            }
            // The jobs are made for the area the session stands on, so the move has to happen
            // before jobFor is called.
            core::CurrentSelection::standOnArea(session, call.area);
        }
        core::ReportJobs jobs(dm, session);
        QString error;
        core::ReportJob job = jobFor(dm, jobs, call, error);
        // Template names are tried only after jobFor has failed, so a code known to both is
        // settled by jobFor. A match replaces the job and clears the error; otherwise the message
        // from jobFor stands. With --candidate this second search is left out, since those
        // templates are not made for a single candidate.
        if (!error.isEmpty() && call.candidate.isEmpty())
            if (const auto named = namedTemplateJob(dm, session, prompter, clock, call.code)) {
                job = *named;
                error.clear();
            }
        if (!error.isEmpty()) {
            err << error << '\n';
            code = 2;
            return;
        }
        // The code was valid but there is no document to print, so the reason goes to the error
        // stream and the exit code stays 1.
        if (job.kind == core::ReportJob::Kind::Message) {
            err << job.message << '\n';
            return;
        }
        // Forms are filled by their own exporter and do not pass through the report renderer; this
        // branch therefore writes the file and sets the exit code itself.
        if (job.kind == core::ReportJob::Kind::PdfForm) {
            core::SystemLauncher launcher;
            const core::PdfFormExport::Result filled =
                core::PdfFormExport(dm, session, clock, launcher).write(job.formCode, outFile);
            if (!filled.ok) {
                err << filled.message << '\n';
                return;
            }
            out << QStringLiteral("Ausgefülltes Formular geschrieben: %1")
                       .arg(QDir::toNativeSeparators(outFile))
                << '\n';
            code = 0;
            return;
        }
        // What is left has neither message, form nor report, for instance when a check found no
        // document to show.
        if (job.kind != core::ReportJob::Kind::Report) {
            err << QStringLiteral("Für „%1“ entsteht in dieser Wahl kein Dokument.").arg(call.code) << '\n';
            return;
        }
        core::ReportRenderer renderer(dm, session, clock);
        if (!renderer.writePdf(job.request, outFile)) {
            err << renderer.errorString() << '\n';
            return;
        }
        // Read after writing, for the report just produced. One page gives "1 Seite", three give
        // "3 Seiten".
        const int pages = renderer.pageCount();
        const QString count = pages == 1 ? QStringLiteral("1 Seite") : QStringLiteral("%1 Seiten").arg(pages);
        out << QStringLiteral("%1 geschrieben: %2").arg(count, QDir::toNativeSeparators(outFile)) << '\n';
        code = 0;
    });
    return code;
}

} // namespace

QString renderUsage()
{
    return QStringLiteral(
        "  render --home DIR --code ZWECK [--area WK_NR] [--candidate NR] --out DATEI.pdf\n"
        "             druckt ein Dokument der markierten Wahl und Wahlart als PDF, wie es der\n"
        "             Knopf des Formulars tut, ohne Vorschau\n"
        "             ZWECK       ein Druckzweck (052559_kw, 052561_bew_kw, serie_bew_01, ...)\n"
        "                         oder der Name einer Vorlage (052567_work, rep_052661)\n"
        "             --area      Nummer des Wahlbereichs (sonst der erste aktive)\n"
        "             --candidate Schlüssel (nr) des Bewerbers für Einzeldrucke\n");
}

int runRender(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption home(QStringLiteral("home"), {}, QStringLiteral("DIR"));
    const QCommandLineOption code(QStringLiteral("code"), {}, QStringLiteral("ZWECK"));
    const QCommandLineOption area(QStringLiteral("area"), {}, QStringLiteral("WK_NR"));
    const QCommandLineOption candidate(QStringLiteral("candidate"), {}, QStringLiteral("NR"));
    const QCommandLineOption outFile(QStringLiteral("out"), {}, QStringLiteral("DATEI"));
    parser.addOptions({help, home, code, area, candidate, outFile});
    if (!parser.parse(QStringList{QStringLiteral("orvanto")} + args)) {
        err << parser.errorText() << '\n' << "Aufruf:\n" << renderUsage();
        return 2;
    }
    if (parser.isSet(help)) {
        out << "Aufruf:\n" << renderUsage();
        return 0;
    }
    // Testing the code and the output file for empty text catches both a missing option and one
    // given as "".
    if (!parser.isSet(home) || parser.value(code).isEmpty() || parser.value(outFile).isEmpty() ||
        !parser.positionalArguments().isEmpty()) {
        err << "Aufruf:\n" << renderUsage();
        return 2;
    }
    // The braces fill Call by position: code, area, candidate. All three are strings, so a changed
    // field order would swap them without a compile error. The output path is made absolute here,
    // the home folder in render.
    return render(parser.value(home), {parser.value(code), parser.value(area), parser.value(candidate)},
                  QFileInfo(parser.value(outFile)).absoluteFilePath(), out, err);
}

} // namespace orv::cli
