#pragma once

#include "core/data/Sql.h"

#include <vector>

namespace orv::core {

class DataModule;

// The nominating party or body: the single stamm row's name, short name, identifier, kind and
// logo.
class PartyService
{
public:
    struct Kind
    {
        QString choice; // what the user picks
        QString kennz;  // P_ART_KENNZ
        QString phrase; // p_art, as printed on the forms
    };

    explicit PartyService(const DataModule& dm);

    static const std::vector<Kind>& kinds();
    // P_ID after the short name was left: an empty identifier takes the short name.
    static QString pIdAfterShortName(const QString& p_id, const QString& p_bez_kurz);
    // The derived columns of a row about to be saved: p_art follows P_ART_KENNZ; with no kind
    // chosen it keeps its value.
    static void derive(Row& values);

    Row load() const;
    // Saves the edited columns (P_BEZ, P_BEZ_KURZ, P_ID, P_ART_KENNZ, p_art, LOGO) with the
    // derived ones.
    void save(Row values) const;

private:
    const DataModule& m_dm;
};

} // namespace orv::core
