/*
 * Maintains the places of the street directory as a plain list with one name field. RecordDialog
 * drives selection and editing, and the overrides pass each step on to StreetDirectory, which is
 * created afresh for each call. The dialog keeps no state of its own between calls.
 */
#include "ui/masterdata/StammStrOrteDialog.h"

#include "core/masterdata/StreetDirectory.h"
#include "core/platform/Prompter.h"
#include "ui/common/ScreenParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace orv::ui {

using core::EditAction;
using core::Row;

// The list and the field must be registered before reload(), which fills them. The list pointer
// stays local because no other method here needs it.
StammStrOrteDialog::StammStrOrteDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_STAMM_STR_ORTE"), QStringLiteral("Straßenbestand - Orte"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Beenden},
                   core::EnablingTable::standard(), parent)
{
    const Frame frame = addFrame();
    auto* top = new QHBoxLayout;
    QComboBox* list = addChoiceList(top, QStringLiteral("Auswahl:"), QStringLiteral("dbcb_1"), 36);
    frame.body->addLayout(top);
    auto* group = new QGroupBox(this);
    auto* form = new QFormLayout(group);
    QLineEdit* name = ScreenParts::inputField(group, QStringLiteral("STR_ORT"), 100);
    form->addRow(QStringLiteral("Ortsbezeichnung:"), name);
    frame.body->addWidget(group);
    frame.body->addStretch();
    fields().bind(QStringLiteral("STR_ORT"));
    fields().describe();
    // STR_ORT is the text shown and NR the key that comes back to loadRow(), saveRow() and
    // removeRow().
    useList(list, QStringLiteral("STR_ORT"), QStringLiteral("NR"));
    bar().addEditWidget(group);
    setFirstField(name);
    addStatusLine(frame.outer);
    resize(520, 220);
    reload({});
}

core::Table StammStrOrteDialog::listRows()
{
    return core::StreetDirectory(m_ctx.dm).places();
}

// A key without a place gives an empty row instead of an empty optional.
Row StammStrOrteDialog::loadRow(const QVariant& key)
{
    return core::StreetDirectory(m_ctx.dm).place(key).value_or(Row{});
}

// Passes on only the name from the edited values, and hands the result of savePlace() back to
// RecordDialog.
QVariant StammStrOrteDialog::saveRow(const QVariant& key, const Row& values)
{
    return core::StreetDirectory(m_ctx.dm).savePlace(key, values.value(QStringLiteral("STR_ORT")).toString());
}

// The answer is true unless removePlace() throws.
bool StammStrOrteDialog::removeRow(const QVariant& key)
{
    core::StreetDirectory(m_ctx.dm).removePlace(key);
    return true;
}

void StammStrOrteDialog::deletedLast()
{
    m_ctx.prompter.inform(noneLeftText());
}

} // namespace orv::ui
