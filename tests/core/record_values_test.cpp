/*
 * Checks three helpers that sit between stored database values and what an editing form shows.
 * RecordValues keeps the loaded row beside the entered values and reports the difference, YesNo
 * maps a tick to J or N, and Lookup translates between shown texts and stored keys. They share the
 * care taken with null and empty values.
 */
#include "core/editing/Lookup.h"
#include "core/editing/RecordValues.h"
#include "core/editing/YesNo.h"

#include <gtest/gtest.h>

using namespace orv::core;

TEST(RecordValues, EntriesStartFromTheStoredRowAndOnlyRealChangesCount)
{
    RecordValues values;
    values.bind("NAME");
    values.bind("ORT");
    // Binding a column twice keeps one entry at its first place.
    values.bind("NAME");
    EXPECT_EQ(values.columns(), QStringList({"NAME", "ORT"}));
    EXPECT_FALSE(values.isBound("RANG"));

    values.load({{"NAME", "Nord"}, {"ORT", QVariant()}, {"RANG", 3}});
    EXPECT_FALSE(values.isDirty());
    values.set("ORT", "");
    EXPECT_FALSE(values.isDirty()) << "an empty field and a missing value are the same";
    values.set("NAME", "Nord");
    EXPECT_FALSE(values.isDirty());
    values.set("NAME", "Süd");
    EXPECT_EQ(values.changed(), QStringList{"NAME"});
    // edited() returns the bound columns with their current values, including ORT, which does not
    // count as changed.
    EXPECT_EQ(values.edited(), (Row{{"NAME", "Süd"}, {"ORT", ""}})) << "unbound columns are not written";

    values.load({{"NAME", "West"}});
    EXPECT_FALSE(values.isDirty()) << "loading drops what was entered";
    EXPECT_EQ(values.value("NAME"), "West");
}

TEST(YesNo, TickedIsJAndAFlagNeverSetStaysUnsetWhenLeftAlone)
{
    EXPECT_TRUE(YesNo::isYes("J"));
    for (const QVariant& no : {QVariant("N"), QVariant(), QVariant(""), QVariant("j")})
        EXPECT_FALSE(YesNo::isYes(no)) << no.toString().toStdString();

    struct Case
    {
        bool ticked;
        QVariant before;
        QVariant stored;
    };
    // Unticking writes N over J, but a null or empty flag keeps its old value, so saving an
    // untouched record alters nothing.
    for (const Case& c : {Case{true, QVariant(), "J"}, Case{true, "N", "J"}, Case{false, "J", "N"},
                          Case{false, "N", "N"}, Case{false, QVariant(), QVariant()}, Case{false, "", ""}})
        EXPECT_EQ(YesNo::stored(c.ticked, c.before), c.stored)
            << c.ticked << " " << c.before.toString().toStdString();
}

TEST(Lookup, ShownTextsAndStoredKeysTranslateBothWays)
{
    const Lookup kinds({{"KOMMUNALWAHL", "4"}, {"LANDTAGSWAHL", "2"}});
    EXPECT_EQ(kinds.indexOf("2"), 1);
    EXPECT_EQ(kinds.indexOf(2), 1) << "a number read from the database matches its text";
    EXPECT_EQ(kinds.indexOf("9"), -1);
    EXPECT_EQ(kinds.indexOf(QVariant()), -1);
    EXPECT_EQ(kinds.keyAt(0), "4");
    // Indexes on either side of the range, -1 and 2 for two entries, give a null key.
    EXPECT_TRUE(kinds.keyAt(-1).isNull());
    EXPECT_TRUE(kinds.keyAt(2).isNull());
    EXPECT_EQ(kinds.textFor("4"), "KOMMUNALWAHL");
    EXPECT_EQ(kinds.textFor("9"), "");
}
