/*
 * Checks how the directory of area keys is filtered, sorted, shortened and displayed. The list
 * test goes down the levels from district to association to member in a started test program, then
 * narrows the lists by saving a master record. The other tests call static functions with fixed
 * tables and need no data.
 */
#include "core/elections/AgsDirectory.h"
#include "core/masterdata/MasterRecord.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace orv;
using Level = core::AgsDirectory::Level;

// The program's own number for a state differs from the state part of the key: "1" becomes "03".
// An empty number gives an empty part.
TEST(AgsDirectory, StatePartOfTheKey)
{
    const std::pair<const char*, const char*> cases[] = {{"1", "03"}, {"2", "15"}, {"3", "12"}, {"4", "14"},
                                                         {"5", "13"}, {"6", "05"}, {"", ""}};
    for (const auto& [land, part] : cases)
        EXPECT_EQ(core::AgsDirectory::landPart(land).toStdString(), part) << land;
}

TEST(AgsDirectory, ListsFollowTheChosenLevelAndTheTarget)
{
    test::TestApp app;
    const core::AgsDirectory directory(app.inst.dm());
    const auto brandenburg = directory.districts("3", "stamm_prog");
    ASSERT_EQ(brandenburg.size(), 18u);
    for (const auto& d : brandenburg)
        EXPECT_EQ(d.ags_land, "12") << d.name.toStdString();
    // Sorted as German readers expect: an umlaut beside its base letter, not after "z".
    const auto nds = directory.districts("1", "stamm_prog");
    // Gives the position of a name in the list, or nds.size() if it is absent.
    const auto at = [&](const QString& name) {
        return std::find_if(nds.begin(), nds.end(), [&](const auto& d) { return d.name == name; }) -
               nds.begin();
    };
    // The second letters decide: ö counts as o and so comes before r. Sorting by code point would
    // put ö after r and reverse the two.
    EXPECT_LT(at("Göttingen"), at("Grafschaft Bentheim"));

    const auto hannover =
        std::find_if(nds.begin(), nds.end(), [](const auto& d) { return d.ags_kreis == "41"; });
    // An ASSERT, because the iterator is dereferenced next and must not be end().
    ASSERT_NE(hannover, nds.end());
    const auto associations = directory.associations(*hannover);
    ASSERT_FALSE(associations.empty());
    EXPECT_EQ(associations.front().name, "Barsinghausen, Stadt");
    for (const auto& a : associations) {
        // The prefix joins state, region and district of the chosen entry. The members below must
        // in turn carry their association's number and the same district.
        EXPECT_TRUE(core::AgsDirectory::display(a, Level::Association).startsWith("03 - 2 - 41 - "));
        for (const auto& m : directory.members(a)) {
            EXPECT_EQ(m.ags_verb, a.ags_verb);
            EXPECT_EQ(m.ags_kreis, "41");
        }
    }

    // Once the settings name the party's district, the organisation and the election type
    // choose within it; the settings themselves still see every district.
    core::MasterRecord::save(app.inst.dm(), {{"AGS_LAND", "03"}, {"AGS_REGBEZ", "2"}, {"AGS_KREIS", "41"}});
    for (const char* target : {"stamm_mandant", "stamm_wahlart"}) {
        // nds was read before the master record was saved, so it still holds the full list for the
        // last comparison. Here the list must shrink to district 41 alone, and the size is
        // asserted first because own[0] is read next.
        const auto own = directory.districts("1", target);
        ASSERT_EQ(own.size(), 1u) << target;
        EXPECT_EQ(own[0].ags_kreis, "41");
    }
    EXPECT_EQ(directory.districts("1", "stamm_prog").size(), nds.size());
}

// One full member key is cut at three levels. At district level "0001" and "001" become empty, at
// association level only "001" does, and at member level nothing changes. The name is kept
// throughout, even when the parts it belongs to are cleared. display() gets the uncut key and must
// stop at the same level by itself.
TEST(AgsDirectory, TakingOverClearsThePartsBelowTheLevel)
{
    const core::AgsKey member{"03", "2", "41", "0001", "001", "Hannover, Landeshauptstadt"};
    struct Case
    {
        Level level;
        core::AgsKey key;
        const char* display;
    };
    const Case cases[] = {
        {Level::District, {"03", "2", "41", "", "", member.name}, "03 - 2 - 41"},
        {Level::Association, {"03", "2", "41", "0001", "", member.name}, "03 - 2 - 41 - 0001"},
        {Level::Member, member, "03 - 2 - 41 - 0001 - 001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::AgsDirectory::takeOver(member, c.level), c.key) << c.display;
        EXPECT_EQ(core::AgsDirectory::display(member, c.level).toStdString(), c.display);
    }
}

TEST(AgsDirectory, LevelsOfferedPerTarget)
{
    struct Case
    {
        const char* target;
        size_t members;
        bool associations;
        bool memberLevel;
    };
    // Members are offered for stamm_wahlart with 5 members but not with 1, while associations do
    // not depend on the number. stamm_mandant stops at associations even with 5, and stamm_prog
    // offers neither.
    const Case cases[] = {{"stamm_prog", 5, false, false},
                          {"stamm_mandant", 5, true, false},
                          {"stamm_wahlart", 5, true, true},
                          {"stamm_wahlart", 1, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(core::AgsDirectory::offersAssociations(c.target), c.associations) << c.target;
        EXPECT_EQ(core::AgsDirectory::offersMembers(c.target, c.members), c.memberLevel) << c.target;
    }
}
