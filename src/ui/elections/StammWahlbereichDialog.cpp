/*
 * Lets the user maintain the areas of the current election type and opens the trustee and
 * candidate screens for the chosen one. AreaService does the reading, checking and saving, and
 * RecordDialog calls the overrides here. loadRow() also moves the session to the loaded area, so a
 * follow-up screen starts from the right one. An area's number can be typed only while inserting;
 * later it changes through a second field that "NR - Ändern" reveals. Without a suitable election
 * type the dialog still opens, but m_hasType keeps editing locked.
 */
#include "ui/elections/StammWahlbereichDialog.h"

#include "core/elections/AreaService.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/common/ScreenParts.h"
#include "ui/nominations/CandidateScreens.h"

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

// Both names serve for the hasOpener() test in browsing() and for opening the screen, so a button
// is enabled for exactly the screen it opens.
const QString kTrustees = QStringLiteral("F_WVS_VTP_KW");
const QString kCandidates = QStringLiteral("F_BEW_KW_01");

} // namespace

StammWahlbereichDialog::StammWahlbereichDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_Stamm_Wahlbereich"),
                   QStringLiteral("Stammdaten - Wahlkreis(e)/Wahlbereich(e)"),
                   {EditAction::Neu, EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen,
                    EditAction::Loeschen, EditAction::Beenden},
                   enabling(), parent)
{
    // Captions and title depend on the session's akt_land. The title set here replaces the general
    // one passed to the base class.
    const AreaService::Words words = AreaService::words(ctx.session.akt_land());
    setWindowTitle(words.title);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar().toolBar());

    auto* top = new QHBoxLayout;
    QComboBox* list = addChoiceList(top, words.list, QStringLiteral("dbcb_2"), 32);
    layout->addLayout(top);

    auto* entry = new QGroupBox(this);
    auto* grid = new QGridLayout(entry);
    auto* numberLabel = new QLabel(words.number, entry);
    m_number = ScreenParts::inputField(entry, QStringLiteral("wahlbereich_nr_text"), 4);
    numberLabel->setBuddy(m_number);
    const int numberWidth = m_number->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16;
    m_number->setMaximumWidth(numberWidth);
    m_renumber = new QPushButton(QStringLiteral("NR - Ändern"), entry);
    m_renumber->setObjectName(QStringLiteral("nr_aendern"));
    m_renumber->setAutoDefault(false);
    m_newNumber = ScreenParts::inputField(entry, QStringLiteral("wbz_nr_neu"), 4);
    m_newNumber->setMaximumWidth(numberWidth);
    m_newNumber->setAccessibleName(QStringLiteral("NR - Ändern"));
    // Stays hidden until "NR - Ändern" is clicked; browsing() hides it again once the edit is
    // over.
    m_newNumber->hide();
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(m_number);
    numberRow->addWidget(m_renumber);
    numberRow->addWidget(m_newNumber);
    numberRow->addStretch();
    grid->addWidget(numberLabel, 0, 0);
    grid->addLayout(numberRow, 0, 1);
    auto* nameLabel = new QLabel(words.name, entry);
    auto* name = ScreenParts::inputField(entry, QStringLiteral("WK_BEZ"));
    nameLabel->setBuddy(name);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(name, 1, 1);
    auto* active = new QCheckBox(QStringLiteral("Wahlkreis/Wahlbereich aktiv ?"), entry);
    active->setObjectName(QStringLiteral("WK_AKTIV"));
    grid->addWidget(active, 2, 1);
    auto* rank = new QSpinBox(entry);
    rank->setObjectName(QStringLiteral("WK_RANG"));
    rank->setRange(0, 99999);
    // The special text replaces the lowest value, so rank 0 appears blank. It has to be a space,
    // because an empty string would switch the special text off and show 0.
    rank->setSpecialValueText(QStringLiteral(" "));
    auto* rankLabel = new QLabel(QStringLiteral("Rang:"), entry);
    rankLabel->setBuddy(rank);
    grid->addWidget(rankLabel, 3, 0);
    grid->addWidget(rank, 3, 1, Qt::AlignLeft);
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

    // The column and its input field have different names here, so both are given; for the other
    // three columns one name is enough.
    fields().bind(QStringLiteral("WK_NR"), QStringLiteral("wahlbereich_nr_text"));
    fields().bind(QStringLiteral("WK_BEZ"));
    fields().bind(QStringLiteral("WK_AKTIV"));
    fields().bind(QStringLiteral("WK_RANG"));
    fields().describe();
    useList(list, QStringLiteral("auswahl"), QStringLiteral("NR"));
    // The number field and "NR - Ändern" are not handed to the edit bar, because each is usable in
    // only one of the two edit modes; browsing() switches them.
    bar().addEditWidget(name);
    bar().addEditWidget(active);
    bar().addEditWidget(rank);
    bar().enableEnterNavigation(m_newNumber);
    setAfterDelete(AfterDelete::First);
    // accepted starts as true, so only a refusal by the service marks the typed number as not
    // accepted.
    checkOnLeaving(m_number, [this] {
        bool accepted = true;
        guarded([&] {
            accepted = AreaService(m_ctx.dm, m_ctx.session, m_ctx.prompter).acceptNewNumber(m_number->text());
        });
        return accepted;
    });
    connect(m_renumber, &QPushButton::clicked, this, [this] {
        m_newNumber->show();
        m_newNumber->setFocus();
    });
    connect(m_trusteesButton, &QPushButton::clicked, this, [this] { openNominations(kTrustees); });
    connect(m_candidatesButton, &QPushButton::clicked, this, [this] { openNominations(kCandidates); });

    // Must be known before reload(), because browsing() uses it to lock the edit buttons.
    guarded(
        [&] { m_hasType = AreaService(m_ctx.dm, m_ctx.session, m_ctx.prompter).currentType().has_value(); });
    offerCandidateScreens(*this, m_ctx);
    addStatusLine(layout);
    if (!m_hasType)
        m_ctx.prompter.inform(
            QStringLiteral("Keine Wahlart mit Wahlbereichs-/Wahlkreiseinteilung definiert!"));
    reload({});
}

core::Table StammWahlbereichDialog::listRows()
{
    return AreaService(m_ctx.dm, m_ctx.session, m_ctx.prompter).areas();
}

// Loads the area together with its status and puts the session on it. If the key finds no area,
// the status stays at its defaults, the session gets an empty area number and an empty row is
// returned, so nothing of the previous area lingers.
Row StammWahlbereichDialog::loadRow(const QVariant& key)
{
    AreaService service(m_ctx.dm, m_ctx.session, m_ctx.prompter);
    const std::optional<Row> area = service.area(key);
    const AreaService::Status status = area ? service.status(*area) : AreaService::Status{};
    core::CurrentSelection::standOnArea(m_ctx.session,
                                        area ? area->value(QStringLiteral("WK_NR")).toString() : QString());
    ScreenParts::showPresence(m_trusteeStatus, status.trustees > 0);
    ScreenParts::showPresence(m_candidateStatus, status.candidates > 0);
    return area.value_or(Row{});
}

// A new area starts as active: "J" is the value that saveRow() reads as true.
Row StammWahlbereichDialog::newRow()
{
    return {{QStringLiteral("WK_AKTIV"), QStringLiteral("J")}};
}

// In a change the number field is disabled, so the focus goes to the name; in an insert the number
// comes first. The second number field is emptied for a change because saveRow() reads it even
// while hidden, and a number left from an earlier change would be passed on again.
void StammWahlbereichDialog::entering(EditAction action)
{
    if (action == EditAction::Aendern) {
        m_newNumber->clear();
        fields().widget(QStringLiteral("WK_BEZ"))->setFocus();
    } else {
        m_number->setFocus();
    }
}

// The new number is not a bound column and is read straight from its field. To renumber area 3 as
// 5, the entry carries "3" as its number and "5" as the new one; in a change without renumbering
// the second stays empty. Any WK_AKTIV other than "J" counts as inactive.
QVariant StammWahlbereichDialog::saveRow(const QVariant& key, const Row& values)
{
    const AreaService::Entry entry{values.value(QStringLiteral("WK_NR")).toString(), m_newNumber->text(),
                                   values.value(QStringLiteral("WK_BEZ")).toString(),
                                   values.value(QStringLiteral("WK_AKTIV")).toString() == QLatin1String("J"),
                                   values.value(QStringLiteral("WK_RANG"))};
    return AreaService(m_ctx.dm, m_ctx.session, m_ctx.prompter).save(key, entry);
}

bool StammWahlbereichDialog::removeRow(const QVariant& key)
{
    return AreaService(m_ctx.dm, m_ctx.session, m_ctx.prompter).remove(key);
}

// Sets what the edit bar does not control. The number is open only in Insert and "NR - Ändern"
// only in Edit, so the two are never usable together. The status block needs a finished edit and
// at least one area in the list.
void StammWahlbereichDialog::browsing()
{
    const bool editing = bar().editing();
    m_number->setEnabled(bar().machine().state() == core::EditState::Insert);
    m_renumber->setEnabled(bar().machine().state() == core::EditState::Edit);
    if (!editing)
        m_newNumber->hide();
    m_statusBlock->setEnabled(!editing && listCount() > 0);
    m_trusteesButton->setEnabled(hasOpener(kTrustees));
    m_candidatesButton->setEnabled(hasOpener(kCandidates));
    // Stands at the end because the enabling table knows nothing of m_hasType and offers Neu even
    // when no record exists.
    if (!m_hasType)
        // Without a type there is nothing to enter: only "Beenden" stays usable.
        for (EditAction action : {EditAction::Neu, EditAction::Aendern, EditAction::Loeschen})
            bar().button(action)->setEnabled(false);
}

// The area is read again on the click, and the service decides whether nominations may be entered
// for it. mayEnter starts as false, so an area that is no longer found opens nothing.
void StammWahlbereichDialog::openNominations(const QString& screen)
{
    bool mayEnter = false;
    guarded([&] {
        AreaService service(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        const auto area = service.area(currentKey());
        mayEnter = area && service.mayEnterNominations(*area);
    });
    if (!mayEnter)
        return;
    // Only the trustee screen is told that it was called from an area; the candidate screen gets
    // an empty text.
    openScreen(screen, screen == kTrustees ? QStringLiteral("wahlbereich") : QString());
    // Loading the same area again updates the two presence labels with what was just entered and
    // puts the session back on this area.
    reload(currentKey());
}

} // namespace orv::ui
