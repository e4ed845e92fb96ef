#pragma once

#include "core/data/Sql.h"
#include "core/data/Table.h"
#include "core/nominations/CandidateKind.h"

#include <optional>
#include <vector>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// The candidates (table bew) of the current election type: the rows each screen shows, the
// derived columns written on saving, the list-position check and the propagation of a changed
// person to the other rows that hold the same person.
class CandidateService
{
public:
    // Where a saved candidate belongs and what it copies from the master data.
    struct Context
    {
        QString wst_nr;
        QString wa_nr;
        QString md_nr;
        QString wk_nr; // the chosen area's number ("WG" for a territory nomination)
        QString wk_bez;
        QString p_bez;
        QString p_bez_kurz;
        std::optional<Row> country; // the staat row chosen on the screen
    };

    static const QString positionsMessage;
    static const QString identicalQuestionHead;

    CandidateService(DataModule& dm, Session& session, Prompter& prompter, CandidateKind kind);

    // The stored row with every derived column, from what was entered.
    static Row derive(CandidateKind kind, const Row& entered, const Context& context);
    // Whether some candidate has no position or shares one with another.
    static bool positionsFaulty(const std::vector<Row>& candidates);
    // The question asked for one identical row found after a change.
    static QString identicalQuestion(const Row& other, const QString& typeText, const QString& areaText);

    // The active areas of the current type, in list order.
    std::vector<Row> activeAreas() const;
    // The candidates of the area (ignored for a territory nomination, the direct election and
    // the state list) in position order, for the grid.
    std::vector<Row> candidates(const QString& wk_nr) const;
    // The same rows with only what the grid shows (key, position, first names, surname).
    Table candidateList(const QString& wk_nr) const;
    std::optional<Row> candidate(const QVariant& key) const;
    // Key, name and nationality of every country, in German alphabetical order of the name.
    Table countries() const;
    // The streets and places of the street directory; whether the picker is offered.
    std::vector<Row> places() const;
    std::vector<Row> streets(const QVariant& placeNr) const;
    bool streetDirectoryHasRows() const;
    bool partyUsesStreetDirectory() const;

    // Tells the user once when the area's positions are missing or doubled.
    void checkPositions(const QString& wk_nr);
    // Saves a new (key null) or changed candidate of the area `area` (a wahlbereich row; none
    // for the kinds without areas) and returns its key. A change is offered to the other rows of
    // the same person: asked row by row on the municipal screen, without a question elsewhere.
    QVariant save(const QVariant& key, const Row& entered, const std::optional<Row>& area);
    void remove(const QVariant& key);

    // The context of a save in the current selection.
    Context context(const std::optional<Row>& area, const QString& countryKey) const;

private:
    QString scopeWhere() const;
    QVariantList scopeBinds(const QString& wk_nr) const;
    std::vector<Row> identicalRows(const Row& before, const QVariant& key) const;

    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
    CandidateKind m_kind;
};

} // namespace orv::core
