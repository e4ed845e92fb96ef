/*
 * Lists and edits candidates in one screen for three kinds of nomination; the kind decides which
 * fields, lists and captions exist. The constructor builds header, tabs and grid but leaves the
 * two person pages to a callback, so code that can run earlier tests their widgets for null.
 * RecordDialog drives the rest through the overrides: some read rows, some supply or store values,
 * and entering and browsing switch tabs and side panels. Database work goes through a
 * CandidateService made for the occasion. For Municipal, the selected area filters the list and is
 * passed along on saving.
 */
#include "ui/nominations/BewDialog.h"

#include "core/data/Columns.h"
#include "core/data/Schema.h"
#include "core/nominations/CandidateEnabling.h"
#include "core/platform/Prompter.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportRenderer.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/common/RowModel.h"
#include "ui/common/ScreenParts.h"
#include "ui/nominations/AuswahlWaWberBewDialog.h"
#include "ui/nominations/StreetPicker.h"
#include "ui/reports/ReportRun.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

using core::CandidateKind;
using core::EditAction;
using core::Row;
namespace b = core::db::bew;

namespace {

// Searches the schema once, on the first call, and keeps the definition in a static. If no table
// has the name, an empty definition is kept instead. field() takes its column widths from here.
const core::TableDef& bewTable()
{
    static const core::TableDef table = [] {
        for (const core::TableDef& t : core::Schema::electionTables())
            if (t.name == QLatin1String(b::table))
                return t;
        return core::TableDef{};
    }();
    return table;
}

// Text and stored key are the same, so the column holds the word the user sees.
core::Lookup salutations()
{
    return core::Lookup(
        {{QStringLiteral("Frau"), QStringLiteral("Frau")}, {QStringLiteral("Herr"), QStringLiteral("Herr")}});
}

const QString kNoArea = QStringLiteral("Für diese Wahlart wurde noch kein Wahlkreis/Wahlbereich definiert!");
const QString kTerritoryTakeOver =
    QStringLiteral("Übernahme von Bewerbern für wahlgebietsbezogene Wahlvorschläge ist in Vorbereitung!");

} // namespace

// Each case returns, so the last line is reached only by a value outside the three kinds. A new
// kind needs its own case, or the screen gets an empty name.
QString BewDialog::screenName(CandidateKind kind)
{
    switch (kind) {
    case CandidateKind::Municipal:
        return QStringLiteral("F_BEW_KW_01");
    case CandidateKind::Direct:
        return QStringLiteral("F_BEW_DW_01");
    case CandidateKind::StateList:
        return QStringLiteral("F_BEW_LWVS");
    }
    return {};
}

// The tests run in order of precedence. Direct is settled first, so akt_wahl_nr has no influence
// on it: with akt_land_wahl "34" it gets the Brandenburg caption, otherwise the general one. For
// the other two kinds akt_wahl_nr comes before the kind: StateList with "4" is captioned
// "Bewerberdaten zur Kommunalwahl", and only numbers other than "3" and "4" reach the last return.
QString BewDialog::caption(CandidateKind kind, const QString& akt_wahl_nr, const QString& akt_land_wahl)
{
    if (kind == CandidateKind::Direct)
        return akt_land_wahl == QLatin1String("34") ? QStringLiteral("Bewerber - Kommunalwahlen Brandenburg")
                                                    : QStringLiteral("Bewerber - Direktwahlen");
    if (akt_wahl_nr == QLatin1String("3"))
        return QStringLiteral("Bewerberdaten zur Landtagswahl");
    if (akt_wahl_nr == QLatin1String("4"))
        return QStringLiteral("Bewerberdaten zur Kommunalwahl");
    return kind == CandidateKind::Municipal
               ? QStringLiteral("Bewerber - Kommunalwahlen")
               : QStringLiteral("Bewerber zur Landtagswahl - Landeswahlvorschläge");
}

// The arguments of the base class are evaluated before m_kind is set, so they must use the
// parameter kind and nothing that reads the member.
BewDialog::BewDialog(AppContext& ctx, CandidateKind kind, const QString& aufruf, QWidget* parent)
    : RecordDialog(ctx, screenName(kind),
                   caption(kind, ctx.session.akt_wahl_nr(), ctx.session.akt_land_wahl()),
                   core::candidateButtons(kind), core::candidateEnabling(kind), parent),
      m_kind(kind)
{
    const auto [outer, body] = addFrame();
    // The button set depends on the kind, hence the test for a missing button.
    if (auto* takeOverButton = bar().button(EditAction::Uebernahme))
        takeOverButton->setToolTip(QStringLiteral("Übernahme von Bewerbern aus einer anderen Wahlart !"));

    auto* header = new QFormLayout;
    auto* typeText = new QLabel(this);
    typeText->setObjectName(QStringLiteral("wahlart_bez"));
    auto* areaText = new QLabel(this);
    areaText->setObjectName(QStringLiteral("wahlgeb_bez"));
    header->addRow(QStringLiteral("Wahlart:"), typeText);
    header->addRow(QStringLiteral("Wahlgebiet:"), areaText);
    body->addLayout(header);
    // Without a current election type, or if the lookup fails, both labels stay empty and the
    // screen still opens.
    guarded([&] {
        if (const auto type = core::CurrentSelection::electionType(m_ctx.dm, m_ctx.session)) {
            typeText->setText(type->value(core::db::wahlart::WAHLART_BEZ).toString());
            areaText->setText(type->value(core::db::wahlart::WAHLGEB_BEZ).toString());
        }
    });

    if (kind == CandidateKind::Municipal) {
        // The list of the area's candidates; usable whenever no record is being entered.
        auto* report = new QToolButton(bar().toolBar());
        report->setObjectName(QStringLiteral("report"));
        report->setText(QStringLiteral("Übersicht"));
        report->setIcon(
            QIcon::fromTheme(QStringLiteral("document-print-preview"),
                             ScreenParts::builtInIcon(style(), QStyle::SP_FileDialogDetailedView)));
        report->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar().toolBar()->addWidget(report);
        bar().addListWidget(report);
        connect(report, &QToolButton::clicked, this, &BewDialog::overview);

        // The panel, the area list and its model exist for Municipal only. Other code recognises
        // the other kinds by m_areas being null.
        m_areaPanel = new QFrame(this);
        m_areaPanel->setObjectName(QStringLiteral("p_wahlbereich"));
        auto* row = new QHBoxLayout(m_areaPanel);
        row->setContentsMargins(0, 0, 0, 0);
        m_areas = addChoiceList(row, QStringLiteral("Auswahl - Wahlbereich:"), QStringLiteral("dbcb_3"), 30);
        m_areaRows = new RowModel({{core::db::wahlbereich::auswahl, {}}}, core::db::wahlbereich::NR, this);
        m_areas->setModel(m_areaRows);
        if (ctx.session.farb_modus() == QLatin1String("J"))
            ScreenParts::tintChoiceList(m_areas, QColor::fromRgb(0x87ceeb));
        body->addWidget(m_areaPanel);
        connect(m_areas, &QComboBox::activated, this, &BewDialog::chooseArea);
    }

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_listTab = new QWidget(m_tabs);
    auto* listLayout = new QVBoxLayout(m_listTab);
    if (kind == CandidateKind::Direct) {
        auto* notice = new QLabel(QStringLiteral("Hinweis: Bei Direktwahlen ist nur ein Bewerber zulässig !"),
                                  m_listTab);
        notice->setObjectName(QStringLiteral("lb_hinweis"));
        listLayout->addWidget(notice);
    }
    m_grid = new QTableView(m_listTab);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    listLayout->addWidget(m_grid);
    // The order of the addTab calls fixes the page numbers used elsewhere: 0 is the list, 1 the
    // person, 2 the extra data. entering, browsing and blankCountryWhenBrowsing depend on them.
    m_tabs->addTab(m_listTab, QStringLiteral("Bewerberliste"));
    // The person's pages are built when the user first opens one or enters a candidate: the
    // screen opens on the list, and often closes again from there.
    auto* personPage = new QWidget(m_tabs);
    auto* extraPage = new QWidget(m_tabs);
    m_tabs->addTab(personPage, QStringLiteral("Angaben zur Person"));
    m_tabs->addTab(extraPage, QStringLiteral("Zusatzangaben"));
    // The countries are loaded after the pages because buildPersonPage creates m_countryRows. The
    // first field differs because Direct has no input for the list position.
    buildFieldsLater([this, personPage, extraPage] {
        buildPersonPage(personPage);
        buildExtraPage(extraPage);
        if (m_kind == CandidateKind::Direct)
            setFirstField(fields().widget(b::bew_anrede));
        else
            setFirstField(fields().widget(b::bew_nr));
        guarded([&] { m_countryRows->setRows(service().countries()); });
    });
    body->addWidget(m_tabs, 1);
    addStatusLine(outer);

    // The grid leaves out the list position for Direct, which has no such field. The record key
    // column is given separately and needs no visible column.
    QList<QPair<QString, QString>> columns;
    if (kind != CandidateKind::Direct)
        columns.append({b::bew_nr, QStringLiteral("NR")});
    columns.append({b::bew_vorname, QStringLiteral("VORNAME")});
    columns.append({b::bew_nachname, QStringLiteral("NACHNAME")});
    useGrid(m_grid, columns, b::nr);
    // Switching the page by code emits currentChanged as well, so a double click also builds the
    // person page through the next connection.
    connect(m_grid, &QTableView::doubleClicked, this, [this] { m_tabs->setCurrentIndex(1); });
    // The pages have to be built before the blanking, since blankCountryWhenBrowsing does nothing
    // while its fields are missing.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        if (page > 0)
            buildFieldsNow();
        blankCountryWhenBrowsing();
    });

    if (m_areas)
        guarded([&] {
            // The first area is selected beforehand and then replaced if the session's current
            // area is in the list. setCurrentIndex does not emit activated, so chooseArea does not
            // run and the session is not touched here.
            m_areaRows->setRows(service().activeAreas());
            m_hasArea = m_areaRows->rowCount() > 0;
            m_areas->setCurrentIndex(m_hasArea ? 0 : -1);
            for (int i = 0; i < m_areaRows->rowCount(); ++i)
                if (m_areaRows->table().value(i, core::db::wahlbereich::WK_NR).toString() ==
                    ctx.session.currentWkNr())
                    m_areas->setCurrentIndex(i);
        });
    if (m_areaPanel)
        m_areaPanel->setVisible(!territory());
    // The message about a missing area appears only when the caller passed "wahlbereich" as
    // aufruf; otherwise the screen opens with an empty list and no message.
    if (kind == CandidateKind::Municipal && !territory() && !m_hasArea &&
        aufruf == QLatin1String("wahlbereich"))
        ctx.prompter.inform(kNoArea);
    // High enough for the person's page in the usual font, so the window keeps its size when
    // that page is built.
    resize(sizeHint().expandedTo(QSize(760, 650)));
    // Loading comes last because listRows reads the area selected above and the grid must already
    // be set up.
    reload({});
}

// Built anew for each use from the shared context and this screen's kind; callers keep it only for
// the length of a block or expression.
core::CandidateService BewDialog::service() const
{
    return core::CandidateService(m_ctx.dm, m_ctx.session, m_ctx.prompter, m_kind);
}

// Read from the session at each call rather than stored. It can be true for Municipal only, and
// then listRows needs no area.
bool BewDialog::territory() const
{
    return m_kind == CandidateKind::Municipal && m_ctx.session.akt_wvs_art() == QLatin1String("WG");
}

// Creates the input and binds it to its column under one object name: the given name or, if that
// is empty, the column's own. For example bew_geb_jahr is bound as "m_geburtsjahr", while bew_ort
// uses the column name for both. The widget is made before the binding, and its limit comes from
// the table definition.
QLineEdit* BewDialog::field(QWidget* parent, const QString& column, const QString& name)
{
    QLineEdit* edit =
        ScreenParts::inputField(parent, name.isEmpty() ? column : name, bewTable().width(column));
    fields().bind(column, name);
    return edit;
}

// Fills the page row by row in a two-column grid, with line as the next free row. StateList gets
// neither call name nor street picker, and Direct gets no list position. The pointers of the
// left-out widgets stay null and are tested where they are used.
void BewDialog::buildPersonPage(QWidget* tab)
{
    auto* columns = new QHBoxLayout(tab);
    auto* panel = new QWidget(tab);
    panel->setObjectName(QStringLiteral("p_person"));
    auto* form = new QGridLayout(panel);
    int line = 0;
    // Puts the label in column 0, the widgets in column 1, and moves line on by one. A first
    // widget whose maximum width was lowered counts as narrow, so setMaximumWidth must come before
    // this call. It then gets no stretch, and an empty stretch fills the rest of the row. Rows
    // placed without this helper must advance line themselves.
    const auto addLine = [&](const QString& label, QWidget* first,
                             std::initializer_list<QWidget*> more = {}) {
        auto* caption = new QLabel(label, panel);
        caption->setBuddy(first);
        form->addWidget(caption, line, 0);
        auto* row = new QHBoxLayout;
        // A field kept narrow stays at the start of its line.
        const bool narrow = first->maximumWidth() < QWIDGETSIZE_MAX;
        row->addWidget(first, narrow ? 0 : 1);
        for (QWidget* w : more)
            row->addWidget(w);
        if (narrow)
            row->addStretch(1);
        form->addLayout(row, line, 1);
        ++line;
    };

    if (m_kind != CandidateKind::Direct) {
        QLineEdit* position = ScreenParts::inputField(panel, QStringLiteral("lfd_nr_text"), 4);
        fields().bind(b::bew_nr, QStringLiteral("lfd_nr_text"));
        // Measured in the field's own font as five zeros plus 16 pixels, so the limit follows the
        // font size. It is set before addLine, which reads it.
        position->setMaximumWidth(position->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        addLine(QStringLiteral("Listenposition:"), position);
    }
    auto* anrede = new QComboBox(panel);
    anrede->setObjectName(QStringLiteral("dbcb_2"));
    fields().bindLookup(b::bew_anrede, salutations(), QStringLiteral("dbcb_2"));
    addLine(QStringLiteral("Anrede:"), anrede);
    addLine(QStringLiteral("Titel:"), field(panel, b::bew_titel));
    QLineEdit* vorname = field(panel, b::bew_vorname);
    vorname->setToolTip(QStringLiteral("Hier den Rufnamen und weitere Vornamen erfassen!"));
    addLine(QStringLiteral("Vorname(n):"), vorname);
    addLine(QStringLiteral("Nachname:"), field(panel, b::bew_nachname));
    addLine(QStringLiteral("Namenszusatz:"), field(panel, b::bew_name_zusatz));

    // StateList skips this block, so m_ballotPanel stays null there and browsing tests for it.
    if (m_kind != CandidateKind::StateList) {
        QLineEdit* rufname = field(panel, b::bew_rufname);
        rufname->setToolTip(QStringLiteral("Die Erfassung des Rufnamens ist zwingend erforderlich!"));
        auto* ballotButton = new QToolButton(panel);
        ballotButton->setObjectName(QStringLiteral("button_rufname"));
        ballotButton->setText(QStringLiteral("..."));
        ballotButton->setToolTip(QStringLiteral("Abweichender Rufname für den Stimmzettel!"));
        addLine(QStringLiteral("Rufname:"), rufname, {ballotButton});

        m_ballotPanel = new QFrame(panel);
        m_ballotPanel->setObjectName(QStringLiteral("p_rufname_stimm"));
        m_ballotPanel->setFrameShape(QFrame::StyledPanel);
        auto* ballot = new QHBoxLayout(m_ballotPanel);
        auto* ballotLabel =
            new QLabel(QStringLiteral("Ggf. abweichender Rufname für den Stimmzettel:"), m_ballotPanel);
        QLineEdit* stimm = field(m_ballotPanel, b::bew_rufname_stimm);
        ballotLabel->setBuddy(stimm);
        auto* closeBallot = new QToolButton(m_ballotPanel);
        closeBallot->setObjectName(QStringLiteral("LMDSpeedButton1"));
        closeBallot->setText(m_kind == CandidateKind::Direct ? QStringLiteral("Schließen")
                                                             : QStringLiteral("Fenster schließen"));
        ballot->addWidget(ballotLabel);
        ballot->addWidget(stimm, 1);
        ballot->addWidget(closeBallot);
        // The panel has a grid row of its own across both columns. While it is hidden the layout
        // gives it no space, so the rows below move up.
        form->addWidget(m_ballotPanel, line++, 0, 1, 2);
        m_ballotPanel->hide();
        // The focus moves only when the field is empty; a name already entered is shown without
        // drawing the cursor to it.
        connect(ballotButton, &QToolButton::clicked, this, [this, stimm] {
            m_ballotPanel->show();
            if (stimm->text().isEmpty())
                stimm->setFocus();
        });
        connect(closeBallot, &QToolButton::clicked, m_ballotPanel, &QWidget::hide);

        if (m_kind == CandidateKind::Municipal) {
            // The call name is usually the first of the first names; the field offers it.
            connect(vorname, &QLineEdit::editingFinished, this, [rufname, vorname] {
                // Only an empty, enabled call name is filled, so a name already typed is kept. The
                // whole text is copied: "Anna Maria" arrives as "Anna Maria", and the user
                // shortens it.
                if (rufname->isEnabled() && rufname->text().isEmpty())
                    rufname->setText(vorname->text());
            });
            // This covers the opposite order of entry: if the call name was typed first, it is
            // offered when the cursor enters the empty first-name field. The signal reports focus
            // changes of the whole application, hence the comparison with vorname.
            connect(qApp, &QApplication::focusChanged, this, [rufname, vorname](QWidget*, QWidget* now) {
                if (now == vorname && vorname->isEnabled() && vorname->text().isEmpty())
                    vorname->setText(rufname->text());
            });
        } else {
            // Only Direct gets here. The offer runs the other way: leaving the call name fills an
            // empty first name.
            connect(rufname, &QLineEdit::editingFinished, this, [rufname, vorname] {
                if (vorname->isEnabled() && vorname->text().isEmpty())
                    vorname->setText(rufname->text());
            });
        }
    }

    QLineEdit* strasse = field(panel, b::bew_strasse);
    QLineEdit* hsnr = field(panel, b::bew_hsnr);
    hsnr->setMaximumWidth(70);
    QLineEdit* zusatz = field(panel, b::bew_hsnr_zusatz);
    zusatz->setMaximumWidth(50);
    addLine(QStringLiteral("Straße/Nr./Nr.-Zusatz:"), strasse, {hsnr, zusatz});
    QLineEdit* plz = field(panel, b::bew_plz);
    plz->setMaximumWidth(70);
    QLineEdit* ort = field(panel, b::bew_ort);
    // This row is laid out by hand because the postcode comes first and is narrow. addLine would
    // then give the town no stretch and leave the free width empty.
    auto* plzLabel = new QLabel(QStringLiteral("Plz, Ort:"), panel);
    plzLabel->setBuddy(plz);
    form->addWidget(plzLabel, line, 0);
    auto* plzRow = new QHBoxLayout;
    plzRow->addWidget(plz);
    plzRow->addWidget(ort, 1);
    form->addLayout(plzRow, line++, 1);
    addLine(QStringLiteral("Ortschaft:"), field(panel, b::bew_ortschaft));

    // In a Qt input mask 9 demands a digit and 0 merely permits one. Direct and StateList
    // therefore need every digit, such as "05.11." and "1967", while Municipal may leave the date
    // of birth empty or partial.
    const bool strict = m_kind != CandidateKind::Municipal;
    QLineEdit* tagMonat = field(panel, b::bew_geb_tag_monat, QStringLiteral("m_geburtstag"));
    tagMonat->setInputMask(strict ? QStringLiteral("99.99.") : QStringLiteral("00.00."));
    // The sample text is two characters longer than the mask, which leaves some room. The year
    // field below takes over the same maximum.
    tagMonat->setMaximumWidth(tagMonat->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00")) + 16);
    QLineEdit* jahr = field(panel, b::bew_geb_jahr, QStringLiteral("m_geburtsjahr"));
    jahr->setInputMask(strict ? QStringLiteral("9999") : QStringLiteral("0000"));
    jahr->setMaximumWidth(tagMonat->maximumWidth());
    auto* jahrLabel = new QLabel(QStringLiteral("Jahr (z. B. 1967)"), panel);
    jahrLabel->setBuddy(jahr);
    auto* birthLabel = new QLabel(QStringLiteral("Geburtsdatum:"), panel);
    birthLabel->setBuddy(tagMonat);
    form->addWidget(birthLabel, line, 0);
    auto* birthRow = new QHBoxLayout;
    birthRow->addWidget(tagMonat);
    birthRow->addWidget(jahrLabel);
    birthRow->addWidget(jahr);
    birthRow->addStretch();
    form->addLayout(birthRow, line++, 1);
    addLine(QStringLiteral("Geburtsort:"), field(panel, b::bew_gebort));
    addLine(QStringLiteral("Beruf/Stand:"), field(panel, b::bew_beruf));

    m_countries = new QComboBox(panel);
    m_countries->setObjectName(QStringLiteral("dbcb_4"));
    m_countries->setToolTip(QStringLiteral("Bei Unionsbürgern ggf. die Zusatzangaben erfassen!"));
    // The model is still empty here. The callback in the constructor fills it once both pages
    // exist.
    m_countryRows = new RowModel({{core::db::staat::staat_bez, {}}}, core::db::staat::staat_schl, this);
    m_countries->setModel(m_countryRows);
    // Wide enough for the longest name of the country list; measuring all two hundred names
    // each time the page is built would cost more than the rest of its layout.
    m_countries->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_countries->setMinimumContentsLength(34);
    m_countryKey = ScreenParts::shownField(panel, b::bew_staat_schl);
    m_countryKey->setMaximumWidth(60);
    m_nationality = ScreenParts::shownField(panel, b::bew_staat_angeh);
    m_nationality->setMinimumWidth(
        m_nationality->fontMetrics().horizontalAdvance(QStringLiteral("liechtensteinisch")) + 16);
    // Both fields are bound for showing only. The country key to be saved comes from the list's
    // selection, in edited().
    fields().bind(b::bew_staat_schl, {}, FieldBinder::Use::Show);
    fields().bind(b::bew_staat_angeh, {}, FieldBinder::Use::Show);
    addLine(QStringLiteral("Staat/Staatenschlüssel:"), m_countries, {m_countryKey, m_nationality});
    // The notice is created for Direct only; shown and chooseCountry test the pointer before
    // switching it.
    if (m_kind == CandidateKind::Direct) {
        m_euNotice =
            new QLabel(QStringLiteral("Bei Unionsbürgern bitte die Zusatzangaben erfassen !"), panel);
        m_euNotice->setObjectName(QStringLiteral("lb_unionsbuerger"));
        m_euNotice->setStyleSheet(QStringLiteral("QLabel { color: #c62828; }"));
        form->addWidget(m_euNotice, line++, 1);
        m_euNotice->hide();
    }
    // The signal activated comes from the user alone, so selecting a country in shown() does not
    // run chooseCountry and does not write key or nationality into the fields.
    connect(m_countries, &QComboBox::activated, this, &BewDialog::chooseCountry);

    auto* memberBox = new QWidget(panel);
    memberBox->setObjectName(QStringLiteral("rg_parteimitglied"));
    auto* memberRow = new QHBoxLayout(memberBox);
    memberRow->setContentsMargins(0, 0, 0, 0);
    m_member = new QButtonGroup(this);
    const core::Lookup yesNo(
        {{QStringLiteral("Ja"), QStringLiteral("J")}, {QStringLiteral("Nein"), QStringLiteral("N")}});
    // The button id is the index in yesNo, the same list that bindChoice receives, so the order
    // must match. The object name ends in the stored key, for example bew_partei_mitgl_J.
    for (int i = 0; i < int(yesNo.items().size()); ++i) {
        auto* choice = new QRadioButton(yesNo.items()[std::size_t(i)].text, memberBox);
        choice->setObjectName(QStringLiteral("bew_partei_mitgl_") +
                              yesNo.items()[std::size_t(i)].key.toString());
        m_member->addButton(choice, i);
        memberRow->addWidget(choice);
    }
    memberRow->addStretch();
    fields().bindChoice(m_member, b::bew_partei_mitgl, yesNo);
    addLine(QStringLiteral("Parteimitglied:"), memberBox);
    // At this point line is the first unused row. Giving it the stretch pushes the filled rows to
    // the top.
    form->setRowStretch(line, 1);
    form->setColumnStretch(1, 1);
    columns->addWidget(panel, 3);

    if (m_kind != CandidateKind::StateList) {
        // The picker fetches the streets of a place through this callback. If the query fails, it
        // receives an empty list. It starts hidden, and entering decides whether it appears.
        m_streets = new StreetPicker(tab, [this](const QVariant& place) {
            std::vector<Row> rows;
            guarded([&] { rows = service().streets(place); });
            return rows;
        });
        columns->addWidget(m_streets, 2);
        m_streets->hide();
        // A chosen street fills street and town, and the cursor goes on to the house number, which
        // the directory entry does not supply here.
        connect(m_streets, &StreetPicker::streetChosen, this,
                [strasse, ort, hsnr](const QString& street, const QString& place) {
                    strasse->setText(street);
                    ort->setText(place);
                    hsnr->setFocus();
                });
        // The signal textEdited is sent for typing but not for setText, so taking over a street
        // from the picker does not start another search.
        connect(strasse, &QLineEdit::textEdited, m_streets, &StreetPicker::seek);
    }
    // The whole panel is handed to the bar as one edit widget. The street picker is a child of the
    // tab, not of this panel, so entering and browsing show and hide it themselves.
    bar().addEditWidget(panel);
}

// Builds the contact fields and the identity-document group as two separate containers, each
// registered with the bar as an edit widget at the end. It is the same for all three kinds.
void BewDialog::buildExtraPage(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    auto* contacts = new QWidget(tab);
    contacts->setObjectName(QStringLiteral("p_telefon"));
    auto* form = new QFormLayout(contacts);
    form->addRow(QStringLiteral("Telefon-privat:"), field(contacts, b::bew_tel_p));
    form->addRow(QStringLiteral("Telefon - dienstl.:"), field(contacts, b::bew_tel_d));
    form->addRow(QStringLiteral("Telefax:"), field(contacts, b::bew_fax));
    form->addRow(QStringLiteral("E-Mail:"), field(contacts, b::bew_mail));
    layout->addWidget(contacts);

    auto* eu = new QGroupBox(tab);
    eu->setObjectName(QStringLiteral("p_eu"));
    auto* euForm = new QFormLayout(eu);
    auto* passKinds = new QWidget(eu);
    passKinds->setObjectName(QStringLiteral("rg_pass_art"));
    auto* passRow = new QHBoxLayout(passKinds);
    passRow->setContentsMargins(0, 0, 0, 0);
    m_passport = new QButtonGroup(this);
    // Caption and stored key differ here: choosing "Reisepass" stores "Reisepasses", the genitive.
    // The button id is again the index in the list passed to bindChoice, so the order of the
    // entries matters.
    const core::Lookup kinds(
        {{QStringLiteral("Identitätsausweis (Personalausweis)"), QStringLiteral("Identitätsausweises")},
         {QStringLiteral("Reisepass"), QStringLiteral("Reisepasses")}});
    for (int i = 0; i < int(kinds.items().size()); ++i) {
        auto* choice = new QRadioButton(kinds.items()[std::size_t(i)].text, passKinds);
        choice->setObjectName(QStringLiteral("bew_pass_art_%1").arg(i));
        m_passport->addButton(choice, i);
        passRow->addWidget(choice);
    }
    passRow->addStretch();
    fields().bindChoice(m_passport, b::bew_pass_art, kinds);
    euForm->addRow(QStringLiteral("Art des gültigen Ausweisdokuments:"), passKinds);
    euForm->addRow(QStringLiteral("Ausweisnummer:"), field(eu, b::bew_pass_nr));
    euForm->addRow(QStringLiteral("ausgestellt am:"), field(eu, b::bew_pass_dat_ausst));
    euForm->addRow(QStringLiteral("von (ausstellende Behörde):"), field(eu, b::bew_pass_beh_ausst));
    euForm->addRow(QStringLiteral("zuletzt verlängert am:"), field(eu, b::bew_pass_dat_verl));
    auto* extendedBy = new QLabel(QStringLiteral("von (ausstellende Behörde):"), eu);
    QLineEdit* behVerl = field(eu, b::bew_pass_beh_verl);
    // addRow links a field to its label only when it creates the label from a string; for a label
    // passed in, the buddy is set by hand.
    extendedBy->setBuddy(behVerl);
    euForm->addRow(extendedBy, behVerl);
    auto* residence = new QHBoxLayout;
    residence->addWidget(new QLabel(QStringLiteral("Der Bewerber hat seit dem"), eu));
    QLineEdit* since = field(eu, b::bew_wohnsitz_dat);
    since->setMaximumWidth(110);
    // The field stands in the middle of a sentence made of two labels and has no buddy label, so a
    // screen reader needs a name of its own for it.
    since->setAccessibleName(QStringLiteral("Wohnsitz im Wahlgebiet seit"));
    residence->addWidget(since);
    residence->addWidget(
        new QLabel(QStringLiteral("einen Wohnsitz im Wahlgebiet (Gemeinde/Landkreis) *) ."), eu));
    residence->addStretch();
    euForm->addRow(residence);
    auto* footnote =
        new QLabel(QStringLiteral("*) Nur ausfüllen, wenn eine Meldepflicht nach den melderechtlichen "
                                  "Vorschriften nicht besteht)."),
                   eu);
    footnote->setWordWrap(true);
    euForm->addRow(footnote);
    layout->addWidget(eu);
    layout->addStretch();
    bar().addEditWidget(contacts);
    bar().addEditWidget(eu);
}

// Returns the selected area's row, or nothing when there is no area list or no selection. For
// Direct and StateList the result is therefore empty in every case.
std::optional<Row> BewDialog::currentArea() const
{
    if (!m_areas || m_areas->currentIndex() < 0)
        return std::nullopt;
    return m_areaRows->row(m_areas->currentIndex());
}

// An empty string stands for "no area", which is also what the kinds without an area list pass to
// the service.
QString BewDialog::currentWkNr() const
{
    const auto area = currentArea();
    return area ? area->value(core::db::wahlbereich::WK_NR).toString() : QString();
}

// The session is moved first because the services used by reload are built on it. The positions
// are checked last, when the new area's list is already on screen.
void BewDialog::chooseArea()
{
    core::CurrentSelection::standOnArea(m_ctx.session, currentWkNr());
    reload({});
    guarded([&] { service().checkPositions(currentWkNr()); });
}

void BewDialog::overview()
{
    std::vector<Row> rows;
    // A failed query and an empty list both end here, so no empty report is opened.
    if (!guarded([&] { rows = service().candidates(currentWkNr()); }) || rows.empty())
        return;
    ReportRun::show(m_ctx, this,
                    {core::ReportRenderer::templatePath(m_ctx.session.pfad_reports(),
                                                        QStringLiteral("\\rep_list_bew_kw.fr3")),
                     core::ReportData::list(rows),
                     {},
                     {}},
                    QStringLiteral("Bewerberliste"));
}

// Index -1 gives an empty row and so clears the key. StateList leaves the nationality field alone.
// The notice appears for a key such as "123", but not for "000" or an empty one.
void BewDialog::chooseCountry(int index)
{
    const Row country = index >= 0 ? m_countryRows->row(index) : Row{};
    const QString key = country.value(core::db::staat::staat_schl).toString();
    m_countryKey->setText(key);
    if (m_kind != CandidateKind::StateList)
        m_nationality->setText(country.value(core::db::staat::staat_angeh).toString());
    if (m_euNotice)
        m_euNotice->setVisible(!key.isEmpty() && key != QLatin1String("000"));
}

core::Table BewDialog::listRows()
{
    // Municipal without an area shows an empty list and asks the service nothing. In the territory
    // case the query runs even if no area is selected.
    if (m_kind == CandidateKind::Municipal && !territory() && !currentArea())
        return {};
    return service().candidateList(currentWkNr());
}

Row BewDialog::loadRow(const QVariant& key)
{
    // A candidate that can no longer be found is shown as an empty row.
    return service().candidate(key).value_or(Row{});
}

// Key and nationality are remembered before the early return, because the person page may not
// exist yet and because browsing blanks both fields. entering puts them back from these members
// when the user changes the record.
void BewDialog::shown(const Row& row)
{
    const QString key = row.value(b::bew_staat_schl).toString();
    m_shownCountryKey = key;
    m_shownNationality = row.value(b::bew_staat_angeh).toString();
    if (!m_countries)
        return;
    // An empty key removes the selection; a filled one is looked up in the country list.
    m_countries->setCurrentIndex(key.isEmpty() ? -1 : m_countryRows->find(key));
    if (m_euNotice)
        m_euNotice->setVisible(!key.isEmpty() && key != QLatin1String("000"));
    blankCountryWhenBrowsing();
}

void BewDialog::blankCountryWhenBrowsing()
{
    // Browsing, the person's page names the country only; key and nationality show again when
    // the candidate is changed.
    if (!m_countryKey || m_tabs->currentIndex() != 1 || bar().machine().state() != core::EditState::Browse)
        return;
    // Only the display is cleared. The values remain in m_shownCountryKey and m_shownNationality.
    m_countryKey->clear();
    m_nationality->clear();
}

// Supplies the values a new record starts with. It reads m_countryRows, so the person page must
// have been built before.
Row BewDialog::newRow()
{
    // Most candidates are German: the country comes preset.
    Row row{{b::bew_partei_mitgl, QStringLiteral("J")}, {b::bew_staat_schl, QStringLiteral("000")}};
    // The nationality is taken from the country list and preset only if the list contains "000".
    // Direct leaves it out and presets the salutation instead.
    if (const int german = m_countryRows->find(QStringLiteral("000"));
        m_kind != CandidateKind::Direct && german >= 0)
        row.insert(b::bew_staat_angeh, m_countryRows->table().value(german, core::db::staat::staat_angeh));
    if (m_kind == CandidateKind::Direct)
        row.insert(b::bew_anrede, QStringLiteral("Frau"));
    return row;
}

// The country list is not bound to a column, so its key is added to the values by hand. With
// nothing selected, an empty string is put in.
Row BewDialog::edited()
{
    Row values = fields().read();
    values.insert(b::bew_staat_schl,
                  m_countries->currentIndex() >= 0 ? m_countries->currentData().toString() : QString());
    return values;
}

QVariant BewDialog::saveRow(const QVariant& key, const Row& values)
{
    // The area goes along as an optional row; without a selected area the service receives none.
    return service().save(key, values, currentArea());
}

bool BewDialog::removeRow(const QVariant& key)
{
    service().remove(key);
    // Reached only when remove returned normally; an exception from it passes to the caller.
    return true;
}

// Prepares the tabs, the country fields and the street picker for editing. It uses the widgets of
// the person page without testing them, so the pages must exist by then.
void BewDialog::entering(EditAction action)
{
    // Only changing an existing record needs this: browsing had blanked the two fields, and
    // shown() kept their values.
    if (action == EditAction::Aendern) {
        m_countryKey->setText(m_shownCountryKey);
        m_nationality->setText(m_shownNationality);
    }
    // The list is hidden so that no other record can be picked during entry. A user on page 2
    // stays there; from page 0 or 1 the screen goes to page 1.
    m_tabs->setTabVisible(0, false);
    if (m_tabs->currentIndex() != 2)
        m_tabs->setCurrentIndex(1);
    if (m_streets) {
        bool offer = false;
        guarded([&] {
            const core::CandidateService candidates = service();
            // A new Municipal candidate gets the picker if the street directory has rows. Changing
            // one, or any entry for Direct, depends on partyUsesStreetDirectory. If that lookup
            // fails, offer stays false and the picker remains hidden.
            offer = m_kind == CandidateKind::Municipal && action == EditAction::Neu
                        ? candidates.streetDirectoryHasRows()
                        : candidates.partyUsesStreetDirectory();
            if (offer)
                m_streets->showPlaces(candidates.places());
        });
        m_streets->setVisible(offer);
    }
    // On the extra page the first field of the person page is out of sight, so the cursor goes to
    // a telephone field here.
    if (m_tabs->currentIndex() == 2)
        fields().widget(b::bew_tel_d)->setFocus();
}

// Handles both states, not just browsing, by asking the bar: while editing, the list tab is hidden
// and the area selector locked; otherwise they return and the side panels close. The panels may be
// missing, either by kind or because the page is not built yet.
void BewDialog::browsing()
{
    const bool editing = bar().editing();
    m_tabs->setTabVisible(0, !editing);
    // Unlike a record list the area selector stays usable when its area has no candidate.
    if (m_areas)
        m_areas->setEnabled(!editing);
    if (!editing) {
        if (m_streets)
            m_streets->hide();
        if (m_ballotPanel)
            m_ballotPanel->hide();
        // Back from saving or cancelling on the person's page.
        blankCountryWhenBrowsing();
    }
    // m_hasArea is determined when the screen opens. The two buttons are disabled again on each
    // call, so a change of state does not bring them back.
    if (m_kind == CandidateKind::Municipal && !territory() && !m_hasArea)
        // Without an active area a candidate would be stored under none.
        for (EditAction action : {EditAction::Neu, EditAction::Uebernahme})
            bar().button(action)->setEnabled(false);
}

void BewDialog::takeOver()
{
    if (territory()) {
        m_ctx.prompter.inform(kTerritoryTakeOver);
        return;
    }
    const auto area = currentArea();
    // Describes where the copy goes, taken from the session and the selected area. Without an area
    // its number and name are empty strings.
    const core::CandidateTakeOver::Target target{
        m_ctx.session.currentWahlNr(), m_ctx.session.currentWaNr().toString(),
        area ? area->value(core::db::wahlbereich::WK_NR).toString() : QString(),
        area ? area->value(core::db::wahlbereich::WK_BEZ).toString() : QString(),
        m_ctx.session.currentMdNr().toString()};
    // The chooser runs modally and lives until the end of this method, so its key can still be
    // read after exec. Cancelling or a null key leaves the screen as it was.
    AuswahlWaWberBewDialog chooser(m_ctx, m_kind, target, this);
    if (chooser.exec() != QDialog::Accepted || chooser.copied().isNull())
        return;
    // The copy arrives without position; the user completes it at once.
    reload(chooser.copied());
    // Editing applies to the record that reload has just been given, so the two calls must keep
    // this order.
    startEditing();
}

} // namespace orv::ui
