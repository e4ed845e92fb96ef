#pragma once

#include "core/editing/Lookup.h"

#include <QString>

namespace orv::core {

// The legal wording of the assembly record: the kinds of assembly and of participants the law of
// the state and election kind in force names, each with the text shown and the text stored (the
// shown text is sometimes shortened or broken into two lines, the stored one never).
struct AssemblyWording
{
    Lookup kinds;        // "Art der Versammlung"
    Lookup participants; // "Art der Teilnehmer:"
    bool areasShown = true;

    // For a state code followed by an election kind ("14": Niedersachsen, municipal) and, where the
    // law tells parties and voter groups apart, the party's kind (stamm.P_ART_KENNZ).
    static AssemblyWording forElection(const QString& akt_land_wahl, const QString& p_art_kennz);
};

} // namespace orv::core
