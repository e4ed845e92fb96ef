/*
 * Decides which main-menu items are visible, from a table keyed by state, election kind and
 * wahlbereich. Table cells, designed values and item names are matched purely by position, so the
 * three must keep the same order and length. apply() changes a copy of the menu it is given, which
 * makes its result depend on the previous menu wherever a cell says unchanged.
 */
#include "core/session/MenuRule.h"

#include <array>

namespace orv::core::MenuRule {

namespace {

// S show, H hide, '-' unchanged, W: show unless the nomination scope is "WG".
struct RuleRow
{
    const char* land;
    const char* wahlNr;
    // A null pointer also accepts an empty code; rows with "J" or "N" need exactly that letter.
    const char* wahlbereich; // nullptr: any
    std::array<char, 11> cells;
};

// No two rows share a condition, so at most one applies. A combination without a row, such as
// state "2" with kind "3", leaves the menu as it was.
constexpr RuleRow kRows[] = {
    {"1", "4", "J", {'S', '-', 'H', 'H', 'S', 'S', 'S', 'S', 'H', '-', 'H'}},
    {"1", "4", "N", {'H', '-', 'H', 'H', 'S', 'S', 'S', 'S', 'H', '-', 'H'}},
    {"1", "3", nullptr, {'-', '-', 'S', 'S', 'H', 'H', 'H', 'H', 'H', '-', 'S'}},
    {"2", "4", "J", {'S', '-', 'H', 'H', 'S', 'S', 'S', 'S', 'S', '-', 'H'}},
    {"2", "4", "N", {'H', '-', 'H', 'H', 'S', 'S', 'S', 'S', 'S', '-', 'H'}},
    {"3", "4", "J", {'W', 'S', 'H', 'H', 'S', 'S', 'S', 'S', 'S', 'H', 'H'}},
    {"3", "4", "N", {'H', 'H', 'H', 'H', 'S', 'S', 'S', 'S', 'H', 'S', 'H'}},
};

} // namespace

// Not a good start for apply(): for state "1" and kind "3" the Wahlkreise cell is '-', so that
// item would stay hidden. ElectionSwitch therefore returns to asDesigned() first.
MenuVisibility withoutElection()
{
    MenuVisibility hidden;
    for (const QString& item : items())
        hidden.insert(item, false);
    return hidden;
}

const QStringList& items()
{
    static const QStringList names{QStringLiteral("Wahlkreise"),
                                   QStringLiteral("AngabenzumWahlvorschlag1"),
                                   QStringLiteral("Landeswahlvorschlag1"),
                                   QStringLiteral("Kreiswahlvorschlag1"),
                                   QStringLiteral("Vertrauenspersonen1"),
                                   QStringLiteral("BewerberDaten1"),
                                   QStringLiteral("AngabenzurMitgliederversammlung1"),
                                   QStringLiteral("Reports"),
                                   QStringLiteral("rep_kw"),
                                   QStringLiteral("rep_dw"),
                                   QStringLiteral("rep_lw")};
    return names;
}

MenuVisibility asDesigned()
{
    // Needs one value per entry of items(), since the loop below runs over the names and indexes
    // this array.
    const bool designed[] = {true, false, false, false, true, true, true, true, true, false, false};
    MenuVisibility v;
    for (qsizetype i = 0; i < items().size(); ++i)
        v.insert(items()[i], designed[i]);
    return v;
}

MenuVisibility apply(const MenuVisibility& current, const QString& akt_land, const QString& akt_wahl_nr,
                     const QString& akt_wahlbereich, const QString& akt_wvs_art)
{
    MenuVisibility v = current;
    for (const RuleRow& row : kRows) {
        if (akt_land != QLatin1String(row.land) || akt_wahl_nr != QLatin1String(row.wahlNr))
            continue;
        if (row.wahlbereich && akt_wahlbereich != QLatin1String(row.wahlbereich))
            continue;
        for (size_t i = 0; i < row.cells.size(); ++i) {
            const QString& item = items()[static_cast<qsizetype>(i)];
            switch (row.cells[i]) {
            case 'S':
                v[item] = true;
                break;
            case 'H':
                v[item] = false;
                break;
            case 'W':
                // Any other value shows the item, an empty one included. For state "3", kind "4"
                // and "J", Wahlkreise is hidden with "WG" and shown with "WK".
                v[item] = akt_wvs_art != QLatin1String("WG");
                break;
            default:
                break;
            }
        }
    }
    return v;
}

} // namespace orv::core::MenuRule
