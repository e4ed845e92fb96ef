/*
 * Offers one button for each kind of candidate export and leads most of them to a common end. List
 * exports ask the user for the target path, while CSV exports may be refused, may ask for an area
 * and get their path from TransferExport. Both then pass the outcome to finish, which reports it
 * and opens the file on success. The free export runs in a dialog of its own and does not pass
 * through finish.
 */
#include "ui/exchange/ExportWvsDialog.h"

#include "core/platform/DesktopOpener.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "ui/common/ExportVerzDialog.h"
#include "ui/common/StatusLine.h"
#include "ui/common/ToolBarButton.h"
#include "ui/exchange/AuswahlExportBewDialog.h"
#include "ui/exchange/FreeExportDialog.h"
#include "ui/session/AuswahlWahltypDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

using Kind = core::TransferExport::Kind;

// Both m_ctx and the export object are used by the button handlers long after construction, so the
// context must live longer than the dialog.
ExportWvsDialog::ExportWvsDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_export(ctx.dm, ctx.session, ctx.clock)
{
    setObjectName(QStringLiteral("F_EXPORT_WVS"));
    setWindowTitle(QStringLiteral("Orvanto (P) - Exportfunktionen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    QToolButton* beenden = addToolBarButton(bar, QStringLiteral("Beenden"), QStringLiteral("Beenden"));
    layout->addWidget(bar);

    // Each pair holds the object name of a button and the text beside it. The order sets the grid
    // row and also the index in made, by which the handlers are connected below.
    const QList<std::pair<QString, QString>> buttons{
        {QStringLiteral("LMDSpeedButton1"),
         QStringLiteral(
             "Zur manuellen Übergabe an das Modul Orvanto Ihrer Gemeindebehörde - (Excel-Datei).")},
        {QStringLiteral("LMDSpeedButton2"), QStringLiteral("Freie Feld- und Exportdefinition.")},
        {QStringLiteral("LMDSpeedButton5"),
         QStringLiteral("Zur manuellen Übergabe an die Wahlauswertung WAHLINFO (Fa. WRS) - (CSV-Datei).")},
        {QStringLiteral("LMDSpeedButton6"),
         QStringLiteral(
             "Zur manuellen Übergabe an die Wahlauswertung PC-WAHL (Fa. Berninger) - (CSV-Datei).")},
        {QStringLiteral("LMDSpeedButton4"), QStringLiteral("Neutrale Bewerberliste")},
        {QStringLiteral("LMDSpeedButton8"), QStringLiteral("Alle parteilosen Bewerber dieser Stammwahl")},
        {QStringLiteral("LMDSpeedButton9"),
         QStringLiteral("Zur manuellen Übergabe an die Wahlauswertung KDO - (CSV-Datei).")}};
    auto* grid = new QGridLayout;
    grid->setContentsMargins(16, 8, 16, 8);
    QList<QPushButton*> made;
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(QStringLiteral("Export - Bewerber"), this);
        button->setObjectName(buttons[i].first);
        button->setMinimumHeight(button->fontMetrics().height() * 2 + 8);
        auto* label = new QLabel(buttons[i].second, this);
        // The label takes its name from its button, so LMDSpeedButton1 goes with
        // LMDSpeedButton1_text.
        label->setObjectName(buttons[i].first + QStringLiteral("_text"));
        label->setWordWrap(true);
        grid->addWidget(button, i, 0);
        grid->addWidget(label, i, 1);
        // The position here has to stay equal to the row in buttons. A pair inserted in the middle
        // shifts the later ones, and the connections that use made[2] and up would start the wrong
        // export.
        made << button;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    // Spare height stays above the status bar, which keeps its own height.
    layout->addStretch(1);

    auto* status = new StatusLine(this);
    status->setText(m_export.names().statusLine);
    status->setStyleSheet(QStringLiteral("QStatusBar { background: #87ceeb; }"));
    layout->addWidget(status);
    resize(720, 420);

    connect(beenden, &QToolButton::clicked, this, &QDialog::accept);
    connect(made[0], &QPushButton::clicked, this,
            [this] { exportList(Kind::A, QStringLiteral("export_bew_kw")); });
    // The free export picks its own columns, format and path, so nothing is passed on or returned.
    connect(made[1], &QPushButton::clicked, this, [this] {
        FreeExportDialog screen(m_ctx, this);
        screen.exec();
    });
    connect(made[2], &QPushButton::clicked, this, [this] {
        // The authority's code of the election kind; the WRS file does not carry it.
        AuswahlWahltypDialog kindDialog(this);
        // The result is not looked at: the export goes on however this dialog is closed.
        kindDialog.exec();
        exportCsv(Kind::W);
    });
    connect(made[3], &QPushButton::clicked, this, [this] { exportCsv(Kind::P); });
    connect(made[4], &QPushButton::clicked, this,
            [this] { exportList(Kind::N, QStringLiteral("export_bew_kw_neutral")); });
    connect(made[5], &QPushButton::clicked, this,
            [this] { exportList(Kind::L, QStringLiteral("export_parteilose")); });
    // This button only shows a message and writes no file.
    connect(made[6], &QPushButton::clicked, this,
            [this] { m_ctx.prompter.inform(core::TransferExport::kNotAvailable); });
}

// Without a chosen path the export is dropped silently, since the user cancelled it.
void ExportWvsDialog::exportList(Kind kind, const QString& aufruf)
{
    const std::optional<QString> path = ExportVerzDialog::choose(m_ctx, aufruf, this);
    if (!path)
        return;
    finish(m_export.run(kind, *path));
}

void ExportWvsDialog::exportCsv(Kind kind)
{
    // Asked before the area dialog, so that the user does not choose an area for an export that
    // cannot run. An empty text means there is no objection.
    if (const QString why = m_export.refusal(kind); !why.isEmpty()) {
        m_ctx.prompter.inform(why);
        return;
    }
    // Empty stands for all areas. It stays so when the kind offers no choice, and also when the
    // user chooses to export all candidates.
    QString area;
    if (m_export.choosesArea(kind)) {
        const std::optional<QString> chosen = AuswahlExportBewDialog::choose(
            m_export.areas(), m_ctx.session.currentWkNr(), m_export.names().statusLine, this);
        // A closed dialog is not the same as "all areas": it ends the export, whereas an empty
        // text inside the optional lets it run.
        if (!chosen)
            return;
        area = *chosen;
    }
    // The same area goes into the path and into the run, so the file's path and its content agree.
    // For area 4 both calls get "4".
    finish(m_export.run(kind, m_export.csvPath(kind, area), area));
}

// The message comes first, for success and failure alike. The file is opened only if ok is set,
// because after a failure there may be none.
void ExportWvsDialog::finish(const core::TransferExport::Outcome& outcome)
{
    m_ctx.prompter.inform(outcome.message);
    if (outcome.ok)
        core::DesktopOpener(m_ctx.launcher, m_ctx.prompter).openFile(outcome.file);
}

} // namespace orv::ui
