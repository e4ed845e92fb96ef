/*
 * Lets the user choose an organisation and one of its election types, and passes the choice to a
 * switch object that previews, commits or cancels it. A new organisation or filter refills the
 * type list, and the details below follow the selected type. The vectors match the combo boxes row
 * by row, so the current indexes are the only record of the choice. Both buttons start disabled
 * until an organisation has been handled or none was found.
 */
#include "ui/masterdata/AuswahlGemeindeWaDialog.h"

#include "core/data/DatabaseError.h"
#include "core/platform/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

using Switch = core::ElectionTypeSwitch;

AuswahlGemeindeWaDialog::AuswahlGemeindeWaDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_switch(ctx.dm, ctx.session, ctx.prompter)
{
    setObjectName(QStringLiteral("F_Auswahl_Gemeinde_WA"));
    setWindowTitle(QStringLiteral("Auswahl - Organisation/Wahlart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);

    layout->addWidget(new QLabel(QStringLiteral("Organisation auswählen:"), this));
    m_orgList = new QComboBox(this);
    m_orgList->setObjectName(QStringLiteral("dbcb_1"));
    m_orgList->setMinimumWidth(420);
    layout->addWidget(m_orgList);
    layout->addSpacing(8);

    auto* filters = new QHBoxLayout;
    m_kommunal = new QCheckBox(QStringLiteral("Kommunalwahlen"), this);
    m_kommunal->setObjectName(QStringLiteral("cb_kommunalwahlen"));
    m_direkt = new QCheckBox(QStringLiteral("Direktwahlen"), this);
    m_direkt->setObjectName(QStringLiteral("cb_direktwahlen"));
    filters->addWidget(m_kommunal);
    filters->addWidget(m_direkt);
    filters->addStretch();
    layout->addLayout(filters);

    layout->addWidget(new QLabel(QStringLiteral("Wahlart auswählen:"), this));
    m_typeList = new QComboBox(this);
    m_typeList->setObjectName(QStringLiteral("dbcb_2"));
    layout->addWidget(m_typeList);
    auto* details = new QFormLayout;
    m_gebiet = new QLabel(this);
    m_gebiet->setObjectName(QStringLiteral("WAHLGEB_BEZ"));
    m_datum = new QLabel(this);
    m_datum->setObjectName(QStringLiteral("wahldatum"));
    details->addRow(QStringLiteral("Wahlgebiet:"), m_gebiet);
    details->addRow(QStringLiteral("Wahldatum:"), m_datum);
    layout->addLayout(details);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_next = new QPushButton(QStringLiteral("Weiter"), this);
    m_next->setObjectName(QStringLiteral("weiter"));
    m_next->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("abbrechen"));
    buttons->addWidget(m_next);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    connect(m_next, &QPushButton::clicked, this, &AuswahlGemeindeWaDialog::proceed);
    connect(m_cancel, &QPushButton::clicked, this, &AuswahlGemeindeWaDialog::reject);
    // activated is emitted only for the user's choices, so the methods that fill the boxes in code
    // call the follow-up steps themselves.
    connect(m_orgList, &QComboBox::activated, this, &AuswahlGemeindeWaDialog::chooseOrganisation);
    connect(m_typeList, &QComboBox::activated, this, [this] { showType(); });
    // Either filter or none: none lists every type of the organisation.
    connect(m_kommunal, &QCheckBox::toggled, this, [this](bool on) {
        // Unchecking the other box emits its own toggled signal, which lists the types as well.
        // That inner call carries off, so it does not come back here, and both listings see the
        // new filter.
        if (on)
            m_direkt->setChecked(false);
        listTypes();
    });
    connect(m_direkt, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_kommunal->setChecked(false);
        listTypes();
    });

    m_next->setEnabled(false);
    m_cancel->setEnabled(false);
    core::guarded(m_ctx.prompter, [this] {
        m_organisations = m_switch.organisations();
        if (m_organisations.empty()) {
            m_ctx.prompter.inform(core::ElectionTypeSwitch::noOrganisationMessage());
            for (QWidget* w : {static_cast<QWidget*>(m_orgList), static_cast<QWidget*>(m_typeList),
                               static_cast<QWidget*>(m_kommunal), static_cast<QWidget*>(m_direkt)})
                w->setEnabled(false);
            // With no organisation the lists and filters are disabled, and leaving is the one
            // action offered.
            m_cancel->setEnabled(true);
            return;
        }
        const QVariant preselected = m_switch.preselectedOrganisation();
        // The first organisation is the fallback when the preselected number is not in the list.
        // With numbers 3, 7 and 9 and 7 preselected, the index becomes 1.
        int index = 0;
        for (size_t i = 0; i < m_organisations.size(); ++i) {
            m_orgList->addItem(m_organisations[i].auswahl, m_organisations[i].md_nr);
            if (m_organisations[i].md_nr == preselected)
                index = int(i);
        }
        // Filling the box does not trigger the handler, so this call lists the types and releases
        // the buttons.
        chooseOrganisation(index);
    });
}

// Returns a copy, which stays valid when the list changes; it is empty while no valid row is
// selected.
std::optional<Switch::Organisation> AuswahlGemeindeWaDialog::organisation() const
{
    const int index = m_orgList->currentIndex();
    if (index < 0 || size_t(index) >= m_organisations.size())
        return std::nullopt;
    return m_organisations[size_t(index)];
}

std::optional<Switch::Type> AuswahlGemeindeWaDialog::type() const
{
    const int index = m_typeList->currentIndex();
    // Also covers an organisation without types, where the box is empty and its index is -1.
    if (index < 0 || size_t(index) >= m_types.size())
        return std::nullopt;
    return m_types[size_t(index)];
}

// The toggle handlers keep the two boxes from staying checked together, so the order of the tests
// does not decide the result.
Switch::Filter AuswahlGemeindeWaDialog::filter() const
{
    if (m_kommunal->isChecked())
        return Switch::Filter::Kommunalwahlen;
    if (m_direkt->isChecked())
        return Switch::Filter::Direktwahlen;
    return Switch::Filter::All;
}

void AuswahlGemeindeWaDialog::chooseOrganisation(int index)
{
    m_orgList->setCurrentIndex(index);
    // Must come before the test below, which looks at the types just read.
    listTypes();
    if (m_types.empty()) {
        m_ctx.prompter.inform(core::ElectionTypeSwitch::noTypeMessage());
    } else {
        // Both optionals hold a value here: types are read only for a valid organisation, and a
        // combo box selects its first entry when it is filled.
        core::guarded(m_ctx.prompter, [this] { m_switch.preview(*organisation(), *type()); });
    }
    // Enabled even without types, so an organisation can be committed on its own; proceed() then
    // passes an empty type.
    m_next->setEnabled(true);
    m_cancel->setEnabled(true);
}

void AuswahlGemeindeWaDialog::listTypes()
{
    // Both are emptied first, so a missing organisation or a failed query leaves an empty,
    // disabled list and no types of the former choice.
    m_typeList->clear();
    m_types.clear();
    if (const auto org = organisation())
        core::guarded(m_ctx.prompter, [&] { m_types = m_switch.types(org->md_nr, filter()); });
    const QVariant preselected = Switch::preselectedType(m_types);
    for (size_t i = 0; i < m_types.size(); ++i) {
        m_typeList->addItem(m_types[i].wahlart_ausw, m_types[i].wa_nr);
        // Without a match the first entry stays selected.
        if (m_types[i].wa_nr == preselected)
            m_typeList->setCurrentIndex(int(i));
    }
    m_typeList->setEnabled(!m_types.empty());
    // Setting the index in code emits no activated signal, so the details are updated here.
    showType();
}

void AuswahlGemeindeWaDialog::showType()
{
    const auto chosen = type();
    m_gebiet->setText(chosen ? chosen->wahlgeb_bez : QString());
    m_datum->setText(chosen ? chosen->wahldatum : QString());
}

void AuswahlGemeindeWaDialog::proceed()
{
    const auto org = organisation();
    if (!org) {
        // Calls the base method directly, since without an organisation there is nothing to commit
        // or cancel.
        QDialog::reject();
        return;
    }
    // The dialog closes only when the guarded commit reports success; otherwise it stays open with
    // the choice unchanged.
    if (core::guarded(m_ctx.prompter, [&] { m_switch.commit(*org, type(), filter()); }))
        accept();
}

// QDialog also calls this virtual method for the Escape key, so that path cancels the switch just
// as the button does.
void AuswahlGemeindeWaDialog::reject()
{
    if (const auto org = organisation())
        core::guarded(m_ctx.prompter, [&] { m_switch.cancel(*org, type()); });
    // Runs whatever the outcome of cancel(), so a failure there does not keep the dialog open.
    QDialog::reject();
}

} // namespace orv::ui
