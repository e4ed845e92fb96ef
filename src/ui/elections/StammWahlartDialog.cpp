#include "ui/elections/StammWahlartDialog.h"

#include "core/data/DatabaseError.h"
#include "core/elections/ElectionTypeService.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/common/ScreenParts.h"
#include "ui/common/StatusLine.h"
#include "ui/elections/AuswahlWaDialog.h"
#include "ui/elections/StammWahlbereichDialog.h"
#include "ui/masterdata/AuswahlAgsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace orv::ui {

using core::EditAction;
using core::ElectionTypeService;
using core::Row;

namespace {

const QString kTakeOverAuthority = QStringLiteral("uebernahme_beh_dat");

core::EnablingTable enabling()
{
    using A = EditAction;
    return {{A::Neu, A::Beenden},
            {A::Neu, A::Aendern, A::Loeschen, A::Uebernahme, A::Beenden},
            {A::Speichern, A::Abbrechen}};
}

QString text(const Row& row, const char* column)
{
    return row.value(QLatin1String(column)).toString();
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

StammWahlartDialog::StammWahlartDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_Stamm_Wahlart"), QStringLiteral("Stammdaten - Wahlart(en)"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Uebernahme, EditAction::Beenden},
                   enabling(), parent),
      m_opened(ctx.session.currentWaNr())
{
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar().toolBar());

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Auswahl - Wahlart:"), this));
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("dbcb_1"));
    m_list->setMinimumContentsLength(40);
    top->addWidget(m_list, 1);
    top->addWidget(new QLabel(QStringLiteral("WA_NR.:"), this));
    m_waNr = new QLabel(this);
    m_waNr->setObjectName(QStringLiteral("WA_NR"));
    m_waNr->setMinimumWidth(m_waNr->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    top->addWidget(m_waNr);
    layout->addLayout(top);

    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs, 1);

    // Tab "Wahlart": name, territory, office, dates, direct-election flag and the status block.
    auto* typeTab = new QWidget(m_tabs);
    typeTab->setObjectName(QStringLiteral("ts_wahlart"));
    auto* typeLayout = new QVBoxLayout(typeTab);
    auto* typeFields = new QWidget(typeTab);
    auto* form = new QGridLayout(typeFields);
    form->setContentsMargins(0, 0, 0, 0);
    auto addField = [&](QGridLayout* grid, int row, const QString& label, const QString& column) {
        QLineEdit* edit = ScreenParts::inputField(grid->parentWidget(), column);
        m_fields.insert(column, edit);
        grid->addWidget(new QLabel(label, grid->parentWidget()), row, 0);
        grid->addWidget(edit, row, 1, 1, 2);
        return edit;
    };
    addField(form, 0, QStringLiteral("Wahlart:"), QStringLiteral("WAHLART_BEZ"));
    addField(form, 1, QStringLiteral("Wahlgebiet:"), QStringLiteral("WAHLGEB_BEZ"));
    m_amtLabel = new QLabel(typeFields);
    m_amtLabel->setObjectName(QStringLiteral("lb_amt"));
    m_fields.insert(QStringLiteral("AMT"), ScreenParts::inputField(typeFields, QStringLiteral("AMT")));
    form->addWidget(m_amtLabel, 2, 0);
    form->addWidget(m_fields.value(QStringLiteral("AMT")), 2, 1, 1, 2);
    m_amtExample = new QLabel(typeFields);
    m_amtExample->setObjectName(QStringLiteral("lb_amt_beispiel"));
    form->addWidget(m_amtExample, 3, 1, 1, 2);
    QLineEdit* waNrK = ScreenParts::inputField(typeFields, QStringLiteral("WA_NR_K"), 3);
    m_fields.insert(QStringLiteral("WA_NR_K"), waNrK);
    const QString waNrKHelp = QStringLiteral("Wahlart (ID-Nummer):\n"
                                             "Die Wahlart-ID wird für die automatisierte Übergabe Ihrer "
                                             "Bewerberdaten \nan die Wahlbehörde benötigt.");
    waNrK->setToolTip(waNrKHelp);
    waNrK->setMaximumWidth(waNrK->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    auto* waNrKLabel = new QLabel(QStringLiteral("Wahlart (ID-Nummer):"), typeFields);
    waNrKLabel->setToolTip(waNrKHelp);
    form->addWidget(waNrKLabel, 4, 0);
    form->addWidget(waNrK, 4, 1, Qt::AlignLeft);
    typeLayout->addWidget(typeFields);

    auto* dates = new QGroupBox(typeTab);
    auto* dateLayout = new QHBoxLayout(dates);
    m_wahldatum = ScreenParts::shownField(dates, QStringLiteral("wahldatum"));
    m_wahldatumDat = ScreenParts::shownField(dates, QStringLiteral("wahldatum_dat"));
    m_wahljahr = ScreenParts::shownField(dates, QStringLiteral("wahljahr"));
    dateLayout->addWidget(new QLabel(QStringLiteral("Wahldatum:"), dates));
    dateLayout->addWidget(m_wahldatum, 2);
    dateLayout->addWidget(m_wahldatumDat, 1);
    dateLayout->addWidget(new QLabel(QStringLiteral("Wahljahr:"), dates));
    dateLayout->addWidget(m_wahljahr, 1);
    typeLayout->addWidget(dates);

    auto* directBox = new QWidget(typeTab);
    auto* directLayout = new QHBoxLayout(directBox);
    directLayout->setContentsMargins(0, 0, 0, 0);
    auto* question = new QLabel(
        QStringLiteral(
            "Handelt es sich bei dieser Wahl um eine Direktwahl (Landratswahl/Bürgermeisterwahl) ?"),
        directBox);
    question->setWordWrap(true);
    m_direct = new QCheckBox(QStringLiteral("Ja"), directBox);
    m_direct->setObjectName(QStringLiteral("cb_1"));
    m_direct->setToolTip(QStringLiteral("Dieses Kennzeichen ist nachträglich nicht veränderbar !"));
    directLayout->addWidget(question, 1);
    directLayout->addWidget(m_direct);
    typeLayout->addWidget(directBox);

    m_statusBlock = new QGroupBox(QStringLiteral("Statusanzeige:"), typeTab);
    m_statusBlock->setObjectName(QStringLiteral("p_status"));
    auto* status = new QGridLayout(m_statusBlock);
    auto statusLine = [&](int row, const QString& caption, const QString& name) {
        auto* label = new QLabel(caption, m_statusBlock);
        auto* value = new QLabel(m_statusBlock);
        value->setObjectName(name);
        status->addWidget(label, row, 0);
        status->addWidget(value, row, 1);
        return std::pair{label, value};
    };
    std::tie(m_areaCaption, m_areaStatus) = statusLine(
        0, QStringLiteral("Angaben zu Wahlbereichen/Wahlkreisen:"), QStringLiteral("lb_status_wbz"));
    m_trusteeStatus =
        statusLine(1, QStringLiteral("Angaben zu Vertrauenspersonen:"), QStringLiteral("lb_status_vtp"))
            .second;
    m_candidateStatus =
        statusLine(2, QStringLiteral("Angaben zu Bewerber(n):"), QStringLiteral("lb_status_bew")).second;
    m_assemblyStatus =
        statusLine(3, QStringLiteral("Angaben zur Mitgliederversammlung:"), QStringLiteral("lb_status_vers"))
            .second;
    m_areasButton = button(m_statusBlock, QStringLiteral("wahlbereiche_erfassen"),
                           QStringLiteral("Wahlbereiche/Wahlkreise erfassen"));
    m_trusteesButton =
        button(m_statusBlock, QStringLiteral("vtp_erfassen"), QStringLiteral("Vertrauenspersonen erfassen"));
    m_candidatesButton =
        button(m_statusBlock, QStringLiteral("bew_erfassen"), QStringLiteral("Bewerber erfassen"));
    m_assemblyButton =
        button(m_statusBlock, QStringLiteral("vers_erfassen"), QStringLiteral("Angaben erfassen"));
    status->addWidget(m_areasButton, 0, 2);
    status->addWidget(m_trusteesButton, 1, 2);
    status->addWidget(m_candidatesButton, 2, 2);
    status->addWidget(m_assemblyButton, 3, 2);
    status->setColumnStretch(1, 1);
    typeLayout->addWidget(m_statusBlock);
    typeLayout->addStretch();
    m_tabs->addTab(typeTab, QStringLiteral("Wahlart"));

    // Tab "Gemeinde/Wahlleitung": the election authority.
    auto* authorityTab = new QWidget(m_tabs);
    authorityTab->setObjectName(QStringLiteral("ts_behoerde"));
    auto* authorityLayout = new QVBoxLayout(authorityTab);
    auto* authorityFields = new QWidget(authorityTab);
    auto* grid = new QGridLayout(authorityFields);
    grid->setContentsMargins(0, 0, 0, 0);
    addField(grid, 0, QStringLiteral("Gemeindebezeichnung:"), QStringLiteral("BEH_BEZ_01"));
    addField(grid, 1, QStringLiteral("Amt/Abteilung:"), QStringLiteral("BEH_BEZ_02"));
    addField(grid, 2, QStringLiteral("Straße/Hausnummer:"), QStringLiteral("BEH_BEZ_03"));
    QLineEdit* plz = ScreenParts::inputField(authorityFields, QStringLiteral("BEH_PLZ"), 5);
    plz->setMaximumWidth(plz->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    m_fields.insert(QStringLiteral("BEH_PLZ"), plz);
    m_fields.insert(QStringLiteral("BEH_ORT"),
                    ScreenParts::inputField(authorityFields, QStringLiteral("BEH_ORT")));
    grid->addWidget(new QLabel(QStringLiteral("Postleitzahl/Ort:"), authorityFields), 3, 0);
    grid->addWidget(plz, 3, 1);
    grid->addWidget(m_fields.value(QStringLiteral("BEH_ORT")), 3, 2);
    addField(grid, 4, QStringLiteral("Landkreis:"), QStringLiteral("BEH_LANDKREIS"));
    addField(grid, 5, QStringLiteral("Wahlleiter:"), QStringLiteral("BEH_WAHLLEITUNG"));
    addField(grid, 6, QStringLiteral("Sachbearbeiter:"), QStringLiteral("BEH_SACHBEARBEITER"));
    addField(grid, 7, QStringLiteral("Telefon:"), QStringLiteral("BEH_TEL"));
    addField(grid, 8, QStringLiteral("Telefax:"), QStringLiteral("BEH_FAX"));
    addField(grid, 9, QStringLiteral("E-Mail:"), QStringLiteral("BEH_MAIL"));
    grid->setColumnStretch(2, 1);
    authorityLayout->addWidget(authorityFields);
    auto* authorityButtons = new QHBoxLayout;
    m_importButton = button(authorityTab, QStringLiteral("import_beh_dat"),
                            QStringLiteral("Import der Behördendaten aus anderer Wahlart"));
    authorityButtons->addWidget(m_importButton);
    // The authority's municipality key has no field of its own; it is picked from the directory.
    auto* agsButton =
        button(authorityTab, QStringLiteral("ags_waehlen"), QStringLiteral("Regionalschlüssel wählen"));
    authorityButtons->addWidget(agsButton);
    authorityButtons->addStretch();
    authorityLayout->addLayout(authorityButtons);
    authorityLayout->addStretch();
    m_tabs->addTab(authorityTab, QStringLiteral("Gemeinde/Wahlleitung"));

    m_status = new StatusLine(this);
    layout->addWidget(m_status);

    bar().addListWidget(m_list);
    bar().addEditWidget(typeFields);
    bar().addEditWidget(directBox);
    bar().addEditWidget(authorityFields);
    bar().addEditWidget(m_importButton);
    bar().addEditWidget(agsButton);
    connect(&bar(), &EditPatternBar::triggered, this, &StammWahlartDialog::onAction);
    connect(m_list, &QComboBox::activated, this, [this] { choose(m_list->currentData()); });
    connect(m_direct, &QCheckBox::toggled, this, [this](bool direct) {
        if (bar().editing())
            showTexts(direct, currentScope());
    });
    connect(waNrK, &QLineEdit::editingFinished, this, &StammWahlartDialog::checkAuthorityNumber);
    connect(m_importButton, &QPushButton::clicked, this, &StammWahlartDialog::takeOverAuthority);
    connect(agsButton, &QPushButton::clicked, this, &StammWahlartDialog::chooseMunicipalityKey);
    connect(m_areasButton, &QPushButton::clicked, this, [this] { openAreas(QStringLiteral("wahlbereich")); });
    connect(m_trusteesButton, &QPushButton::clicked, this, &StammWahlartDialog::openTrustees);
    connect(m_candidatesButton, &QPushButton::clicked, this, &StammWahlartDialog::openCandidates);
    connect(m_assemblyButton, &QPushButton::clicked, this,
            [this] { openScreen(QStringLiteral("F_STAMM_VERS")); });
    resize(sizeHint().expandedTo(QSize(720, 0)));
    load(m_opened);
}

void StammWahlartDialog::setScreenOpener(const QString& screen, ScreenOpener open)
{
    m_openers.insert(screen, std::move(open));
    showStatus();
}

void StammWahlartDialog::load(const QVariant& waNr)
{
    core::guarded(m_ctx.prompter, [&] {
        m_list->clear();
        const ElectionTypeService service(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        for (const Row& type : service.types())
            m_list->addItem(text(type, "wahlart_ausw"), type.value(QStringLiteral("WA_NR")));
    });
    const int index = std::max(m_list->findData(waNr), 0);
    m_list->setCurrentIndex(m_list->count() == 0 ? -1 : index);
    bar().browse(m_list->count() > 0);
    setStatusBlockUsable(m_list->count() > 0);
    choose(m_list->currentData());
}

void StammWahlartDialog::choose(const QVariant& waNr)
{
    std::optional<Row> type;
    core::guarded(m_ctx.prompter, [&] {
        ElectionTypeService service(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        service.choose(waNr);
        type = service.type(waNr);
    });
    showType(type);
}

void StammWahlartDialog::showType(const std::optional<Row>& type)
{
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it)
        it.value()->setText(type ? type->value(it.key()).toString() : QString());
    m_wahljahr->setText(type ? text(*type, "wahljahr") : QString());
    m_wahldatum->setText(type ? text(*type, "wahldatum") : QString());
    m_wahldatumDat->setText(type ? text(*type, "wahldatum_dat") : QString());
    m_waNr->setText(type ? text(*type, "WA_NR") : QString());
    m_direct->setChecked(type && text(*type, "WAHLBEREICH") == QLatin1String("N"));
    m_keyParts = type ? ElectionTypeService::authorityValues(*type) : Row();
    showTexts(m_direct->isChecked(), type ? text(*type, "wvs_art_kennz") : QString());
    m_assemblyStatus->clear();
    showStatus();
    core::guarded(m_ctx.prompter, [&] {
        m_status->setText(type ? core::CurrentSelection::screenStatusLine(m_ctx.dm, m_ctx.session)
                               : QString());
    });
}

QString StammWahlartDialog::currentScope() const
{
    return m_ctx.session.akt_wvs_art();
}

void StammWahlartDialog::showTexts(bool direct, const QString& scope)
{
    const bool territory = !direct && scope == QLatin1String("WG");
    m_amtLabel->setText(direct ? QStringLiteral("Amtsbezeichnung:") : QStringLiteral("Art der Vertretung:"));
    m_amtExample->setText(direct ? QStringLiteral("(z.B. Bürgermeisterin/Bürgermeister - Landrätin/Landrat)")
                                 : QStringLiteral("(z.B. Gemeindevertretung, Kreistag etc.)"));
    const bool areaLine = !direct && !territory;
    m_areaCaption->setVisible(areaLine);
    m_areaStatus->setVisible(areaLine);
    m_areasButton->setVisible(areaLine);
    m_statusBlock->setVisible(!territory && bar().machine().state() != core::EditState::Insert);
}

void StammWahlartDialog::showStatus()
{
    ElectionTypeService::Status status;
    const bool hasType = m_list->currentIndex() >= 0 || !m_editedWaNr.isNull();
    core::guarded(m_ctx.prompter,
                  [&] { status = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).status(); });
    ScreenParts::showPresence(m_areaStatus, status.areas > 0);
    ScreenParts::showPresence(m_trusteeStatus, status.trustees > 0);
    ScreenParts::showPresence(m_candidateStatus, status.candidates > 0);
    // With more than one assembly row the line keeps what it showed.
    if (status.assemblies <= 1)
        ScreenParts::showPresence(m_assemblyStatus, status.assemblies == 1);
    for (QLabel* line : {m_areaStatus, m_trusteeStatus, m_candidateStatus, m_assemblyStatus})
        line->setVisible(hasType && (line != m_areaStatus || m_areasButton->isVisibleTo(m_statusBlock)));
    const bool direct = m_ctx.session.akt_wahlbereich() == QLatin1String("N");
    const bool territory = m_ctx.session.akt_wvs_art() == QLatin1String("WG");
    m_trusteesButton->setProperty("screen", direct || territory ? QStringLiteral("F_WVS_VTP_DW")
                                                                : QStringLiteral("F_WVS_VTP_KW"));
    m_candidatesButton->setProperty("screen",
                                    direct ? QStringLiteral("F_BEW_DW_01") : QStringLiteral("F_BEW_KW_01"));
    m_assemblyButton->setProperty("screen", QStringLiteral("F_STAMM_VERS"));
    for (QPushButton* b : {m_trusteesButton, m_candidatesButton, m_assemblyButton})
        b->setEnabled(m_openers.contains(b->property("screen").toString()));
}

void StammWahlartDialog::setStatusBlockUsable(bool usable)
{
    m_statusBlock->setEnabled(usable);
}

void StammWahlartDialog::beginEntry()
{
    m_takeover.reset();
    m_chosenKey.reset();
    m_fields
        .value(m_tabs->currentIndex() == 0 ? QStringLiteral("WAHLART_BEZ") : QStringLiteral("BEH_BEZ_01"))
        ->setFocus();
    setStatusBlockUsable(false);
}

void StammWahlartDialog::onAction(EditAction action)
{
    switch (action) {
    case EditAction::Neu: {
        m_editedWaNr = QVariant();
        std::optional<Row> blank = Row();
        core::guarded(m_ctx.prompter, [&] {
            blank = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).electionDates();
        });
        showType(blank);
        m_waNr->clear();
        m_statusBlock->hide();
        beginEntry();
        break;
    }
    case EditAction::Aendern:
        m_aufruf.clear();
        m_editedWaNr = m_list->currentData();
        beginEntry();
        break;
    case EditAction::Speichern:
        save();
        break;
    case EditAction::Abbrechen:
        discardEdit();
        break;
    case EditAction::Loeschen: {
        bool deleted = false;
        const QVariant waNr = m_list->currentData();
        core::guarded(m_ctx.prompter, [&] {
            deleted = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).remove(waNr);
        });
        load(deleted ? QVariant() : waNr);
        break;
    }
    case EditAction::Uebernahme:
        takeOverType();
        break;
    case EditAction::Beenden:
        break;
    }
}

Row StammWahlartDialog::typedFields() const
{
    Row fields;
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it)
        fields.insert(it.key(), it.value()->text());
    return fields;
}

void StammWahlartDialog::save()
{
    ElectionTypeService::Input input{typedFields(), m_direct->isChecked(), std::nullopt};
    if (m_aufruf == kTakeOverAuthority)
        input.takeover = m_takeover;
    // A key chosen from the directory is saved with the type, over a taken-over one.
    if (m_chosenKey) {
        if (!input.takeover)
            input.takeover = Row();
        input.takeover->insert(*m_chosenKey);
    }
    QVariant saved;
    if (!core::guarded(m_ctx.prompter, [&] {
            saved = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).save(m_editedWaNr, input);
        }))
        return;
    m_editedWaNr = QVariant();
    m_chosenKey.reset();
    load(saved);
    bool wantsArea = false;
    core::guarded(m_ctx.prompter, [&] {
        wantsArea = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).askForFirstArea(saved);
    });
    if (wantsArea)
        openAreas(QStringLiteral("stamm_wahlart"));
}

void StammWahlartDialog::discardEdit()
{
    m_editedWaNr = QVariant();
    m_takeover.reset();
    m_chosenKey.reset();
    load(m_list->currentData());
}

void StammWahlartDialog::takeOverAuthority()
{
    m_aufruf = kTakeOverAuthority;
    AuswahlWaDialog chooser(m_ctx, AuswahlWaDialog::Purpose::AuthorityData,
                            m_editedWaNr.isNull() ? m_list->currentData() : m_editedWaNr, this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    m_takeover = chooser.authority();
    for (auto it = m_takeover->begin(); it != m_takeover->end(); ++it) {
        if (QLineEdit* field = m_fields.value(it.key()))
            field->setText(it.value().toString());
        else
            m_keyParts.insert(it.key(), it.value());
    }
}

void StammWahlartDialog::chooseMunicipalityKey()
{
    AuswahlAgsDialog chooser(m_ctx, QStringLiteral("stamm_wahlart"), this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    const core::AgsKey& key = chooser.key();
    m_chosenKey = Row{{QStringLiteral("AGS_LAND"), key.ags_land},
                      {QStringLiteral("AGS_REGBEZ"), key.ags_regbez},
                      {QStringLiteral("AGS_KREIS"), key.ags_kreis},
                      {QStringLiteral("AGS_VERB"), key.ags_verb},
                      {QStringLiteral("AGS_GEM"), key.ags_gem}};
    m_keyParts.insert(*m_chosenKey);
}

void StammWahlartDialog::takeOverType()
{
    m_aufruf = QStringLiteral("uebernahme_wa");
    AuswahlWaDialog chooser(m_ctx, AuswahlWaDialog::Purpose::WholeType, m_list->currentData(), this);
    if (chooser.exec() != QDialog::Accepted || chooser.newType().isNull())
        return;
    // The copy exists at once; the screen stays on it in change mode for the user to complete.
    load(chooser.newType());
    m_editedWaNr = chooser.newType();
    bar().machine().beginEdit();
    bar().apply();
    setStatusBlockUsable(false);
}

void StammWahlartDialog::checkAuthorityNumber()
{
    QLineEdit* field = m_fields.value(QStringLiteral("WA_NR_K"));
    if (!bar().editing())
        return;
    bool free = true;
    core::guarded(m_ctx.prompter, [&] {
        free = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter)
                   .waNrKFree(m_editedWaNr, m_keyParts, field->text());
    });
    if (!free)
        field->clear();
}

void StammWahlartDialog::openAreas(const QString& aufruf)
{
    m_aufruf = aufruf;
    StammWahlbereichDialog areas(m_ctx, this);
    areas.exec();
    choose(m_list->currentData());
}

void StammWahlartDialog::openTrustees()
{
    const QString screen = m_trusteesButton->property("screen").toString();
    if (screen == QLatin1String("F_WVS_VTP_KW")) {
        m_aufruf = QStringLiteral("wahlbereich");
    } else {
        m_aufruf = QStringLiteral("assist");
    }
    openScreen(screen);
}

void StammWahlartDialog::openCandidates()
{
    const QString screen = m_candidatesButton->property("screen").toString();
    if (screen == QLatin1String("F_BEW_DW_01")) {
        m_aufruf = QStringLiteral("assist");
    } else {
        ElectionTypeService::Status status;
        core::guarded(m_ctx.prompter, [&] {
            status = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).status();
        });
        if (status.areas == 0) {
            m_ctx.prompter.inform(
                QStringLiteral("Für diese Wahlart wurde noch kein Wahlkreis/Wahlbereich definiert!"));
            return;
        }
        m_aufruf = QStringLiteral("wahlbereich");
    }
    openScreen(screen);
}

void StammWahlartDialog::openScreen(const QString& screen)
{
    if (const auto open = m_openers.value(screen))
        open(m_aufruf);
    choose(m_list->currentData());
}

void StammWahlartDialog::done(int result)
{
    core::guarded(m_ctx.prompter, [&] {
        ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).close(m_opened, m_list->currentData());
    });
    RecordDialog::done(result);
}

} // namespace orv::ui
