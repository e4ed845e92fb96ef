#pragma once

#include "core/data/Sql.h"

#include <optional>
#include <vector>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// The election areas (table wahlbereich) of the current election type: numbering, renaming and
// renumbering with the candidates and trustees that refer to an area by its number, deleting
// with them, and the state words of the area screen.
class AreaService
{
public:
    struct Entry
    {
        QString number;    // the number field: the area's number, or the one typed for a new area
        QString newNumber; // not empty: renumber the area
        QString name;
        bool active = true;
        QVariant rank;
    };
    struct Status
    {
        qint64 trustees = 0;
        qint64 candidates = 0;
    };
    // Window title, list label, number label, name label for the current state.
    struct Words
    {
        QString title;
        QString list;
        QString number;
        QString name;
    };

    AreaService(DataModule& dm, Session& session, Prompter& prompter);

    static Words words(const QString& akt_land);
    std::optional<Row> currentType() const;
    // Every area of the current type, active or not, in list order.
    std::vector<Row> areas() const;
    std::optional<Row> area(const QVariant& key) const;
    Status status(const Row& area) const;

    // Leaving the number field of a new area: false (after telling the user) when the number is
    // empty or already used by another area of the type.
    bool acceptNewNumber(const QString& number);
    // Saves a new (key null) or changed area; returns its key.
    QVariant save(const QVariant& key, const Entry& entry);
    // Asks and deletes the area with its candidates and trustees; true when deleted.
    bool remove(const QVariant& key);
    // False (after telling the user) when the area is inactive and nominations cannot be entered.
    bool mayEnterNominations(const Row& area);

private:
    bool numberTaken(const QString& number, const QVariant& exceptKey) const;

    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
};

} // namespace orv::core
