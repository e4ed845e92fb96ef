#include "ui/elections/StammWahlenDialog.h"

#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/elections/ElectionService.h"
#include "core/session/Session.h"
#include "ui/common/ScreenParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace orv::ui {

using core::EditAction;
namespace EV = core::ElectionValues;

namespace {

core::EnablingTable enabling()
{
    using A = EditAction;
    return {
        {A::Neu, A::Beenden}, {A::Neu, A::Aendern, A::Loeschen, A::Beenden}, {A::Speichern, A::Abbrechen}};
}

QLabel* note(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: palette(mid);"));
    return label;
}

} // namespace

StammWahlenDialog::StammWahlenDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_STAMM_WAHLEN"), QStringLiteral("STAMMWAHLEN - GRUNDDATEN"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Beenden},
                   enabling(), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar().toolBar());

    auto* p1 = new QGroupBox(this);
    p1->setObjectName(QStringLiteral("p_1"));
    auto* p1Layout = new QHBoxLayout(p1);
    p1Layout->addWidget(new QLabel(QStringLiteral("Auswahl - Wahl:"), p1));
    m_list = new QComboBox(p1);
    m_list->setObjectName(QStringLiteral("dbcb_1"));
    m_list->setMinimumContentsLength(28);
    p1Layout->addWidget(m_list, 1);
    layout->addWidget(p1);

    auto* p2 = new QGroupBox(this);
    p2->setObjectName(QStringLiteral("p_2"));
    auto* grid = new QGridLayout(p2);
    m_date = new QDateEdit(p2);
    m_date->setObjectName(QStringLiteral("date_1"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_date->setToolTip(QStringLiteral("Wählen Sie hier bitte das Wahldatum !"));
    m_printed = ScreenParts::shownField(this, QStringLiteral("DBEdit1"));
    m_short = ScreenParts::shownField(this, QStringLiteral("datum_text"));
    m_short->setMaxLength(8);
    m_year = ScreenParts::shownField(this, QStringLiteral("DBEdit6"));
    grid->addWidget(new QLabel(QStringLiteral("Wahldatum:"), p2), 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(m_printed, 1, 1);
    grid->addWidget(note(p2, QStringLiteral("(im Textformat zum Ausdruck auf den Formularen)")), 1, 2);
    grid->addWidget(m_short, 2, 1);
    grid->addWidget(note(p2, QStringLiteral("(im Format TT.MM.JJ - zur Berechnung der weiteren Daten)")), 2,
                    2);
    grid->addWidget(new QLabel(QStringLiteral("Wahljahr:"), p2), 3, 0);
    grid->addWidget(m_year, 3, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(p2);

    auto* p3 = new QGroupBox(QStringLiteral("STAMMWAHLEN"), this);
    p3->setObjectName(QStringLiteral("p_3"));
    auto* rg = new QVBoxLayout(p3);
    m_kind = new QButtonGroup(this);
    m_kind->setObjectName(QStringLiteral("rg_1"));
    const auto& kinds = EV::kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        auto* radio = new QRadioButton(kinds[i].caption, p3);
        radio->setObjectName(QStringLiteral("rg_1_%1").arg(i));
        m_kind->addButton(radio, static_cast<int>(i));
        rg->addWidget(radio);
    }
    layout->addWidget(p3);
    layout->addStretch();

    bar().addListWidget(p1);
    bar().addEditWidget(p2);
    bar().addEditWidget(p3);
    connect(&bar(), &EditPatternBar::triggered, this, &StammWahlenDialog::onAction);
    connect(m_list, &QComboBox::activated, this, [this] { showCurrent(); });
    connect(m_date, &QDateEdit::dateChanged, this, [this] { onDateChosen(); });
    // The screen opens on the election the status line names.
    load(m_ctx.session.currentWahlId());
}

void StammWahlenDialog::load(const QVariant& id)
{
    core::guarded(m_ctx.prompter, [&] {
        m_list->clear();
        for (const core::Row& row :
             core::ElectionService(m_ctx.dm, m_ctx.session, m_ctx.prompter).elections())
            m_list->addItem(row.value(QStringLiteral("wahl_auswahl")).toString(),
                            row.value(QStringLiteral("ID")));
    });
    const int index = id.isNull() ? 0 : m_list->findData(id);
    m_list->setCurrentIndex(m_list->count() == 0 ? -1 : std::max(index, 0));
    bar().browse(m_list->count() > 0);
    showCurrent();
}

void StammWahlenDialog::showCurrent()
{
    std::optional<core::Row> row;
    if (m_list->currentIndex() >= 0)
        core::guarded(m_ctx.prompter, [&] { row = m_ctx.dm.wahlen().byKey(m_list->currentData()); });
    if (!row) {
        showDate({});
        return;
    }
    showDate({row->value(QStringLiteral("wahldatum_dat")).toString(),
              row->value(QStringLiteral("wahldatum")).toString(),
              row->value(QStringLiteral("wahljahr")).toString()});
    const QDate date = EV::parseShortDate(m_dateColumns.wahldatum_dat);
    if (date.isValid()) {
        m_showing = true;
        m_date->setDate(date);
        m_showing = false;
    }
    if (QAbstractButton* kind =
            m_kind->button(EV::itemForCode(row->value(QStringLiteral("wa_nr")).toString())))
        kind->setChecked(true);
}

void StammWahlenDialog::showDate(const EV::DateColumns& date)
{
    m_dateColumns = date;
    m_printed->setText(date.wahldatum);
    m_short->setText(date.wahldatum_dat);
    m_year->setText(date.wahljahr);
}

void StammWahlenDialog::onDateChosen()
{
    if (m_showing || !bar().editing())
        return;
    showDate(EV::dateColumns(m_date->date()));
}

void StammWahlenDialog::onAction(EditAction action)
{
    switch (action) {
    case EditAction::Neu:
        m_editedId = QVariant();
        showDate({});
        m_date->setFocus();
        break;
    case EditAction::Aendern:
        m_editedId = m_list->currentData();
        m_date->setFocus();
        break;
    case EditAction::Speichern: {
        QVariant saved = m_editedId;
        if (core::guarded(m_ctx.prompter, [&] {
                saved = core::ElectionService(m_ctx.dm, m_ctx.session, m_ctx.prompter)
                            .save(m_editedId, m_dateColumns, m_kind->checkedId());
            }))
            load(saved);
        break;
    }
    case EditAction::Abbrechen:
        discardEdit();
        break;
    case EditAction::Loeschen:
        if (EditPatternBar::confirmDelete(m_ctx.prompter)) {
            const QVariant id = m_list->currentData();
            core::guarded(m_ctx.prompter,
                          [&] { core::ElectionService(m_ctx.dm, m_ctx.session, m_ctx.prompter).remove(id); });
            load({});
        }
        break;
    case EditAction::Uebernahme:
    case EditAction::Beenden:
        break;
    }
}

void StammWahlenDialog::discardEdit()
{
    load(m_list->currentData());
}

} // namespace orv::ui
