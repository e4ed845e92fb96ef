#pragma once

#include "ui/common/AppContext.h"

namespace orv::ui {

class RecordDialog;

// Lets a screen open the candidate screens by name (its "Bewerber erfassen" button).
void offerCandidateScreens(RecordDialog& screen, AppContext& ctx);

} // namespace orv::ui
