/*
 * Looks up a column of a row already read and treats its absence as an error, listing the columns
 * that are there.
 */
#include "core/data/Rows.h"

namespace orv::core::Rows {

const QVariant& value(const Row& row, QLatin1String column)
{
    const auto it = row.constFind(QString(column));
    if (it == row.constEnd()) {
        const QString text = QStringLiteral("Die Spalte \"%1\" fehlt im gelesenen Datensatz (vorhanden: %2).")
                                 .arg(column, row.keys().join(QStringLiteral(", ")));
        Q_ASSERT_X(false, "Rows::value", qPrintable(text));
        throw DbException(text, {});
    }
    // The reference points into the row and lives no longer than it.
    return it.value();
}

QString text(const Row& row, QLatin1String column)
{
    return value(row, column).toString();
}

} // namespace orv::core::Rows
