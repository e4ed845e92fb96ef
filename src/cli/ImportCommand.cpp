/*
 * Imports a table file into the databases of an existing installation, picking the import by name
 * from a list of jobs. runImport parses the call, sends the authority kind to its own command, and
 * for the others opens the databases directly, without start-up or session. It then holds an
 * instance lock while the chosen job runs. Lookup and usage text both draw on the same list, so a
 * new entry appears in both.
 */
#include "cli/ImportCommand.h"

#include "cli/AuthorityImportCommand.h"

#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/imports/MemberImport.h"
#include "core/imports/StreetImport.h"
#include "core/installation/Home.h"
#include "core/installation/InstanceLock.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace orv::cli {

namespace {

// What a job takes from the command line. The file path is absolute by the time a job sees it,
// rebuild chooses between the Rebuild and Add modes, and an empty place means that none was given.
struct Options
{
    QString file;
    bool rebuild = false;
    QString place;
};

// Prints the notes an import makes between its steps; counts are not printed line by line.
class PrintedProgress : public core::ImportProgress
{
public:
    // Only a reference is kept, so the stream must outlive the import.
    explicit PrintedProgress(QTextStream& out) : m_out(out) {}
    bool step(const QString&, qint64, qint64) override { return true; }
    void note(const QString& message) override { m_out << message << '\n'; }

private:
    QTextStream& m_out;
};

using Job = std::function<core::ImportResult(core::DataModule&, const Options&, core::ImportProgress&)>;

// Every kind of import the headless program knows; a new kind is one more entry.
const QList<QPair<QString, Job>>& jobs()
{
    // Built on the first call and kept until the program ends. Returning the same list each time
    // is also what lets runImport take begin and end from two separate calls.
    static const QList<QPair<QString, Job>> list = [] {
        QList<QPair<QString, Job>> l;
        for (const QString& kind : core::MemberLayout::kinds()) {
            // The result is dereferenced at once, so every name from kinds() must have a layout in
            // byKind(). The lambda takes a copy of the format because the job outlives this loop.
            const core::MemberLayout::Format format = *core::MemberLayout::byKind(kind);
            l.append({kind, [format](core::DataModule& dm, const Options& o, core::ImportProgress& p) {
                          return core::MemberImport(dm).run(o.file, format,
                                                            o.rebuild ? core::MemberImport::Mode::Rebuild
                                                                      : core::MemberImport::Mode::Add,
                                                            p);
                      }});
        }
        l.append(
            {QStringLiteral("streets"), [](core::DataModule& dm, const Options& o, core::ImportProgress& p) {
                 // The place is looked up before the import starts, so an unknown number fails
                 // without a row being read. Without --place the check is skipped.
                 if (!o.place.isEmpty() && !dm.stammStrOrte().byKey(o.place))
                     return core::ImportResult::failed(
                         QStringLiteral("Der Ort mit der Nummer %1 ist nicht vorhanden.").arg(o.place));
                 return core::StreetImport(dm).run(
                     o.file, o.rebuild ? core::StreetImport::Mode::Rebuild : core::StreetImport::Mode::Add,
                     o.place, p);
             }});
        return l;
    }();
    return list;
}

// The authority's master data is staged for the current election, which needs the whole start-up
// of an installation rather than its databases alone; it has a command of its own.
const QString kAuthority = QStringLiteral("authority");

// The member kinds come first, then "streets", then "authority", which has to be added by hand
// because it is not in the job list.
QStringList kindNames()
{
    QStringList names;
    for (const auto& [name, job] : jobs())
        names << name;
    return names << kAuthority;
}

} // namespace

QString importUsage()
{
    return QStringLiteral("  import --home DIR --kind %1 [--rebuild] [--place NR] DATEI\n"
                          "             importiert DATEI (xls, xlsx, ods oder csv) in die Installation DIR\n"
                          "             --rebuild   Datei neu aufbauen (sonst: Datensätze hinzufügen)\n"
                          "             --place NR  Ort für Straßen ohne Ort\n")
        .arg(kindNames().join(QLatin1Char('|')));
}

int runImport(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption home(QStringLiteral("home"), {}, QStringLiteral("DIR"));
    const QCommandLineOption kind(QStringLiteral("kind"), {}, QStringLiteral("KIND"));
    const QCommandLineOption rebuild(QStringLiteral("rebuild"));
    const QCommandLineOption place(QStringLiteral("place"), {}, QStringLiteral("NR"));
    parser.addOptions({home, kind, rebuild, place});
    if (!parser.parse(QStringList{QStringLiteral("orvanto")} + args)) {
        err << parser.errorText() << '\n' << "Aufruf:\n" << importUsage();
        return 2;
    }
    // This must come before the lookup, since jobs() has no entry for this kind. If --home is
    // missing or there is not exactly one file, the call falls through, finds no job and ends in
    // the usage text with 2. The --rebuild and --place options are not passed on.
    if (parser.value(kind) == kAuthority && parser.isSet(home) && parser.positionalArguments().size() == 1)
        return importAuthority(parser.value(home), parser.positionalArguments().constFirst(), out, err);
    const auto job = std::find_if(jobs().begin(), jobs().end(),
                                  [&](const auto& entry) { return entry.first == parser.value(kind); });
    if (!parser.isSet(home) || job == jobs().end() || parser.positionalArguments().size() != 1) {
        err << "Aufruf:\n" << importUsage();
        return 2;
    }
    const QString dir = QDir(parser.value(home)).absolutePath();
    const core::Home::Inspection inspection = core::Home::inspect(dir);
    // An Unmarked installation is accepted like a Complete one; in every other state the command
    // stops before opening a database.
    if (inspection.state != core::Home::State::Complete && inspection.state != core::Home::State::Unmarked) {
        if (inspection.problem.isEmpty())
            err << "In " << QDir::toNativeSeparators(dir) << " liegt keine vollständige Installation.\n";
        else
            err << inspection.problem << '\n';
        return 1;
    }
    core::DataModule dm(dir);
    if (const QString problem = dm.openAll(); !problem.isEmpty()) {
        err << problem << '\n';
        return 1;
    }
    // Nothing reads this object; it works by existing until the function returns. It needs its
    // name, because an unnamed temporary would be destroyed before the import begins.
    const core::InstanceLock open(dir);
    // QDir only computes with the path here, so it serves for a file as well as for a folder.
    const Options options{QDir(parser.positionalArguments().constFirst()).absolutePath(),
                          parser.isSet(rebuild), parser.value(place)};
    PrintedProgress progress(out);
    // A job can fail in two ways, by a result that is not ok or by a database exception; both
    // print their text and end with 1.
    try {
        const core::ImportResult result = job->second(dm, options, progress);
        if (!result.ok()) {
            // The program's messages break lines with CR for its message boxes; a terminal needs LF.
            err << QString(result.message).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
            return 1;
        }
        out << result.rows << " Datensätze importiert.\n";
        return 0;
    } catch (const core::DbException& e) {
        err << core::databaseErrorMessage(e) << '\n';
        return 1;
    }
}

} // namespace orv::cli
