#pragma once

#include "core/data/Sql.h"
#include "core/editing/Lookup.h"

#include <optional>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// Whether the current election type's nomination is filed for the whole territory ("WG") or per
// area ("WK"). Candidates and trustees are kept under the kind they were entered for, so a change
// of kind hides the other kind's rows and a change back shows them again; nothing is deleted.
class NominationKindService
{
public:
    NominationKindService(DataModule& dm, Session& session, Prompter& prompter);

    // The two choices with the stored wvs_art_kennz.
    static Lookup choices();
    std::optional<Row> currentType() const;
    // Stores the kind chosen (with its word in wvs_art); no choice leaves the type as it is. The
    // program follows the stored kind at once.
    void save(const QVariant& wvsArtKennz);
    // The program takes the current type's stored kind: menus and links follow.
    void follow();

private:
    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
};

} // namespace orv::core
