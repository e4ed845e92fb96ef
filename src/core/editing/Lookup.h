#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace orv::core {

// A choice that shows one text and stores another value (a kind's caption and its code): the
// items of a combo box or a group of radio buttons.
class Lookup
{
public:
    struct Item
    {
        QString text;
        QVariant key;
    };

    Lookup() = default;
    explicit Lookup(std::vector<Item> items) : m_items(std::move(items)) {}

    const std::vector<Item>& items() const { return m_items; }
    // Position of the stored value, -1 when it is none of the items (or empty).
    int indexOf(const QVariant& key) const;
    // The stored value at a position; null for -1 and out of range, which is "nothing chosen".
    QVariant keyAt(int index) const;
    QString textFor(const QVariant& key) const;

private:
    std::vector<Item> m_items;
};

} // namespace orv::core
