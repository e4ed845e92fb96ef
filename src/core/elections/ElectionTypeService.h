#pragma once

#include "core/data/Sql.h"

#include <optional>
#include <vector>

namespace orv::core {

class DataModule;
class Prompter;
class Session;
struct SqlScope;

// The election types (table wahlart) of the current election and organisation: saving with every
// derived column, deleting with what hangs under a type, the status of a type, the take-overs
// from another type, and what closing the type screen leaves as the program's current type.
class ElectionTypeService
{
public:
    // What the user entered for a type.
    struct Input
    {
        Row fields;  // WAHLART_BEZ, WAHLGEB_BEZ, AMT, the authority fields, WA_NR_K
        bool direct; // the direct-election box: no areas
        // The authority values taken over from another type, written on every save while the
        // take-over is in force.
        std::optional<Row> takeover;
    };
    // Rows that exist for the current type (trustees and candidates of its first area when it
    // has areas).
    struct Status
    {
        qint64 areas = 0;
        qint64 trustees = 0;
        qint64 candidates = 0;
        qint64 assemblies = 0;
    };

    ElectionTypeService(DataModule& dm, Session& session, Prompter& prompter);

    std::vector<Row> types() const;
    std::optional<Row> type(const QVariant& waNr) const;
    // The election's date columns, which a new type shows and every save copies.
    Row electionDates() const;

    // Makes the type the one the program works on while the screen is open: area kind, scope,
    // its first active area by rank and the table links.
    void choose(const QVariant& waNr);
    Status status() const;

    // Inserts (waNr null) or updates a type; returns WA_NR. The area kind and scope of the program
    // follow the saved type. A type belongs to the current election and organisation; without
    // them nothing is saved (null result) and the user is told why.
    QVariant save(const QVariant& waNr, const Input& input);
    static QString noElectionMessage()
    {
        return QStringLiteral("Speicherung nicht möglich - es ist keine Stammwahl ausgewählt!");
    }
    static QString noOrganisationMessage()
    {
        return QStringLiteral("Speicherung nicht möglich - es ist keine Parteiorganisation ausgewählt!");
    }
    // Asks whether to create the first area when a type held in areas has none yet; true for Yes.
    bool askForFirstArea(const QVariant& waNr);
    // Asks twice and deletes the type with its areas, nominations and assembly rows; true when
    // deleted.
    bool remove(const QVariant& waNr);
    // False (after telling the user) when another type of the election has the same municipality
    // key and authority number.
    bool waNrKFree(const QVariant& waNr, const Row& keyParts, const QString& waNrK);

    // The 16 authority columns of a type.
    static Row authorityValues(const Row& type);
    // A new type of the current organisation copied from another; the territory is left empty.
    QVariant copyType(const QVariant& sourceWaNr);

    // Closing the type screen: the single type becomes marked, the type current before opening
    // (or the single one) becomes current again, and the status line, menu and links follow.
    void close(const QVariant& openedWaNr, const QVariant& cursorWaNr);

    // wa_nr_txt, wa_ags and wa_id of a stored type.
    static Row keyColumns(const Row& stored);

private:
    // The current organisation's types of the current election.
    SqlScope ownTypes() const;

    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
};

} // namespace orv::core
