/*
 * Builds the screen that edits elections and turns one chosen date into the three date columns of
 * a record. The base class drives the edit cycle through the overrides here: rows for the list,
 * one row by key, a new row, then save or remove. Stored rows are read by key from the data
 * module, while the list, saving and removing go through ElectionService. The date field is bound
 * to no column, so its value reaches the visible texts through showDate and reaches storage
 * through saveRow. Widgets have to be created and bound before the first load at the end of the
 * constructor.
 */
#include "ui/elections/StammWahlenDialog.h"

#include "core/data/DataModule.h"
#include "core/elections/ElectionService.h"
#include "core/elections/ElectionValues.h"
#include "core/platform/Clock.h"
#include "core/session/Session.h"
#include "ui/common/DateField.h"
#include "ui/common/ScreenParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace orv::ui {

using core::EditAction;
namespace EV = core::ElectionValues;

namespace {

// Speichern and Abbrechen stand alone in the third set, so while it applies the user has to save
// or cancel before Beenden is offered again. The first set lacks Aendern and Loeschen, which need
// a record to act on.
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

// Pairs each caption with its code in the order of EV::kinds(). The radio buttons take their ids
// from the same list, so position and id 2 mean the same kind; a different order here would store
// the wrong code.
core::Lookup kindLookup()
{
    std::vector<core::Lookup::Item> items;
    for (const EV::Kind& kind : EV::kinds())
        items.push_back({kind.caption, kind.code});
    return core::Lookup(std::move(items));
}

// The keys serve twice: as columns of a new record in newRow and as names of bound fields in
// showDate. They must match the names given to fields().bind.
core::Row dateRow(const EV::DateColumns& date)
{
    return {{QStringLiteral("wahldatum_dat"), date.wahldatum_dat},
            {QStringLiteral("wahldatum"), date.wahldatum},
            {QStringLiteral("wahljahr"), date.wahljahr}};
}

} // namespace

// The first load is started from this body, because virtual calls made in the base constructor
// would not reach the overrides of this class. m_date has to exist by then, since shown writes to
// it.
StammWahlenDialog::StammWahlenDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_STAMM_WAHLEN"), QStringLiteral("STAMMWAHLEN - GRUNDDATEN"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Beenden},
                   enabling(), parent)
{
    auto* layout = new QVBoxLayout(this);
    // As the menu bar of the layout, the tool bar stays at the top of the dialog, outside the
    // content margins.
    layout->setMenuBar(bar().toolBar());

    auto* p1 = new QGroupBox(this);
    p1->setObjectName(QStringLiteral("p_1"));
    auto* p1Layout = new QHBoxLayout(p1);
    auto* listLabel = new QLabel(QStringLiteral("Auswahl - Wahl:"), p1);
    p1Layout->addWidget(listLabel);
    auto* list = new QComboBox(p1);
    list->setObjectName(QStringLiteral("dbcb_1"));
    list->setMinimumContentsLength(28);
    listLabel->setBuddy(list);
    p1Layout->addWidget(list, 1);
    layout->addWidget(p1);

    auto* p2 = new QGroupBox(this);
    p2->setObjectName(QStringLiteral("p_2"));
    auto* grid = new QGridLayout(p2);
    m_date = new DateField(p2);
    m_date->setObjectName(QStringLiteral("date_1"));
    m_date->setToolTip(QStringLiteral("Wählen Sie hier bitte das Wahldatum !"));
    auto* printed = ScreenParts::shownField(this, QStringLiteral("DBEdit1"));
    // The longest long date must fit: a two-digit day of September.
    printed->setMinimumWidth(printed->fontMetrics().horizontalAdvance(QStringLiteral("30. September 2026")) +
                             24);
    auto* shortDate = ScreenParts::shownField(this, QStringLiteral("datum_text"));
    // Eight characters hold exactly TT.MM.JJ, as in 30.09.26.
    shortDate->setMaxLength(8);
    auto* year = ScreenParts::shownField(this, QStringLiteral("DBEdit6"));
    auto* dateLabel = new QLabel(QStringLiteral("Wahldatum:"), p2);
    dateLabel->setBuddy(m_date);
    grid->addWidget(dateLabel, 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(printed, 1, 1);
    grid->addWidget(note(p2, QStringLiteral("(im Textformat zum Ausdruck auf den Formularen)")), 1, 2);
    grid->addWidget(shortDate, 2, 1);
    grid->addWidget(note(p2, QStringLiteral("(im Format TT.MM.JJ - zur Berechnung der weiteren Daten)")), 2,
                    2);
    auto* yearLabel = new QLabel(QStringLiteral("Wahljahr:"), p2);
    yearLabel->setBuddy(year);
    grid->addWidget(yearLabel, 3, 0);
    grid->addWidget(year, 3, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(p2);

    auto* p3 = new QGroupBox(QStringLiteral("STAMMWAHLEN"), this);
    p3->setObjectName(QStringLiteral("p_3"));
    auto* rg = new QVBoxLayout(p3);
    m_kind = new QButtonGroup(this);
    auto* kind = m_kind;
    kind->setObjectName(QStringLiteral("rg_1"));
    const auto& kinds = EV::kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        auto* radio = new QRadioButton(kinds[i].caption, p3);
        radio->setObjectName(QStringLiteral("rg_1_%1").arg(i));
        // The id is the index into kinds, which newRow relies on to get from the checked button
        // back to its code.
        kind->addButton(radio, static_cast<int>(i));
        rg->addWidget(radio);
    }
    layout->addWidget(p3);
    layout->addStretch();

    // The date field is not saved itself: the three date columns follow from it.
    fields().bind(QStringLiteral("wahldatum"), QStringLiteral("DBEdit1"));
    fields().bind(QStringLiteral("wahldatum_dat"), QStringLiteral("datum_text"));
    fields().bind(QStringLiteral("wahljahr"), QStringLiteral("DBEdit6"));
    fields().bindChoice(kind, QStringLiteral("wa_nr"), kindLookup());
    fields().describe();
    // The rows from listRows have to carry both of these columns.
    useList(list, QStringLiteral("wahl_auswahl"), QStringLiteral("ID"));
    bar().addListWidget(p1);
    bar().addEditWidget(p2);
    bar().addEditWidget(p3);
    setFirstField(m_date);
    setAfterDelete(AfterDelete::First);
    // A pick made outside editing leaves the three texts as they were loaded.
    connect(m_date, &DateField::datePicked, this, [this](const QDate& date) {
        if (bar().editing())
            showDate(date);
    });
    // The screen opens on the election the status line names.
    reload(m_ctx.session.currentWahlId());
}

core::Table StammWahlenDialog::listRows()
{
    // The service is built for one call here, and likewise in saveRow and removeRow, so it must
    // not be expected to remember anything between them.
    return core::ElectionService(m_ctx.dm, m_ctx.session, m_ctx.prompter).elections();
}

core::Row StammWahlenDialog::loadRow(const QVariant& key)
{
    // A key without a record gives an empty row instead of an error; shown then passes an empty
    // text to parseShortDate.
    return m_ctx.dm.wahlen().byKey(key).value_or(core::Row{});
}

// The date is read back from the short text in wahldatum_dat; the long text in wahldatum is for
// display and print and is not parsed here.
void StammWahlenDialog::shown(const core::Row& row)
{
    // Only when the record is put on screen: reading it again before saving must not undo the
    // date the user chose.
    m_date->setDate(EV::parseShortDate(row.value(QStringLiteral("wahldatum_dat")).toString()));
}

core::Row StammWahlenDialog::newRow()
{
    // A new election starts at today, never at the date of the election that was shown.
    const QDate today = m_ctx.clock.today();
    // saveRow takes the date from this field. Without this step, a new election saved with its
    // date untouched would get the date of the election shown before.
    m_date->setDate(today);
    // The row starts with the three date columns; wa_nr joins them only if a radio button is
    // checked. With id 1 checked it becomes the code of kinds()[1]; with none checked the id is -1
    // and wa_nr stays out.
    core::Row row = dateRow(EV::dateColumns(today));
    // The kind keeps its last choice.
    if (m_kind->checkedId() >= 0)
        row.insert(QStringLiteral("wa_nr"), EV::kinds()[std::size_t(m_kind->checkedId())].code);
    return row;
}

// Writes to the bound texts only and leaves m_date alone, so a pick does not feed back into the
// date field.
void StammWahlenDialog::showDate(const QDate& date)
{
    const core::Row columns = dateRow(EV::dateColumns(date));
    for (auto it = columns.begin(); it != columns.end(); ++it)
        fields().show(it.key(), it.value());
}

QVariant StammWahlenDialog::saveRow(const QVariant& key, const core::Row& values)
{
    // The columns are worked out again from the date field, so the date texts in values are not
    // used. Of values only wa_nr counts, turned from its code back into the item that the service
    // expects.
    const EV::DateColumns date = EV::dateColumns(m_date->date());
    return core::ElectionService(m_ctx.dm, m_ctx.session, m_ctx.prompter)
        .save(key, date, EV::itemForCode(values.value(QStringLiteral("wa_nr")).toString()));
}

bool StammWahlenDialog::removeRow(const QVariant& key)
{
    core::ElectionService(m_ctx.dm, m_ctx.session, m_ctx.prompter).remove(key);
    return true;
}

} // namespace orv::ui
