#pragma once

#include "core/data/Sql.h"

#include <QLatin1String>

namespace orv::core::Rows {

// Reading a column the row must hold. A row without it means a misspelt or unselected column,
// which would otherwise read as an empty value and pass for data: a debug build stops on the
// spot, any other build raises a database error that names the column.
const QVariant& value(const Row& row, QLatin1String column);
QString text(const Row& row, QLatin1String column);

} // namespace orv::core::Rows
