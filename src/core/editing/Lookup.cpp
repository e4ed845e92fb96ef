/*
 * Translates between a stored key, its position and its text; keys are compared as text, so the
 * number 3 finds an item keyed "3".
 */
#include "core/editing/Lookup.h"

namespace orv::core {

int Lookup::indexOf(const QVariant& key) const
{
    // An item whose own key is empty is therefore never found here, although keyAt() can still
    // return that key.
    if (key.isNull() || key.toString().isEmpty())
        return -1;
    // With duplicate keys the first item wins.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].key.toString() == key.toString())
            return int(i);
    return -1;
}

QVariant Lookup::keyAt(int index) const
{
    if (index < 0 || index >= int(m_items.size()))
        return {};
    return m_items[std::size_t(index)].key;
}

QString Lookup::textFor(const QVariant& key) const
{
    const int index = indexOf(key);
    return index < 0 ? QString() : m_items[std::size_t(index)].text;
}

} // namespace orv::core
