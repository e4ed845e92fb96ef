#pragma once

#include "core/data/DatabaseError.h"
#include "core/data/Sql.h"
#include "core/data/Table.h"
#include "ui/common/AppContext.h"
#include "ui/common/EditPatternBar.h"
#include "ui/common/FieldBinder.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QTableView;

class QVBoxLayout;

namespace orv::ui {

class RowModel;
class StatusLine;

// Base of the modal record screens. It owns the edit-pattern bar, the fields (a FieldBinder),
// the chooser list, the status line and the whole cycle: loading, "Neu", "Ändern", saving,
// discarding, deleting with its question, and the question before an entry is lost when the
// window closes (close button, Escape or "Beenden"). A screen lays out its widgets, binds its
// fields, names its list and supplies the loading, saving and deleting of its service; the
// virtual hooks take what a screen does differently.
class RecordDialog : public QDialog
{
    Q_OBJECT
public:
    RecordDialog(AppContext& ctx, const QString& objectName, const QString& caption,
                 const QList<core::EditAction>& buttons,
                 core::EnablingTable table = core::EnablingTable::standard(), QWidget* parent = nullptr);

    EditPatternBar& bar() { return *m_bar; }
    FieldBinder& fields() { return *m_fields; }

    // Another screen reached from this one, by its name; a screen without opener is not offered.
    // The opener is told the purpose code it is called for.
    using ScreenOpener = std::function<void(const QString& aufruf)>;
    void setScreenOpener(const QString& screen, ScreenOpener open);
    // Hands every opener of this screen on to a screen it opens, so that one reaches the same
    // screens (the area screen opened from the election-type screen).
    void passOpenersTo(RecordDialog& other) const;
    // Starts entering a new record, or changing the shown one, as the first-run assistant wants it.
    void startInserting();
    void startEditing();

    // The close button, Escape and "Beenden" all end here.
    void reject() override;

    static QString changedMeanwhileMessage()
    {
        return QStringLiteral(
            "Der Datensatz wurde inzwischen von einem anderen Anwender geändert.\r"
            "Ihre Änderungen wurden nicht gespeichert; angezeigt wird jetzt der gespeicherte Stand.");
    }
    static QString deletedMeanwhileMessage()
    {
        return QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Anwender gelöscht.\r"
                              "Ihre Änderungen wurden nicht gespeichert.");
    }

protected:
    // Where the list goes after a deletion: to the record that took the deleted one's place, or
    // back to the first.
    enum class AfterDelete { SamePlace, First };

    // What the screen supplies. Keys are the list's key column; a screen without list has the
    // null key for its single record, and so has an empty list.
    virtual core::Table listRows() { return {}; }
    virtual core::Row loadRow(const QVariant& key) = 0;
    // Saves a new (null key) or changed record and returns its key.
    virtual QVariant saveRow(const QVariant& key, const core::Row& values) = 0;
    // Deletes the record; false when nothing was deleted (a service that asks further was told No).
    virtual bool removeRow(const QVariant& /*key*/) { return false; }
    // Asked before deleting: "Datensatz wirklich löschen ?" or the screen's wording of it, then,
    // when the screen has one, a second confirmation. Empty question: the service asks itself.
    virtual QString deleteQuestion() const { return core::EditTexts::deleteQuestion; }
    virtual QString deleteConfirmation() const { return {}; }
    // The keys in the order "the same place" counts in after a deletion: the list's order unless
    // the records are remembered by their place in the table.
    virtual QVariantList placeOrder();
    // What a new record starts from.
    virtual core::Row newRow() { return {}; }
    // What saving writes: the bound fields unless the screen adds to them.
    virtual core::Row edited() { return fields().read(); }
    // Whether there is anything to browse (the list has rows, or the single record exists).
    virtual bool hasRecords() const;

    // Hooks around the cycle.
    virtual void shown(const core::Row& /*row*/) {}
    virtual void entering(core::EditAction /*action*/) {}
    virtual void saved(const QVariant& /*key*/) {}
    virtual void deletedLast() {}
    virtual void takeOver() {}
    virtual void browsing() {}
    // Checked before saving, after the checks on leaving; false keeps the entry open to be mended.
    virtual bool readyToSave() { return true; }

    // The list the user chooses a record from: shows `shownColumn`, keyed by `keyColumn`.
    void useList(QComboBox* list, const QString& shownColumn, const QString& keyColumn);
    // A read-only grid the user chooses a record from instead of a drop-down list; each grid
    // column shows one column of the rows, keyed by `keyColumn`.
    void useGrid(QTableView* grid, const QList<QPair<QString, QString>>& columns, const QString& keyColumn);
    // The field that takes the cursor when an entry begins.
    void setFirstField(QWidget* field) { m_firstField = field; }
    // Fields on pages the user may never open are built when first needed: when the screen
    // shows such a page (it calls buildFieldsNow) or an entry begins. `build` lays them out and
    // binds them; they then show the record in view.
    void buildFieldsLater(std::function<void()> build) { m_buildFields = std::move(build); }
    void buildFieldsNow();
    // A check run when the field is left and again before saving, so that saving straight from
    // the field is no way around it. A failed check abandons the entry.
    void checkOnLeaving(QLineEdit* field, std::function<bool()> check);
    // The frame of the screens laid out in code: the tool bar on top, then the body with margins.
    // The status line goes under the body, into `outer`.
    struct Frame
    {
        QVBoxLayout* outer;
        QVBoxLayout* body;
    };
    Frame addFrame();
    // The drop-down list the user picks a record from, with its label, added to `row`.
    QComboBox* addChoiceList(QBoxLayout* row, const QString& label, const QString& name, int minimumChars);
    // The status line with the current organisation, election type and area.
    StatusLine* addStatusLine(QBoxLayout* layout);
    void showStatusLine();
    void setAfterDelete(AfterDelete rule) { m_afterDelete = rule; }

    // Lists the records again and shows the one with `key` (or the first).
    void reload(const QVariant& key);
    // Shows the chosen record again, as after coming back from another screen.
    void showCurrent();
    QVariant currentKey() const;
    // Position of the chosen record in the list, -1 when none.
    int currentPosition() const;
    bool inserting() const { return m_bar->machine().state() == core::EditState::Insert; }
    bool hasOpener(const QString& screen) const { return bool(m_openers.value(screen)); }
    // Opens another screen; false when it has no opener.
    bool openScreen(const QString& screen, const QString& aufruf = {});
    int listCount() const;

    // Database work whose failure the user is shown; false when it failed.
    template <typename Work>
    bool guarded(Work&& work)
    {
        return core::guarded(m_ctx.prompter, work);
    }

    // Called when the user confirmed discarding an unsaved entry, and by "Abbrechen".
    virtual void discardEdit();

    AppContext& m_ctx;

private:
    void onAction(core::EditAction action);
    bool confirmDelete();
    void save();
    // A change starts from the record as it is stored now, shown again if someone else saved it
    // since it was shown.
    void beginChange();
    // True, after telling the user and showing the stored record, when someone else changed or
    // deleted the record since the change began.
    bool changedMeanwhile();
    // Whether two states of the record hold the same entries in the screen's inputs.
    bool sameEntries(const core::Row& x, const core::Row& y) const;
    void remove();

    EditPatternBar* m_bar;
    FieldBinder* m_fields;
    QComboBox* m_list = nullptr;
    QTableView* m_grid = nullptr;
    bool m_movingGrid = false;
    RowModel* m_rows = nullptr;
    StatusLine* m_status = nullptr;
    QWidget* m_firstField = nullptr;
    std::function<void()> m_buildFields;
    QList<std::function<bool()>> m_leaveChecks;
    QHash<QString, ScreenOpener> m_openers;
    AfterDelete m_afterDelete = AfterDelete::SamePlace;
    QVariant m_editedKey;
    core::Row m_shownRow;
    core::Row m_changeBase;
    bool m_single = true;
    bool m_singleExists = false;
};

} // namespace orv::ui
