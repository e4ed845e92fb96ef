/*
 * Edits the single assembly record of the current election type on two tab sheets. The constructor
 * builds the sheets, binds the inputs by column name and then loads the record. After that the
 * overrides for loading, saving and deleting each build a fresh AssemblyService from the session
 * and m_aufruf, so the session decides which assembly is meant. The state they share is m_key:
 * loadRow() sets it, and saveRow() and removeRow() use it in place of the key they are passed.
 */
#include "ui/nominations/StammVersDialog.h"

#include "core/data/Columns.h"
#include "core/data/Schema.h"
#include "core/nominations/AssemblyService.h"
#include "core/session/Session.h"
#include "ui/common/ScreenParts.h"
#include "ui/common/StatusLine.h"
#include "ui/elections/AuswahlWaDialog.h"
#include "ui/nominations/StatusLineColour.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orv::ui {

using core::AssemblyService;
using core::EditAction;
using core::Row;

namespace {

// Width of the texts of the kinds of assembly, wide enough for the longest legal wording in a
// few lines.
constexpr int kChoiceWidth = 640;

// The column name doubles as the name of the input. The constructor later calls bind() with the
// name alone, so both spellings must agree. The width comes from the schema of the vers table.
QLineEdit* field(QWidget* parent, const QString& column)
{
    return ScreenParts::inputField(parent, column,
                                   core::Schema::electionWidth(core::db::vers::table, column));
}

} // namespace

StammVersDialog::StammVersDialog(AppContext& ctx, const QString& aufruf, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_STAMM_VERS"), QStringLiteral("Angaben zur Mitgliederversammlung"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Uebernahme, EditAction::Beenden},
                   core::EnablingTable::onePerMaster(), parent),
      m_aufruf(aufruf)
{
    // Fetched before the widgets are built, because the choices of both radio groups and the
    // visibility of the areas panel are taken from it. It is declared outside the guarded call so
    // that the rest of the constructor can read it.
    core::AssemblyWording wording;
    guarded([&] { wording = AssemblyService(m_ctx.dm, m_ctx.session, m_aufruf).wording(); });

    const Frame frame = addFrame();
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    frame.body->addWidget(m_tabs);

    // Blatt 1: kind, date, time, invitation, attendance, participants' kind, areas.
    auto* sheet1 = new QWidget(m_tabs);
    sheet1->setObjectName(QStringLiteral("ts_blatt_1"));
    auto* layout1 = new QVBoxLayout(sheet1);
    auto* kindBox = new QGroupBox(QStringLiteral("Art der Versammlung"), sheet1);
    kindBox->setObjectName(QStringLiteral("rg_vers_art"));
    // Both calls must get the same lookup: addChoices() numbers the buttons in item order, so id 0
    // stands for the first item of the list that bindChoice() receives.
    fields().bindChoice(addChoices(kindBox, QStringLiteral("vers_art"), wording.kinds),
                        QStringLiteral("vers_art"), wording.kinds);
    layout1->addWidget(kindBox);

    auto* details = new QWidget(sheet1);
    auto* form1 = new QFormLayout(details);
    form1->setContentsMargins(0, 0, 0, 0);
    auto* when = new QHBoxLayout;
    QLineEdit* date = field(details, QStringLiteral("vers_datum"));
    // The sample text is one digit longer than a date with a four-digit year, and the 16 pixels
    // leave room for the frame. The time field below is sized the same way.
    date->setMaximumWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    QLineEdit* time = field(details, QStringLiteral("vers_uhrzeit"));
    time->setMaximumWidth(time->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    date->setToolTip(QStringLiteral("Datum"));
    time->setToolTip(QStringLiteral("Uhrzeit"));
    when->addWidget(date);
    when->addWidget(new QLabel(QStringLiteral("(Datum)"), details));
    when->addWidget(time);
    when->addWidget(new QLabel(QStringLiteral("(Uhrzeit) festgesetzt worden."), details));
    when->addStretch();
    form1->addRow(QStringLiteral("Die Versammlung ist auf den"), when);
    form1->addRow(QStringLiteral("Form der Einladung:"), field(details, QStringLiteral("vers_einl_form")));
    form1->addRow(QStringLiteral("Anzahl der Teilnehmer:"),
                  field(details, QStringLiteral("vers_zahl_teiln")));
    layout1->addWidget(details);

    auto* participantBox = new QGroupBox(QStringLiteral("Art der Teilnehmer:"), sheet1);
    participantBox->setObjectName(QStringLiteral("rg_vers_mitglieder"));
    QButtonGroup* participants =
        addChoices(participantBox, QStringLiteral("vers_mitglieder"), wording.participants);
    // Relies on addChoices() having given the box a QGridLayout; with another layout type the cast
    // would yield null. Column 2 is free because the buttons stand in column 0 and their texts in
    // column 1.
    qobject_cast<QGridLayout*>(participantBox->layout())
        ->addWidget(new QLabel(QStringLiteral("(stimmberechtigt)"), participantBox), 0, 2, Qt::AlignRight);
    fields().bindChoice(participants, QStringLiteral("vers_mitglieder"), wording.participants);
    layout1->addWidget(participantBox);

    m_areasPanel = new QGroupBox(QStringLiteral("Wahlbereiche zur Wahlart:"), sheet1);
    m_areasPanel->setObjectName(QStringLiteral("p_wber"));
    auto* areasRow = new QHBoxLayout(m_areasPanel);
    QLineEdit* areas = field(m_areasPanel, QStringLiteral("vers_wber"));
    areas->setAccessibleName(QStringLiteral("Wahlbereiche zur Wahlart:"));
    areasRow->addWidget(areas, 1);
    auto* areasButton = new QPushButton(QStringLiteral("Übernahme - Wahlbereiche/Wahlkreise"), m_areasPanel);
    areasButton->setObjectName(QStringLiteral("wber_uebernahme"));
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter in an input could
    // trigger this one and replace the area numbers.
    areasButton->setAutoDefault(false);
    areasRow->addWidget(areasButton);
    m_areasPanel->setVisible(wording.areasShown);
    layout1->addWidget(m_areasPanel);
    layout1->addStretch();
    m_tabs->addTab(sheet1, QStringLiteral("Blatt 1"));

    // Blatt 2: place, chair, secretary, the participants who give the affidavit.
    auto* sheet2 = new QWidget(m_tabs);
    sheet2->setObjectName(QStringLiteral("ts_blatt_2"));
    auto* layout2 = new QVBoxLayout(sheet2);
    auto* place = new QGroupBox(QStringLiteral("Versammlungsraum:"), sheet2);
    place->setObjectName(QStringLiteral("p_raum"));
    auto* placeForm = new QFormLayout(place);
    placeForm->addRow(QStringLiteral("Bezeichnung:"), field(place, QStringLiteral("vers_anschr_bez")));
    placeForm->addRow(QStringLiteral("Straße, Nr.:"), field(place, QStringLiteral("vers_anschr_str")));
    placeForm->addRow(QStringLiteral("PLZ, Ort:"), field(place, QStringLiteral("vers_anschr_ort")));
    layout2->addWidget(place);
    auto* people = new QWidget(sheet2);
    auto* peopleForm = new QFormLayout(people);
    peopleForm->setContentsMargins(0, 0, 0, 0);
    peopleForm->addRow(QStringLiteral("Leiter der Versammlung:"),
                       field(people, QStringLiteral("vers_leiter")));
    peopleForm->addRow(QStringLiteral("Schriftführer(in):"),
                       field(people, QStringLiteral("vers_schriftfuehrer")));
    peopleForm->addRow(QStringLiteral("Teilnehmer 1:"), field(people, QStringLiteral("vers_teiln_01")));
    peopleForm->addRow(QStringLiteral("Teilnehmer 2:"), field(people, QStringLiteral("vers_teiln_02")));
    peopleForm->addRow(QString(), new QLabel(QStringLiteral("(Familienname, Vorname)."), people));
    peopleForm->addRow(QString(),
                       new QLabel(QStringLiteral("zur Abgabe der Versicherung an Eides statt."), people));
    layout2->addWidget(people);
    layout2->addStretch();
    m_tabs->addTab(sheet2, QStringLiteral("Blatt 2"));

    paintStatusLine(addStatusLine(frame.outer),
                    statusLineColour(ctx.session.farb_modus(), StatusLineColour::SkyBlue));

    // The two radio groups are missing here because bindChoice() has already bound them. A further
    // input needs an entry in this list as well as its widget.
    for (const char* column : {"vers_datum", "vers_uhrzeit", "vers_einl_form", "vers_zahl_teiln", "vers_wber",
                               "vers_anschr_bez", "vers_anschr_str", "vers_anschr_ort", "vers_leiter",
                               "vers_schriftfuehrer", "vers_teiln_01", "vers_teiln_02"})
        fields().bind(QLatin1String(column));
    fields().describe();
    // The braced list needs a single element type, hence the casts from QGroupBox*; the other
    // entries are QWidget* already.
    for (QWidget* panel : {static_cast<QWidget*>(kindBox), details, static_cast<QWidget*>(participantBox),
                           m_areasPanel, static_cast<QWidget*>(place), people})
        bar().addEditWidget(panel);
    // Only fills the input with the area numbers from the service; the handler itself saves
    // nothing.
    connect(areasButton, &QPushButton::clicked, this, [this] {
        guarded([this] {
            fields().show(QStringLiteral("vers_wber"),
                          AssemblyService(m_ctx.dm, m_ctx.session, m_aufruf).areaNumbers());
        });
    });
    setMinimumWidth(760);
    // Comes last, since loading needs the bound inputs. The empty key is enough because loadRow()
    // ignores it and finds the record through the session.
    reload({});
}

// One counter supplies the button id, the grid row and the name suffix: with the prefix "vers_art"
// the second item becomes "vers_art_1" with id 1 in row 1. An empty lookup gives a group without
// buttons. The box owns the group, the layout and the widgets.
QButtonGroup* StammVersDialog::addChoices(QGroupBox* box, const QString& prefix, const core::Lookup& items)
{
    auto* group = new QButtonGroup(box);
    auto* grid = new QGridLayout(box);
    int id = 0;
    for (const auto& item : items.items()) {
        auto* radio = new QRadioButton(box);
        radio->setObjectName(QStringLiteral("%1_%2").arg(prefix).arg(id));
        // The button carries no text of its own, so assistive tools need the wording from here.
        radio->setAccessibleName(item.text);
        auto* label = new QLabel(item.text, box);
        // Must be set before the height is measured below, because that height depends on the
        // wrapping.
        label->setWordWrap(true);
        // Tab pages do not pass the height a wrapped text needs for its width on to the window, so
        // the label is given a width and the height that width takes.
        label->setMinimumWidth(kChoiceWidth);
        label->setMinimumHeight(label->heightForWidth(kChoiceWidth));
        // The buddy is how eventFilter() gets from a clicked label to its button, and the filter
        // is what delivers the click; choosing by text needs both.
        label->setBuddy(radio);
        label->installEventFilter(this);
        group->addButton(radio, id);
        grid->addWidget(radio, id, 0, Qt::AlignTop);
        grid->addWidget(label, id, 1);
        ++id;
    }
    grid->setColumnStretch(1, 1);
    return group;
}

bool StammVersDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The text of a choice is a label of its own, so that long legal wording wraps; a click on it
    // chooses as a click on the button does.
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* label = qobject_cast<QLabel*>(watched))
            if (auto* radio = qobject_cast<QRadioButton*>(label->buddy())) {
                // Unlike setChecked(), click() does nothing on a disabled button and emits
                // clicked(), so the text cannot change a locked choice. Labels without a radio
                // button as buddy fall through to the base class.
                radio->click();
                return true;
            }
    return RecordDialog::eventFilter(watched, event);
}

Row StammVersDialog::loadRow(const QVariant& /*key*/)
{
    const std::optional<Row> row = AssemblyService(m_ctx.dm, m_ctx.session, m_aufruf).assembly();
    // Renewed on each load. Without a stored assembly the key becomes invalid and an empty row is
    // returned, so no key of an earlier record is left behind.
    m_key = row ? row->value(QString(core::db::vers::nr)) : QVariant();
    return row.value_or(Row{});
}

Row StammVersDialog::newRow()
{
    return {{QStringLiteral("vers_einl_form"), AssemblyService::invitationPreset()}};
}

// Puts the focus on the sheet in view, so that starting to edit does not switch tabs: the place on
// Blatt 2, and on Blatt 1 the areas, or the date when the areas panel is hidden.
void StammVersDialog::entering(EditAction /*action*/)
{
    QString first = QStringLiteral("vers_anschr_bez");
    // isVisibleTo() asks whether the panel itself is hidden within the dialog; isVisible() would
    // also be false while the dialog is not yet on screen.
    if (m_tabs->currentIndex() == 0)
        first = m_areasPanel->isVisibleTo(this) ? QStringLiteral("vers_wber") : QStringLiteral("vers_datum");
    fields().widget(first)->setFocus();
}

// An insert passes an invalid key even if m_key still holds one from an earlier load, so a new
// record is not saved under the old key. The assignment of m_key stays with loadRow().
QVariant StammVersDialog::saveRow(const QVariant& /*key*/, const Row& values)
{
    return AssemblyService(m_ctx.dm, m_ctx.session, m_aufruf).save(inserting() ? QVariant() : m_key, values);
}

// Deletes the record last loaded, whatever key the caller passes.
bool StammVersDialog::removeRow(const QVariant& /*key*/)
{
    AssemblyService(m_ctx.dm, m_ctx.session, m_aufruf).remove(m_key);
    return true;
}

// The selection dialog starts from the current election type's number. Cancelling it leaves the
// shown record untouched; accepting reads the record again, which also renews m_key for a later
// save or delete.
void StammVersDialog::takeOver()
{
    AuswahlWaDialog dialog(m_ctx, AuswahlWaDialog::Purpose::Assembly, m_ctx.session.currentWaNr(), this);
    // The program still stands on the target type; the copied record is shown ready to be changed.
    if (dialog.exec() == QDialog::Accepted)
        reload({});
}

} // namespace orv::ui
