#include "ui/elections/StammWahlbereichDialog.h"

#include "core/data/DatabaseError.h"
#include "core/elections/AreaService.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/common/ScreenParts.h"
#include "ui/common/StatusLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

using core::AreaService;
using core::EditAction;
using core::Row;

namespace {

core::EnablingTable enabling()
{
    using A = EditAction;
    return {
        {A::Neu, A::Beenden}, {A::Neu, A::Aendern, A::Loeschen, A::Beenden}, {A::Speichern, A::Abbrechen}};
}

} // namespace

StammWahlbereichDialog::StammWahlbereichDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_Stamm_Wahlbereich"),
                   QStringLiteral("Stammdaten - Wahlkreis(e)/Wahlbereich(e)"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Beenden},
                   enabling(), parent)
{
    const AreaService::Words words = AreaService::words(ctx.session.akt_land());
    setWindowTitle(words.title);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar().toolBar());

    auto* top = new QHBoxLayout;
    m_listLabel = new QLabel(words.list, this);
    top->addWidget(m_listLabel);
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("dbcb_2"));
    m_list->setMinimumContentsLength(32);
    top->addWidget(m_list, 1);
    layout->addLayout(top);

    auto* entry = new QGroupBox(this);
    auto* grid = new QGridLayout(entry);
    m_numberLabel = new QLabel(words.number, entry);
    m_number = ScreenParts::inputField(entry, QStringLiteral("wahlbereich_nr_text"), 4);
    const int numberWidth = m_number->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16;
    m_number->setMaximumWidth(numberWidth);
    m_renumber = new QPushButton(QStringLiteral("NR - Ändern"), entry);
    m_renumber->setObjectName(QStringLiteral("nr_aendern"));
    m_renumber->setAutoDefault(false);
    m_newNumber = ScreenParts::inputField(entry, QStringLiteral("wbz_nr_neu"), 4);
    m_newNumber->setMaximumWidth(numberWidth);
    m_newNumber->hide();
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(m_number);
    numberRow->addWidget(m_renumber);
    numberRow->addWidget(m_newNumber);
    numberRow->addStretch();
    grid->addWidget(m_numberLabel, 0, 0);
    grid->addLayout(numberRow, 0, 1);
    m_nameLabel = new QLabel(words.name, entry);
    m_name = ScreenParts::inputField(entry, QStringLiteral("WK_BEZ"));
    grid->addWidget(m_nameLabel, 1, 0);
    grid->addWidget(m_name, 1, 1);
    m_active = new QCheckBox(QStringLiteral("Wahlkreis/Wahlbereich aktiv ?"), entry);
    m_active->setObjectName(QStringLiteral("WK_AKTIV"));
    grid->addWidget(m_active, 2, 1);
    m_rank = new QSpinBox(entry);
    m_rank->setObjectName(QStringLiteral("WK_RANG"));
    m_rank->setRange(0, 99999);
    m_rank->setSpecialValueText(QStringLiteral(" "));
    grid->addWidget(new QLabel(QStringLiteral("Rang:"), entry), 3, 0);
    grid->addWidget(m_rank, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    layout->addWidget(entry);

    m_statusBlock = new QGroupBox(this);
    m_statusBlock->setObjectName(QStringLiteral("p_status"));
    auto* status = new QGridLayout(m_statusBlock);
    m_trusteeStatus = new QLabel(m_statusBlock);
    m_trusteeStatus->setObjectName(QStringLiteral("lb_status_vtp"));
    m_candidateStatus = new QLabel(m_statusBlock);
    m_candidateStatus->setObjectName(QStringLiteral("lb_status_bew"));
    m_trusteesButton = new QPushButton(QStringLiteral("Vertrauenspersonen erfassen"), m_statusBlock);
    m_trusteesButton->setObjectName(QStringLiteral("vtp_erfassen"));
    m_candidatesButton = new QPushButton(QStringLiteral("Bewerber erfassen"), m_statusBlock);
    m_candidatesButton->setObjectName(QStringLiteral("bew_erfassen"));
    status->addWidget(new QLabel(QStringLiteral("Angaben zu Vertrauenspersonen:"), m_statusBlock), 0, 0);
    status->addWidget(m_trusteeStatus, 0, 1);
    status->addWidget(m_trusteesButton, 0, 2);
    status->addWidget(new QLabel(QStringLiteral("Angaben zu Bewerber(n):"), m_statusBlock), 1, 0);
    status->addWidget(m_candidateStatus, 1, 1);
    status->addWidget(m_candidatesButton, 1, 2);
    status->setColumnStretch(1, 1);
    layout->addWidget(m_statusBlock);
    layout->addStretch();

    m_status = new StatusLine(this);
    layout->addWidget(m_status);

    bar().addListWidget(m_list);
    bar().addEditWidget(m_name);
    bar().addEditWidget(m_active);
    bar().addEditWidget(m_rank);
    bar().enableEnterNavigation(m_number);
    bar().enableEnterNavigation(m_newNumber);
    connect(&bar(), &EditPatternBar::triggered, this, &StammWahlbereichDialog::onAction);
    connect(m_list, &QComboBox::activated, this, [this] { showCurrent(); });
    connect(m_number, &QLineEdit::editingFinished, this, &StammWahlbereichDialog::onNumberLeft);
    connect(m_renumber, &QPushButton::clicked, this, [this] {
        m_newNumber->show();
        m_newNumber->setFocus();
    });
    connect(m_trusteesButton, &QPushButton::clicked, this,
            [this] { openNominations(QStringLiteral("F_WVS_VTP_KW")); });
    connect(m_candidatesButton, &QPushButton::clicked, this,
            [this] { openNominations(QStringLiteral("F_BEW_KW_01")); });

    core::guarded(m_ctx.prompter, [&] {
        AreaService service(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        m_hasType = service.currentType().has_value();
        m_status->setText(core::CurrentSelection::screenStatusLine(m_ctx.dm, m_ctx.session));
    });
    if (!m_hasType)
        m_ctx.prompter.inform(
            QStringLiteral("Keine Wahlart mit Wahlbereichs-/Wahlkreiseinteilung definiert!"));
    load({});
}

void StammWahlbereichDialog::setScreenOpener(const QString& screen, ScreenOpener open)
{
    m_openers.insert(screen, std::move(open));
    showBrowsing();
}

void StammWahlbereichDialog::load(const QVariant& key)
{
    m_list->clear();
    core::guarded(m_ctx.prompter, [&] {
        for (const Row& area : AreaService(m_ctx.dm, m_ctx.session, m_ctx.prompter).areas())
            m_list->addItem(area.value(QStringLiteral("auswahl")).toString(),
                            area.value(QStringLiteral("NR")));
    });
    const int index = std::max(m_list->findData(key), 0);
    m_list->setCurrentIndex(m_list->count() == 0 ? -1 : index);
    m_editedKey = QVariant();
    bar().browse(m_list->count() > 0);
    showBrowsing();
    showCurrent();
}

void StammWahlbereichDialog::showBrowsing()
{
    const bool editing = bar().editing();
    const bool hasRows = m_list->count() > 0;
    m_number->setEnabled(bar().machine().state() == core::EditState::Insert);
    m_renumber->setEnabled(bar().machine().state() == core::EditState::Edit);
    if (!editing)
        m_newNumber->hide();
    m_statusBlock->setEnabled(!editing && hasRows);
    m_trusteesButton->setEnabled(m_openers.contains(QStringLiteral("F_WVS_VTP_KW")));
    m_candidatesButton->setEnabled(m_openers.contains(QStringLiteral("F_BEW_KW_01")));
    if (!m_hasType)
        // Without a type there is nothing to enter: only "Beenden" stays usable.
        for (EditAction action : {EditAction::Neu, EditAction::Aendern, EditAction::Loeschen})
            bar().button(action)->setEnabled(false);
}

void StammWahlbereichDialog::showCurrent()
{
    std::optional<Row> area;
    AreaService::Status status;
    core::guarded(m_ctx.prompter, [&] {
        AreaService service(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        area = service.area(m_list->currentData());
        if (area)
            status = service.status(*area);
    });
    m_number->setText(area ? area->value(QStringLiteral("WK_NR")).toString() : QString());
    m_name->setText(area ? area->value(QStringLiteral("WK_BEZ")).toString() : QString());
    m_active->setChecked(area && area->value(QStringLiteral("WK_AKTIV")).toString() == QLatin1String("J"));
    m_rank->setValue(area ? area->value(QStringLiteral("WK_RANG")).toInt() : 0);
    core::CurrentSelection::standOnArea(m_ctx.session,
                                        area ? area->value(QStringLiteral("WK_NR")).toString() : QString());
    ScreenParts::showPresence(m_trusteeStatus, status.trustees > 0);
    ScreenParts::showPresence(m_candidateStatus, status.candidates > 0);
}

void StammWahlbereichDialog::onAction(EditAction action)
{
    switch (action) {
    case EditAction::Neu:
        m_editedKey = QVariant();
        m_active->setChecked(true);
        m_number->clear();
        m_name->clear();
        m_rank->setValue(0);
        showBrowsing();
        m_number->setFocus();
        break;
    case EditAction::Aendern:
        m_newNumber->clear();
        m_editedKey = m_list->currentData();
        showBrowsing();
        m_name->setFocus();
        break;
    case EditAction::Speichern:
        save();
        break;
    case EditAction::Abbrechen:
        discardEdit();
        break;
    case EditAction::Loeschen: {
        bool deleted = false;
        const QVariant key = m_list->currentData();
        core::guarded(m_ctx.prompter,
                      [&] { deleted = AreaService(m_ctx.dm, m_ctx.session, m_ctx.prompter).remove(key); });
        load(deleted ? QVariant() : key);
        break;
    }
    case EditAction::Uebernahme:
    case EditAction::Beenden:
        break;
    }
}

void StammWahlbereichDialog::onNumberLeft()
{
    if (bar().machine().state() != core::EditState::Insert)
        return;
    bool accepted = true;
    core::guarded(m_ctx.prompter, [&] {
        accepted = AreaService(m_ctx.dm, m_ctx.session, m_ctx.prompter).acceptNewNumber(m_number->text());
    });
    if (!accepted)
        discardEdit();
}

void StammWahlbereichDialog::save()
{
    const AreaService::Entry entry{m_number->text(), m_newNumber->text(), m_name->text(),
                                   m_active->isChecked(),
                                   m_rank->value() == 0 ? QVariant() : QVariant(m_rank->value())};
    QVariant saved;
    if (core::guarded(m_ctx.prompter, [&] {
            saved = AreaService(m_ctx.dm, m_ctx.session, m_ctx.prompter).save(m_editedKey, entry);
        }))
        load(saved);
}

void StammWahlbereichDialog::discardEdit()
{
    load(m_list->currentData());
}

void StammWahlbereichDialog::openNominations(const QString& screen)
{
    std::optional<Row> area;
    bool mayEnter = false;
    core::guarded(m_ctx.prompter, [&] {
        AreaService service(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        area = service.area(m_list->currentData());
        mayEnter = area && service.mayEnterNominations(*area);
    });
    if (!mayEnter)
        return;
    if (const auto open = m_openers.value(screen))
        open(screen == QLatin1String("F_WVS_VTP_KW") ? QStringLiteral("wahlbereich") : QString());
    const QVariant key = m_list->currentData();
    load(key);
}

} // namespace orv::ui
