#pragma once

#include "core/session/AppContext.h"

namespace orv::ui {

// The screens name core's bundle without the namespace.
using AppContext = core::AppContext;

} // namespace orv::ui
