#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>

namespace orv::core::Sql {

// Hands each row of the query to `take`, its values by column position, typed as Sql::rows
// types them; for reading many wide rows once, without keeping them.
void forEachRow(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                const std::function<void(const QVariantList&)>& take);

} // namespace orv::core::Sql
