/*
 * Carries a record screen through browsing, inserting, changing, saving and deleting. The
 * EditPatternBar reports actions, onAction() dispatches them, and saving, discarding and deleting
 * return to browsing through reload(), which refills the list, picks a record, shows it and resets
 * the bar. m_editedKey holds the key under change, m_changeBase the row as stored when the change
 * began, and m_shownRow the stored row last put on screen. save() compares m_changeBase with a
 * fresh read before it writes, so beginChange() has to run at the start of each change.
 */
#include "ui/common/RecordDialog.h"

#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "ui/common/RowModel.h"
#include "ui/common/StatusLine.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace orv::ui {

using core::EditAction;

RecordDialog::RecordDialog(AppContext& ctx, const QString& objectName, const QString& caption,
                           const QList<core::EditAction>& buttons, core::EnablingTable table, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_bar(new EditPatternBar(this, buttons, std::move(table))),
      m_fields(new FieldBinder(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    connect(m_bar, &EditPatternBar::discardRequested, this, [this] { discardEdit(); });
    connect(m_bar, &EditPatternBar::triggered, this, &RecordDialog::onAction);
}

void RecordDialog::setScreenOpener(const QString& screen, ScreenOpener open)
{
    m_openers.insert(screen, std::move(open));
    browsing();
}

// An opener the other dialog already has is kept, so its own take precedence over those passed on.
void RecordDialog::passOpenersTo(RecordDialog& other) const
{
    for (auto it = m_openers.begin(); it != m_openers.end(); ++it)
        if (!other.hasOpener(it.key()))
            other.setScreenOpener(it.key(), it.value());
}

void RecordDialog::startInserting()
{
    // onAction() does not move the state machine itself, so beginInsert() comes first; if it
    // refuses, nothing on screen changes.
    if (m_bar->machine().beginInsert()) {
        m_bar->apply();
        onAction(EditAction::Neu);
    }
}

void RecordDialog::startEditing()
{
    if (m_bar->machine().beginEdit()) {
        m_bar->apply();
        onAction(EditAction::Aendern);
    }
}

// Escape and the window's close button arrive here too, as QDialog sends both through reject(), so
// mayClose() is asked on these ways out as well as for Beenden.
void RecordDialog::reject()
{
    if (m_bar->mayClose(m_ctx.prompter))
        QDialog::reject();
}

// Up to two questions follow each other, and an empty text skips its question. With both empty the
// deletion goes ahead unasked.
bool RecordDialog::confirmDelete()
{
    const QString question = deleteQuestion();
    if (!question.isEmpty() && !m_ctx.prompter.warn(question))
        return false;
    const QString confirmation = deleteConfirmation();
    return confirmation.isEmpty() || m_ctx.prompter.confirm(confirmation);
}

bool RecordDialog::hasRecords() const
{
    // A single-record screen has no list to count; showCurrent() notes there whether loadRow()
    // gave a row.
    return m_single ? m_singleExists : listCount() > 0;
}

void RecordDialog::useList(QComboBox* list, const QString& shownColumn, const QString& keyColumn)
{
    m_single = false;
    m_list = list;
    m_rows = new RowModel({{shownColumn, {}}}, keyColumn, this);
    m_list->setModel(m_rows);
    m_bar->addListWidget(m_list);
    // activated fires only for the user's choice, so the setCurrentIndex() in reload() does not
    // show the record a second time.
    connect(m_list, &QComboBox::activated, this, [this] { showCurrent(); });
}

void RecordDialog::useGrid(QTableView* grid, const QList<QPair<QString, QString>>& columns,
                           const QString& keyColumn)
{
    m_single = false;
    m_grid = grid;
    QList<RowModel::Column> shown;
    for (const auto& [name, header] : columns)
        shown.append({name, header});
    m_rows = new RowModel(shown, keyColumn, this);
    // Must precede the connect below, because setModel() gives the grid a new selection model.
    grid->setModel(m_rows);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Thousands of rows stay quick when the grid need not measure each of them.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    m_bar->addListWidget(grid);
    // This signal also fires for moves made by code. m_movingGrid masks those of reload(), and
    // during an edit a row change must not load another record over the entries.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_bar->editing() && !m_movingGrid)
            showCurrent();
    });
}

void RecordDialog::checkOnLeaving(QLineEdit* field, std::function<bool()> check)
{
    m_bar->enableEnterNavigation(field);
    // A failed check discards the whole edit, not just this field's entry.
    connect(field, &QLineEdit::editingFinished, this, [this, field, check] {
        if (field->isEnabled() && m_bar->editing() && !check())
            discardEdit();
    });
    // Kept for save() too, which can start while the field still has the focus. A disabled field
    // counts as passed.
    m_leaveChecks.append([field, check] { return !field->isEnabled() || check(); });
}

RecordDialog::Frame RecordDialog::addFrame()
{
    // Becomes the dialog's own layout, of which a widget can have one, so addFrame() is called
    // once per dialog.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(bar().toolBar());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    outer->addLayout(body, 1);
    return {outer, body};
}

QComboBox* RecordDialog::addChoiceList(QBoxLayout* row, const QString& label, const QString& name,
                                       int minimumChars)
{
    auto* caption = new QLabel(label, this);
    row->addWidget(caption);
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setMinimumContentsLength(minimumChars);
    caption->setBuddy(list);
    row->addWidget(list, 1);
    return list;
}

StatusLine* RecordDialog::addStatusLine(QBoxLayout* layout)
{
    m_status = new StatusLine(this);
    layout->addWidget(m_status);
    showStatusLine();
    return m_status;
}

void RecordDialog::showStatusLine()
{
    if (m_status)
        guarded(
            [this] { m_status->setText(core::CurrentSelection::screenStatusLine(m_ctx.dm, m_ctx.session)); });
}

int RecordDialog::listCount() const
{
    if (m_grid)
        return m_rows->rowCount();
    return m_list ? m_list->count() : 0;
}

QVariant RecordDialog::currentKey() const
{
    if (m_grid)
        return m_rows->key(m_grid->currentIndex().row());
    return m_list ? m_list->currentData() : QVariant();
}

// -1 means that nothing is current, for a grid, a combo box and a screen with neither.
int RecordDialog::currentPosition() const
{
    if (m_grid)
        return m_grid->currentIndex().row();
    return m_list ? m_list->currentIndex() : -1;
}

// Reads the list afresh and returns to the record with this key. A negative index from find()
// becomes 0, the first row, while an empty list gives -1 for no record.
void RecordDialog::reload(const QVariant& key)
{
    if (m_list) {
        core::Table rows;
        guarded([&] { rows = listRows(); });
        m_rows->setRows(std::move(rows));
        const int index = m_rows->find(key);
        m_list->setCurrentIndex(m_list->count() == 0 ? -1 : std::max(index, 0));
    } else if (m_grid) {
        core::Table rows;
        guarded([&] { rows = listRows(); });
        m_rows->setRows(std::move(rows));
        const int index = m_rows->rowCount() == 0 ? -1 : std::max(m_rows->find(key), 0);
        // The record is shown once below, not again for the grid's own move.
        m_movingGrid = true;
        m_grid->setCurrentIndex(m_rows->index(index, 0));
        m_movingGrid = false;
    }
    m_editedKey = QVariant();
    // Comes before browse(), because on a single-record screen showCurrent() sets the flag that
    // hasRecords() returns.
    showCurrent();
    m_bar->browse(hasRecords());
    browsing();
}

void RecordDialog::showCurrent()
{
    core::Row row;
    guarded([&] { row = loadRow(currentKey()); });
    if (m_single)
        m_singleExists = !row.isEmpty();
    // Kept for buildFieldsNow(), which loads it into fields built later, and for beginChange(),
    // which compares it with the stored record.
    m_shownRow = row;
    m_fields->load(row);
    shown(row);
}

bool RecordDialog::openScreen(const QString& screen, const QString& aufruf)
{
    // A copy of the opener, so it stays valid even if m_openers changes while the screen is open.
    const auto open = m_openers.value(screen);
    if (!open)
        return false;
    open(aufruf);
    return true;
}

void RecordDialog::buildFieldsNow()
{
    if (!m_buildFields)
        return;
    // Emptied before the build runs, so a nested or later call cannot build the fields twice.
    const auto build = std::exchange(m_buildFields, {});
    build();
    // The new inputs missed the earlier load(), so they get their names and the shown row now.
    m_fields->describe();
    m_fields->load(m_shownRow);
    shown(m_shownRow);
}

void RecordDialog::onAction(EditAction action)
{
    // Comes before the switch, since both cases fill the fields.
    if (action == EditAction::Neu || action == EditAction::Aendern)
        buildFieldsNow();
    switch (action) {
    case EditAction::Neu: {
        // A new record has no key yet. m_shownRow is left alone and still holds the record browsed
        // before.
        m_editedKey = QVariant();
        core::Row blank;
        guarded([&] { blank = newRow(); });
        m_fields->load(blank);
        shown(blank);
        break;
    }
    case EditAction::Aendern:
        m_editedKey = currentKey();
        beginChange();
        break;
    // From here on the cases return, as they end or continue the edit by themselves; only Neu and
    // Aendern go on to entering() and the focus below.
    case EditAction::Speichern:
        save();
        return;
    case EditAction::Abbrechen:
        discardEdit();
        return;
    case EditAction::Loeschen:
        remove();
        return;
    case EditAction::Uebernahme:
        takeOver();
        return;
    case EditAction::Beenden:
        reject();
        return;
    }
    browsing();
    entering(action);
    if (m_firstField)
        m_firstField->setFocus();
}

void RecordDialog::save()
{
    // A failed leave check throws the edit away, whereas a false from readyToSave() or from the
    // guarded saveRow() keeps the entries on screen for correction.
    for (const auto& check : m_leaveChecks)
        if (!check()) {
            discardEdit();
            return;
        }
    if (!readyToSave())
        return;
    if (!inserting() && changedMeanwhile())
        return;
    const core::Row values = edited();
    QVariant key;
    if (!guarded([&] { key = saveRow(inserting() ? QVariant() : m_editedKey, values); }))
        return;
    // saveRow() returns the key, so a record just inserted is found again in the refilled list.
    // saved() runs once the screen is back to browsing.
    reload(key);
    saved(key);
}

// Reads the record again, so the user starts from what is stored now and not from what the screen
// loaded earlier. With a null key the base stays empty, and changedMeanwhile() has nothing to
// compare.
void RecordDialog::beginChange()
{
    m_changeBase = {};
    if (m_editedKey.isNull())
        return;
    core::Row stored;
    if (!guarded([&] { stored = loadRow(m_editedKey); }))
        return;
    m_changeBase = stored;
    if (!stored.isEmpty() && !sameEntries(stored, m_shownRow)) {
        m_shownRow = stored;
        m_fields->load(stored);
        shown(stored);
    }
}

bool RecordDialog::changedMeanwhile()
{
    // Two users may work on one installation; writing this entry over a record someone else saved
    // since the change began would silently undo their work.
    if (m_editedKey.isNull() || m_changeBase.isEmpty())
        return false;
    core::Row stored;
    // A failed read counts as a change, so nothing is written while the stored state is unknown.
    if (!guarded([&] { stored = loadRow(m_editedKey); }))
        return true;
    if (!stored.isEmpty() && sameEntries(stored, m_changeBase))
        return false;
    // If the base holds "Nord" and the store now "Süd", the user is told, the reload drops the
    // entries and save() stops, whatever was typed.
    m_ctx.prompter.inform(stored.isEmpty() ? deletedMeanwhileMessage() : changedMeanwhileMessage());
    reload(m_editedKey);
    return true;
}

// Looks only at columns this screen edits, so a change elsewhere in the record does not stop a
// save. Compared as text, the number 5 equals "5" and null equals an empty string.
bool RecordDialog::sameEntries(const core::Row& x, const core::Row& y) const
{
    const QStringList columns = m_fields->editedColumns();
    return std::all_of(columns.cbegin(), columns.cend(), [&](const QString& column) {
        return x.value(column).toString() == y.value(column).toString();
    });
}

void RecordDialog::discardEdit()
{
    // The key comes from the list, so cancelling a new record, which has none, returns to the
    // record the list stands on.
    reload(currentKey());
}

QVariantList RecordDialog::placeOrder()
{
    // Asked afresh: after a deletion the list on screen still holds the deleted record.
    QVariantList keys;
    // A single-record screen has no list model and therefore no order to keep.
    if (!m_rows)
        return keys;
    const core::Table rows = listRows();
    for (int i = 0; i < rows.rowCount(); ++i)
        keys << rows.value(i, m_rows->keyColumn());
    return keys;
}

void RecordDialog::remove()
{
    if (!confirmDelete())
        return;
    const QVariant key = currentKey();
    QVariantList before;
    // Taken before the deletion, since the key's place cannot be looked up afterwards.
    guarded([&] { before = placeOrder(); });
    bool removed = false;
    if (!guarded([&] { removed = removeRow(key); }) || !removed) {
        reload(key);
        return;
    }
    QVariant next;
    if (m_afterDelete == AfterDelete::SamePlace)
        guarded([&] {
            const QVariantList after = placeOrder();
            // With keys 10, 20, 30, deleting 20 (place 1) leads to 30, and deleting 30 (place 2)
            // is clamped to place 1, which holds 20. A key not found gives -1, clamped to the
            // first.
            if (!after.isEmpty())
                next = after.at(std::clamp<qsizetype>(before.indexOf(key), 0, after.size() - 1));
        });
    reload(next);
    // Asked after the reload, when the list no longer counts the deleted record.
    if (!hasRecords())
        deletedLast();
}

} // namespace orv::ui
