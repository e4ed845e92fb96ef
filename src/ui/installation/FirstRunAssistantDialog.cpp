/*
 * Shows one row per group of basic data: a button that opens the entry screen and a label telling
 * whether the data is there. The entry buttons work through run() and the sample data button
 * through loadDemo(); both finish with refreshStatus(), which has FirstRunChecks evaluate the
 * state again and repaints the labels. The dialog knows the entry screens only as the functions in
 * Openers, which the caller supplies. On closing, done() calls FirstRunChecks::close() before the
 * dialog ends.
 */
#include "ui/installation/FirstRunAssistantDialog.h"

#include "core/data/DatabaseError.h"
#include "core/installation/DemoInstallation.h"
#include "core/installation/FirstRunChecks.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

const QString kIntroduction = QStringLiteral(
    "Sehr geehrte Damen und Herren,\n"
    "\n"
    "der Einrichtungsassistent zur Grundinstallation unterstützt Sie bei der Erfassung der wichtigsten \n"
    "Stammdaten. \n"
    "\n"
    "Über die unten hinterlegten Buttons können Sie die relevanten Stammdaten eintragen.\n"
    "\n"
    "Das Statuskennzeichen \"OK\" oder \"Fehlt !\" gibt Auskunft über die bereits erfassten Daten.\n"
    "\n"
    "Stehen alle Statuskennzeichen auf \"OK\" ist die Grundeinrichtung abgeschlossen.\n"
    "\n"
    "Alle weiteren Daten können dann über den jeweiligen Menüpunkt im Hauptmenü hinterlegt werden.");

} // namespace

FirstRunAssistantDialog::FirstRunAssistantDialog(AppContext& ctx, Openers openers, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_openers(std::move(openers))
{
    setObjectName(QStringLiteral("F_Hinweis_Erstinstallation"));
    setWindowTitle(QStringLiteral("Hinweise zur Erstinstallation"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QPlainTextEdit(kIntroduction, this);
    intro->setObjectName(QStringLiteral("Memo1"));
    intro->setReadOnly(true);
    // With the horizontal scroll bar switched off, the width is measured from a long line of the
    // text plus 40 pixels, and the height from 17 lines, so both follow the font.
    intro->setMinimumSize(
        intro->fontMetrics().horizontalAdvance(QStringLiteral(
            "der Einrichtungsassistent zur Grundinstallation unterstützt Sie bei der Erfassung "
            "der wichtigsten ")) +
            40,
        intro->fontMetrics().lineSpacing() * 17);
    intro->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The introduction is coloured like the program's other lookup fields.
    if (m_ctx.session.farb_modus() == QLatin1String("J"))
        intro->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #87ceeb; }"));
    layout->addWidget(intro);

    auto* grid = new QGridLayout;
    struct Row
    {
        const char* button;
        QString caption;
        const char* status;
        // Pointer to a member of Openers, so the table can name the function a row uses: for
        // "Button6", m_openers.*row.opener yields m_openers.users.
        std::function<void()> Openers::*opener;
    };
    // The row order is also the index into m_status: users stand fourth, so "p_4" is m_status[3].
    // refreshStatus() lists its results in the same order and the array has five entries, so a new
    // row means changing all three.
    const Row rows[] = {
        {"Button2", QStringLiteral("Angaben zur Parteibezeichnung erfassen."), "p_1", &Openers::party},
        {"Button3", QStringLiteral("Adressdaten Ihrer Parteiorganisation erfassen."), "p_2",
         &Openers::organisations},
        {"Button4", QStringLiteral("Wahlart(en) erfassen."), "p_3", &Openers::electionTypes},
        {"Button6", QStringLiteral("Benutzer erfassen."), "p_4", &Openers::users},
        {"Button7", QStringLiteral("Stammwahl(en) erfassen"), "p_5", &Openers::elections},
    };
    int r = 0;
    for (const Row& row : rows) {
        auto* button = new QPushButton(row.caption, this);
        button->setObjectName(QLatin1String(row.button));
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(row.caption) + 32);
        // The click handler runs long after this loop and its local table are gone, so it captures
        // a copy of the function.
        const std::function<void()> opener = m_openers.*row.opener;
        button->setEnabled(static_cast<bool>(opener));
        // Whether election types can be entered may change while the dialog is open, for example
        // through the other buttons, so it is asked at each click and not once during
        // construction. On refusal run() is not reached and no screen opens.
        if (QLatin1String(row.button) == QLatin1String("Button4")) {
            connect(button, &QPushButton::clicked, this, [this] {
                const core::FirstRunChecks checks(m_ctx.dm, m_ctx.session, m_ctx.prompter);
                if (!checks.typesPossible()) {
                    m_ctx.prompter.inform(core::FirstRunChecks::typesImpossibleMessage());
                    return;
                }
                run(m_openers.electionTypes);
            });
        } else {
            connect(button, &QPushButton::clicked, this, [this, opener] { run(opener); });
        }
        auto* status = new QLabel(QStringLiteral("Fehlt !"), this);
        status->setObjectName(QLatin1String(row.status));
        status->setAlignment(Qt::AlignCenter);
        // Measured with the capitals that refreshStatus() writes, so the column does not change
        // its width when the first evaluation replaces the text set here.
        status->setMinimumWidth(status->fontMetrics().horizontalAdvance(QStringLiteral("FEHLT !")) + 24);
        status->setFrameShape(QFrame::Panel);
        status->setFrameShadow(QFrame::Sunken);
        m_status[r] = status;
        grid->addWidget(button, r, 0);
        grid->addWidget(status, r, 1);
        ++r;
    }
    layout->addLayout(grid);
    auto* bottom = new QHBoxLayout;
    // Sample data to look around with, offered while the installation holds nothing of its own.
    m_demo = new QPushButton(QStringLiteral("Beispieldaten laden …"), this);
    m_demo->setObjectName(QStringLiteral("Beispieldaten"));
    m_demo->setToolTip(QStringLiteral("Nur in einer Installation ohne eigene Daten möglich."));
    connect(m_demo, &QPushButton::clicked, this, &FirstRunAssistantDialog::loadDemo);
    bottom->addWidget(m_demo);
    bottom->addStretch();
    auto* finish = new QPushButton(QStringLiteral("Assistenten beenden."), this);
    finish->setObjectName(QStringLiteral("Button1"));
    connect(finish, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(finish);
    layout->addLayout(bottom);
}

// Calling an empty std::function would throw, hence the test. The refresh stands outside the
// guarded call because the screen may have saved data however it was closed.
void FirstRunAssistantDialog::run(const std::function<void()>& opener)
{
    if (opener)
        core::guarded(m_ctx.prompter, opener);
    refreshStatus();
}

// Nothing is filled unless the user agrees to the question. The refresh follows in either case and
// also decides anew whether the sample data button is enabled.
void FirstRunAssistantDialog::loadDemo()
{
    core::guarded(m_ctx.prompter, [this] {
        if (m_ctx.prompter.warn(core::DemoInstallation::question()))
            core::DemoInstallation(m_ctx.dm, m_ctx.session, m_ctx.prompter).fill();
    });
    refreshStatus();
}

// The queries come before the loop, so if one of them throws, the labels keep their previous text
// and colour and show no mixture of old and new results.
void FirstRunAssistantDialog::refreshStatus()
{
    core::guarded(m_ctx.prompter, [this] {
        m_demo->setEnabled(core::DemoInstallation(m_ctx.dm, m_ctx.session, m_ctx.prompter).possible());
        const auto s = core::FirstRunChecks(m_ctx.dm, m_ctx.session, m_ctx.prompter).status();
        // Entry i belongs to grid row i. If only the users are missing, the array is {true, true,
        // true, false, true} and "p_4" alone turns red.
        const bool ok[] = {s.party, s.organisation, s.electionTypes, s.users, s.elections};
        for (int i = 0; i < 5; ++i) {
            m_status[i]->setText(ok[i] ? QStringLiteral("OK") : QStringLiteral("FEHLT !"));
            m_status[i]->setStyleSheet(ok[i]
                                           ? QStringLiteral("QLabel { background: #2e8b57; color: white; }")
                                           : QStringLiteral("QLabel { background: #c0392b; color: white; }"));
        }
    });
}

void FirstRunAssistantDialog::showEvent(QShowEvent* event)
{
    // Evaluated before the dialog is painted, so the "Fehlt !" set in the constructor is not shown
    // as if it were a result.
    refreshStatus();
    QDialog::showEvent(event);
}

void FirstRunAssistantDialog::done(int result)
{
    // Closing by the button or by the window's close button leaves the same marks behind.
    core::guarded(m_ctx.prompter,
                  [this] { core::FirstRunChecks(m_ctx.dm, m_ctx.session, m_ctx.prompter).close(); });
    // Comes last because it hides the dialog and ends exec(), after which a dialog on the caller's
    // stack is destroyed.
    QDialog::done(result);
}

} // namespace orv::ui
