/*
 * Runs an import in two steps on one screen: staging a file, then copying election types into an
 * organisation. importFile() checks for an organisation, lets the user choose a file, stages it
 * and has showTakeOver() swap the first part of the screen for the second. From then on the
 * choices in the lists drive listTypes() and enableTakeOver(), while takeOver() does the copying
 * and reloads what it may have changed. The organisation and type found at construction are
 * remembered, because the chooser opened on the way may change them in the session, and
 * returnToOpening() puts them back.
 */
#include "ui/imports/ImportWvsDialog.h"

#include "core/data/Columns.h"
#include "core/data/DatabaseError.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/ElectionTypeSwitch.h"
#include "core/session/Session.h"
#include "ui/common/ImportVerzDialog.h"
#include "ui/common/RowModel.h"
#include "ui/common/StatusLine.h"
#include "ui/masterdata/AuswahlGemeindeWaDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

// The model has to be set here, before the constructor connects to selectionModel(): setModel()
// gives the view a new selection model, and connections to an earlier one would no longer fire.
QListView* listView(QWidget* parent, const QString& name, RowModel* model)
{
    auto* view = new QListView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    return view;
}

// Goes by the view's current row, not by its selection. Without a current row the result is a null
// QVariant, which the callers test as "nothing chosen".
QVariant chosenKey(const QListView* view, const RowModel* model)
{
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? model->key(index.row()) : QVariant();
}

} // namespace

// The opening organisation and type are stored as values here, before another screen can move the
// session elsewhere.
ImportWvsDialog::ImportWvsDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_import(ctx.dm, ctx.session, ctx.clock),
      m_openedOnOrganisation(ctx.session.currentMdNr()), m_openedOnType(ctx.session.currentWaNr())
{
    setObjectName(QStringLiteral("F_IMPORT_WVS"));
    setWindowTitle(QStringLiteral("ORVANTO (P) - Importfunktionen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 0);

    m_importPart = new QWidget(this);
    auto* importLayout = new QGridLayout(m_importPart);
    auto* importButton =
        new QPushButton(QStringLiteral("Import - Stammdaten\n(Wahl zu den Vertretungen)"), m_importPart);
    importButton->setObjectName(QStringLiteral("import_stammdaten"));
    importButton->setMinimumHeight(importButton->fontMetrics().height() * 3 + 8);
    auto* note = new QLabel(
        QStringLiteral("Import der Wahl- und Behördendaten Ihrer Wahlbehörde (Excel-Datei)."), m_importPart);
    note->setObjectName(QStringLiteral("hinweis"));
    note->setWordWrap(true);
    importLayout->addWidget(importButton, 0, 0);
    importLayout->addWidget(note, 0, 1);
    importLayout->setColumnStretch(1, 1);
    importLayout->setRowStretch(1, 1);
    layout->addWidget(m_importPart);

    m_takeOverPart = new QWidget(this);
    auto* grid = new QGridLayout(m_takeOverPart);
    grid->setContentsMargins(0, 0, 0, 0);
    m_importableModel = new RowModel({{QStringLiteral("wa_ausw"), {}}}, QStringLiteral("id"), this);
    m_organisationModel =
        new RowModel({{QString(core::db::mandant::AUSWAHL), {}}}, QString(core::db::mandant::MD_NR), this);
    m_typeModel = new RowModel({{QString(core::db::wahlart::wahlart_ausw), {}}},
                               QString(core::db::wahlart::WA_NR), this);
    m_importable = listView(m_takeOverPart, QStringLiteral("importierbare_wahlarten"), m_importableModel);
    m_organisations = listView(m_takeOverPart, QStringLiteral("verfuegbare_mandanten"), m_organisationModel);
    m_types = listView(m_takeOverPart, QStringLiteral("vorhandene_wahlarten"), m_typeModel);
    // The types an organisation already has are shown for information; no code reads a choice from
    // this list.
    m_types->setSelectionMode(QAbstractItemView::NoSelection);
    // The position in this list is the grid column: caption in row 0, list in row 1. The take-over
    // button below spans the same three columns, so a fourth list would need a wider span.
    const QList<std::pair<QString, QListView*>> lists = {
        {QStringLiteral("IMPORTIERBARE WAHLARTEN"), m_importable},
        {QStringLiteral("VERFÜGBARE MANDANTEN"), m_organisations},
        {QStringLiteral("VORHANDENE WAHLARTEN"), m_types}};
    for (int column = 0; column < lists.size(); ++column) {
        auto* caption = new QLabel(lists[column].first, m_takeOverPart);
        caption->setBuddy(lists[column].second);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        grid->addWidget(caption, 0, column);
        grid->addWidget(lists[column].second, 1, column);
        grid->setColumnStretch(column, 1);
    }
    m_takeOver = new QPushButton(
        QStringLiteral("Wahlart mit Wahlbereichen in gewählten Mandanten übernehmen->"), m_takeOverPart);
    m_takeOver->setObjectName(QStringLiteral("uebernahme"));
    grid->addWidget(m_takeOver, 2, 0, 1, 3, Qt::AlignLeft);
    m_takeOverPart->hide();
    layout->addWidget(m_takeOverPart, 1);

    m_status = new StatusLine(this);
    m_status->setText(core::CurrentSelection::screenStatusLine(ctx.dm, ctx.session));
    layout->addWidget(m_status);
    resize(1000, 440);

    connect(importButton, &QPushButton::clicked, this, &ImportWvsDialog::importFile);
    // The third list depends on the chosen organisation and is refilled first. A change in the
    // importable types affects only the button, so that signal goes straight to enableTakeOver().
    connect(m_organisations->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        listTypes();
        enableTakeOver();
    });
    connect(m_importable->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ImportWvsDialog::enableTakeOver);
    connect(m_takeOver, &QPushButton::clicked, this, &ImportWvsDialog::takeOver);
}

void ImportWvsDialog::importFile()
{
    // Without an organisation there would be no target for the take-over, so the screen stays in
    // its first phase.
    if (m_ctx.session.currentMdNr().isNull() || m_import.organisations().empty()) {
        m_ctx.prompter.inform(core::AuthorityImport::noOrganisationMessage());
        return;
    }
    // Cancelling the file choice or a failed staging does not end the method: the take-over lists
    // are shown in each case, with whatever importableTypes() returns.
    if (const auto choice = ImportVerzDialog::choose(m_ctx, QStringLiteral("import_stamm_kw"), this))
        if (stage(choice->path()) && m_ctx.session.currentWaNr().isNull()) {
            // An organisation without election type: the user may look at another one first.
            AuswahlGemeindeWaDialog chooser(m_ctx, this);
            chooser.exec();
            returnToOpening();
        }
    showTakeOver();
}

// accept() and reject() both end in done(), and closing the window goes through reject(), so one
// override covers them all. The session is restored before the base call ends the dialog.
void ImportWvsDialog::done(int result)
{
    returnToOpening();
    QDialog::done(result);
}

// Searches the organisations and types the switch offers for the remembered pair and commits it.
// If the dialog was opened without an organisation, or that organisation is no longer listed, the
// session stays as it is.
void ImportWvsDialog::returnToOpening()
{
    if (m_openedOnOrganisation.isNull())
        return;
    core::guarded(m_ctx.prompter, [this] {
        core::ElectionTypeSwitch choice(m_ctx.dm, m_ctx.session, m_ctx.prompter);
        for (const core::ElectionTypeSwitch::Organisation& org : choice.organisations()) {
            // Comparing as text makes a number 7 and a string "7" equal, whatever type the two
            // QVariants hold.
            if (org.md_nr.toString() != m_openedOnOrganisation.toString())
                continue;
            // Stays empty when there was no type at opening or it is no longer listed; the
            // organisation is then committed without one.
            std::optional<core::ElectionTypeSwitch::Type> type;
            for (const core::ElectionTypeSwitch::Type& t : choice.types(org.md_nr))
                if (!m_openedOnType.isNull() && t.wa_nr.toString() == m_openedOnType.toString())
                    type = t;
            choice.commit(org, type);
            return;
        }
    });
}

bool ImportWvsDialog::stage(const QString& path)
{
    // A range from 0 to 0 shows a busy indicator until the first callback supplies the real total.
    QProgressDialog progress(QStringLiteral("Die Stammdaten der Wahlbehörde werden eingelesen ..."),
                             QStringLiteral("Abbrechen"), 0, 0, this);
    progress.setObjectName(QStringLiteral("fortschritt"));
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    // With automatic reset the dialog would hide itself as soon as the value reaches the total,
    // even if the import still had work to do.
    progress.setAutoReset(false);
    const core::AuthorityImport::Staged result = m_import.stage(path, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        // The import runs in the user interface's thread, so a click on "Abbrechen" is seen only
        // if events are processed here. Returning false then tells the import about the
        // cancellation.
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.close();
    // The message depends on the error text and the return value on ok, so a staging that stops
    // without an error text ends silently with false.
    if (!result.error.isEmpty())
        m_ctx.prompter.inform(result.error);
    return result.ok;
}

void ImportWvsDialog::showTakeOver()
{
    m_importPart->hide();
    m_takeOverPart->show();
    m_importableModel->setRows(m_import.importableTypes());
    m_organisationModel->setRows(m_import.organisations());
    // The organisation the program stands on is the one offered first.
    const int current = m_organisationModel->find(m_ctx.session.currentMdNr());
    if (current >= 0)
        m_organisations->setCurrentIndex(m_organisationModel->index(current, 0));
    // Called explicitly because no currentChanged signal arrives when the session's organisation
    // is not in the list. Both calls are harmless to repeat if the signal has already run them.
    listTypes();
    enableTakeOver();
}

// Without a chosen organisation the list is emptied, so it does not keep the types of the previous
// one.
void ImportWvsDialog::listTypes()
{
    const QVariant md = chosenKey(m_organisations, m_organisationModel);
    m_typeModel->setRows(md.isNull() ? std::vector<core::Row>{} : m_import.typesOf(md));
}

// Both a type and a target are needed: a chosen type without an organisation leaves the button
// disabled.
void ImportWvsDialog::enableTakeOver()
{
    m_takeOver->setEnabled(m_importableModel->rowCount() > 0 &&
                           !chosenKey(m_importable, m_importableModel).isNull() &&
                           !chosenKey(m_organisations, m_organisationModel).isNull());
}

void ImportWvsDialog::takeOver()
{
    // Both keys are read before setRows() below replaces the rows that the current index refers
    // to.
    const QVariant type = chosenKey(m_importable, m_importableModel);
    const QVariant md = chosenKey(m_organisations, m_organisationModel);
    if (type.isNull() || md.isNull())
        return;
    m_import.takeOver(type, md);
    // The staged types and the target's own types may both have changed. The organisation list is
    // not reloaded, so the target stays chosen for the next type.
    m_importableModel->setRows(m_import.importableTypes());
    listTypes();
    enableTakeOver();
    m_ctx.prompter.inform(core::AuthorityImport::takenOverMessage());
}

} // namespace orv::ui
