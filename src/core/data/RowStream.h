#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <vector>

namespace orv::core::Sql {

// Hands each row of the query to `take`, its values by column position, typed as Sql::rows
// types them; for reading many wide rows once, without keeping them.
void forEachRow(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                const std::function<void(const QVariantList&)>& take);

// A value as SQLite holds it: a text or blob as its bytes (UTF-8 for a text), valid only while
// `take` runs.
struct RawValue
{
    enum class Type : std::uint8_t { Null, Integer, Real, Text, Blob };
    Type type = Type::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArrayView bytes;
};
// A raw value typed as rows() types it: whole numbers as qlonglong, NULL as a null text.
QVariant typed(const RawValue& value);
// The same without converting any value: for reading hundreds of thousands of values once.
void forEachRawRow(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                   const std::function<void(const std::vector<RawValue>&)>& take);

} // namespace orv::core::Sql
