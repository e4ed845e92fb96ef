/*
 * Edits the program-wide settings and, as long as none has been chosen, the federal state.
 * ProgramSettings loads and saves the row behind the bound fields(), whereas the state goes
 * through StateSwitch and its own combo box. The constructor, shown() and saveRow() each ask
 * StateSwitch for the chosen state, which is how a state once set stays fixed. Closing the dialog
 * applies the full-screen setting.
 */
#include "ui/masterdata/StammProgDialog.h"

#include "core/masterdata/ProgramSettings.h"
#include "core/session/StateSwitch.h"
#include "ui/masterdata/AuswahlAgsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

using core::EditAction;

namespace {

QGroupBox* panel(QWidget* parent, const QString& name)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    return box;
}

// Makes one narrow field for a part of the regional key. The hint is both tooltip and accessible
// name, because the field has no label of its own. The width allows for three digits plus 16
// pixels, although the callers permit only one or two: digits of 8 pixels give 40.
QLineEdit* keyPart(QWidget* parent, const QString& name, int length, const QString& hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(length);
    edit->setToolTip(hint);
    edit->setAccessibleName(hint);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

} // namespace

StammProgDialog::StammProgDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_STAMM_PROG"), QStringLiteral("Orvanto (P) - Programmeinstellungen"),
                   {EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen, EditAction::Beenden},
                   core::EnablingTable::singleRow(), parent)
{
    const auto [layout, body] = addFrame();

    QGroupBox* p1 = panel(this, QStringLiteral("p_1"));
    auto* strVerz = new QCheckBox(QStringLiteral("Straßenbestandsverzeichnisse verwenden !"), p1);
    strVerz->setObjectName(QStringLiteral("dbcb_1"));
    (new QVBoxLayout(p1))->addWidget(strVerz);
    body->addWidget(p1);

    QGroupBox* p2 = panel(this, QStringLiteral("p_2"));
    auto* bild = new QCheckBox(QStringLiteral("Vollbild einstellen"), p2);
    bild->setObjectName(QStringLiteral("dbcb_2"));
    (new QVBoxLayout(p2))->addWidget(bild);
    body->addWidget(p2);

    QGroupBox* p3 = panel(this, QStringLiteral("p_3"));
    auto* updates = new QVBoxLayout(p3);
    auto* updateCheck = new QCheckBox(QStringLiteral("Automatische Updates aktivieren/deaktivieren !"), p3);
    updateCheck->setObjectName(QStringLiteral("dbcb_3"));
    updates->addWidget(updateCheck);
    auto* days = new QHBoxLayout;
    auto* daysLabel = new QLabel(QStringLiteral("Updateintervall:"), p3);
    days->addWidget(daysLabel);
    auto* updateDays = new QLineEdit(p3);
    updateDays->setObjectName(QStringLiteral("DBEdit4"));
    // Limits the interval to 0 to 9999 days. The width below is reckoned for five digits, one more
    // than the largest value needs.
    updateDays->setValidator(new QIntValidator(0, 9999, updateDays));
    updateDays->setFixedWidth(updateDays->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    daysLabel->setBuddy(updateDays);
    days->addWidget(updateDays);
    days->addWidget(new QLabel(QStringLiteral("Tage"), p3));
    days->addStretch();
    updates->addLayout(days);
    body->addWidget(p3);

    auto* key =
        new QGroupBox(QStringLiteral("Regionalschlüssel des Landkreises/der kreisfreien Stadt"), this);
    key->setObjectName(QStringLiteral("gb_ags"));
    auto* keyRow = new QHBoxLayout(key);
    keyRow->addWidget(
        keyPart(key, QStringLiteral("DBEdit9"), 2, QStringLiteral("Bundesland: 03 = Niedersachsen")));
    keyRow->addWidget(new QLabel(QStringLiteral(" - "), key));
    keyRow->addWidget(keyPart(key, QStringLiteral("DBEdit10"), 1, QStringLiteral("Regierungsbezirk")));
    keyRow->addWidget(new QLabel(QStringLiteral(" - "), key));
    keyRow->addWidget(keyPart(key, QStringLiteral("DBEdit11"), 2, QStringLiteral("Landkreis")));
    // The button is a child of the key group and so is disabled together with it; the chooser can
    // be opened only when the key fields are usable.
    auto* choose = new QToolButton(key);
    choose->setObjectName(QStringLiteral("LMDSpeedButton1"));
    choose->setText(QStringLiteral("..."));
    choose->setToolTip(QStringLiteral("Auswahl - Regionalschlüssel"));
    keyRow->addWidget(choose);
    keyRow->addStretch();
    body->addWidget(key);

    // The state is chosen here when the question at the first start was cancelled. Once chosen it
    // stays: the elections and their folders follow it.
    auto* state = new QGroupBox(QStringLiteral("Bundesland"), this);
    state->setObjectName(QStringLiteral("gb_bundesland"));
    m_state = new QComboBox(state);
    m_state->setObjectName(QStringLiteral("cb_bundesland"));
    m_state->setAccessibleName(QStringLiteral("Bundesland"));
    m_state->addItems(core::StateSwitch::names());
    (new QHBoxLayout(state))->addWidget(m_state);
    body->addWidget(state);
    body->addStretch();
    addStatusLine(layout);

    // The widgets carry names that differ from their columns, so each pair states both:
    // update_days, for example, is edited in DBEdit4. Renaming a widget above means changing its
    // entry here.
    const std::pair<const char*, const char*> bound[] = {
        {"STR_VERZ", "dbcb_1"},     {"bild", "dbcb_2"},      {"update_check", "dbcb_3"},
        {"update_days", "DBEdit4"}, {"AGS_LAND", "DBEdit9"}, {"AGS_REGBEZ", "DBEdit10"},
        {"AGS_KREIS", "DBEdit11"}};
    for (const auto& [column, name] : bound)
        fields().bind(QLatin1String(column), QLatin1String(name));
    fields().describe();
    for (QWidget* w : {static_cast<QWidget*>(p1), static_cast<QWidget*>(p2), static_cast<QWidget*>(p3),
                       static_cast<QWidget*>(key)})
        bar().addEditWidget(w);
    // Only an unset state joins the edit widgets. A state already chosen is kept out of them and
    // disabled, so that entering edit mode does not unlock it. This is decided once per dialog,
    // which is why saveRow() asks again.
    if (core::StateSwitch(m_ctx.dm, m_ctx.session).chosen().isEmpty())
        bar().addEditWidget(state);
    else
        state->setEnabled(false);
    setFirstField(strVerz);
    connect(choose, &QToolButton::clicked, this, &StammProgDialog::chooseKey);
    reload({});
}

core::Row StammProgDialog::loadRow(const QVariant&)
{
    return core::ProgramSettings(m_ctx.dm, m_ctx.session).load();
}

// Filling an empty combo box makes Qt select its first entry, which would look like a choice.
// findText() gives -1 when no entry matches, and setting that index leaves the box blank until the
// user picks a state.
void StammProgDialog::shown(const core::Row&)
{
    m_state->setCurrentIndex(m_state->findText(core::StateSwitch(m_ctx.dm, m_ctx.session).chosen()));
}

// Prepares the values on a copy of the last loaded row: beginEdit() adjusts the copy, and load()
// puts it back into the fields. The action is not looked at.
void StammProgDialog::entering(EditAction)
{
    core::Row row = fields().values().loaded();
    core::ProgramSettings::beginEdit(row);
    fields().load(row);
}

// Saves the settings first and then the state, so an exception from save() leaves the state
// unchosen. The null result reflects that the settings have no key.
QVariant StammProgDialog::saveRow(const QVariant&, const core::Row& values)
{
    core::ProgramSettings(m_ctx.dm, m_ctx.session).save(values);
    // The state is written only if none is on record and one is selected; index -1 means the user
    // left the box blank, and the question stays open for a later save.
    if (core::StateSwitch states(m_ctx.dm, m_ctx.session);
        states.chosen().isEmpty() && m_state->currentIndex() >= 0)
        states.choose(m_state->currentText());
    return {};
}

// Fills the key from the chooser without saving it; that is left to the normal save. Cancelling
// keeps the old parts, and accepting replaces all three together, so the key never mixes two
// selections.
void StammProgDialog::chooseKey()
{
    AuswahlAgsDialog chooser(m_ctx, QStringLiteral("stamm_prog"), this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    fields().show(QStringLiteral("AGS_LAND"), chooser.key().ags_land);
    fields().show(QStringLiteral("AGS_REGBEZ"), chooser.key().ags_regbez);
    fields().show(QStringLiteral("AGS_KREIS"), chooser.key().ags_kreis);
}

// QDialog leads accept(), reject(), Escape and the window's close button through done(), so one
// override covers them. The result of guarded() is ignored on purpose of order: the base class is
// called even if applying the setting fails.
void StammProgDialog::done(int result)
{
    guarded([this] { core::ProgramSettings(m_ctx.dm, m_ctx.session).applyVollbild(); });
    RecordDialog::done(result);
}

} // namespace orv::ui
