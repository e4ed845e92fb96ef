#include "core/session/MenuRule.h"

#include <gtest/gtest.h>

using orv::core::MenuVisibility;
namespace MenuRule = orv::core::MenuRule;

namespace {

// Expected visibility as a string over the rule's items in column order: S shown, H hidden.
std::string visibility(const MenuVisibility& v)
{
    std::string out;
    for (const QString& item : MenuRule::items())
        out += v.value(item) ? 'S' : 'H';
    return out;
}

MenuVisibility allShown()
{
    MenuVisibility v;
    for (const QString& item : MenuRule::items())
        v[item] = true;
    return v;
}

MenuVisibility allHidden()
{
    MenuVisibility v;
    for (const QString& item : MenuRule::items())
        v[item] = false;
    return v;
}

struct Case
{
    const char* land;
    const char* wahlNr;
    const char* wahlbereich;
    const char* wvsArt;
    // Items: Wahlkreise, AngabenzumWahlvorschlag1, Landeswahlvorschlag1, Kreiswahlvorschlag1,
    // Vertrauenspersonen1, BewerberDaten1, AngabenzurMitgliederversammlung1, Reports, rep_kw,
    // rep_dw, rep_lw. Applied once to all-shown and once to all-hidden, so unchanged cells show.
    const char* fromShown;
    const char* fromHidden;
};

const Case kCases[] = {
    {"1", "4", "J", "", "SSHHSSSSHSH", "SHHHSSSSHHH"},
    {"1", "4", "N", "", "HSHHSSSSHSH", "HHHHSSSSHHH"},
    {"1", "3", "", "", "SSSSHHHHHSS", "HHSSHHHHHHS"},
    {"1", "3", "N", "", "SSSSHHHHHSS", "HHSSHHHHHHS"},
    {"2", "4", "J", "", "SSHHSSSSSSH", "SHHHSSSSSHH"},
    {"2", "4", "N", "", "HSHHSSSSSSH", "HHHHSSSSSHH"},
    {"3", "4", "J", "WK", "SSHHSSSSSHH", "SSHHSSSSSHH"},
    {"3", "4", "J", "WG", "HSHHSSSSSHH", "HSHHSSSSSHH"},
    {"3", "4", "N", "", "HHHHSSSSHSH", "HHHHSSSSHSH"},
    // Combinations the rule does not list change nothing: federal and European elections, a
    // state election outside Niedersachsen, an unknown area flag.
    {"1", "1", "J", "", "SSSSSSSSSSS", "HHHHHHHHHHH"},
    {"3", "2", "", "", "SSSSSSSSSSS", "HHHHHHHHHHH"},
    {"2", "3", "J", "", "SSSSSSSSSSS", "HHHHHHHHHHH"},
    {"1", "4", "", "", "SSSSSSSSSSS", "HHHHHHHHHHH"},
};

} // namespace

TEST(MenuRule, EveryRowFromBothStartingPoints)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.land) + "/" + c.wahlNr + "/" + c.wahlbereich + "/" + c.wvsArt);
        const auto args = std::make_tuple(QString::fromLatin1(c.land), QString::fromLatin1(c.wahlNr),
                                          QString::fromLatin1(c.wahlbereich), QString::fromLatin1(c.wvsArt));
        EXPECT_EQ(visibility(std::apply([](auto... a) { return MenuRule::apply(allShown(), a...); }, args)),
                  c.fromShown);
        EXPECT_EQ(visibility(std::apply([](auto... a) { return MenuRule::apply(allHidden(), a...); }, args)),
                  c.fromHidden);
    }
}

TEST(MenuRule, AsDesignedAndCarryOverBetweenSwitches)
{
    EXPECT_EQ(visibility(MenuRule::asDesigned()), "SHHHSSSSSHH");
    // A Brandenburg direct election shows rep_dw; a switch to a Niedersachsen municipal election
    // leaves it visible, as the rule does not touch it there.
    auto v = MenuRule::apply(MenuRule::asDesigned(), "3", "4", "N", "");
    EXPECT_TRUE(v.value("rep_dw"));
    v = MenuRule::apply(v, "1", "4", "J", "");
    EXPECT_TRUE(v.value("rep_dw"));
    EXPECT_EQ(visibility(v), "SHHHSSSSHSH");
    // A federal election after that changes nothing at all.
    EXPECT_EQ(MenuRule::apply(v, "1", "1", "J", ""), v);
}
