#pragma once

#include "core/editing/EditPattern.h"
#include "core/nominations/CandidateKind.h"

namespace orv::core {

// Which tool-bar buttons the candidate screens offer: the direct election holds one candidate,
// so "Neu" goes once it exists; the state list has no take-over.
EnablingTable candidateEnabling(CandidateKind kind);
// The buttons each screen has, in tool-bar order.
QList<EditAction> candidateButtons(CandidateKind kind);

} // namespace orv::core
