#pragma once

#include "core/data/Sql.h"
#include "core/nominations/CandidateKind.h"

namespace orv::core {

class DataModule;
class Session;

// Copies a candidate of another election type (and area) into the election type and area the
// candidate screen is working on, as a new row without list position for the user to complete.
class CandidateTakeOver
{
public:
    struct Target
    {
        QString wst_nr;
        QString wa_nr;
        QString wk_nr;  // municipal screen only
        QString wk_bez; // municipal screen only
        QString md_nr;
    };

    CandidateTakeOver(DataModule& dm, const Session& session, CandidateKind kind);

    // What the user chooses from: the election types of the current election, an election
    // type's areas, and an area's candidates.
    std::vector<Row> types() const;
    std::vector<Row> areas(const QVariant& wa_nr) const;
    std::vector<Row> candidates(const QVariant& wa_nr, const QString& wk_nr) const;
    // The new row's key. The source stays as it is.
    QVariant copy(const QVariant& sourceKey, const Target& target);

private:
    DataModule& m_dm;
    const Session& m_session;
    CandidateKind m_kind;
};

} // namespace orv::core
