/*
 * Turns the arguments of the two commands into one call each of the backup core. Both go through
 * the same parser, which also fetches the password, and then check for themselves which values
 * they need. Parsing reports its own errors to err and leaves ok unset; the command then adds the
 * usage and returns 2. Code 1 is kept for a job that was started and failed.
 */
#include "cli/BackupCommand.h"

#include "core/backup/Backup.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace orv::cli {

namespace {

// The password is read from a file or from standard input, never from the command line, where
// every user of the machine could read it in the process list.
bool readPassword(const QString& source, QString& password, QTextStream& err)
{
    QFile f;
    const bool fromStdin = source == QLatin1String("-");
    // Standard input is already open and has no name to set, so just the file branch sets one
    // before opening.
    const bool opened =
        fromStdin ? f.open(stdin, QIODevice::ReadOnly) : (f.setFileName(source), f.open(QIODevice::ReadOnly));
    if (!opened) {
        err << "Die Kennwortdatei \"" << QDir::toNativeSeparators(source)
            << "\" kann nicht gelesen werden.\n";
        return false;
    }
    // The first line alone counts, without its line end: "geheim\r\n" gives "geheim". Spaces stay
    // part of the password.
    password = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    // An empty password is refused here because the callers could not tell it from a call without
    // --password-file.
    if (password.isEmpty()) {
        err << "Die Kennwortdatei \"" << QDir::toNativeSeparators(source) << "\" enthält kein Kennwort.\n";
        return false;
    }
    return true;
}

// The values count only when ok is set, which happens at the very end of parse(). An empty
// password means that none was asked for.
struct Parsed
{
    bool ok = false;
    bool help = false;
    QString home;
    QString out;
    QString password;
    QStringList positional;
};

Parsed parse(const QStringList& args, bool withOut, QTextStream& err)
{
    Parsed p;
    QCommandLineParser parser;
    const QCommandLineOption home(QStringLiteral("home"), {}, QStringLiteral("DIR"));
    const QCommandLineOption out(QStringLiteral("out"), {}, QStringLiteral("FILE"));
    const QCommandLineOption passwordFile(QStringLiteral("password-file"), {}, QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    parser.addOptions({home, passwordFile, help});
    // Restore does not know --out, so giving it there is a parse error and ends with 2.
    if (withOut)
        parser.addOption(out);
    // The parser takes the first entry as the program name and skips it. Unlike process(), parse()
    // returns on an error, so the exit code stays with the caller.
    if (!parser.parse(QStringList{QStringLiteral("orvanto")} + args)) {
        err << parser.errorText() << '\n';
        return p;
    }
    p.help = parser.isSet(help);
    // A missing --home has to stay empty for the callers to refuse it; QDir would make the current
    // directory of an empty path.
    p.home = parser.isSet(home) ? QDir(parser.value(home)).absolutePath() : QString();
    p.out = withOut ? parser.value(out) : QString();
    p.positional = parser.positionalArguments();
    if (parser.isSet(passwordFile) && !readPassword(parser.value(passwordFile), p.password, err))
        return p;
    p.ok = true;
    return p;
}

} // namespace

QString backupUsage()
{
    return QStringLiteral(
        "  backup --home DIR --out DATEI [--password-file KENNWORTDATEI]\n"
        "             sichert alle Datenbanken (auch während Orvanto (P) läuft), Vorlagen,\n"
        "             Textbausteine und Bilder der Installation DIR in DATEI (tar.gz);\n"
        "             mit Kennwort wird die Sicherung verschlüsselt (AES-256-GCM)\n"
        "  restore --home DIR [--password-file KENNWORTDATEI] DATEI\n"
        "             prüft die Sicherung DATEI vollständig, sichert den jetzigen Stand in den\n"
        "             Ordner der Sicherung und stellt dann DATEI in DIR wieder her\n"
        "             KENNWORTDATEI \"-\" liest das Kennwort von der Standardeingabe\n");
}

int runBackup(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const Parsed p = parse(args, true, err);
    // Comes before the check for missing values, so that --help alone succeeds with 0.
    if (p.ok && p.help) {
        out << "Aufruf:\n" << backupUsage();
        return 0;
    }
    if (!p.ok || p.home.isEmpty() || p.out.isEmpty() || !p.positional.isEmpty()) {
        err << "Aufruf:\n" << backupUsage();
        return 2;
    }
    const core::Backup::Result result =
        core::Backup::create(p.home, QFileInfo(p.out).absoluteFilePath(), p.password);
    if (!result.ok) {
        err << result.error << '\n';
        return 1;
    }
    out << "Datensicherung geschrieben: " << QDir::toNativeSeparators(result.path) << '\n';
    return 0;
}

int runRestore(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const Parsed p = parse(args, false, err);
    if (p.ok && p.help) {
        out << "Aufruf:\n" << backupUsage();
        return 0;
    }
    if (!p.ok || p.home.isEmpty() || p.positional.size() != 1) {
        err << "Aufruf:\n" << backupUsage();
        return 2;
    }
    const QFileInfo archive(p.positional.constFirst());
    // The last argument is the folder for the copy of the present state: restoring /mnt/a/b.tar.gz
    // puts it into /mnt/a.
    const core::Backup::Result result =
        core::Backup::restore(p.home, archive.absoluteFilePath(), p.password, archive.absolutePath());
    if (!result.ok) {
        err << result.error << '\n';
        return 1;
    }
    // An empty path means there is no saved earlier state to name, so the line is left out.
    if (!result.path.isEmpty())
        out << "Der bisherige Stand wurde gesichert: " << QDir::toNativeSeparators(result.path) << '\n';
    out << "Datensicherung wiederhergestellt: " << QDir::toNativeSeparators(p.home) << '\n';
    return 0;
}

} // namespace orv::cli
