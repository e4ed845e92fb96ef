/*
 * Sets up the main window, ties menu item names to commands and mirrors the session in what is
 * shown. The constructor builds the menu, then the layout, then disables the unwired items, and
 * only after that lets the command groups register through setCommand, which enables an item
 * again. A triggered item looks up its command by name and runs it under core::guarded. When the
 * session reports a change, refresh reads the header data afresh and updates status lines, menu
 * visibility and window state.
 */
#include "ui/main/MainWindow.h"

#include "core/data/DataModule.h"
#include "core/data/DatabaseCheck.h"
#include "core/data/DatabaseError.h"
#include "core/platform/DesktopOpener.h"
#include "core/platform/Environment.h"
#include "core/platform/Launcher.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "core/session/StateRules.h"
#include "ui/common/StatusLine.h"
#include "ui/installation/AssistantScreens.h"
#include "ui/main/AuthorityImportCommands.h"
#include "ui/main/BackupCommands.h"
#include "ui/main/CandidateCommands.h"
#include "ui/main/CheckCommands.h"
#include "ui/main/ElectionCommands.h"
#include "ui/main/ExchangeCommands.h"
#include "ui/main/ImportCommands.h"
#include "ui/main/InfoDialog.h"
#include "ui/main/MainMenu.h"
#include "ui/main/MasterDataCommands.h"
#include "ui/main/NominationCommands.h"
#include "ui/main/ReportCommands.h"
#include "ui/main/UpdateCommands.h"
#include "ui/session/AuswahlStammwahlDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

MainWindow::MainWindow(AppContext& ctx, QWidget* parent) : QMainWindow(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_Haupt"));
    setWindowTitle(QStringLiteral("ORVANTO (P) - Wahlvorbereitung & Organisation"));
    // The menu has to exist before anything below, since the disabling loop, setCommand and
    // refresh all search the bar for its actions.
    MainMenu::build(menuBar());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Hauptflaeche"));
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* header = new QFrame(central);
    header->setObjectName(QStringLiteral("Kopf"));
    header->setStyleSheet(QStringLiteral("#Kopf { background: #e8edf3; border-bottom: 1px solid #b8c4d2; }"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(24, 16, 24, 16);
    headerLayout->setSpacing(20);
    m_wappen = label(header, QStringLiteral("wappen"));
    m_wappen->setToolTip(QStringLiteral("Gewähltes Bundesland."));
    m_wappen->setFixedSize(100, 120);
    m_wappen->setScaledContents(true);
    // Lets eventFilter see double clicks on the emblem before the label handles them.
    m_wappen->installEventFilter(this);
    headerLayout->addWidget(m_wappen);
    auto* names = new QVBoxLayout;
    m_dbText1 = label(header, QStringLiteral("DBText1"));
    QFont big = m_dbText1->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    m_dbText1->setFont(big);
    m_dbText2 = label(header, QStringLiteral("DBText2"));
    QFont medium = m_dbText2->font();
    medium.setPointSizeF(medium.pointSizeF() * 1.3);
    m_dbText2->setFont(medium);
    names->addStretch();
    names->addWidget(m_dbText1);
    names->addWidget(m_dbText2);
    names->addStretch();
    // The stretch factor gives the names the width that the fixed-size emblem leaves over.
    headerLayout->addLayout(names, 1);
    outer->addWidget(header);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 24, 24, 24);
    // The stretches of 2 above and 3 below share the free height, which places the two titles
    // somewhat above the middle.
    body->addStretch(2);
    for (const auto& [name, text] :
         {std::pair{"LMDLabel1", "WAHLVORSCHLAGSVERWALTUNG"}, std::pair{"LMDLabel2", "BEWERBERVERWALTUNG"}}) {
        QLabel* l = label(central, QLatin1String(name), QLatin1String(text));
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 2.2);
        f.setBold(true);
        f.setLetterSpacing(QFont::PercentageSpacing, 110);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: #40566e;"));
        body->addWidget(l);
    }
    body->addStretch(3);
    outer->addLayout(body, 1);

    m_status1 = new StatusLine(central, QStringLiteral("StatusBar1"));
    m_status2 = new StatusLine(central, QStringLiteral("StatusBar2"));
    for (StatusLine* line : {m_status1, m_status2}) {
        line->setStyleSheet(
            QStringLiteral("QStatusBar { border-top: 1px solid #b8c4d2; background: #f4f6f9; }"));
        outer->addWidget(line);
    }
    setCentralWidget(central);
    resize(960, 640);

    // Every command starts disabled until something wires it; the items without effect exist
    // as designed and stay usable.
    for (QAction* action : menuBar()->findChildren<QAction*>())
        if (!action->menu() && !action->objectName().isEmpty())
            action->setEnabled(MainMenu::itemsWithoutEffect().contains(action->objectName()));
    // Hidden before the first refresh, so that an entry for this item in the session's menu map
    // can still make it visible.
    if (QAction* check = menuBar()->findChild<QAction*>(QLatin1String(MainMenu::kCheckDatabase)))
        check->setVisible(false);
    // Commands may be set only after the loop above, which would otherwise disable their items
    // again.
    addFoundationCommands();
    addElectionCommands(*this, m_ctx);
    addCandidateCommands(*this, m_ctx);
    connect(&m_ctx.session, &core::Session::changed, this, &MainWindow::refresh);
    // Fills the window once without waiting for a change of the session. The window is not visible
    // yet, so its maximised state is left alone here.
    refresh();
    addMasterDataCommands(*this, m_ctx);
    addNominationCommands(*this, m_ctx);
    addReportCommands(*this, m_ctx);
    addAuthorityImportCommands(*this, m_ctx);
    addImportCommands(*this, m_ctx);
    addExchangeCommands(*this, m_ctx);
    addAssistantCommand(*this, m_ctx);
    addUpdateCommands(*this, m_ctx, QApplication::applicationDirPath());
    addBackupCommands(*this, m_ctx);
    addCheckCommands(*this, m_ctx);
}

// Sets or replaces the command of a menu item and enables the item. A name that is not in the menu
// is ignored without a message.
void MainWindow::setCommand(const QString& itemName, std::function<void()> command)
{
    QAction* action = menuBar()->findChild<QAction*>(itemName);
    if (!action)
        return;
    m_commands.insert(itemName, std::move(command));
    action->setEnabled(true);
    // Removes the connection of an earlier call for this item. Without it, setting a command twice
    // would run the new command twice per click.
    disconnect(action, &QAction::triggered, this, nullptr);
    // The connection keeps only the name and fetches the command when triggered. value returns a
    // copy, so a command may replace the entry of its own item while it is running.
    connect(action, &QAction::triggered, this, [this, itemName] {
        // A database error inside a command is shown once, centrally, and the program goes on.
        core::guarded(m_ctx.prompter, [&] { m_commands.value(itemName)(); });
    });
}

void MainWindow::addFoundationCommands()
{
    setCommand(QStringLiteral("STAMMWAHLWECHSELN1"), [this] {
        AuswahlStammwahlDialog dialog(m_ctx, this);
        dialog.exec();
    });
    // Set like any other command although the item starts hidden; being enabled and being visible
    // are independent of each other.
    setCommand(QLatin1String(MainMenu::kCheckDatabase), [this] {
        core::StateRules rules(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        core::DatabaseCheck(m_ctx.dm, rules).run();
    });
    setCommand(QStringLiteral("Ende2"), [] { QApplication::quit(); });
    setCommand(QStringLiteral("Info1"), [this] { showInfo(); });
    setCommand(QStringLiteral("Installationsordneranzeigen1"), [this] {
        m_ctx.prompter.inform(QDir::toNativeSeparators(m_ctx.session.pfad_programm()) + QDir::separator());
    });
    setCommand(QStringLiteral("Installationsordnerffnen1"), [this] {
        core::DesktopOpener(m_ctx.launcher, m_ctx.prompter).openFolder(m_ctx.session.pfad_programm());
    });
    setCommand(QStringLiteral("SelvanoPHandbuch1"), [this] { openManual(); });
    setCommand(QStringLiteral("OnlineSupport1"), [this] { startSupportProgram(); });
}

void MainWindow::showInfo()
{
    InfoDialog dialog(this);
    dialog.exec();
}

void MainWindow::openManual()
{
    const QString file = QDir(m_ctx.session.pfad_programm()).filePath(QStringLiteral("svp_help.pdf"));
    // Tested here so that the message can name the full path where the manual was expected.
    if (!QFileInfo::exists(file)) {
        m_ctx.prompter.inform(
            QStringLiteral("Das Handbuch wurde nicht gefunden:\n%1").arg(QDir::toNativeSeparators(file)));
        return;
    }
    core::DesktopOpener(m_ctx.launcher, m_ctx.prompter).openFile(file);
}

void MainWindow::startSupportProgram()
{
    // The support program is found in the installation folder first, then on the search path.
    const QString program =
        m_ctx.env.findProgram(QStringLiteral("or_support"), {m_ctx.session.pfad_programm()});
    // An empty result means that neither place has the program. One that was found can still fail
    // to start, which is why a second message follows below.
    if (program.isEmpty()) {
        m_ctx.prompter.inform(
            QStringLiteral("Das Support-Programm \"or_support\" wurde weder im Installationsordner "
                           "noch im Suchpfad gefunden."));
        return;
    }
    if (!m_ctx.launcher.startProgram(program, {}, m_ctx.session.pfad_programm()))
        m_ctx.prompter.inform(QStringLiteral("Das Support-Programm \"%1\" konnte nicht gestartet werden.")
                                  .arg(QDir::toNativeSeparators(program)));
}

// Runs once from the constructor and again on every change the session signals, so it must cope
// with missing records: texts and emblem are then cleared, not left as they were.
void MainWindow::refresh()
{
    core::guarded(m_ctx.prompter, [this] {
        const auto& s = m_ctx.session;
        // As long as no state number is set, the first record of the table stands in for the
        // chosen state.
        auto state = s.currentBlNr().isEmpty()
                         ? m_ctx.dm.bundesland().first()
                         : m_ctx.dm.bundesland().first(QStringLiteral("BL_NR = ?"), {s.currentBlNr()});
        m_dbText1->setText(state ? state->value(QStringLiteral("BUNDESLAND")).toString() : QString());
        QPixmap emblem;
        if (state)
            emblem.loadFromData(state->value(QStringLiteral("WAPPEN")).toByteArray());
        // Set even when the pixmap is empty, because the emblem of the previous state would
        // otherwise stay on screen.
        m_wappen->setPixmap(emblem);
        const auto stamm = m_ctx.dm.stamm().first();
        m_dbText2->setText(stamm ? stamm->value(QStringLiteral("P_BEZ_KURZ")).toString() : QString());
    });
    // Stands outside the guarded block, so status lines and menu are still updated after a
    // database error in the header part.
    m_status1->setText(m_ctx.session.statusLine1());
    m_status2->setText(m_ctx.session.statusLine2());
    // Changes only the items that the session names. Other items keep their visibility, and keys
    // without a matching action are skipped.
    for (auto it = m_ctx.session.menu().begin(); it != m_ctx.session.menu().end(); ++it)
        if (QAction* action = menuBar()->findChild<QAction*>(it.key()))
            action->setVisible(it.value());
    applyWindowState();
}

void MainWindow::applyWindowState()
{
    // showMaximized and showNormal would also show the window, so one that is not visible must not
    // get that far.
    if (!isVisible())
        return;
    // Only "J" maximises. With any other value a window that the user has maximised by hand goes
    // back to normal size at the next refresh. The state is compared first, so nothing happens
    // when it already fits.
    if (m_ctx.session.vollbild() == QLatin1String("J")) {
        if (!isMaximized())
            showMaximized();
    } else if (isMaximized()) {
        showNormal();
    }
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The handler is optional; calling an empty std::function would throw.
    if (m_doubleClick)
        m_doubleClick();
    QMainWindow::mouseDoubleClickEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Handles the double click on the emblem here. Returning true ends the event, so it does not
    // travel on to mouseDoubleClickEvent and run the handler a second time. Without a handler the
    // event takes its normal way.
    if (watched == m_wappen && event->type() == QEvent::MouseButtonDblClick && m_doubleClick) {
        m_doubleClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace orv::ui
