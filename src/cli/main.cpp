/*
 * Dispatches the program's command line: the first argument selects a command, and its handler's
 * return value becomes the exit code. Setting up a new installation is done here through the
 * installer, while the other commands receive their remaining arguments plus the two output
 * streams. The file mode mask and the display platform are set before the application object
 * exists, and that object must exist before any command runs, because the arguments and the
 * program's folder are asked from it.
 */
#include "cli/BackupCommand.h"
#include "cli/CheckCommand.h"
#include "cli/DemoCommand.h"
#include "cli/ExportCommand.h"
#include "cli/ImportCommand.h"
#include "cli/RenderCommand.h"
#include "core/installation/Home.h"
#include "core/installation/Installer.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <sys/stat.h>

using namespace orv;

namespace {

// Serves as the fallback for a missing or unknown command; the 2 it returns is passed straight on
// as the exit code of a wrong call.
int usage(QTextStream& err)
{
    err << "Aufruf: orvanto init|demo|import|check|export|render|backup|restore ...\n"
           "  init DIR   legt in DIR eine neue, vollständige Installation an\n"
           "             (eine bestehende Installation wird nicht verändert,\n"
           "             eine unterbrochene wird fertiggestellt)\n"
        << cli::demoUsage() << cli::importUsage() << cli::checkUsage() << cli::exportUsage()
        << cli::renderUsage() << cli::backupUsage();
    return 2;
}

int init(const QString& dir, QTextStream& out, QTextStream& err)
{
    // An empty argument would otherwise mean the current folder.
    if (dir.trimmed().isEmpty()) {
        err << "Es wurde kein Ordner für die Installation angegeben.\n";
        return 2;
    }
    const QString home = QDir(dir).absolutePath();
    // Has to be asked before create runs, since afterwards the unfinished state that decides the
    // wording of the success message would be gone.
    const bool finishing = core::Home::inspect(home).state == core::Home::State::Unfinished;
    const core::Installer installer(core::Installer::findTemplateDir(QCoreApplication::applicationDirPath()));
    if (const QString error = installer.create(home); !error.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    out << (finishing ? "Unterbrochene Installation fertiggestellt: " : "Installation angelegt: ")
        << QDir::toNativeSeparators(home) << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Member lists and nominations are personal data: whatever the program writes (databases,
    // exports, documents) is readable by its owner only.
    ::umask(S_IRWXG | S_IRWXO);
    // Headless jobs print documents (the manual, reports, forms), which needs fonts and so a
    // GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvanto"));
    // Both streams buffer their text and flush it on destruction, so commands should return to
    // main instead of calling exit.
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // Needs exactly one folder: "init" alone or with two folders matches nothing below and ends in
    // the usage text.
    if (args.size() == 2 && args[0] == QLatin1String("init"))
        return init(args[1], out, err);
    if (!args.isEmpty() && args[0] == QLatin1String("demo"))
        return cli::runDemo(args.mid(1), out, err);
    if (!args.isEmpty() && args[0] == QLatin1String("import"))
        return cli::runImport(args.mid(1), out, err);
    if (!args.isEmpty() && args[0] == QLatin1String("check"))
        return cli::runCheck(args.mid(1), out, err);
    if (!args.isEmpty() && args[0] == QLatin1String("export"))
        return cli::runExport(args.mid(1), out, err);
    if (!args.isEmpty() && args[0] == QLatin1String("render"))
        return cli::runRender(args.mid(1), out, err);
    if (!args.isEmpty() && args[0] == QLatin1String("backup"))
        return cli::runBackup(args.mid(1), out, err);
    if (!args.isEmpty() && args[0] == QLatin1String("restore"))
        return cli::runRestore(args.mid(1), out, err);
    return usage(err);
}
