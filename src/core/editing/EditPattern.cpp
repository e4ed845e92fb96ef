/*
 * Tracks the edit state of a data screen and derives from it which tool-bar actions are usable. A
 * table maps states to sets of actions, and the machine looks its current state up there, both for
 * callers and before its own transitions. It starts as Empty, so a screen calls browse() once it
 * knows whether there are rows. beginInsert() and beginEdit() lead into editing, and browse() is
 * the only way back out.
 */
#include "core/editing/EditPattern.h"

namespace orv::core {

namespace EditTexts {

QString caption(EditAction action)
{
    switch (action) {
    case EditAction::Neu:
        return QStringLiteral("Neu");
    case EditAction::Aendern:
        return QStringLiteral("Ändern");
    case EditAction::Speichern:
        return QStringLiteral("Speichern");
    case EditAction::Abbrechen:
        return QStringLiteral("Abbrechen");
    case EditAction::Loeschen:
        return QStringLiteral("Löschen");
    case EditAction::Uebernahme:
        return QStringLiteral("Übernahme");
    case EditAction::Beenden:
        return QStringLiteral("Beenden");
    }
    // Reached only by a value outside the enumeration. Without a default label, the compiler can
    // warn when a new action is missing above.
    return {};
}

// These names cannot be derived from the captions: upper and lower case are mixed, and Uebernahme
// is called "import".
QString name(EditAction action)
{
    switch (action) {
    case EditAction::Neu:
        return QStringLiteral("neu");
    case EditAction::Aendern:
        return QStringLiteral("aendern");
    case EditAction::Speichern:
        return QStringLiteral("Speichern");
    case EditAction::Abbrechen:
        return QStringLiteral("Abbrechen");
    case EditAction::Loeschen:
        return QStringLiteral("loeschen");
    case EditAction::Uebernahme:
        return QStringLiteral("import");
    case EditAction::Beenden:
        return QStringLiteral("Beenden");
    }
    return {};
}

} // namespace EditTexts

EnablingTable EnablingTable::standard()
{
    using A = EditAction;
    return {{A::Neu, A::Uebernahme, A::Beenden},
            {A::Neu, A::Aendern, A::Loeschen, A::Uebernahme, A::Beenden},
            {A::Speichern, A::Abbrechen}};
}

// "Neu" is in none of the sets, so beginInsert() fails in every state. Because "Ändern" is also in
// the empty set, beginEdit() can lead straight from Empty to Edit.
EnablingTable EnablingTable::singleRow()
{
    const QSet<EditAction> browsing{EditAction::Aendern, EditAction::Beenden};
    return {browsing, browsing, {EditAction::Speichern, EditAction::Abbrechen}};
}

EnablingTable EnablingTable::onePerMaster()
{
    using A = EditAction;
    return {{A::Neu, A::Uebernahme, A::Beenden},
            {A::Aendern, A::Loeschen, A::Beenden},
            {A::Speichern, A::Abbrechen}};
}

// The reference points into this table, so it must not outlive it.
const QSet<EditAction>& EnablingTable::forState(EditState state) const
{
    switch (state) {
    case EditState::Empty:
        return empty;
    case EditState::Browse:
        return browse;
    case EditState::Insert:
    case EditState::Edit:
        break;
    }
    // Insert and Edit share one set; they differ only in what state() reports.
    return editing;
}

EditStateMachine::EditStateMachine(EnablingTable table) : m_table(std::move(table)) {}

bool EditStateMachine::enabled(EditAction action) const
{
    return m_table.forState(m_state).contains(action);
}

// Takes effect from any state without a check, so a caller that wants to ask about discarding
// entries does so before calling this.
void EditStateMachine::browse(bool hasRows)
{
    m_state = hasRows ? EditState::Browse : EditState::Empty;
}

bool EditStateMachine::beginInsert()
{
    // The table doubles as the guard for the transition: with the standard sets "Neu" is missing
    // while editing, so a second call returns false and leaves the running entry's state alone.
    if (!enabled(EditAction::Neu))
        return false;
    m_state = EditState::Insert;
    return true;
}

bool EditStateMachine::beginEdit()
{
    if (!enabled(EditAction::Aendern))
        return false;
    m_state = EditState::Edit;
    return true;
}

} // namespace orv::core
