#pragma once

#include "core/data/Sql.h"

#include <QStringList>

namespace orv::core {

// The values of the record on a screen: the row as stored, the columns the screen edits and
// what has been entered into them. Whether anything is entered that saving would write is a
// question of these values alone, so it is answered here and not by the widgets.
class RecordValues
{
public:
    // A column the screen edits; columns are written back in the order they were bound.
    void bind(const QString& column);
    const QStringList& columns() const { return m_columns; }
    bool isBound(const QString& column) const { return m_columns.contains(column); }

    // The stored row (empty for a new record); entries start from it again.
    void load(const Row& row);
    const Row& loaded() const { return m_loaded; }

    void set(const QString& column, const QVariant& value);
    // The entered value, or the stored one while nothing was entered.
    QVariant value(const QString& column) const;
    // Columns whose entered value differs from the stored one (an empty text and a missing
    // value count as the same: a field cannot tell them apart).
    QStringList changed() const;
    bool isDirty() const { return !changed().isEmpty(); }
    // Every bound column with its entered value, as saving writes it.
    Row edited() const;

private:
    QStringList m_columns;
    Row m_loaded;
    Row m_entered;
};

} // namespace orv::core
