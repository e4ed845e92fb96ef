#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/installation/Home.h"
#include "core/installation/Installer.h"
#include "core/installation/InstanceLock.h"
#include "core/installation/Startup.h"
#include "core/installation/StartupHooks.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/AppContext.h"
#include "core/session/Session.h"
#include "ui/common/GermanLanguage.h"
#include "ui/common/QtPrompter.h"
#include "ui/installation/AssistantScreens.h"
#include "ui/installation/QtFirstRunAssistant.h"
#include "ui/main/MainWindow.h"
#include "ui/updates/UpdatesDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>
#include <sys/stat.h>

using namespace orv;

namespace {

// The reminder at start opens the update screen over the main window.
class QtUpdateScreen : public core::UpdateScreen
{
public:
    QtUpdateScreen(core::AppContext& ctx, QWidget* parent) : m_ctx(ctx), m_parent(parent) {}
    void open() override
    {
        ui::UpdatesDialog dialog(m_ctx, QApplication::applicationDirPath(), m_parent);
        dialog.exec();
    }

private:
    core::AppContext& m_ctx;
    QWidget* m_parent;
};

// From the opened installation to the end of the event loop.
int run(QApplication& app, const QString& home, const core::SystemEnvironment& env)
{
    core::DataModule dm(home);
    const core::InstanceLock open(home);
    core::Session session;
    ui::QtPrompter prompter;
    core::SystemLauncher launcher;
    core::SystemMailClient mail;
    core::SystemClock clock;
    core::AppContext ctx{dm, session, prompter, launcher, mail, clock, env};

    ui::QtFirstRunAssistant assistant(ctx, ui::assistantOpeners(ctx, nullptr));
    if (const QString error = core::Startup(dm, session, prompter, assistant, env).run(); !error.isEmpty()) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), error);
        return 1;
    }

    ui::MainWindow window(ctx);
    if (session.vollbild() == QLatin1String("J"))
        window.showMaximized();
    else
        window.show();

    // Measuring the start: end as soon as the main window is on the screen.
    if (env.value(QStringLiteral("ORVANTO_EXIT_WHEN_SHOWN")) == QLatin1String("1")) {
        QTimer::singleShot(0, &app, &QApplication::quit);
        return app.exec();
    }

    QtUpdateScreen updates(ctx, &window);
    QTimer::singleShot(0, &window, [&] {
        core::guarded(prompter,
                      [&] { core::Startup::remindOfUpdates(dm, session, prompter, clock, updates); });
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Member lists and nominations are personal data: whatever the program writes (databases,
    // exports, documents) is readable by its owner only.
    ::umask(S_IRWXG | S_IRWXO);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvanto"));
    QApplication::setApplicationName(QStringLiteral("Orvanto-P"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvanto-P"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.16"));
    // Ties the windows to the installed desktop entry, whose icon the desktop then shows.
    QApplication::setDesktopFileName(QStringLiteral("de.orvanto.orvanto_p"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    const ui::GermanLanguage german;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orvanto (P) - Wahlvorbereitung & Organisation"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption homeOption(QStringLiteral("home"), QStringLiteral("Installationsordner"),
                                        QStringLiteral("DIR"));
    parser.addOption(homeOption);
    parser.process(app);

    core::SystemEnvironment env;
    const QString home =
        core::Home::resolve(parser.value(homeOption), env, QApplication::applicationDirPath());
    const core::Home::Inspection found = core::Home::inspect(home);
    // A new installation, or one whose creation was cut short, is made (again); start-up then
    // leads the user through it like a new one.
    QString problem = found.problem;
    if (found.state == core::Home::State::Empty || found.state == core::Home::State::Unfinished)
        problem = core::Installer(core::Installer::findTemplateDir(QApplication::applicationDirPath()))
                      .create(home);
    else if (found.state == core::Home::State::Unmarked)
        problem = core::Home::markComplete(home);
    if (!problem.isEmpty()) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), problem);
        return 1;
    }

    try {
        return run(app, home, env);
    } catch (const core::DbException& e) {
        // Whatever the start-up did not catch itself still ends with the central message.
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), core::databaseErrorMessage(e));
        return 1;
    }
}
