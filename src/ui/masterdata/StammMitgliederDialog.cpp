/*
 * Shows the stored party members and lets the user refill the list, search it and hand one member
 * on as candidate or trustee. The table's current row is the shared state: currentMember() reads
 * the key from it, and both take-over paths begin there. An import that was started and a
 * confirmed deletion end in showList(), which reloads the model, selects a row and has showBlock()
 * work out again which take-over controls are usable. Database work runs inside core::guarded,
 * whose false result ends the take-over and import paths early.
 */
#include "ui/masterdata/StammMitgliederDialog.h"

#include "ui/common/ToolBarButton.h"
#include "ui/nominations/PosListeDialog.h"

#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/elections/AreaService.h"
#include "core/imports/MemberImport.h"
#include "core/masterdata/MemberList.h"
#include "core/masterdata/MemberTakeOver.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/common/RowModel.h"
#include "ui/common/StatusLine.h"
#include "ui/masterdata/ImportFileChoice.h"
#include "ui/masterdata/ImportProgressWindow.h"
#include "ui/masterdata/MemberListModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

using Format = core::MemberLayout::Format;

// Builds the widgets first and fills them last. The areas must be loaded and the members listed
// before showBlock() gives its final answer, because it looks at the row counts of m_areaRows and
// m_model; showList() therefore comes at the end and calls it once more.
StammMitgliederDialog::StammMitgliederDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_model(new MemberListModel(this))
{
    setObjectName(QStringLiteral("F_Stamm_Mitglieder"));
    setWindowTitle(QStringLiteral("Parteimitglieder (aus Mitgliederverwaltung)"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    QToolButton* xls = addToolBarButton(bar, QStringLiteral("import_xls"),
                                        QStringLiteral("Import aus Mitgliederverwaltungen (XLS)"));
    auto* xlsMenu = new QMenu(xls);
    // One handler serves all five import entries. The format is captured by value because the
    // parameter is gone by the time the action is triggered.
    const auto addImport = [this](QMenu* menu, const QString& name, const QString& text, Format format) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, format] { importFile(format); });
    };
    addImport(xlsMenu, QStringLiteral("import_cdu"),
              QStringLiteral("Import - CDU (Mitgliederverwaltung ZMD / Excel-Datei)"), Format::Zmd);
    addImport(xlsMenu, QStringLiteral("import_fdp"),
              QStringLiteral("Import - FDP (Mitgliederverwaltung LIPS / Excel-Datei)"), Format::Lips);
    addImport(xlsMenu, QStringLiteral("import_spd"),
              QStringLiteral("Import - SPD (Mitgliederverwaltung MAVIS / Excel-Datei)"), Format::Mavis);
    addImport(xlsMenu, QStringLiteral("import_neutral"),
              QStringLiteral("Import - Neutrale Bewerberliste / Excel-Datei"), Format::Neutral);
    xls->setMenu(xlsMenu);
    // InstantPopup opens the menu on a plain click. The button has no clicked handler of its own,
    // so an import starts from a menu entry that names the format.
    xls->setPopupMode(QToolButton::InstantPopup);
    QToolButton* csv = addToolBarButton(bar, QStringLiteral("import_csv"),
                                        QStringLiteral("Import aus Mitgliederverwaltungen (CSV)"));
    auto* csvMenu = new QMenu(csv);
    addImport(csvMenu, QStringLiteral("import_cdu_csv"),
              QStringLiteral("Import - CDU (Mitgliederverwaltung ZMD / CSV-Datei)"), Format::ZmdCsv);
    csv->setMenu(csvMenu);
    csv->setPopupMode(QToolButton::InstantPopup);
    QToolButton* clear =
        addToolBarButton(bar, QStringLiteral("liste_loeschen"), QStringLiteral("Liste löschen"));
    connect(clear, &QToolButton::clicked, this, &StammMitgliederDialog::deleteList);
    QToolButton* close = addToolBarButton(bar, QStringLiteral("Beenden"), QStringLiteral("Beenden"));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    outer->addWidget(bar);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("Suchbegriff:"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("suchbegriff"));
    searchLabel->setBuddy(m_search);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    body->addLayout(searchRow);

    auto* listLabel = new QLabel(QStringLiteral("Parteimitglieder:"), this);
    body->addWidget(listLabel);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("mitglieder_liste"));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    // Fixed row heights and column widths: the view never measures 100,000 rows.
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    const int charWidth = m_view->fontMetrics().averageCharWidth();
    // The widths must follow setModel(), since QHeaderView ignores a resize of a section it does
    // not have yet. With an average character of 7 pixels the two columns get 238 and 168 pixels,
    // and the last column takes the rest.
    m_view->horizontalHeader()->resizeSection(0, 34 * charWidth);
    m_view->horizontalHeader()->resizeSection(1, 24 * charWidth);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // Uses the same row height as the fixed section size above: a font height of 16 pixels gives
    // rows of 22 and a minimum of 14 * 22 = 308 pixels, part of which goes to the header.
    m_view->setMinimumHeight(14 * (m_view->fontMetrics().height() + 6));
    listLabel->setBuddy(m_view);
    body->addWidget(m_view, 1);

    auto* block = new QGroupBox(QStringLiteral("Übernahme"), this);
    block->setObjectName(QStringLiteral("uebernahme"));
    auto* grid = new QGridLayout(block);
    m_areaLabel = new QLabel(QStringLiteral("Auswahl - Wahlbereich:"), block);
    m_areas = new QComboBox(block);
    m_areas->setObjectName(QStringLiteral("dbcb_wahlbereich"));
    m_areas->setMinimumContentsLength(30);
    // WK_NR is the key of these rows: find() looks up the session's area by it further down.
    m_areaRows = new RowModel({{QStringLiteral("auswahl"), {}}}, QStringLiteral("WK_NR"), this);
    m_areas->setModel(m_areaRows);
    m_areaLabel->setBuddy(m_areas);
    grid->addWidget(m_areaLabel, 0, 0);
    grid->addWidget(m_areas, 0, 1);
    m_toCandidates = new QPushButton(QStringLiteral("Übernahme in Bewerberdatei"), block);
    m_toCandidates->setObjectName(QStringLiteral("uebernahme_bew"));
    m_toTrustee1 = new QPushButton(QStringLiteral("Übernahme - 1. Vertrauensperson"), block);
    m_toTrustee1->setObjectName(QStringLiteral("uebernahme_vt1"));
    m_toTrustee2 = new QPushButton(QStringLiteral("Übernahme - 2. Vertrauensperson"), block);
    m_toTrustee2->setObjectName(QStringLiteral("uebernahme_vt2"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_toCandidates, m_toTrustee1, m_toTrustee2}) {
        // Push buttons in a QDialog are auto-default, so Enter in the search field would press one
        // of them and start a take-over nobody asked for.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 1, 0);
    auto* note =
        new QLabel(QStringLiteral("Das gewählte Parteimitglied wird als Bewerber (über die Listenposition) "
                                  "oder als 1. bzw. 2. Vertrauensperson der aktiven Wahlart übernommen; "
                                  "bei Wahlarten mit Wahlbereichen für den gewählten Wahlbereich."),
                   block);
    note->setObjectName(QStringLiteral("hinweis"));
    note->setWordWrap(true);
    grid->addWidget(note, 1, 1);
    grid->setColumnStretch(1, 1);
    body->addWidget(block);
    outer->addLayout(body, 1);
    m_status = new StatusLine(this);
    outer->addWidget(m_status);

    connect(m_search, &QLineEdit::textChanged, this, &StammMitgliederDialog::search);
    connect(m_toCandidates, &QPushButton::clicked, this, &StammMitgliederDialog::takeOverAsCandidate);
    connect(m_toTrustee1, &QPushButton::clicked, this, [this] { takeOverAsTrustee(1); });
    connect(m_toTrustee2, &QPushButton::clicked, this, [this] { takeOverAsTrustee(2); });

    resize(760, 620);
    // Both reads share one guarded call, so a failure at the status line also skips the areas. The
    // dialog still opens, then with an empty area list.
    core::guarded(m_ctx.prompter, [this] {
        m_status->setText(core::CurrentSelection::screenStatusLine(m_ctx.dm, m_ctx.session));
        m_areaRows->setRows(core::AreaService(m_ctx.dm, m_ctx.session, m_ctx.prompter).areas());
    });
    // An area that is not found gives a negative row, which max() turns into the first entry. With
    // no areas at all the index stays at -1, and takeOverAsCandidate() allows for that.
    m_areas->setCurrentIndex(std::max(0, m_areaRows->find(m_ctx.session.currentWkNr())));
    showBlock();
    showList({});
}

// Reads the selected member's full row and opens PosListeDialog with it and the chosen area.
// Nothing is saved in this method itself.
void StammMitgliederDialog::takeOverAsCandidate()
{
    const QVariant id = currentMember();
    if (id.isNull())
        return;
    std::optional<core::Row> member;
    // The row leaves the lambda through the captured variable, as guarded() only tells whether the
    // call succeeded. An empty optional means there is no row for the key, and the method then
    // ends without opening anything.
    if (!core::guarded(m_ctx.prompter, [&] { member = m_ctx.dm.mitglieder().byKey(id); }) || !member)
        return;
    // The area beside the list, where the type has areas; otherwise the candidate has none.
    const int at = m_areas->currentIndex();
    // showBlock() hides the list where areas do not apply, although it may still have a current
    // index, so visibility has to be tested too. With 3 areas an index of 0 to 2 gives that row;
    // -1 or a hidden list gives an empty row.
    const core::Row area =
        m_areas->isVisible() && at >= 0 && at < m_areaRows->rowCount() ? m_areaRows->row(at) : core::Row{};
    PosListeDialog::open(m_ctx, *member, area, this);
}

// Applies the rule kept in MemberTakeOver::block() to the widgets. It must run again whenever the
// member list is reloaded, because the buttons also depend on there being a member.
void StammMitgliederDialog::showBlock()
{
    const core::MemberTakeOver::Block block =
        core::MemberTakeOver::block(m_ctx.session.akt_wahl_nr(), m_ctx.session.akt_wahlbereich(),
                                    m_areaRows->rowCount() > 0, m_ctx.session.akt_wvs_art());
    m_areaLabel->setVisible(block.areaVisible);
    m_areas->setVisible(block.areaVisible);
    m_areas->setEnabled(block.areaEnabled);
    m_buttonsEnabled = block.buttonsEnabled;
    // An empty list leaves nothing to take over, so the buttons stay disabled even where the
    // election itself would allow it.
    const bool member = m_model->rowCount() > 0;
    m_toCandidates->setEnabled(block.buttonsEnabled && member);
    m_toTrustee1->setEnabled(block.buttonsEnabled && member);
    m_toTrustee2->setEnabled(block.buttonsEnabled && member);
}

// Reloads the members and selects the one with the given key, or the first row if the key is null
// or not in the list. The selection matters because the take-over methods work on the current row.
void StammMitgliederDialog::showList(const QVariant& memberId)
{
    core::guarded(m_ctx.prompter, [this] { m_model->load(m_ctx.dm); });
    const qsizetype row =
        memberId.isNull() ? 0 : std::max<qsizetype>(0, m_model->list().rowOf(memberId.toLongLong()));
    // Guards the empty list, where row is 0 as well but no such row exists.
    if (m_model->rowCount() > 0)
        m_view->selectRow(int(row));
    showBlock();
}

// Jumps to the row that find() returns for the text, on each change of the search field. The list
// is not filtered, so row numbers in the view and in the model stay the same.
void StammMitgliederDialog::search(const QString& typed)
{
    const qsizetype row = m_model->list().find(typed);
    // Without a hit the previous selection stays, so a mistyped letter does not lose the place in
    // the list.
    if (row < 0)
        return;
    m_view->selectRow(int(row));
    // Selecting alone would scroll only as far as needed; putting the hit at the top shows the
    // members that follow it.
    m_view->scrollTo(m_model->index(int(row), 0), QAbstractItemView::PositionAtTop);
}

// Returns the key that the model supplies under Qt::UserRole for the current row, or a null
// QVariant if there is none. Callers must test for null before using it.
QVariant StammMitgliederDialog::currentMember() const
{
    const QModelIndex index = m_view->currentIndex();
    return index.isValid() ? m_model->data(index, Qt::UserRole) : QVariant();
}

// Asks for the file and the mode, runs the import with a progress window and reloads the list.
// Cancelling the choice leaves everything as it was. A rebuild or an addition is decided by the
// user's choice, not by the format.
void StammMitgliederDialog::importFile(Format format)
{
    const std::optional<ImportChoice> choice =
        chooseImportFile(this, m_ctx, core::MemberLayout::of(format).aufruf());
    if (!choice)
        return;
    core::ImportResult result;
    {
        // The inner block ends the progress window's life before a message appears or the list is
        // reloaded on the normal path.
        ImportProgressWindow progress(this, m_ctx.prompter);
        if (!core::guarded(m_ctx.prompter, [&] {
                result = core::MemberImport(m_ctx.dm).run(choice->path, format,
                                                          choice->rebuild ? core::MemberImport::Mode::Rebuild
                                                                          : core::MemberImport::Mode::Add,
                                                          progress);
            })) {
            // The list is read again even after a failure, so that it shows what the database
            // holds now.
            showList({});
            return;
        }
    }
    // Only a problem is reported; after a successful import the reloaded list is the sole
    // feedback.
    if (!result.ok())
        m_ctx.prompter.inform(result.message);
    showList({});
}

void StammMitgliederDialog::deleteList()
{
    // Thousands of members go at one click: ask first.
    if (!m_ctx.prompter.warn(QStringLiteral("Sollen wirklich alle Mitglieder gelöscht werden?")))
        return;
    core::guarded(m_ctx.prompter, [this] { core::MemberList::deleteAll(m_ctx.dm); });
    // Runs whether or not the deletion succeeded, so the view and the buttons follow the database
    // and not the intention.
    showList({});
}

// Stores the selected member as trustee 1 or 2, the numbers passed by the two buttons. Unlike the
// candidate path it hands over only the member's key and the area as text, without reading the
// member first.
void StammMitgliederDialog::takeOverAsTrustee(int trustee)
{
    const QVariant member = currentMember();
    if (member.isNull())
        return;
    // The service takes the area only where the type has areas of its own.
    const QString area = m_areas->currentData().toString();
    // An empty text means success and brings up the standard message; otherwise the text itself is
    // shown. If guarded() fails, neither appears.
    QString problem;
    if (!core::guarded(m_ctx.prompter, [&] {
            problem = core::MemberTakeOver(m_ctx.dm, m_ctx.session).toTrustee(trustee, member, area);
        }))
        return;
    m_ctx.prompter.inform(problem.isEmpty() ? core::MemberTakeOver::doneMessage() : problem);
}

} // namespace orv::ui
