#include "ui/masterdata/StammMandantDialog.h"

#include "core/data/DatabaseError.h"
#include "core/elections/AgsDirectory.h"
#include "core/masterdata/OrganisationService.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/masterdata/AuswahlAgsDialog.h"
#include "ui/masterdata/PictureField.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace orv::ui {

using core::EditAction;

namespace {

const QString kMdNr = QStringLiteral("MD_NR");
const QStringList kKeyParts{QStringLiteral("AGS_LAND"), QStringLiteral("AGS_REGBEZ"),
                            QStringLiteral("AGS_KREIS"), QStringLiteral("AGS_VERB"),
                            QStringLiteral("AGS_GEM")};

const QString kDeleteQuestion =
    QStringLiteral("Datensatz wirklich löschen ?\nAlle Daten für diese Organisation werden gelöscht !'");
const QString kDeleteConfirmation =
    QStringLiteral("Bestätigen Sie bitte nochmals die Löschung aller Daten für diese Organisation!\n"
                   "\n"
                   "Es werden folgende Daten unwiderruflich gelöscht:\n"
                   "Angaben zur Parteiorganisation,\n"
                   "Angaben zu den Bewerbern und Vertrauenspersonen,\n"
                   "Angaben zur Mitgliederversammlung,\n"
                   "Angaben zu den Wahlarten und den Wahlbereichen.");

} // namespace

StammMandantDialog::StammMandantDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_Stamm_Mandant"),
                   QStringLiteral("Stammdaten - Parteiorganisationen"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Beenden},
                   core::EnablingTable::standard(), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar().toolBar());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(body, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Auswahl:"), this));
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("dbcb_1"));
    m_list->setMinimumWidth(320);
    top->addWidget(m_list, 1);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("Organisation-Nr.:"), this));
    m_number = new QLabel(this);
    m_number->setObjectName(kMdNr);
    m_number->setMinimumWidth(48);
    m_number->setFrameShape(QFrame::StyledPanel);
    top->addWidget(m_number);
    body->addLayout(top);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    auto* page = new QWidget(tabs);
    page->setObjectName(QStringLiteral("TabSheet1"));
    tabs->addTab(page, QStringLiteral("Angaben zur Parteiorganisation"));
    body->addWidget(tabs, 1);
    auto* pageLayout = new QVBoxLayout(page);

    const auto addField = [this](QWidget* owner, const QString& column) {
        auto* edit = new QLineEdit(owner);
        edit->setObjectName(column);
        m_fields.insert(column, edit);
        return edit;
    };

    auto* address = new QGroupBox(QStringLiteral("Adressdaten:"), page);
    address->setObjectName(QStringLiteral("p_adresse"));
    auto* addressForm = new QFormLayout(address);
    addField(address, QStringLiteral("BEH_BEZ_01"))->setMinimumWidth(360);
    addressForm->addRow(QStringLiteral("Bezeichnung:"), m_fields.value(QStringLiteral("BEH_BEZ_01")));
    addressForm->addRow(QStringLiteral("Zusatzbezeichnung:"),
                        addField(address, QStringLiteral("BEH_BEZ_02")));
    addressForm->addRow(QStringLiteral("Straße:"), addField(address, QStringLiteral("BEH_STR")));
    auto* town = new QHBoxLayout;
    QLineEdit* plz = addField(address, QStringLiteral("BEH_PLZ"));
    plz->setMaximumWidth(plz->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    town->addWidget(plz);
    town->addWidget(addField(address, QStringLiteral("BEH_ORT")), 1);
    addressForm->addRow(QStringLiteral("PLZ/Ort:"), town);
    auto* keyRow = new QHBoxLayout;
    m_keyView = new QLineEdit(address);
    m_keyView->setObjectName(QStringLiteral("AGS_REGIONAL"));
    m_keyView->setReadOnly(true);
    m_keyView->setFocusPolicy(Qt::NoFocus);
    keyRow->addWidget(m_keyView, 1);
    auto* keyButton = new QToolButton(address);
    keyButton->setObjectName(QStringLiteral("LMDSpeedButton1"));
    keyButton->setText(QStringLiteral("..."));
    keyButton->setToolTip(QStringLiteral("Auswahl - Regionalschlüssel"));
    keyRow->addWidget(keyButton);
    addressForm->addRow(QStringLiteral("Gemeindeschlüssel:"), keyRow);
    pageLayout->addWidget(address);

    auto* contacts = new QGroupBox(QStringLiteral("Zusatzangaben:"), page);
    contacts->setObjectName(QStringLiteral("p_zusatz"));
    auto* contactForm = new QFormLayout(contacts);
    contactForm->addRow(QStringLiteral("Telefon:"), addField(contacts, QStringLiteral("TELEFON")));
    contactForm->addRow(QStringLiteral("Telefax:"), addField(contacts, QStringLiteral("TELEFAX")));
    contactForm->addRow(QStringLiteral("E-Mail:"), addField(contacts, QStringLiteral("EMAIL")));
    pageLayout->addWidget(contacts);

    auto* signatures = new QHBoxLayout;
    m_signature =
        new PictureField(ctx, QStringLiteral("Unterschrift"), QStringLiteral("p_unterschrift"), page);
    signatures->addWidget(m_signature);
    auto* signatureText = new QGroupBox(QStringLiteral("Unterschrift im Textformat"), page);
    signatureText->setObjectName(QStringLiteral("p_unterschrift_text"));
    auto* textLayout = new QVBoxLayout(signatureText);
    textLayout->addWidget(addField(signatureText, QStringLiteral("UNTERSCHRIFT_TEXT")));
    textLayout->addStretch();
    signatures->addWidget(signatureText, 1);
    pageLayout->addLayout(signatures);
    pageLayout->addStretch();

    bar().addListWidget(m_list);
    for (QWidget* panel : {static_cast<QWidget*>(address), static_cast<QWidget*>(contacts),
                           static_cast<QWidget*>(m_signature), static_cast<QWidget*>(signatureText)})
        bar().addEditWidget(panel);
    connect(&bar(), &EditPatternBar::triggered, this, &StammMandantDialog::onAction);
    connect(m_list, &QComboBox::activated, this, [this](int index) {
        core::guarded(m_ctx.prompter, [&] {
            m_current = m_list->itemData(index);
            display(core::OrganisationService(m_ctx.dm, m_ctx.session).row(m_current).value_or(core::Row{}));
        });
    });
    connect(keyButton, &QToolButton::clicked, this, &StammMandantDialog::chooseKey);

    core::guarded(m_ctx.prompter, [this] {
        const QVariantList keys = core::OrganisationService(m_ctx.dm, m_ctx.session).keysInStoredOrder();
        m_rememberedPosition =
            keys.isEmpty() ? -1 : std::max<qsizetype>(0, keys.indexOf(m_ctx.session.currentMdNr()));
        reload(m_ctx.session.currentMdNr());
    });
}

StammMandantDialog::~StammMandantDialog()
{
    core::guarded(m_ctx.prompter, [this] {
        const QVariantList keys = core::OrganisationService(m_ctx.dm, m_ctx.session).keysInStoredOrder();
        if (!keys.isEmpty() && m_rememberedPosition >= 0)
            core::CurrentSelection::standOnOrganisation(
                m_ctx.session, keys.at(std::min<qsizetype>(m_rememberedPosition, keys.size() - 1)));
    });
}

void StammMandantDialog::reload(const QVariant& current)
{
    const core::OrganisationService service(m_ctx.dm, m_ctx.session);
    m_list->clear();
    for (const auto& choice : service.choices())
        m_list->addItem(choice.auswahl, choice.md_nr);
    int index = m_list->findData(current);
    if (index < 0 && m_list->count() > 0)
        index = 0;
    m_list->setCurrentIndex(index);
    m_current = index >= 0 ? m_list->itemData(index) : QVariant();
    m_inserting = false;
    display(m_current.isNull() ? core::Row{} : service.row(m_current).value_or(core::Row{}));
    bar().browse(m_list->count() > 0);
}

void StammMandantDialog::display(const core::Row& row)
{
    m_number->setText(row.value(kMdNr).toString());
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it)
        it.value()->setText(row.value(it.key()).toString());
    m_key.clear();
    for (const QString& part : kKeyParts)
        m_key.insert(part, row.value(part).toString());
    showKey();
    m_signature->setBitmap(row.value(QStringLiteral("UNTERSCHRIFT_GRAPH")).toByteArray());
}

void StammMandantDialog::showKey()
{
    QStringList parts;
    for (const QString& part : kKeyParts)
        if (!m_key.value(part).isEmpty())
            parts << m_key.value(part);
    m_keyView->setText(parts.join(QStringLiteral(" - ")));
}

core::Row StammMandantDialog::edited() const
{
    core::Row row;
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it)
        row.insert(it.key(), it.value()->text());
    for (const QString& part : kKeyParts)
        row.insert(part, m_key.value(part));
    row.insert(QStringLiteral("UNTERSCHRIFT_GRAPH"), m_signature->bitmap());
    return row;
}

void StammMandantDialog::onAction(EditAction action)
{
    switch (action) {
    case EditAction::Neu:
        m_inserting = true;
        display({});
        m_fields.value(QStringLiteral("BEH_BEZ_01"))->setFocus();
        break;
    case EditAction::Aendern:
        m_inserting = false;
        m_fields.value(QStringLiteral("BEH_BEZ_01"))->setFocus();
        break;
    case EditAction::Speichern:
        save();
        break;
    case EditAction::Abbrechen:
        discardEdit();
        break;
    case EditAction::Loeschen:
        remove();
        break;
    default:
        break;
    }
}

void StammMandantDialog::save()
{
    core::guarded(m_ctx.prompter, [this] {
        const QVariant key = core::OrganisationService(m_ctx.dm, m_ctx.session)
                                 .save(m_inserting ? QVariant() : m_current, edited());
        reload(key);
    });
}

void StammMandantDialog::discardEdit()
{
    core::guarded(m_ctx.prompter, [this] { reload(m_current); });
}

void StammMandantDialog::remove()
{
    if (!m_ctx.prompter.warn(kDeleteQuestion) || !m_ctx.prompter.confirm(kDeleteConfirmation))
        return;
    core::guarded(m_ctx.prompter, [this] {
        const core::OrganisationService service(m_ctx.dm, m_ctx.session);
        const QVariantList before = service.keysInStoredOrder();
        const qsizetype position = before.indexOf(m_current);
        service.remove(m_current);
        // The list goes on with the organisation that now stands at the deleted one's place.
        const QVariantList after = service.keysInStoredOrder();
        reload(after.isEmpty() ? QVariant() : after.at(std::clamp<qsizetype>(position, 0, after.size() - 1)));
    });
}

void StammMandantDialog::chooseKey()
{
    AuswahlAgsDialog chooser(m_ctx, QStringLiteral("stamm_mandant"), this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    const core::AgsKey key = chooser.key();
    m_key.insert(QStringLiteral("AGS_LAND"), key.ags_land);
    m_key.insert(QStringLiteral("AGS_REGBEZ"), key.ags_regbez);
    m_key.insert(QStringLiteral("AGS_KREIS"), key.ags_kreis);
    m_key.insert(QStringLiteral("AGS_VERB"), key.ags_verb);
    m_key.insert(QStringLiteral("AGS_GEM"), key.ags_gem);
    showKey();
}

} // namespace orv::ui
