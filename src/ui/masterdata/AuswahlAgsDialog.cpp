/*
 * Lets the user pick a regional key on up to three dependent levels and hands it back to the
 * caller. A choice on one level refills the level below and selects its first entry there, so
 * changes run downward from district to association to member. Each vector matches its list widget
 * row by row, and index -1 stands for no choice. The target decides which levels are offered.
 * Taking over a level stores its key and accepts the dialog, after which the caller reads the key.
 */
#include "ui/masterdata/AuswahlAgsDialog.h"

#include "core/data/DatabaseError.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/common/StatusLine.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

QString levelName(core::AgsDirectory::Level level)
{
    switch (level) {
    case core::AgsDirectory::Level::District:
        return QStringLiteral("landkreis");
    case core::AgsDirectory::Level::Association:
        return QStringLiteral("gemeindeverband");
    case core::AgsDirectory::Level::Member:
        return QStringLiteral("mitgliedsgemeinde");
    }
    // Reached only by a value outside the three cases; the object names built from it would then
    // end after their prefix.
    return {};
}

} // namespace

AuswahlAgsDialog::AuswahlAgsDialog(AppContext& ctx, const QString& target, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_target(target), m_directory(ctx.dm)
{
    setObjectName(QStringLiteral("F_AUSWAHL_AGS"));
    setWindowTitle(QStringLiteral("Auswahl - Regionalschlüssel"));
    auto* layout = new QVBoxLayout(this);
    // The outer layout has no margins so that the status line reaches the window edges; the body
    // brings its own.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(body, 1);

    m_districtList = new QComboBox(this);
    m_districtList->setObjectName(QStringLiteral("cb_landkreis"));
    // levelBox() sets m_districtKey through its reference parameter. All three boxes must
    // therefore exist before a choose function writes to a key label.
    body->addWidget(levelBox(Level::District, QStringLiteral("Landkreis"), m_districtList,
                             QStringLiteral("ID - Landkreis:"), m_districtKey,
                             QStringLiteral("Übernahme - Schlüssel (Landkreis)")));
    m_associationList = new QComboBox(this);
    m_associationList->setObjectName(QStringLiteral("cb_gemeindeverband"));
    m_associationBox = levelBox(Level::Association, QStringLiteral("Gemeindeverband"), m_associationList,
                                QStringLiteral("ID - Gemeindeverband:"), m_associationKey,
                                QStringLiteral("Übernahme - Schlüssel (Gemeindeverband)"));
    body->addWidget(m_associationBox);
    m_memberList = new QListWidget(this);
    m_memberList->setObjectName(QStringLiteral("lb_mitgliedsgemeinden"));
    m_memberList->setMinimumHeight(120);
    m_memberBox = levelBox(Level::Member, QStringLiteral("Mitgliedsgemeinden des Gemeindeverbandes:"),
                           m_memberList, QStringLiteral("ID - Mitgliedsgemeinde:"), m_memberKey,
                           QStringLiteral("Übernahme - Schlüssel (Mitgliedsgemeinde)"));
    body->addWidget(m_memberBox);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen ..."), this);
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    buttons->addWidget(cancel);
    body->addLayout(buttons);
    m_status = new StatusLine(this);
    layout->addWidget(m_status);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated is emitted for the user's choices only, so filling the combo boxes in code does
    // not start these handlers. currentRowChanged below also reacts to changes made in code, which
    // is why the member list is refilled with its signals blocked.
    connect(m_districtList, &QComboBox::activated, this, &AuswahlAgsDialog::chooseDistrict);
    connect(m_associationList, &QComboBox::activated, this, &AuswahlAgsDialog::chooseAssociation);
    connect(m_memberList, &QListWidget::currentRowChanged, this, &AuswahlAgsDialog::chooseMember);

    m_associationBox->setVisible(core::AgsDirectory::offersAssociations(m_target));
    // Stays hidden until an association has been chosen and its members are counted.
    m_memberBox->setVisible(false);
    core::guarded(m_ctx.prompter, [this] {
        m_status->setText(core::CurrentSelection::screenStatusLine(m_ctx.dm, m_ctx.session));
        m_districts = m_directory.districts(m_ctx.session.akt_land(), m_target);
        for (const auto& d : m_districts)
            m_districtList->addItem(d.name);
    });
    // Adding items emits no activated signal, so the first choice is made by hand and fills the
    // levels below. An empty list passes -1, which blanks the key.
    chooseDistrict(m_districts.empty() ? -1 : 0);
}

// Builds the frame of one level and returns its new key label through keyView. Both buttons copy
// the level, so one pair of handlers serves all three frames.
QGroupBox* AuswahlAgsDialog::levelBox(Level level, const QString& title, QWidget* list,
                                      const QString& keyCaption, QLabel*& keyView,
                                      const QString& takeOverCaption)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(QStringLiteral("p_") + levelName(level));
    auto* grid = new QGridLayout(box);
    list->setMinimumWidth(360);
    // The layout makes the box the parent of the list, so hiding the box hides the list as well.
    grid->addWidget(list, 0, 0, 1, 3);
    grid->addWidget(new QLabel(keyCaption, box), 1, 0);
    keyView = new QLabel(box);
    keyView->setObjectName(QStringLiteral("id_") + levelName(level));
    // Lets the user mark the key with the mouse and copy it.
    keyView->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(keyView, 1, 1, 1, 2);
    auto* take = new QPushButton(takeOverCaption, box);
    take->setObjectName(QStringLiteral("uebernahme_") + levelName(level));
    grid->addWidget(take, 2, 0, 1, 2);
    auto* help = new QToolButton(box);
    help->setObjectName(QStringLiteral("hilfe_") + levelName(level));
    help->setText(QStringLiteral("?"));
    grid->addWidget(help, 2, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    connect(take, &QPushButton::clicked, this, [this, level] { takeOver(level); });
    // The help text depends on the target as well as on the level.
    connect(help, &QToolButton::clicked, this,
            [this, level] { m_ctx.prompter.inform(core::AgsDirectory::help(level, m_target)); });
    return box;
}

void AuswahlAgsDialog::chooseDistrict(int index)
{
    m_districtList->setCurrentIndex(index);
    // With three districts the indexes 0 to 2 count as chosen, while -1 and 3 mean no choice and
    // blank the key.
    const bool chosen = index >= 0 && size_t(index) < m_districts.size();
    m_districtKey->setText(chosen ? core::AgsDirectory::display(m_districts[size_t(index)], Level::District)
                                  : QString());
    // For a target that ends at the district the lower lists are never filled.
    if (!core::AgsDirectory::offersAssociations(m_target))
        return;
    m_associationList->clear();
    // Emptied before the query, so a failed one cannot leave associations of the previous district
    // behind.
    m_associations.clear();
    if (chosen)
        core::guarded(m_ctx.prompter,
                      [&] { m_associations = m_directory.associations(m_districts[size_t(index)]); });
    for (const auto& a : m_associations)
        m_associationList->addItem(a.name);
    // Called even without associations: -1 clears the association key and the members that
    // depended on it.
    chooseAssociation(m_associations.empty() ? -1 : 0);
}

void AuswahlAgsDialog::chooseAssociation(int index)
{
    m_associationList->setCurrentIndex(index);
    const bool chosen = index >= 0 && size_t(index) < m_associations.size();
    m_associationKey->setText(
        chosen ? core::AgsDirectory::display(m_associations[size_t(index)], Level::Association) : QString());
    m_members.clear();
    // Only this target goes down to the members; for the others the list stays empty and no query
    // runs.
    if (chosen && m_target == QLatin1String("stamm_wahlart"))
        core::guarded(m_ctx.prompter,
                      [&] { m_members = m_directory.members(m_associations[size_t(index)]); });
    // Clearing and refilling can move the current row, which would call chooseMember() on a
    // half-filled list. The signals stay blocked to the end of this function, so the call below is
    // the only one.
    const QSignalBlocker quiet(m_memberList);
    m_memberList->clear();
    for (const auto& m : m_members)
        m_memberList->addItem(m.name);
    m_memberBox->setVisible(core::AgsDirectory::offersMembers(m_target, m_members.size()));
    chooseMember(m_members.empty() ? -1 : 0);
}

void AuswahlAgsDialog::chooseMember(int index)
{
    const bool chosen = index >= 0 && size_t(index) < m_members.size();
    // When the widget's own signal led here the row already matches. A call from code sets the row
    // itself, with signals blocked so that this method does not run a second time.
    if (m_memberList->currentRow() != index) {
        const QSignalBlocker quiet(m_memberList);
        m_memberList->setCurrentRow(index);
    }
    m_memberKey->setText(chosen ? core::AgsDirectory::display(m_members[size_t(index)], Level::Member)
                                : QString());
}

void AuswahlAgsDialog::takeOver(Level level)
{
    // The vector and the widget index are picked by the same level, so the index refers to the
    // matching entry.
    const std::vector<core::AgsKey>& list = level == Level::District      ? m_districts
                                            : level == Level::Association ? m_associations
                                                                          : m_members;
    const int index = level == Level::District      ? m_districtList->currentIndex()
                      : level == Level::Association ? m_associationList->currentIndex()
                                                    : m_memberList->currentRow();
    // Without a valid row the button has no effect and the dialog stays open.
    if (index < 0 || size_t(index) >= list.size())
        return;
    // Stored before accept(), because that call ends exec() and the caller then reads key().
    m_key = core::AgsDirectory::takeOver(list[size_t(index)], level);
    accept();
}

} // namespace orv::ui
