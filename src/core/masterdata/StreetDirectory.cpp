/*
 * Keeps two linked tables, places and their streets, through the same set of operations for each:
 * list, fetch, save and remove. A null key means "nothing chosen" when reading and "new row" when
 * saving, and a save returns the key so that the caller can go on with the row.
 */
#include "core/masterdata/StreetDirectory.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"

namespace orv::core {

namespace o = db::stamm_str_orte;
namespace s = db::stamm_str;

StreetDirectory::StreetDirectory(DataModule& dm) : m_dm(dm) {}

std::vector<Row> StreetDirectory::places() const
{
    // NR as second sort column gives places of the same name a fixed order.
    return m_dm.stammStrOrte().rows({}, {}, QStringLiteral("STR_ORT, NR"));
}

std::optional<Row> StreetDirectory::place(const QVariant& nr) const
{
    return nr.isNull() ? std::nullopt : m_dm.stammStrOrte().byKey(nr);
}

QVariant StreetDirectory::savePlace(const QVariant& nr, const QString& name)
{
    TableRepository table = m_dm.stammStrOrte();
    const Row values{{QString(o::STR_ORT), name}};
    if (nr.isNull())
        return table.insert(values);
    table.update(nr, values);
    return nr;
}

void StreetDirectory::removePlace(const QVariant& nr)
{
    m_dm.stammStrOrte().remove(nr);
}

// Without a place the list is empty and no query runs. The number is bound as text to match the
// way str_ort holds it.
std::vector<Row> StreetDirectory::streets(const QVariant& placeNr) const
{
    if (placeNr.isNull())
        return {};
    return m_dm.stammStr().rows(QStringLiteral("str_ort = ?"), {placeNr.toString()},
                                QStringLiteral("STR, NR"));
}

std::optional<Row> StreetDirectory::street(const QVariant& nr) const
{
    return nr.isNull() ? std::nullopt : m_dm.stammStr().byKey(nr);
}

// The place is written on every save, not just for a new street, so changing a street while
// passing another place moves it there.
QVariant StreetDirectory::saveStreet(const QVariant& nr, const QString& name, const QVariant& placeNr)
{
    TableRepository table = m_dm.stammStr();
    const Row values{{QString(s::STR), name}, {QString(s::str_ort), placeNr.toString()}};
    if (nr.isNull())
        return table.insert(values);
    table.update(nr, values);
    return nr;
}

void StreetDirectory::removeStreet(const QVariant& nr)
{
    m_dm.stammStr().remove(nr);
}

} // namespace orv::core
