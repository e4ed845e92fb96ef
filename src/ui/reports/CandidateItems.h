#pragma once

#include "core/data/Sql.h"

class QComboBox;

namespace orv::ui {

// Candidates as the selection lists show them: their selection text (`bew_auswahl`), keyed by
// the record key `nr`.
namespace CandidateItems {

void fill(QComboBox* list, const std::vector<core::Row>& candidates);

} // namespace CandidateItems
} // namespace orv::ui
