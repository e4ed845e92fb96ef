#pragma once

#include <QSet>
#include <QString>

namespace orv::core {

// The shared edit pattern of the data screens: a tool bar "Neu", "Ändern", "Speichern",
// "Abbrechen", "Löschen", "Übernahme", "Beenden"; fields locked while browsing, the list locked
// while a record is entered or changed. This is the state machine behind it, free of widgets.
enum class EditAction { Neu, Aendern, Speichern, Abbrechen, Loeschen, Uebernahme, Beenden };
enum class EditState { Empty, Browse, Insert, Edit };

namespace EditTexts {
QString caption(EditAction action);
// objectName of the tool-bar button: neu, aendern, Speichern, Abbrechen, loeschen, import, Beenden.
QString name(EditAction action);
inline const QString deleteQuestion = QStringLiteral("Datensatz wirklich löschen ?");
inline const QString discardQuestion =
    QStringLiteral("Der Datensatz wurde noch nicht gespeichert.\nMöchten Sie die Eingabe verwerfen ?");
} // namespace EditTexts

// Which buttons are usable in each state. Screens start from standard() and change what their
// own rules say differently.
struct EnablingTable
{
    QSet<EditAction> empty;
    QSet<EditAction> browse;
    QSet<EditAction> editing;

    static EnablingTable standard();
    // Screens of a table with exactly one row (party, program settings): the row is only
    // changed, and "Ändern" is offered even before it exists.
    static EnablingTable singleRow();
    // Screens that hold at most one row for their master (the trustees of an area, the assembly
    // of an election type): "Neu" and "Übernahme" only while there is none, "Ändern" and
    // "Löschen" only while there is one.
    static EnablingTable onePerMaster();
    const QSet<EditAction>& forState(EditState state) const;
};

class EditStateMachine
{
public:
    explicit EditStateMachine(EnablingTable table = EnablingTable::standard());

    EditState state() const { return m_state; }
    bool editing() const { return m_state == EditState::Insert || m_state == EditState::Edit; }
    bool enabled(EditAction action) const;
    bool listLocked() const { return editing(); }
    bool fieldsLocked() const { return !editing(); }
    const EnablingTable& table() const { return m_table; }

    // Browsing, or empty when the table has no rows.
    void browse(bool hasRows);
    // "Neu" and "Ändern": false when the button is not usable in the current state.
    bool beginInsert();
    bool beginEdit();

private:
    EnablingTable m_table;
    EditState m_state = EditState::Empty;
};

} // namespace orv::core
