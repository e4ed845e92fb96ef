/*
 * Exercises the state machine that decides which edit buttons a screen offers and whether its list
 * and fields are locked. browse(false) and browse(true) put it into Empty and Browse, beginInsert
 * and beginEdit lead on to Insert and Edit, and an EnablingTable says which actions are enabled in
 * each state. The tests drive one machine through an edit cycle, then compare the predefined
 * tables and those from candidateEnabling with the expected buttons.
 */
#include "core/editing/EditPattern.h"
#include "core/nominations/CandidateEnabling.h"

#include <gtest/gtest.h>

using namespace orv::core;
using A = EditAction;

TEST(EditStateMachine, StandardTableThroughAnEditCycle)
{
    EditStateMachine m;
    m.browse(false);
    EXPECT_EQ(m.state(), EditState::Empty);
    EXPECT_TRUE(m.enabled(A::Neu));
    EXPECT_FALSE(m.enabled(A::Aendern));
    EXPECT_FALSE(m.enabled(A::Loeschen));
    // With no row there is nothing to edit, so the call must report false; the insert that follows
    // must still succeed.
    EXPECT_FALSE(m.beginEdit());

    ASSERT_TRUE(m.beginInsert());
    EXPECT_EQ(m.state(), EditState::Insert);
    EXPECT_TRUE(m.listLocked());
    EXPECT_FALSE(m.fieldsLocked());
    // While a new row is open, only saving or cancelling may end it; even leaving the screen is
    // blocked.
    for (A a : {A::Neu, A::Aendern, A::Loeschen, A::Uebernahme, A::Beenden})
        EXPECT_FALSE(m.enabled(a));
    EXPECT_TRUE(m.enabled(A::Speichern));
    EXPECT_TRUE(m.enabled(A::Abbrechen));
    // A second insert cannot start on top of the one that is open.
    EXPECT_FALSE(m.beginInsert());

    // Returning to browse(true) ends the insert: the list is free again and the fields stay locked
    // until the next edit.
    m.browse(true);
    EXPECT_EQ(m.state(), EditState::Browse);
    EXPECT_TRUE(m.fieldsLocked());
    EXPECT_FALSE(m.listLocked());
    ASSERT_TRUE(m.beginEdit());
    EXPECT_EQ(m.state(), EditState::Edit);
}

TEST(EditStateMachine, ScreenTableOverridesTheStandard)
{
    EnablingTable table = EnablingTable::standard();
    table.browse.remove(A::Uebernahme);
    // Replaces the whole set for Empty, whereas Browse merely loses one action; both kinds of
    // change must reach the machine.
    table.empty = {A::Neu, A::Beenden};
    EditStateMachine m(table);
    m.browse(true);
    EXPECT_FALSE(m.enabled(A::Uebernahme));
    m.browse(false);
    EXPECT_FALSE(m.enabled(A::Uebernahme));
}

TEST(EditTexts, CaptionsAndNames)
{
    const std::pair<A, std::pair<const char*, const char*>> expected[] = {
        {A::Neu, {"Neu", "neu"}},
        {A::Aendern, {"Ändern", "aendern"}},
        {A::Speichern, {"Speichern", "Speichern"}},
        {A::Abbrechen, {"Abbrechen", "Abbrechen"}},
        {A::Loeschen, {"Löschen", "loeschen"}},
        {A::Uebernahme, {"Übernahme", "import"}},
        {A::Beenden, {"Beenden", "Beenden"}}};
    for (const auto& [action, texts] : expected) {
        EXPECT_EQ(EditTexts::caption(action).toStdString(), texts.first);
        EXPECT_EQ(EditTexts::name(action).toStdString(), texts.second);
    }
    EXPECT_EQ(EditTexts::deleteQuestion.toStdString(), "Datensatz wirklich löschen ?");
}

TEST(EnablingTable, ScreenTablesByState)
{
    // For each table: the buttons usable while empty, while browsing and while editing.
    struct Case
    {
        const char* screens;
        EnablingTable table;
        QSet<A> empty, browse, editing;
    };
    const Case cases[] = {
        {"trustees, assembly",
         EnablingTable::onePerMaster(),
         {A::Neu, A::Uebernahme, A::Beenden},
         {A::Aendern, A::Loeschen, A::Beenden},
         {A::Speichern, A::Abbrechen}},
        {"nomination kind, party",
         EnablingTable::singleRow(),
         {A::Aendern, A::Beenden},
         {A::Aendern, A::Beenden},
         {A::Speichern, A::Abbrechen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screens);
        EditStateMachine m(c.table);
        // Asks about all seven actions, so one enabled by mistake shows up just like a missing
        // one.
        auto usable = [&m] {
            QSet<A> on;
            for (A a :
                 {A::Neu, A::Aendern, A::Speichern, A::Abbrechen, A::Loeschen, A::Uebernahme, A::Beenden})
                if (m.enabled(a))
                    on << a;
            return on;
        };
        m.browse(false);
        EXPECT_EQ(usable(), c.empty);
        m.browse(true);
        EXPECT_EQ(usable(), c.browse);
        // Both tables enable Aendern while browsing, so the edit can start from here.
        ASSERT_TRUE(m.beginEdit());
        EXPECT_EQ(usable(), c.editing);
    }
}

TEST(EditStateMachine, CandidateScreens)
{
    // Builds a fresh machine, walks it to the wanted state and joins the names of the enabled
    // actions. Empty needs no step because a new machine is expected to start there; Insert and
    // Edit are reached through browse(true). The names follow the loop order, so the expected
    // strings must keep it.
    const auto offered = [](const EnablingTable& table, EditState state) {
        EditStateMachine m(table);
        if (state != EditState::Empty)
            m.browse(true);
        if (state == EditState::Insert)
            m.beginInsert();
        if (state == EditState::Edit)
            m.beginEdit();
        QStringList names;
        for (A a : {A::Neu, A::Aendern, A::Speichern, A::Abbrechen, A::Loeschen, A::Uebernahme, A::Beenden})
            if (m.enabled(a))
                names << EditTexts::name(a);
        return names.join(' ').toStdString();
    };
    struct Case
    {
        CandidateKind kind;
        const char* empty;
        const char* browse;
        const char* editing;
    };
    // For Direct, neu and import are offered while there is no candidate; once one exists it can
    // be changed or deleted, but no other added. StateList has import in none of the three states.
    const Case cases[] = {
        {CandidateKind::Municipal, "neu import Beenden", "neu aendern loeschen import Beenden",
         "Speichern Abbrechen"},
        {CandidateKind::Direct, "neu import Beenden", "aendern loeschen Beenden", "Speichern Abbrechen"},
        {CandidateKind::StateList, "neu Beenden", "neu aendern loeschen Beenden", "Speichern Abbrechen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const EnablingTable table = candidateEnabling(c.kind);
        EXPECT_EQ(offered(table, EditState::Empty), c.empty);
        EXPECT_EQ(offered(table, EditState::Browse), c.browse);
        EXPECT_EQ(offered(table, EditState::Edit), c.editing);
    }
    // This set tells which buttons a screen has at all: Direct contains Uebernahme although it is
    // disabled while browsing.
    EXPECT_FALSE(candidateButtons(CandidateKind::StateList).contains(A::Uebernahme));
    EXPECT_TRUE(candidateButtons(CandidateKind::Direct).contains(A::Uebernahme));
}
