/*
 * Maintains the streets of one place at a time and imports streets from a file. The place list is
 * filled once by the constructor, and its current entry is the shared state: currentPlace()
 * supplies it for listing, saving and importing. Choosing another place calls reload(), so that
 * the street list is built again from listRows(). RecordDialog drives the editing, StreetDirectory
 * does the reading and writing, and browsing() keeps the lists and the import button in step with
 * the edit mode.
 */
#include "ui/masterdata/StammStrDialog.h"

#include "core/imports/StreetImport.h"
#include "core/masterdata/StreetDirectory.h"
#include "core/platform/Prompter.h"
#include "ui/common/RowModel.h"
#include "ui/common/ScreenParts.h"
#include "ui/masterdata/ImportFileChoice.h"
#include "ui/masterdata/ImportProgressWindow.h"
#include "ui/masterdata/StammStrOrteDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace orv::ui {

using core::EditAction;
using core::Row;

StammStrDialog::StammStrDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_STAMM_STR"), QStringLiteral("Straßenbestand - Straßen"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Beenden},
                   core::EnablingTable::standard(), parent)
{
    const Frame frame = addFrame();
    m_import = new QToolButton(this);
    m_import->setObjectName(QStringLiteral("Import"));
    m_import->setText(QStringLiteral("Import"));
    m_import->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QToolBar* toolBar = bar().toolBar();
    // insertWidget() places the button before the given action, so Import stands just ahead of the
    // last entry. The bar must already have an entry, because constLast() may not be called on an
    // empty list.
    toolBar->insertWidget(toolBar->actions().constLast(), m_import);
    connect(m_import, &QToolButton::clicked, this, &StammStrDialog::importStreets);

    auto* placeRow = new QHBoxLayout;
    m_places = addChoiceList(placeRow, QStringLiteral("Auswahl - Ort:"), QStringLiteral("dbcb_1"), 36);
    m_placeRows = new RowModel({{QStringLiteral("STR_ORT"), {}}}, QStringLiteral("NR"), this);
    m_places->setModel(m_placeRows);
    frame.body->addLayout(placeRow);
    auto* streetRow = new QHBoxLayout;
    m_streets = addChoiceList(streetRow, QStringLiteral("Auswahl - Straße:"), QStringLiteral("dbcb_2"), 36);
    m_streets->setMaxVisibleItems(20);
    frame.body->addLayout(streetRow);
    auto* group = new QGroupBox(this);
    auto* form = new QFormLayout(group);
    QLineEdit* name = ScreenParts::inputField(group, QStringLiteral("STR"), 100);
    form->addRow(QStringLiteral("Straßenbezeichnung:"), name);
    frame.body->addWidget(group);
    frame.body->addStretch();
    fields().bind(QStringLiteral("STR"));
    fields().describe();
    // The place list is only registered with the bar, whereas useList() makes the street list the
    // one that selects the record, showing STR and using NR as key.
    bar().addListWidget(m_places);
    useList(m_streets, QStringLiteral("STR"), QStringLiteral("NR"));
    bar().addEditWidget(group);
    setFirstField(name);
    addStatusLine(frame.outer);
    // activated fires only when the user picks an entry, so the setCurrentIndex() call below does
    // not cause an extra reload.
    connect(m_places, &QComboBox::activated, this, [this] { reload({}); });
    // The places must be in and one selected before reload(), because listRows() asks for the
    // streets of the current place.
    guarded([&] { m_placeRows->setRows(core::StreetDirectory(m_ctx.dm).places()); });
    m_places->setCurrentIndex(m_places->count() > 0 ? 0 : -1);
    resize(560, 260);
    reload({});
}

// Gives the key of the selected place, or an invalid QVariant if there are no places.
QVariant StammStrDialog::currentPlace() const
{
    return m_places->currentData();
}

core::Table StammStrDialog::listRows()
{
    return core::StreetDirectory(m_ctx.dm).streets(currentPlace());
}

// If no street is found for the key, an empty row stands in for it, so the caller always has a row
// to work with.
Row StammStrDialog::loadRow(const QVariant& key)
{
    return core::StreetDirectory(m_ctx.dm).street(key).value_or(Row{});
}

QVariant StammStrDialog::saveRow(const QVariant& key, const Row& values)
{
    // A street is always saved under the place shown on the screen.
    return core::StreetDirectory(m_ctx.dm).saveStreet(key, values.value(QStringLiteral("STR")).toString(),
                                                      currentPlace());
}

// Returns true whenever removeStreet() comes back; a failure can reach the caller only as an
// exception.
bool StammStrDialog::removeRow(const QVariant& key)
{
    core::StreetDirectory(m_ctx.dm).removeStreet(key);
    return true;
}

// The wording is shared with the dialog for places, as is the one in deletedLast(), so changing it
// there changes it here too.
QString StammStrDialog::deleteQuestion() const
{
    return StammStrOrteDialog::deleteText();
}

void StammStrDialog::deletedLast()
{
    m_ctx.prompter.inform(StammStrOrteDialog::noneLeftText());
}

// Locks both lists and the import while a record is being edited. Changing the place or importing
// ends in reload(), which would replace the record being typed, and saveRow() takes the place from
// the list at the moment of saving.
void StammStrDialog::browsing()
{
    const bool editing = bar().editing();
    // With one place there is nothing to choose; the list stays on it.
    m_places->setEnabled(!editing && m_places->count() > 1);
    m_streets->setEnabled(!editing && listCount() > 0);
    m_import->setEnabled(!editing);
}

// Imports a file for the selected place, either rebuilding or adding as the user chose, and then
// reloads the streets. Cancelling the file choice changes nothing.
void StammStrDialog::importStreets()
{
    const std::optional<ImportChoice> choice =
        chooseImportFile(this, m_ctx, QStringLiteral("import_strassen"));
    if (!choice)
        return;
    core::ImportResult result;
    {
        ImportProgressWindow progress(this, m_ctx.prompter);
        if (!guarded([&] {
                result = core::StreetImport(m_ctx.dm).run(choice->path,
                                                          choice->rebuild ? core::StreetImport::Mode::Rebuild
                                                                          : core::StreetImport::Mode::Add,
                                                          currentPlace().toString(), progress);
            })) {
            // After a failed run the list is still refreshed, but the closing message is skipped
            // because result was never filled.
            reload({});
            return;
        }
    }
    // The list is brought up to date before the message, which waits for the user. Success and
    // failure are both reported here.
    reload({});
    m_ctx.prompter.inform(result.ok() ? core::StreetImport::finishedMessage() : result.message);
}

} // namespace orv::ui
