#include "ui/masterdata/StammProgDialog.h"

#include "core/data/DatabaseError.h"
#include "core/masterdata/ProgramSettings.h"
#include "core/session/CurrentSelection.h"
#include "core/session/StateSwitch.h"
#include "ui/common/StatusLine.h"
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

QLineEdit* keyPart(QWidget* parent, const QString& name, int length, const QString& hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(length);
    edit->setToolTip(hint);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

// A box shows its column ticked for "J"; unticking writes "N", but an unset column that the
// user left alone stays unset.
QString flag(const QCheckBox* box, const QString& before)
{
    if (box->isChecked())
        return QStringLiteral("J");
    return before.isEmpty() ? before : QStringLiteral("N");
}

} // namespace

StammProgDialog::StammProgDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_STAMM_PROG"), QStringLiteral("Orvanto (P) - Programmeinstellungen"),
                   {EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen, EditAction::Beenden},
                   core::EnablingTable::singleRow(), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar().toolBar());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(body, 1);

    QGroupBox* p1 = panel(this, QStringLiteral("p_1"));
    m_strVerz = new QCheckBox(QStringLiteral("Straßenbestandsverzeichnisse verwenden !"), p1);
    m_strVerz->setObjectName(QStringLiteral("dbcb_1"));
    (new QVBoxLayout(p1))->addWidget(m_strVerz);
    body->addWidget(p1);

    QGroupBox* p2 = panel(this, QStringLiteral("p_2"));
    m_bild = new QCheckBox(QStringLiteral("Vollbild einstellen"), p2);
    m_bild->setObjectName(QStringLiteral("dbcb_2"));
    (new QVBoxLayout(p2))->addWidget(m_bild);
    body->addWidget(p2);

    QGroupBox* p3 = panel(this, QStringLiteral("p_3"));
    auto* updates = new QVBoxLayout(p3);
    m_updateCheck = new QCheckBox(QStringLiteral("Automatische Updates aktivieren/deaktivieren !"), p3);
    m_updateCheck->setObjectName(QStringLiteral("dbcb_3"));
    updates->addWidget(m_updateCheck);
    auto* days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("Updateintervall:"), p3));
    m_updateDays = new QLineEdit(p3);
    m_updateDays->setObjectName(QStringLiteral("DBEdit4"));
    m_updateDays->setValidator(new QIntValidator(0, 9999, m_updateDays));
    m_updateDays->setFixedWidth(m_updateDays->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    days->addWidget(m_updateDays);
    days->addWidget(new QLabel(QStringLiteral("Tage"), p3));
    days->addStretch();
    updates->addLayout(days);
    body->addWidget(p3);

    auto* key =
        new QGroupBox(QStringLiteral("Regionalschlüssel des Landkreises/der kreisfreien Stadt"), this);
    key->setObjectName(QStringLiteral("gb_ags"));
    auto* keyRow = new QHBoxLayout(key);
    m_land = keyPart(key, QStringLiteral("DBEdit9"), 2, QStringLiteral("Bundesland: 03 = Niedersachsen"));
    m_regbez = keyPart(key, QStringLiteral("DBEdit10"), 1, QStringLiteral("Regierungsbezirk"));
    m_kreis = keyPart(key, QStringLiteral("DBEdit11"), 2, QStringLiteral("Landkreis"));
    keyRow->addWidget(m_land);
    keyRow->addWidget(new QLabel(QStringLiteral(" - "), key));
    keyRow->addWidget(m_regbez);
    keyRow->addWidget(new QLabel(QStringLiteral(" - "), key));
    keyRow->addWidget(m_kreis);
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
    m_state->addItems(core::StateSwitch::names());
    (new QHBoxLayout(state))->addWidget(m_state);
    body->addWidget(state);
    body->addStretch();

    m_status = new StatusLine(this);
    layout->addWidget(m_status);

    for (QWidget* w : {static_cast<QWidget*>(p1), static_cast<QWidget*>(p2), static_cast<QWidget*>(p3),
                       static_cast<QWidget*>(key)})
        bar().addEditWidget(w);
    if (core::StateSwitch(m_ctx.dm, m_ctx.session).chosen().isEmpty())
        bar().addEditWidget(state);
    else
        state->setEnabled(false);
    connect(&bar(), &EditPatternBar::triggered, this, &StammProgDialog::onAction);
    connect(choose, &QToolButton::clicked, this, &StammProgDialog::chooseKey);

    core::guarded(m_ctx.prompter, [this] {
        m_status->setText(core::CurrentSelection::screenStatusLine(m_ctx.dm, m_ctx.session));
        m_row = core::ProgramSettings(m_ctx.dm, m_ctx.session).load();
        display(m_row);
    });
    bar().browse(true);
}

void StammProgDialog::display(const core::Row& row)
{
    const auto ticked = [&](const char* column) {
        return row.value(QLatin1String(column)).toString() == "J";
    };
    m_strVerz->setChecked(ticked("STR_VERZ"));
    m_bild->setChecked(ticked("bild"));
    m_updateCheck->setChecked(ticked("update_check"));
    const QVariant days = row.value(QStringLiteral("update_days"));
    m_updateDays->setText(days.isNull() ? QString() : days.toString());
    m_land->setText(row.value(QStringLiteral("AGS_LAND")).toString());
    m_regbez->setText(row.value(QStringLiteral("AGS_REGBEZ")).toString());
    m_kreis->setText(row.value(QStringLiteral("AGS_KREIS")).toString());
    m_state->setCurrentIndex(m_state->findText(core::StateSwitch(m_ctx.dm, m_ctx.session).chosen()));
}

core::Row StammProgDialog::edited() const
{
    const auto before = [&](const char* column) { return m_row.value(QLatin1String(column)).toString(); };
    return {{QStringLiteral("STR_VERZ"), flag(m_strVerz, before("STR_VERZ"))},
            {QStringLiteral("bild"), flag(m_bild, before("bild"))},
            {QStringLiteral("update_check"), flag(m_updateCheck, before("update_check"))},
            {QStringLiteral("update_days"),
             m_updateDays->text().isEmpty() ? QVariant() : QVariant(m_updateDays->text().toInt())},
            {QStringLiteral("AGS_LAND"), m_land->text()},
            {QStringLiteral("AGS_REGBEZ"), m_regbez->text()},
            {QStringLiteral("AGS_KREIS"), m_kreis->text()}};
}

void StammProgDialog::onAction(EditAction action)
{
    switch (action) {
    case EditAction::Aendern:
        core::ProgramSettings::beginEdit(m_row);
        display(m_row);
        m_strVerz->setFocus();
        break;
    case EditAction::Speichern:
        core::guarded(m_ctx.prompter, [this] {
            const core::ProgramSettings settings(m_ctx.dm, m_ctx.session);
            settings.save(edited());
            if (core::StateSwitch states(m_ctx.dm, m_ctx.session);
                states.chosen().isEmpty() && m_state->currentIndex() >= 0)
                states.choose(m_state->currentText());
            m_row = settings.load();
            display(m_row);
            bar().browse(true);
        });
        break;
    case EditAction::Abbrechen:
        discardEdit();
        break;
    default:
        break;
    }
}

void StammProgDialog::discardEdit()
{
    core::guarded(m_ctx.prompter, [this] {
        m_row = core::ProgramSettings(m_ctx.dm, m_ctx.session).load();
        display(m_row);
    });
    bar().browse(true);
}

void StammProgDialog::chooseKey()
{
    AuswahlAgsDialog chooser(m_ctx, QStringLiteral("stamm_prog"), this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    m_land->setText(chooser.key().ags_land);
    m_regbez->setText(chooser.key().ags_regbez);
    m_kreis->setText(chooser.key().ags_kreis);
}

void StammProgDialog::done(int result)
{
    core::guarded(m_ctx.prompter, [this] { core::ProgramSettings(m_ctx.dm, m_ctx.session).applyVollbild(); });
    RecordDialog::done(result);
}

} // namespace orv::ui
