#include "cli/AuthorityImportCommand.h"
#include "core/installation/Home.h"
#include "core/installation/Installer.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <sys/stat.h>

using namespace orv;

namespace {

int usage(QTextStream& err)
{
    err << "Aufruf: orvanto init DIR\n"
           "       orvanto import --home DIR --kind authority DATEI\n"
           "  init DIR   legt in DIR eine neue, vollständige Installation an\n"
           "             (eine bestehende Installation wird nicht verändert,\n"
           "             eine unterbrochene wird fertiggestellt)\n"
           "  import     liest DATEI in die Installation DIR ein und gibt die Zahl\n"
           "             der eingelesenen Zeilen aus; authority: die Stammdaten der\n"
           "             Wahlbehörde für die aktuelle Stammwahl\n";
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

// import --home DIR --kind KIND FILE, the options in any order before the file.
int import(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString home;
    QString kind;
    QString file;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--home") && i + 1 < args.size())
            home = args[++i];
        else if (args[i] == QLatin1String("--kind") && i + 1 < args.size())
            kind = args[++i];
        else if (file.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            file = args[i];
        else
            return usage(err);
    }
    if (home.isEmpty() || file.isEmpty())
        return usage(err);
    if (kind == QLatin1String("authority"))
        return cli::importAuthority(home, file, out, err);
    return usage(err);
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
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("init"))
        return init(args[1], out, err);
    if (!args.isEmpty() && args[0] == QLatin1String("import"))
        return import(args.mid(1), out, err);
    return usage(err);
}
