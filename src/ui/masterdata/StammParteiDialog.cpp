#include "ui/masterdata/StammParteiDialog.h"

#include "core/data/DatabaseError.h"
#include "core/masterdata/PartyService.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "core/session/StateRules.h"
#include "ui/common/ScreenParts.h"
#include "ui/common/StatusLine.h"
#include "ui/masterdata/PictureField.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace orv::ui {

using core::EditAction;

StammParteiDialog::StammParteiDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_Stamm_Partei"), QStringLiteral("Stammdaten - Parteibezeichnung"),
                   {EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen, EditAction::Beenden},
                   core::EnablingTable::singleRow(), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar().toolBar());

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    auto* names = new QGroupBox(this);
    names->setObjectName(QStringLiteral("p_1"));
    auto* form = new QFormLayout(names);
    m_bez = ScreenParts::inputField(names, QStringLiteral("P_BEZ"));
    m_bez->setMinimumWidth(380);
    m_kurz = ScreenParts::inputField(names, QStringLiteral("P_BEZ_KURZ"));
    m_id = ScreenParts::inputField(names, QStringLiteral("P_ID"));
    form->addRow(QStringLiteral("Parteibezeichnung:"), m_bez);
    form->addRow(QStringLiteral("Kurzbezeichnung:"), m_kurz);
    form->addRow(QStringLiteral("Partei-ID:"), m_id);
    auto* idHint = new QLabel(QStringLiteral("(für den Datenaustausch mit Ihrer Wahlbehörde)"), names);
    form->addRow(QString(), idHint);
    body->addWidget(names);

    auto* lower = new QHBoxLayout;
    m_logo = new PictureField(ctx, QStringLiteral("Logo"), QStringLiteral("p_2"), this);
    lower->addWidget(m_logo);
    auto* kinds = new QGroupBox(QStringLiteral("Art des Wahlvorschlagsträgers:"), this);
    kinds->setObjectName(QStringLiteral("p_4"));
    auto* kindLayout = new QVBoxLayout(kinds);
    m_kinds = new QButtonGroup(this);
    m_kinds->setObjectName(QStringLiteral("P_ART_KENNZ"));
    const auto& list = core::PartyService::kinds();
    for (int i = 0; i < int(list.size()); ++i) {
        auto* choice = new QRadioButton(list[size_t(i)].choice, kinds);
        choice->setObjectName(QStringLiteral("P_ART_KENNZ_") + list[size_t(i)].kennz);
        m_kinds->addButton(choice, i);
        kindLayout->addWidget(choice);
    }
    lower->addWidget(kinds, 1);
    body->addLayout(lower);
    layout->addLayout(body, 1);

    m_status = new StatusLine(this);
    layout->addWidget(m_status);

    bar().addEditWidget(names);
    bar().addEditWidget(m_logo);
    bar().addEditWidget(kinds);
    connect(&bar(), &EditPatternBar::triggered, this, &StammParteiDialog::onAction);
    // Leaving the short name gives an empty identifier the short name.
    connect(m_kurz, &QLineEdit::editingFinished, this,
            [this] { m_id->setText(core::PartyService::pIdAfterShortName(m_id->text(), m_kurz->text())); });

    core::guarded(m_ctx.prompter, [this] {
        m_status->setText(core::CurrentSelection::screenStatusLine(m_ctx.dm, m_ctx.session));
        const core::Row row = core::PartyService(m_ctx.dm).load();
        display(row);
        bar().browse(!row.isEmpty());
    });
}

void StammParteiDialog::startEditing()
{
    if (bar().machine().beginEdit()) {
        bar().apply();
        onAction(EditAction::Aendern);
    }
}

void StammParteiDialog::display(const core::Row& row)
{
    m_bez->setText(row.value(QStringLiteral("P_BEZ")).toString());
    m_kurz->setText(row.value(QStringLiteral("P_BEZ_KURZ")).toString());
    m_id->setText(row.value(QStringLiteral("P_ID")).toString());
    m_logo->setBitmap(row.value(QStringLiteral("LOGO")).toByteArray());
    const QString kennz = row.value(QStringLiteral("P_ART_KENNZ")).toString();
    // A button group cannot show "nothing chosen" while exclusive.
    m_kinds->setExclusive(false);
    for (QAbstractButton* b : m_kinds->buttons())
        b->setChecked(false);
    m_kinds->setExclusive(true);
    const auto& list = core::PartyService::kinds();
    for (int i = 0; i < int(list.size()); ++i)
        if (list[size_t(i)].kennz == kennz)
            m_kinds->button(i)->setChecked(true);
}

core::Row StammParteiDialog::edited() const
{
    core::Row row{{QStringLiteral("P_BEZ"), m_bez->text()},
                  {QStringLiteral("P_BEZ_KURZ"), m_kurz->text()},
                  {QStringLiteral("P_ID"), m_id->text()},
                  {QStringLiteral("LOGO"), m_logo->bitmap()}};
    if (const int chosen = m_kinds->checkedId(); chosen >= 0)
        row.insert(QStringLiteral("P_ART_KENNZ"), core::PartyService::kinds()[size_t(chosen)].kennz);
    return row;
}

void StammParteiDialog::onAction(EditAction action)
{
    switch (action) {
    case EditAction::Aendern:
        m_bez->setFocus();
        break;
    case EditAction::Speichern:
        save();
        break;
    case EditAction::Abbrechen:
        discardEdit();
        break;
    default:
        break;
    }
}

void StammParteiDialog::save()
{
    core::guarded(m_ctx.prompter, [this] {
        const core::PartyService party(m_ctx.dm);
        party.save(edited());
        display(party.load());
        bar().browse(true);
        // The main window shows the short name.
        core::StateRules(m_ctx.dm, m_ctx.session, m_ctx.prompter).refreshStatusLine1();
    });
}

void StammParteiDialog::discardEdit()
{
    core::guarded(m_ctx.prompter, [this] {
        const core::Row row = core::PartyService(m_ctx.dm).load();
        display(row);
        bar().browse(!row.isEmpty());
    });
}

} // namespace orv::ui
