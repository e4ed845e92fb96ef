/*
 * Keeps entries in a layer above the stored row: value() looks in the entries first, and changed()
 * and edited() apply it to the bound columns only.
 */
#include "core/editing/RecordValues.h"

namespace orv::core {

namespace {
bool same(const QVariant& a, const QVariant& b)
{
    const bool aEmpty = a.isNull() || a.toString().isEmpty();
    const bool bEmpty = b.isNull() || b.toString().isEmpty();
    // When one side is empty, the two are equal only if both are; null matches "", but 0 against
    // null is a change.
    if (aEmpty || bEmpty)
        return aEmpty == bEmpty;
    // The text comparison lets a stored number 5 match the "5" typed into a field.
    return a == b || a.toString() == b.toString();
}
} // namespace

void RecordValues::bind(const QString& column)
{
    if (!m_columns.contains(column))
        m_columns.append(column);
}

void RecordValues::load(const Row& row)
{
    m_loaded = row;
    m_entered.clear();
}

void RecordValues::set(const QString& column, const QVariant& value)
{
    // Binding is not checked: an entry for an unbound column shows up in value(), but not in
    // changed() or edited().
    m_entered.insert(column, value);
}

QVariant RecordValues::value(const QString& column) const
{
    const auto it = m_entered.constFind(column);
    return it != m_entered.constEnd() ? it.value() : m_loaded.value(column);
}

QStringList RecordValues::changed() const
{
    QStringList out;
    for (const QString& column : m_columns)
        if (!same(value(column), m_loaded.value(column)))
            out << column;
    return out;
}

Row RecordValues::edited() const
{
    Row row;
    for (const QString& column : m_columns)
        row.insert(column, value(column));
    return row;
}

} // namespace orv::core
