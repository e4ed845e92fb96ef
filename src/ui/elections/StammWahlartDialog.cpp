/*
 * Lets the user maintain election types and their authority data, with a status block that leads
 * on to areas, trustees, candidates and the assembly. The data is read and written through
 * short-lived ElectionTypeService objects, while RecordDialog supplies the list, the edit bar and
 * the hooks overridden here. A loaded row goes to shown(), which sets the texts before it
 * refreshes the status. Authority data or a municipality key picked during an edit waits in
 * m_takeover and m_chosenKey until saveRow() merges them. m_aufruf tells which step opened the
 * last chooser or screen, and open() passes it on.
 */
#include "ui/elections/StammWahlartDialog.h"

#include "core/elections/ElectionTypeService.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "ui/common/ScreenParts.h"
#include "ui/common/StatusLine.h"
#include "ui/elections/AuswahlWaDialog.h"
#include "ui/elections/StammWahlbereichDialog.h"
#include "ui/masterdata/AuswahlAgsDialog.h"
#include "ui/nominations/CandidateScreens.h"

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

// takeOverAuthority() stores this text in m_aufruf and saveRow() compares against it, so both have
// to use the same constant.
const QString kTakeOverAuthority = QStringLiteral("uebernahme_beh_dat");
const QString kAreas = QStringLiteral("F_Stamm_Wahlbereich");

// Speichern and Abbrechen never share a set with Beenden, so an edit has to be saved or cancelled
// before that button can close the screen.
core::EnablingTable enabling()
{
    using A = EditAction;
    return {{A::Neu, A::Beenden},
            {A::Neu, A::Aendern, A::Loeschen, A::Uebernahme, A::Beenden},
            {A::Speichern, A::Abbrechen}};
}

// A column missing from the row reads as an empty string. shown() relies on this when it passes an
// empty row because no type exists.
QString text(const Row& row, const char* column)
{
    return row.value(QLatin1String(column)).toString();
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default by default, so Enter in an input field could
    // otherwise trigger one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds all widgets first, then binds the fields, registers the openers and connects the signals,
// and loads data only at the very end. m_opened is taken from the session in the initialiser list,
// before the first loadRow() can choose another type; done() needs that original value.
StammWahlartDialog::StammWahlartDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_Stamm_Wahlart"), QStringLiteral("Stammdaten - Wahlart(en)"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Uebernahme, EditAction::Beenden},
                   enabling(), parent),
      m_opened(ctx.session.currentWaNr())
{
    auto* layout = new QVBoxLayout(this);
    // The tool bar takes the layout's menu bar place, which puts it above the content and outside
    // the layout margins.
    layout->setMenuBar(bar().toolBar());

    auto* top = new QHBoxLayout;
    QComboBox* list = addChoiceList(top, QStringLiteral("Auswahl - Wahlart:"), QStringLiteral("dbcb_1"), 40);
    top->addWidget(new QLabel(QStringLiteral("WA_NR.:"), this));
    auto* waNr = new QLabel(this);
    waNr->setObjectName(QStringLiteral("WA_NR"));
    // Reserves room for five digits, so that the row does not shift when types with shorter and
    // longer numbers are chosen.
    waNr->setMinimumWidth(waNr->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    top->addWidget(waNr);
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
    // Adds a caption and an input field in one grid row. The parent comes from the grid, so the
    // same helper serves both tabs, but the grid must already be installed on a widget. The field
    // is created under its column name, the name by which it is bound further down.
    auto addField = [&](QGridLayout* grid, int row, const QString& label, const QString& column) {
        QLineEdit* edit = ScreenParts::inputField(grid->parentWidget(), column);
        auto* caption = new QLabel(label, grid->parentWidget());
        caption->setBuddy(edit);
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1, 1, 2);
        return edit;
    };
    addField(form, 0, QStringLiteral("Wahlart:"), QStringLiteral("WAHLART_BEZ"));
    addField(form, 1, QStringLiteral("Wahlgebiet:"), QStringLiteral("WAHLGEB_BEZ"));
    m_amtLabel = new QLabel(typeFields);
    m_amtLabel->setObjectName(QStringLiteral("lb_amt"));
    QLineEdit* amt = ScreenParts::inputField(typeFields, QStringLiteral("AMT"));
    m_amtLabel->setBuddy(amt);
    form->addWidget(m_amtLabel, 2, 0);
    form->addWidget(amt, 2, 1, 1, 2);
    m_amtExample = new QLabel(typeFields);
    m_amtExample->setObjectName(QStringLiteral("lb_amt_beispiel"));
    form->addWidget(m_amtExample, 3, 1, 1, 2);
    QLineEdit* waNrK = ScreenParts::inputField(typeFields, QStringLiteral("WA_NR_K"), 3);
    const QString waNrKHelp = QStringLiteral("Wahlart (ID-Nummer):\n"
                                             "Die Wahlart-ID wird für die automatisierte Übergabe Ihrer "
                                             "Bewerberdaten \nan die Wahlbehörde benötigt.");
    waNrK->setToolTip(waNrKHelp);
    waNrK->setMaximumWidth(waNrK->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    auto* waNrKLabel = new QLabel(QStringLiteral("Wahlart (ID-Nummer):"), typeFields);
    waNrKLabel->setToolTip(waNrKHelp);
    waNrKLabel->setBuddy(waNrK);
    form->addWidget(waNrKLabel, 4, 0);
    form->addWidget(waNrK, 4, 1, Qt::AlignLeft);
    typeLayout->addWidget(typeFields);

    auto* dates = new QGroupBox(typeTab);
    auto* dateLayout = new QHBoxLayout(dates);
    dateLayout->addWidget(new QLabel(QStringLiteral("Wahldatum:"), dates));
    dateLayout->addWidget(ScreenParts::shownField(dates, QStringLiteral("wahldatum")), 2);
    dateLayout->addWidget(ScreenParts::shownField(dates, QStringLiteral("wahldatum_dat")), 1);
    dateLayout->addWidget(new QLabel(QStringLiteral("Wahljahr:"), dates));
    dateLayout->addWidget(ScreenParts::shownField(dates, QStringLiteral("wahljahr")), 1);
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
    m_direct->setAccessibleName(question->text());
    directLayout->addWidget(question, 1);
    directLayout->addWidget(m_direct);
    typeLayout->addWidget(directBox);

    m_statusBlock = new QGroupBox(QStringLiteral("Statusanzeige:"), typeTab);
    m_statusBlock->setObjectName(QStringLiteral("p_status"));
    auto* status = new QGridLayout(m_statusBlock);
    // Returns caption and value label together. Only the area line needs both, because showTexts()
    // hides the whole line; the other three callers keep just the value through second.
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
    QLineEdit* town = ScreenParts::inputField(authorityFields, QStringLiteral("BEH_ORT"));
    auto* townLabel = new QLabel(QStringLiteral("Postleitzahl/Ort:"), authorityFields);
    townLabel->setBuddy(plz);
    grid->addWidget(townLabel, 3, 0);
    grid->addWidget(plz, 3, 1);
    grid->addWidget(town, 3, 2);
    town->setAccessibleName(QStringLiteral("Ort"));
    town->setToolTip(QStringLiteral("Ort"));
    addField(grid, 4, QStringLiteral("Landkreis:"), QStringLiteral("BEH_LANDKREIS"));
    addField(grid, 5, QStringLiteral("Wahlleiter:"), QStringLiteral("BEH_WAHLLEITUNG"));
    addField(grid, 6, QStringLiteral("Sachbearbeiter:"), QStringLiteral("BEH_SACHBEARBEITER"));
    addField(grid, 7, QStringLiteral("Telefon:"), QStringLiteral("BEH_TEL"));
    addField(grid, 8, QStringLiteral("Telefax:"), QStringLiteral("BEH_FAX"));
    addField(grid, 9, QStringLiteral("E-Mail:"), QStringLiteral("BEH_MAIL"));
    grid->setColumnStretch(2, 1);
    authorityLayout->addWidget(authorityFields);
    auto* authorityButtons = new QHBoxLayout;
    auto* importButton = button(authorityTab, QStringLiteral("import_beh_dat"),
                                QStringLiteral("Import der Behördendaten aus anderer Wahlart"));
    authorityButtons->addWidget(importButton);
    // The authority's municipality key has no field of its own; it is picked from the directory.
    auto* agsButton =
        button(authorityTab, QStringLiteral("ags_waehlen"), QStringLiteral("Regionalschlüssel wählen"));
    authorityButtons->addWidget(agsButton);
    authorityButtons->addStretch();
    authorityLayout->addLayout(authorityButtons);
    authorityLayout->addStretch();
    m_tabs->addTab(authorityTab, QStringLiteral("Gemeinde/Wahlleitung"));

    // Kept in a member because shown() blanks this line when there is no type to describe.
    m_status = addStatusLine(layout);

    // The columns in this loop can be edited. Those in the next one are bound with Use::Show, for
    // display only; for a new type the election dates come from newRow().
    for (const char* column : {"WAHLART_BEZ", "WAHLGEB_BEZ", "AMT", "WA_NR_K", "BEH_BEZ_01", "BEH_BEZ_02",
                               "BEH_BEZ_03", "BEH_PLZ", "BEH_ORT", "BEH_LANDKREIS", "BEH_WAHLLEITUNG",
                               "BEH_SACHBEARBEITER", "BEH_TEL", "BEH_FAX", "BEH_MAIL"})
        fields().bind(QLatin1String(column));
    for (const char* column : {"wahldatum", "wahldatum_dat", "wahljahr", "WA_NR"})
        fields().bind(QLatin1String(column), {}, FieldBinder::Use::Show);
    fields().describe();
    useList(list, QStringLiteral("wahlart_ausw"), QStringLiteral("WA_NR"));
    // The input areas and the two authority buttons are handed to the edit bar. The status block
    // is left out on purpose: browsing() enables it in the opposite case, while no edit is
    // running.
    bar().addEditWidget(typeFields);
    bar().addEditWidget(directBox);
    bar().addEditWidget(authorityFields);
    bar().addEditWidget(importButton);
    bar().addEditWidget(agsButton);
    setAfterDelete(AfterDelete::First);
    // The area screen gets this screen's openers, so that the nomination screens can also be
    // reached from there. The text handed to the opener is not used, so the area screen starts the
    // same way from the button and after a save.
    setScreenOpener(kAreas, [this](const QString&) {
        StammWahlbereichDialog areas(m_ctx, this);
        passOpenersTo(areas);
        areas.exec();
    });
    // shown() also changes the check box, and toggled then fires with the session's scope instead
    // of the row's. The editing test keeps such a change from setting the texts; shown() calls
    // showTexts() itself.
    connect(m_direct, &QCheckBox::toggled, this, [this](bool direct) {
        if (bar().editing())
            showTexts(direct, m_ctx.session.akt_wvs_art());
    });
    // editingFinished comes on Enter and on loss of focus. Saving can happen without either, which
    // is why readyToSave() runs the same check again.
    connect(waNrK, &QLineEdit::editingFinished, this, &StammWahlartDialog::checkAuthorityNumber);
    connect(importButton, &QPushButton::clicked, this, &StammWahlartDialog::takeOverAuthority);
    connect(agsButton, &QPushButton::clicked, this, &StammWahlartDialog::chooseMunicipalityKey);
    connect(m_areasButton, &QPushButton::clicked, this, [this] { openAreas(QStringLiteral("wahlbereich")); });
    connect(m_trusteesButton, &QPushButton::clicked, this, &StammWahlartDialog::openTrustees);
    connect(m_candidatesButton, &QPushButton::clicked, this, &StammWahlartDialog::openCandidates);
    connect(m_assemblyButton, &QPushButton::clicked, this, [this] { open(QStringLiteral("F_STAMM_VERS")); });
    // Stands before reload() because showStatus() enables the follow-up buttons by hasOpener(). An
    // opener registered later takes effect at the next showStatus().
    offerCandidateScreens(*this, m_ctx);
    // Only the width has a minimum: a size hint of 600 x 500 becomes 720 x 500, while one of 800 x
    // 500 stays as it is.
    resize(sizeHint().expandedTo(QSize(720, 0)));
    // Has to come last, since loading runs the overrides, and these use the widgets, bindings and
    // openers set up above.
    reload(m_opened);
}

core::Table StammWahlartDialog::listRows()
{
    return ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).types();
}

// The service is told of the choice before the row is read, because showStatus() later takes the
// kind of type from the session and not from the row. A key without a row gives an empty Row,
// which shown() treats as no type.
Row StammWahlartDialog::loadRow(const QVariant& key)
{
    ElectionTypeService service(m_ctx.dm, m_ctx.session, m_ctx.prompter);
    service.choose(key);
    return service.type(key).value_or(Row{});
}

// A new type starts with nothing but the dates of the election, which fill the fields that are
// only shown.
Row StammWahlartDialog::newRow()
{
    return ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).electionDates();
}

// Brings everything outside the bound fields in line with the row. showTexts() must run before
// showStatus(), because the latter decides on the area value by whether the area button is hidden.
// An empty row unticks the box, empties the key parts and clears the status line.
void StammWahlartDialog::shown(const Row& type)
{
    const bool hasType = !type.isEmpty();
    // The column runs opposite to the check box: "N" in WAHLBEREICH ticks it as a direct election,
    // any other value leaves it unticked.
    m_direct->setChecked(hasType && text(type, "WAHLBEREICH") == QLatin1String("N"));
    // checkAuthorityNumber() looks the number up together with these parts, so they have to belong
    // to the type now shown and not to the one before.
    m_keyParts = hasType ? ElectionTypeService::authorityValues(type) : Row();
    showTexts(m_direct->isChecked(), text(type, "wvs_art_kennz"));
    // showStatus() leaves this line alone when there are several assembly rows. Without the clear,
    // a type with two of them would still show the text of the type displayed before it.
    m_assemblyStatus->clear();
    showStatus();
    if (hasType)
        showStatusLine();
    else
        m_status->setText(QString());
}

// Sets the wording and visibility that depend on the kind of type. A direct election shows the
// status block without the area line, whatever the scope. A type with scope "WG" that is not
// direct loses the whole block. Any other type shows the block with all four lines.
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
    // While a type is being inserted there is no saved record that the counts could refer to, so
    // the block stays hidden.
    m_statusBlock->setVisible(!territory && !inserting());
}

// Reads the counts afresh and derives from them the presence labels, the target screens of the
// buttons and whether those can be pressed. It runs after each load and from browsing(), so it
// must not depend on an edit being open or on a type existing.
void StammWahlartDialog::showStatus()
{
    ElectionTypeService::Status status;
    const bool hasType = currentPosition() >= 0;
    guarded([&] { status = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).status(); });
    ScreenParts::showPresence(m_areaStatus, status.areas > 0);
    ScreenParts::showPresence(m_trusteeStatus, status.trustees > 0);
    ScreenParts::showPresence(m_candidateStatus, status.candidates > 0);
    // With more than one assembly row the line keeps what it showed.
    if (status.assemblies <= 1)
        ScreenParts::showPresence(m_assemblyStatus, status.assemblies == 1);
    // isVisibleTo() asks whether the button would show if the block did. isVisible() would be
    // false during construction and on a tab in the background, and would hide the area value
    // wrongly.
    for (QLabel* line : {m_areaStatus, m_trusteeStatus, m_candidateStatus, m_assemblyStatus})
        line->setVisible(hasType && (line != m_areaStatus || m_areasButton->isVisibleTo(m_statusBlock)));
    // These flags come from the session, so they describe the chosen type and not a check box the
    // user has just changed.
    const bool direct = m_ctx.session.akt_wahlbereich() == QLatin1String("N");
    const bool territory = m_ctx.session.akt_wvs_art() == QLatin1String("WG");
    // The target screen is stored on the button, so that enabling it here and opening it in
    // openTrustees() or openCandidates() use the same name. Trustees go to the DW screen for
    // direct elections and for scope "WG"; for candidates the direct flag alone decides.
    m_trusteesButton->setProperty("screen", direct || territory ? QStringLiteral("F_WVS_VTP_DW")
                                                                : QStringLiteral("F_WVS_VTP_KW"));
    m_candidatesButton->setProperty("screen",
                                    direct ? QStringLiteral("F_BEW_DW_01") : QStringLiteral("F_BEW_KW_01"));
    m_assemblyButton->setProperty("screen", QStringLiteral("F_STAMM_VERS"));
    // A button without a registered opener would lead nowhere. The area button is not in this loop
    // because the constructor registers its opener itself.
    for (QPushButton* b : {m_trusteesButton, m_candidatesButton, m_assemblyButton})
        b->setEnabled(hasOpener(b->property("screen").toString()));
}

void StammWahlartDialog::browsing()
{
    // Follow-up screens work on the saved type, so the block is locked during an edit and also
    // when the list is empty.
    m_statusBlock->setEnabled(!bar().editing() && listCount() > 0);
    showStatus();
}

// Prepares an insert or a change. saveRow() does not clear m_takeover, and m_aufruf survives a
// Neu, so resetting m_takeover here is what keeps authority data from an earlier edit out of the
// next save.
void StammWahlartDialog::entering(EditAction action)
{
    if (action == EditAction::Neu)
        m_statusBlock->hide();
    else
        m_aufruf.clear();
    m_takeover.reset();
    m_chosenKey.reset();
    // Focus goes to the first field of the tab in front, as a field on the hidden tab could not be
    // seen taking it.
    fields()
        .widget(m_tabs->currentIndex() == 0 ? QStringLiteral("WAHLART_BEZ") : QStringLiteral("BEH_BEZ_01"))
        ->setFocus();
}

// A type being inserted has no key yet. The null key keeps the number check from taking the type
// still current in the list for the edited one.
QVariant StammWahlartDialog::editedKey() const
{
    return inserting() ? QVariant() : currentKey();
}

// Joins the field values, the direct flag and the data picked in choosers into one input. Data
// taken over counts only if takeOverAuthority() was the last step noted in m_aufruf. If save()
// throws, m_chosenKey is still set, so a second attempt carries the same municipality key.
QVariant StammWahlartDialog::saveRow(const QVariant& key, const Row& values)
{
    ElectionTypeService::Input input{values, m_direct->isChecked(), std::nullopt};
    if (m_aufruf == kTakeOverAuthority)
        input.takeover = m_takeover;
    // A key chosen from the directory is saved with the type, over a taken-over one.
    if (m_chosenKey) {
        // Without a takeover an empty row is created just to carry the key. With one, insert()
        // replaces its five AGS columns and leaves the other authority columns as taken over.
        if (!input.takeover)
            input.takeover = Row();
        input.takeover->insert(*m_chosenKey);
    }
    const QVariant saved = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).save(key, input);
    m_chosenKey.reset();
    return saved;
}

// After a save the service decides whether to go straight on to the first area. wantsArea starts
// as false, so the area screen opens only on an explicit yes.
void StammWahlartDialog::saved(const QVariant& key)
{
    bool wantsArea = false;
    guarded([&] {
        wantsArea = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).askForFirstArea(key);
    });
    if (wantsArea)
        openAreas(QStringLiteral("stamm_wahlart"));
}

bool StammWahlartDialog::removeRow(const QVariant& key)
{
    return ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).remove(key);
}

// Drops the picked data before the base class ends the edit. m_keyParts is not touched here,
// because shown() refills it from the row.
void StammWahlartDialog::discardEdit()
{
    m_takeover.reset();
    m_chosenKey.reset();
    RecordDialog::discardEdit();
}

// Copies the authority data of another type into the running edit; nothing is saved until
// saveRow(). Cancelling the chooser leaves the fields and m_takeover as they were.
void StammWahlartDialog::takeOverAuthority()
{
    m_aufruf = kTakeOverAuthority;
    AuswahlWaDialog chooser(m_ctx, AuswahlWaDialog::Purpose::AuthorityData, currentKey(), this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    m_takeover = chooser.authority();
    // Columns with a bound field become visible at once. The rest have no field and go into
    // m_keyParts, so that the number check already uses the taken-over key. The complete row stays
    // in m_takeover for saving.
    for (auto it = m_takeover->begin(); it != m_takeover->end(); ++it) {
        if (fields().values().isBound(it.key()))
            fields().show(it.key(), it.value());
        else
            m_keyParts.insert(it.key(), it.value());
    }
}

// The key goes to two places: m_chosenKey carries it to saveRow(), and m_keyParts makes the number
// check use it straight away. A number entered before the key was picked is checked against the
// new key at the latest by readyToSave().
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

// Unlike takeOverAuthority(), this copies a whole type. Without a new key from the chooser there
// is nothing to move to, and the screen stays as it is.
void StammWahlartDialog::takeOver()
{
    m_aufruf = QStringLiteral("uebernahme_wa");
    AuswahlWaDialog chooser(m_ctx, AuswahlWaDialog::Purpose::WholeType, currentKey(), this);
    if (chooser.exec() != QDialog::Accepted || chooser.newType().isNull())
        return;
    // The copy exists at once; the screen stays on it in change mode for the user to complete.
    reload(chooser.newType());
    startEditing();
}

// Outside an edit there is nothing to check and the result is true. free starts as true, so only a
// clear no from the service empties the field; the false then goes back through readyToSave().
bool StammWahlartDialog::checkAuthorityNumber()
{
    auto* field = fields().field<QLineEdit>(QStringLiteral("WA_NR_K"));
    if (!bar().editing())
        return true;
    bool free = true;
    guarded([&] {
        free = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter)
                   .waNrKFree(editedKey(), m_keyParts, field->text());
    });
    if (!free)
        field->clear();
    return free;
}

void StammWahlartDialog::openAreas(const QString& aufruf)
{
    m_aufruf = aufruf;
    open(kAreas);
}

// The screen name decides the call text: the KW screen gets "wahlbereich", the DW screen "assist".
// m_aufruf has to be set before open(), which reads it.
void StammWahlartDialog::openTrustees()
{
    const QString screen = m_trusteesButton->property("screen").toString();
    if (screen == QLatin1String("F_WVS_VTP_KW")) {
        m_aufruf = QStringLiteral("wahlbereich");
    } else {
        m_aufruf = QStringLiteral("assist");
    }
    open(screen);
}

// A direct election goes straight to its candidate screen. For the others the areas are counted
// again on the click, and with none the user gets a message and no screen opens, since those
// candidates are entered per area.
void StammWahlartDialog::openCandidates()
{
    const QString screen = m_candidatesButton->property("screen").toString();
    if (screen == QLatin1String("F_BEW_DW_01")) {
        m_aufruf = QStringLiteral("assist");
    } else {
        ElectionTypeService::Status status;
        guarded([&] { status = ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).status(); });
        if (status.areas == 0) {
            m_ctx.prompter.inform(
                QStringLiteral("Für diese Wahlart wurde noch kein Wahlkreis/Wahlbereich definiert!"));
            return;
        }
        m_aufruf = QStringLiteral("wahlbereich");
    }
    open(screen);
}

void StammWahlartDialog::open(const QString& screen)
{
    openScreen(screen, m_aufruf);
    // What was entered there shows in the status block.
    showCurrent();
}

// accept() and reject() of a QDialog both end here, so the service learns of the closing either
// way. It receives the type from before the screen opened and the current one, and is called
// before the base class closes the dialog.
void StammWahlartDialog::done(int result)
{
    guarded(
        [&] { ElectionTypeService(m_ctx.dm, m_ctx.session, m_ctx.prompter).close(m_opened, currentKey()); });
    RecordDialog::done(result);
}

} // namespace orv::ui
