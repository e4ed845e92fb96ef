/*
 * Pins down how tables are tied to a master row and how that turns into SQL. LinkRule takes a
 * Links value with the election number and area flag and returns a new Links value, touching no
 * database. SessionWriter puts such links and the current rows into a Session, and Scope reads
 * them back as a where text, its binds and a sort column. The last test follows that path end to
 * end, so its expectations depend on which setters have already run.
 */
#include "core/session/LinkRule.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"

#include <gtest/gtest.h>

using namespace orv::core;
using M = TableLink::Master;

namespace {
// SOMETHING is a column that none of the expected links uses, so a slot still equal to this value
// after linkTables was passed through and not computed.
const TableLink kArbitrary{M::Wahlart, {"SOMETHING"}, "x"};
Links arbitraryLinks()
{
    return {kArbitrary, kArbitrary, kArbitrary, kArbitrary};
}
} // namespace

TEST(LinkRule, TablesLinkedPerKindAndAreaFlag)
{
    struct Case
    {
        const char* wahlNr;
        const char* wahlbereich;
        Links expected;
    };
    const TableLink areaByType{M::Wahlart, {"WA_NR"}, "auswahl"};
    const TableLink byArea{M::Wahlbereich, {"WA_NR", "WK_NR"}, ""};
    const TableLink candidatesByArea{M::Wahlbereich, {"WA_NR", "WK_NR"}, "bew_nr"};
    const TableLink byType{M::Wahlart, {"WA_NR"}, ""};
    const Case cases[] = {
        {"4", "J", {areaByType, byArea, candidatesByArea, byType}},
        {"5", "J", {areaByType, byArea, candidatesByArea, byType}},
        // A direct election leaves the area table as it was.
        {"4", "N", {kArbitrary, byType, byType, byType}},
        {"4", "", arbitraryLinks()},
        {"4", "X", arbitraryLinks()},
        // State, federal and European elections keep whatever links they had.
        {"3", "J", arbitraryLinks()},
        {"1", "J", arbitraryLinks()},
        {"2", "N", arbitraryLinks()},
        {"", "", arbitraryLinks()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wahlNr) + "/" + c.wahlbereich);
        EXPECT_EQ(LinkRule::linkTables(arbitraryLinks(), c.wahlNr, c.wahlbereich), c.expected);
    }
}

TEST(LinkRule, AllAreasAndTrusteesPerType)
{
    // With "J", allAreas strips the key and sort columns from the area link and leaves bew alone;
    // with "N" the links come back equal.
    const Links linked = LinkRule::linkTables({}, "4", "J");
    const Links all = LinkRule::allAreas(linked, "J");
    EXPECT_EQ(all.wahlbereich, (TableLink{M::Wahlart, {}, ""}));
    EXPECT_EQ(all.bew, linked.bew);
    EXPECT_EQ(LinkRule::allAreas(linked, "N"), linked);
    EXPECT_EQ(LinkRule::trusteesPerType(linked).vtp, (TableLink{M::Wahlart, {"WA_NR"}, ""}));
}

TEST(Scope, QueriesFollowLinksAndCurrentRows)
{
    Session s;
    SessionWriter write(s);
    write.setCurrentWahlNr("7");
    write.setWahlartMdFilter(2);
    // The 4 here only picks the link pattern. The session's own election number is 7, which is why
    // 7 is what types() binds below.
    write.setLinks(LinkRule::linkTables({}, "4", "J"));
    // Without a current type the linked tables show nothing.
    EXPECT_EQ(Scope::areas(s).where, "0");
    // The number goes in as the integer 12 and comes out as the text "12", to match the cast to
    // text in the condition.
    write.setCurrentWaNr(12);
    const SqlScope areas = Scope::areas(s);
    EXPECT_EQ(areas.where, "(cast(WA_NR as text) = ?) and WK_AKTIV = 'J'");
    EXPECT_EQ(areas.binds, QVariantList{"12"});
    EXPECT_EQ(areas.orderBy, "auswahl");
    // Candidates hang on the current area: none chosen, none shown.
    EXPECT_EQ(Scope::candidates(s).where, "0");
    write.setCurrentWkNr("3");
    const SqlScope bew = Scope::candidates(s);
    EXPECT_EQ(bew.where, "cast(WA_NR as text) = ? and cast(WK_NR as text) = ?");
    EXPECT_EQ(bew.binds, (QVariantList{"12", "3"}));
    EXPECT_EQ(bew.orderBy, "bew_nr");
    const SqlScope types = Scope::types(s);
    EXPECT_EQ(types.where, "WST_NR = ? and cast(MD_NR as text) = ?");
    EXPECT_EQ(types.binds, (QVariantList{"7", "2"}));
    // Type 12 is still current, but a link without key columns adds no condition, so just the
    // filter on active areas remains.
    write.setLinks(LinkRule::allAreas(s.links(), "J"));
    EXPECT_EQ(Scope::areas(s).where, "WK_AKTIV = 'J'") << "every active area of the database";
    EXPECT_TRUE(Scope::areas(s).orderBy.isEmpty());
}
