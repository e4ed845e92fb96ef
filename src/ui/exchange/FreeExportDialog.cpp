/*
 * Lets the user tick columns and pick a file format, then writes the export and opens the result.
 * The column names come from TransferExport and go back to it unchanged, with the list widget
 * holding the choice in between. The dialog closes itself only after a successful export.
 */
#include "ui/exchange/FreeExportDialog.h"

#include "core/exchange/TransferExport.h"
#include "core/platform/DesktopOpener.h"
#include "core/platform/Prompter.h"
#include "ui/common/ExportVerzDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

FreeExportDialog::FreeExportDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("freier_export"));
    setWindowTitle(QStringLiteral("Freie Feld- und Exportdefinition"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Felder für den Export:"), this));
    m_columns = new QListWidget(this);
    m_columns->setObjectName(QStringLiteral("felder"));
    for (const QString& column : core::TransferExport::freeColumns(ctx.dm)) {
        // Given the list as parent, the item adds itself to it and is owned by it.
        auto* item = new QListWidgetItem(column.toUpper(), m_columns);
        // The text is in capitals for display only; the column name as delivered is kept here for
        // runExport.
        item->setData(Qt::UserRole, column);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Being checkable is not enough: Qt draws the box only once a check state has been set.
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(m_columns, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Format:"), this));
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("format"));
    // The data of each entry is the extension with its dot, which runExport appends to the file
    // name.
    m_format->addItem(QStringLiteral("Excel 97-2003 (xls)"), QStringLiteral(".xls"));
    m_format->addItem(QStringLiteral("Excel (xlsx)"), QStringLiteral(".xlsx"));
    m_format->addItem(QStringLiteral("CSV (Windows-1252, Trennzeichen ;)"), QStringLiteral(".csv"));
    row->addWidget(m_format, 1);
    auto* start = new QPushButton(QStringLiteral("Export starten"), this);
    start->setObjectName(QStringLiteral("export_starten"));
    row->addWidget(start);
    layout->addLayout(row);
    resize(480, 560);
    connect(start, &QPushButton::clicked, this, &FreeExportDialog::runExport);
}

void FreeExportDialog::runExport()
{
    // Columns are collected in list order, not in the order of ticking. With nothing ticked, an
    // empty list is passed on to runFree.
    QStringList chosen;
    for (int i = 0; i < m_columns->count(); ++i)
        if (m_columns->item(i)->checkState() == Qt::Checked)
            chosen << m_columns->item(i)->data(Qt::UserRole).toString();
    const std::optional<QString> path = ExportVerzDialog::choose(m_ctx, QStringLiteral("export_frei"), this);
    if (!path)
        return;
    QString file = *path;
    const QString extension = m_format->currentData().toString();
    // The extension follows the chosen format, whatever the case of the letters. With .xlsx
    // chosen, "liste" becomes "liste.xlsx" and "liste.XLSX" stays, but "liste.csv" becomes
    // "liste.csv.xlsx".
    if (!file.endsWith(extension, Qt::CaseInsensitive))
        file += extension;
    const core::TransferExport::Outcome outcome =
        core::TransferExport(m_ctx.dm, m_ctx.session, m_ctx.clock).runFree(chosen, file);
    m_ctx.prompter.inform(outcome.message);
    // After a failure the dialog stays open with its ticks, so the user can change the choice and
    // try again.
    if (outcome.ok) {
        core::DesktopOpener(m_ctx.launcher, m_ctx.prompter).openFile(outcome.file);
        accept();
    }
}

} // namespace orv::ui
