/*
 * Answers two questions for a candidate screen: which tool-bar buttons it has, and which of them
 * are usable before a candidate exists, while one is shown and during an entry.
 */
#include "core/nominations/CandidateEnabling.h"

namespace orv::core {

using A = EditAction;

EnablingTable candidateEnabling(CandidateKind kind)
{
    switch (kind) {
    case CandidateKind::Municipal:
        return {{A::Neu, A::Uebernahme, A::Beenden},
                {A::Neu, A::Aendern, A::Loeschen, A::Uebernahme, A::Beenden},
                {A::Speichern, A::Abbrechen}};
    case CandidateKind::Direct:
        return {{A::Neu, A::Uebernahme, A::Beenden},
                {A::Aendern, A::Loeschen, A::Beenden},
                {A::Speichern, A::Abbrechen}};
    case CandidateKind::StateList:
        return {{A::Neu, A::Beenden},
                {A::Neu, A::Aendern, A::Loeschen, A::Beenden},
                {A::Speichern, A::Abbrechen}};
    }
    // Reached only by a value outside the three kinds.
    return EnablingTable::standard();
}

QList<EditAction> candidateButtons(CandidateKind kind)
{
    QList<EditAction> buttons{A::Neu, A::Aendern, A::Speichern, A::Abbrechen, A::Loeschen};
    // Inserted before Beenden, so that Beenden stays the last button on each bar.
    if (kind != CandidateKind::StateList)
        buttons << A::Uebernahme;
    buttons << A::Beenden;
    return buttons;
}

} // namespace orv::core
