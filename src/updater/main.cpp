/*
 * Starts the updater: it opens the installation's data, records the check date, then shows the
 * window and lets its events drive the rest. The update run begins with the window's first
 * activation, and closing the window calls restartMainProgram(). A failure to open the data or to
 * record the date ends the program with 1 before a window appears.
 */
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/installation/Home.h"
#include "core/platform/SystemPlatform.h"
#include "core/updates/UpdaterRun.h"
#include "ui/common/GermanLanguage.h"
#include "ui/common/QtPrompter.h"
#include "ui/updates/QtProxyPasswordPrompt.h"
#include "updater/UpdaterWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

using namespace orv;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvanto"));
    QApplication::setApplicationName(QStringLiteral("Orvanto-P"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvanto (P) - Updater"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    const ui::GermanLanguage german;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orvanto (P) - Updater"));
    parser.addHelpOption();
    const QCommandLineOption homeOption(QStringLiteral("home"), QStringLiteral("Installationsordner"),
                                        QStringLiteral("DIR"));
    parser.addOption(homeOption);
    parser.process(app);

    core::SystemEnvironment env;
    // Needs the QApplication created above. Without --home the option's value is empty, and
    // resolve() gets that along with this folder.
    const QString programFolder = QApplication::applicationDirPath();
    const QString home = core::Home::resolve(parser.value(homeOption), env, programFolder);
    core::DataModule dm(home);
    // An empty string means success; otherwise it holds the message to show.
    if (const QString error = dm.openAll(); !error.isEmpty()) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), error);
        return 1;
    }

    ui::QtPrompter prompter;
    core::SystemLauncher launcher;
    core::SystemClock clock;
    updater::UpdaterWindow window;
    ui::QtProxyPasswordPrompt passwords(&window);
    // The run is built on the objects declared above it. They are destroyed in reverse order, so
    // they outlive it.
    core::UpdaterRun run(dm, {prompter, launcher, clock, env, passwords}, window, programFolder);
    if (!core::guarded(prompter, [&] { run.stampCheckDate(); }))
        return 1;
    // Both callbacks capture locals of main by reference. That holds because they are called from
    // the event loop, which ends before those locals are destroyed.
    window.onFirstActivation([&] { core::guarded(prompter, [&] { run.run(); }); });
    window.onClose([&] { run.restartMainProgram(); });
    window.show();
    return app.exec();
}
