/*
 * Supplies the form and the data access for editing organisations, while RecordDialog provides the
 * frame, the list and the action bar. The overrides pass loading, saving and deleting on to
 * OrganisationService. Most columns travel through the field binder; the five parts of the
 * municipality key and the signature picture do not, so shown() takes them from the row and
 * edited() puts them back. The constructor also notes the position of the session's current
 * organisation, which the destructor uses to set the current organisation again.
 */
#include "ui/masterdata/StammMandantDialog.h"

#include "core/session/CurrentSelection.h"

#include "core/elections/AgsDirectory.h"
#include "core/masterdata/OrganisationService.h"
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

// These are the column names of the key, and their order is the order in which showKey() joins the
// parts. chooseKey() fills the same five names, so a change here has to be made there too.
const QStringList kKeyParts{QStringLiteral("AGS_LAND"), QStringLiteral("AGS_REGBEZ"),
                            QStringLiteral("AGS_KREIS"), QStringLiteral("AGS_VERB"),
                            QStringLiteral("AGS_GEM")};

} // namespace

StammMandantDialog::StammMandantDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_Stamm_Mandant"),
                   QStringLiteral("Stammdaten - Parteiorganisationen"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Beenden},
                   core::EnablingTable::standard(), parent)
{
    const auto [layout, body] = addFrame();

    auto* top = new QHBoxLayout;
    QComboBox* list = addChoiceList(top, QStringLiteral("Auswahl:"), QStringLiteral("dbcb_1"), 36);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("Organisation-Nr.:"), this));
    auto* number = new QLabel(this);
    number->setObjectName(QStringLiteral("MD_NR"));
    number->setMinimumWidth(48);
    number->setFrameShape(QFrame::StyledPanel);
    top->addWidget(number);
    body->addLayout(top);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    auto* page = new QWidget(tabs);
    page->setObjectName(QStringLiteral("TabSheet1"));
    tabs->addTab(page, QStringLiteral("Angaben zur Parteiorganisation"));
    body->addWidget(tabs, 1);
    auto* pageLayout = new QVBoxLayout(page);

    // The object name of each edit is its column name, the same name that is passed to bind()
    // below. The two must stay alike.
    const auto field = [](QWidget* owner, const QString& column) {
        auto* edit = new QLineEdit(owner);
        edit->setObjectName(column);
        return edit;
    };

    auto* address = new QGroupBox(QStringLiteral("Adressdaten:"), page);
    address->setObjectName(QStringLiteral("p_adresse"));
    auto* addressForm = new QFormLayout(address);
    QLineEdit* name = field(address, QStringLiteral("BEH_BEZ_01"));
    name->setMinimumWidth(360);
    addressForm->addRow(QStringLiteral("Bezeichnung:"), name);
    addressForm->addRow(QStringLiteral("Zusatzbezeichnung:"), field(address, QStringLiteral("BEH_BEZ_02")));
    addressForm->addRow(QStringLiteral("Straße:"), field(address, QStringLiteral("BEH_STR")));
    auto* town = new QHBoxLayout;
    QLineEdit* plz = field(address, QStringLiteral("BEH_PLZ"));
    // The postcode edit is kept to the width of six digits in the current font plus 16 pixels,
    // which leaves the rest of the row to the town.
    plz->setMaximumWidth(plz->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    town->addWidget(plz);
    town->addWidget(field(address, QStringLiteral("BEH_ORT")), 1);
    addressForm->addRow(QStringLiteral("PLZ/Ort:"), town);
    auto* keyRow = new QHBoxLayout;
    m_keyView = new QLineEdit(address);
    m_keyView->setObjectName(QStringLiteral("AGS_REGIONAL"));
    // The key cannot be typed. Its text is only a view of m_key, which changes when a row is shown
    // or a key is chosen with the button.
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
    contactForm->addRow(QStringLiteral("Telefon:"), field(contacts, QStringLiteral("TELEFON")));
    contactForm->addRow(QStringLiteral("Telefax:"), field(contacts, QStringLiteral("TELEFAX")));
    contactForm->addRow(QStringLiteral("E-Mail:"), field(contacts, QStringLiteral("EMAIL")));
    pageLayout->addWidget(contacts);

    auto* signatures = new QHBoxLayout;
    m_signature =
        new PictureField(ctx, QStringLiteral("Unterschrift"), QStringLiteral("p_unterschrift"), page);
    signatures->addWidget(m_signature);
    auto* signatureText = new QGroupBox(QStringLiteral("Unterschrift im Textformat"), page);
    signatureText->setObjectName(QStringLiteral("p_unterschrift_text"));
    auto* textLayout = new QVBoxLayout(signatureText);
    QLineEdit* signatureLine = field(signatureText, QStringLiteral("UNTERSCHRIFT_TEXT"));
    // This edit has no label of its own, so the title of its group names it for screen readers.
    signatureLine->setAccessibleName(signatureText->title());
    textLayout->addWidget(signatureLine);
    textLayout->addStretch();
    signatures->addWidget(signatureText, 1);
    pageLayout->addLayout(signatures);
    pageLayout->addStretch();

    // The number is bound for showing only, as its widget is a label. The key parts and the
    // signature picture are not bound at all; shown() and edited() carry them.
    fields().bind(QStringLiteral("MD_NR"), {}, FieldBinder::Use::Show);
    for (const char* column : {"BEH_BEZ_01", "BEH_BEZ_02", "BEH_STR", "BEH_PLZ", "BEH_ORT", "TELEFON",
                               "TELEFAX", "EMAIL", "UNTERSCHRIFT_TEXT"})
        fields().bind(QLatin1String(column));
    fields().describe();
    useList(list, QStringLiteral("auswahl"), QStringLiteral("md_nr"));
    for (QWidget* panel : {static_cast<QWidget*>(address), static_cast<QWidget*>(contacts),
                           static_cast<QWidget*>(m_signature), static_cast<QWidget*>(signatureText)})
        bar().addEditWidget(panel);
    setFirstField(name);
    connect(keyButton, &QToolButton::clicked, this, &StammMandantDialog::chooseKey);

    guarded([this] {
        const QVariantList keys = core::OrganisationService(m_ctx.dm, m_ctx.session).keysInStoredOrder();
        // What is kept is an index into the stored order, not a key: with the keys 4, 7, 9 and 7
        // current it is 1. A current organisation that is not among the keys gives -1 from
        // indexOf(), which is raised to 0. Without any organisation the value stays -1, and the
        // destructor then restores nothing.
        m_rememberedPosition =
            keys.isEmpty() ? -1 : std::max<qsizetype>(0, keys.indexOf(m_ctx.session.currentMdNr()));
        // The first load comes last because shown() writes to m_keyView and m_signature, which
        // must exist by then. It cannot move to the base constructor either, where virtual calls
        // would not reach the overrides of this class.
        reload(m_ctx.session.currentMdNr());
    });
}

StammMandantDialog::~StammMandantDialog()
{
    guarded([this] {
        // The keys are read anew, since records may have been added or deleted while the screen
        // was open. The remembered position is cut to the last one left: position 2 in 4, 7, 9
        // becomes 1 once 9 is gone, so 7 is made current. As a position is restored and not a key,
        // deleting an earlier record moves the choice on: position 1 in 4, 7, 9 means 9 after 4
        // was removed.
        const QVariantList keys = core::OrganisationService(m_ctx.dm, m_ctx.session).keysInStoredOrder();
        if (!keys.isEmpty() && m_rememberedPosition >= 0)
            core::CurrentSelection::standOnOrganisation(
                m_ctx.session, keys.at(std::min<qsizetype>(m_rememberedPosition, keys.size() - 1)));
    });
}

// The two column names must match those given to useList() in the constructor.
core::Table StammMandantDialog::listRows()
{
    std::vector<core::Row> rows;
    for (const auto& choice : core::OrganisationService(m_ctx.dm, m_ctx.session).choices())
        rows.push_back(
            {{QStringLiteral("md_nr"), choice.md_nr}, {QStringLiteral("auswahl"), choice.auswahl}});
    return rows;
}

// A key without a record gives an empty row, which shown() turns into an empty municipality key
// and an empty picture frame.
core::Row StammMandantDialog::loadRow(const QVariant& key)
{
    return core::OrganisationService(m_ctx.dm, m_ctx.session).row(key).value_or(core::Row{});
}

// All five parts are set even if the row lacks them, a missing one as an empty string. Nothing of
// the previous record's key can therefore remain and be returned by edited().
void StammMandantDialog::shown(const core::Row& row)
{
    m_key.clear();
    for (const QString& part : kKeyParts)
        m_key.insert(part, row.value(part).toString());
    showKey();
    m_signature->setBitmap(row.value(QStringLiteral("UNTERSCHRIFT_GRAPH")).toByteArray());
}

// Empty parts are left out together with their separator: 05, 3, 15, an empty part and 000 are
// shown as 05 - 3 - 15 - 000. The text alone does not tell which part is missing, so edited() uses
// m_key.
void StammMandantDialog::showKey()
{
    QStringList parts;
    for (const QString& part : kKeyParts)
        if (!m_key.value(part).toString().isEmpty())
            parts << m_key.value(part).toString();
    m_keyView->setText(parts.join(QStringLiteral(" - ")));
}

// The binder knows only the bound columns. Without the two inserts the returned row would lack the
// municipality key and the signature picture.
core::Row StammMandantDialog::edited()
{
    core::Row row = fields().read();
    row.insert(m_key);
    row.insert(QStringLiteral("UNTERSCHRIFT_GRAPH"), m_signature->bitmap());
    return row;
}

QVariant StammMandantDialog::saveRow(const QVariant& key, const core::Row& values)
{
    return core::OrganisationService(m_ctx.dm, m_ctx.session).save(key, values);
}

QString StammMandantDialog::deleteQuestion() const
{
    return core::EditTexts::deleteQuestion +
           QStringLiteral("\nAlle Daten für diese Organisation werden gelöscht !'");
}

QString StammMandantDialog::deleteConfirmation() const
{
    return QStringLiteral("Bestätigen Sie bitte nochmals die Löschung aller Daten für diese Organisation!\n"
                          "\n"
                          "Es werden folgende Daten unwiderruflich gelöscht:\n"
                          "Angaben zur Parteiorganisation,\n"
                          "Angaben zu den Bewerbern und Vertrauenspersonen,\n"
                          "Angaben zur Mitgliederversammlung,\n"
                          "Angaben zu den Wahlarten und den Wahlbereichen.");
}

// This is the order in which the constructor and the destructor count the remembered position.
QVariantList StammMandantDialog::placeOrder()
{
    return core::OrganisationService(m_ctx.dm, m_ctx.session).keysInStoredOrder();
}

bool StammMandantDialog::removeRow(const QVariant& key)
{
    core::OrganisationService(m_ctx.dm, m_ctx.session).remove(key);
    // Reaching this line means only that remove() returned; an exception from it passes through to
    // the caller.
    return true;
}

void StammMandantDialog::chooseKey()
{
    AuswahlAgsDialog chooser(m_ctx, QStringLiteral("stamm_mandant"), this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    const core::AgsKey key = chooser.key();
    // All five parts are replaced together, so parts of the old and the new key never mix. Only
    // m_key and its view change here; the choice becomes part of the record's values through
    // edited().
    m_key = {{QStringLiteral("AGS_LAND"), key.ags_land},
             {QStringLiteral("AGS_REGBEZ"), key.ags_regbez},
             {QStringLiteral("AGS_KREIS"), key.ags_kreis},
             {QStringLiteral("AGS_VERB"), key.ags_verb},
             {QStringLiteral("AGS_GEM"), key.ags_gem}};
    showKey();
}

} // namespace orv::ui
