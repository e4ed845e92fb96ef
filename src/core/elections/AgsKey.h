#pragma once

#include <QString>

namespace orv::core {

// A municipality key of the official municipality directory, in its five parts, with the name
// of the district, association or municipality it was chosen as. Parts below the chosen level
// are empty.
struct AgsKey
{
    QString ags_land;   // 2 characters
    QString ags_regbez; // 1
    QString ags_kreis;  // 2
    QString ags_verb;   // 4
    QString ags_gem;    // 3
    QString name;

    bool operator==(const AgsKey&) const = default;
};

} // namespace orv::core
