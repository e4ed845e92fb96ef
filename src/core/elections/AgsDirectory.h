#pragma once

#include "core/elections/AgsKey.h"

#include <optional>
#include <vector>

namespace orv::core {

class DataModule;

// The official municipality directory (table ags_list) as the key chooser walks it: districts of
// a state, the municipal associations of a district, the member municipalities of an
// association; and what each screen that asks for a key may take from it.
class AgsDirectory
{
public:
    enum class Level { District, Association, Member };

    explicit AgsDirectory(const DataModule& dm);

    // The state part of the key for the program's state number ('1' -> "03").
    static QString landPart(const QString& akt_land);

    // Districts of the state; for the organisation and the election type restricted to the
    // party's own district once the settings name one.
    std::vector<AgsKey> districts(const QString& akt_land, const QString& target) const;
    std::vector<AgsKey> associations(const AgsKey& district) const;
    std::vector<AgsKey> members(const AgsKey& association) const;

    // The key parts of the level joined by " - ".
    static QString display(const AgsKey& key, Level level);
    // What goes into the target: the parts of the level, the parts below it cleared.
    static AgsKey takeOver(const AgsKey& chosen, Level level);

    // Which levels the target offers: the program settings want a district only, the
    // organisation down to the association, the election type down to a member municipality
    // where the association has more than one.
    static bool offersAssociations(const QString& target);
    static bool offersMembers(const QString& target, size_t memberCount);
    // The explanation behind the "?" button of a level.
    static QString help(Level level, const QString& target);

private:
    std::vector<AgsKey> query(const QString& satzart, const QString& where, const QVariantList& binds) const;

    const DataModule& m_dm;
};

} // namespace orv::core
