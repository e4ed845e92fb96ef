#pragma once

#include <QVariant>

namespace orv::core {

// Flags are stored as "J" and "N".
namespace YesNo {

bool isYes(const QVariant& stored);
// Ticked writes "J" and unticked "N"; a flag that was never set and is left unticked stays unset,
// so merely looking at a record does not invent a "N".
QVariant stored(bool ticked, const QVariant& before);

} // namespace YesNo
} // namespace orv::core
