/*
 * Builds an installation with sample data in a temporary folder beside the requested one and
 * renames it into place once every step has succeeded. runDemo checks the argument and the state
 * of the target, passes the temporary path to build and then swaps the folders. build copies the
 * normal life of an installation: create it, run the start-up, then fill it. Errors come back from
 * build as text, and an empty string means success. Until the rename, a failure leaves the
 * temporary folder to delete itself.
 */
#include "cli/DemoCommand.h"

#include "cli/HeadlessPrompter.h"
#include "cli/NoAssistant.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/installation/DemoInstallation.h"
#include "core/installation/Home.h"
#include "core/installation/Installer.h"
#include "core/installation/Startup.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace orv::cli {

namespace {

// Both texts go in through one arg call, so a "%2" that happens to be part of the folder name is
// not taken for the place of the reason.
QString failure(const QString& home, const QString& reason)
{
    return QStringLiteral("Die Installation mit Beispieldaten in \"%1\" konnte nicht angelegt werden:\n%2")
        .arg(QDir::toNativeSeparators(home), reason);
}

// Creates the installation in `work` and enters the sample data; empty on success, else why not.
QString build(const QString& work, QTextStream& err)
{
    const core::Installer installer(core::Installer::findTemplateDir(QCoreApplication::applicationDirPath()));
    if (QString error = installer.create(work); !error.isEmpty())
        return error;
    // These objects are local to build, so they are destroyed before runDemo renames the folder
    // they work on.
    core::DataModule dm(work);
    core::Session session;
    HeadlessPrompter prompter(err);
    NoAssistant assistant;
    const core::SystemEnvironment env;
    if (QString error = core::Startup(dm, session, prompter, assistant, env).run(); !error.isEmpty())
        return error;
    bool filled = false;
    // Start-up reports trouble in its return value, filling by exception or by false; all three
    // become text here, so the caller has one kind of failure to handle.
    try {
        filled = core::DemoInstallation(dm, session, prompter).fill();
    } catch (const core::DbException& e) {
        return core::databaseErrorMessage(e);
    }
    return filled ? QString()
                  : QStringLiteral("Die Beispieldaten konnten nicht vollständig angelegt werden.");
}

} // namespace

QString demoUsage()
{
    return QStringLiteral("  demo DIR   legt in DIR eine neue Installation mit Beispieldaten an:\n"
                          "             erfundene Wahlen in Niedersachsen (eine Kommunalwahl mit Rats-,\n"
                          "             Kreistags- und Bürgermeisterwahl und eine Landtagswahl) mit\n"
                          "             Partei, Organisation, Benutzer, Bewerbern, Vertrauenspersonen,\n"
                          "             Mitgliederversammlungen und Straßen\n"
                          "             (nur in einem leeren oder neuen Ordner)\n");
}

int runDemo(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // The whole list is compared: "demo --help" prints the help, while "demo --help x" goes on to
    // the usage error.
    if (args == QStringList{QStringLiteral("--help")}) {
        out << "Aufruf:\n" << demoUsage();
        return 0;
    }
    // A leading dash is refused so that a mistyped option does not become a folder; a folder
    // really named "-x" can be given as "./-x".
    if (args.size() != 1 || args[0].trimmed().isEmpty() || args[0].startsWith(QLatin1Char('-'))) {
        err << "Aufruf:\n" << demoUsage();
        return 2;
    }
    // The absolute form also drops a trailing slash, which the later split needs: "demo/" called
    // in /tmp gives the parent /tmp and the name "demo".
    const QString home = QDir(args[0]).absolutePath();
    const core::Home::Inspection found = core::Home::inspect(home);
    if (found.state != core::Home::State::Empty) {
        QString reason = QStringLiteral("In diesem Ordner besteht bereits eine Installation.");
        if (found.state == core::Home::State::Refused)
            reason = found.problem;
        else if (found.state == core::Home::State::Unfinished)
            reason = QStringLiteral("In diesem Ordner liegt eine unterbrochene Installation; "
                                    "\"orvanto init\" stellt sie fertig.");
        err << failure(home, reason) << '\n';
        return 1;
    }
    // The installation is made and filled beside its place and moved there when whole, so the
    // folder never holds an installation with half of the sample data.
    const QString parent = QFileInfo(home).absolutePath();
    if (!QDir().mkpath(parent)) {
        err << failure(home, QStringLiteral("Der Ordner kann nicht angelegt werden.")) << '\n';
        return 1;
    }
    // The X's become random characters, as in "demo.demo-a1B2c3" for "demo". Using the same parent
    // keeps the final step a rename within one directory.
    QTemporaryDir work(QDir(parent).filePath(QFileInfo(home).fileName() + QStringLiteral(".demo-XXXXXX")));
    if (!work.isValid()) {
        err << failure(home, work.errorString()) << '\n';
        return 1;
    }
    if (const QString error = build(work.path(), err); !error.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    // An empty folder the user made is replaced by the finished one.
    if (QFileInfo::exists(home) && !QDir(parent).rmdir(QFileInfo(home).fileName())) {
        // rmdir removes only an empty folder, so anything put there since the inspection is kept
        // and the command stops.
        err << failure(home, QStringLiteral("Der leere Ordner kann nicht ersetzt werden.")) << '\n';
        return 1;
    }
    if (!QDir(parent).rename(QFileInfo(work.path()).fileName(), QFileInfo(home).fileName())) {
        err << failure(home, QStringLiteral("Der Ordner kann nicht angelegt werden.")) << '\n';
        return 1;
    }
    // The folder now belongs to the user under its new name, so the temporary object gives up its
    // claim to delete it.
    work.setAutoRemove(false);
    out << "Installation mit Beispieldaten angelegt: " << QDir::toNativeSeparators(home) << '\n';
    return 0;
}

} // namespace orv::cli
