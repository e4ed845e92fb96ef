/*
 * Converts a flag between its stored letter and a tick; anything but exactly "J", such as null or
 * "j", reads as unticked.
 */
#include "core/editing/YesNo.h"

#include <QString>

namespace orv::core::YesNo {

bool isYes(const QVariant& stored)
{
    return stored.toString() == QLatin1String("J");
}

QVariant stored(bool ticked, const QVariant& before)
{
    if (ticked)
        return QStringLiteral("J");
    // Returning the old value itself keeps null as null and "" as "".
    if (before.isNull() || before.toString().isEmpty())
        return before;
    return QStringLiteral("N");
}

} // namespace orv::core::YesNo
