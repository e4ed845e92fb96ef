#pragma once

#include "core/data/Sql.h"

#include <optional>
#include <vector>

namespace orv::core {

class DataModule;

// The street directory: places (stamm_str_orte) and the streets of each place (stamm_str,
// str_ort holding the place's NR as text). Deleting a place leaves its streets.
class StreetDirectory
{
public:
    explicit StreetDirectory(DataModule& dm);

    std::vector<Row> places() const; // NR, STR_ORT by name
    std::optional<Row> place(const QVariant& nr) const;
    QVariant savePlace(const QVariant& nr, const QString& name); // null nr: new; returns NR
    void removePlace(const QVariant& nr);

    std::vector<Row> streets(const QVariant& placeNr) const; // NR, STR by name
    std::optional<Row> street(const QVariant& nr) const;
    // A street is always saved under the given place.
    QVariant saveStreet(const QVariant& nr, const QString& name, const QVariant& placeNr);
    void removeStreet(const QVariant& nr);

private:
    DataModule& m_dm;
};

} // namespace orv::core
