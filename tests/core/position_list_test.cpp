/*
 * Exercises how a member row becomes a candidate row in the table bew, first through the static
 * helpers of PositionList, which need no database, then through takeOver() on a started test
 * application. Fixture sets up the election, the type, two areas and three existing candidates,
 * and hands out the service, an area row and the rows written. A member row, an area row and the
 * typed position go into takeOver(), and the result is read back with SQL. Questions and messages
 * raised on the way go to the application's prompter, so a test scripts them before it calls
 * takeOver().
 */
#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/elections/ElectionTypeService.h"
#include "core/nominations/PositionList.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace orv;
using core::PositionList;

TEST(PositionList, BirthSplitAreaKeysAndTypedPositions)
{
    // The expected parts fit a cut by position, not by dots: the first six characters are day and
    // month, the next four at most the year. "05.11.19671" therefore loses its fifth year digit,
    // and "05.11", with five characters, leaves the year empty.
    const std::pair<const char*, std::pair<const char*, const char*>> births[] = {
        {"05.11.1967", {"05.11.", "1967"}},
        {"05.11.67", {"05.11.", "67"}},
        {"05.11", {"05.11", ""}},
        {"05.11.19671", {"05.11.", "1967"}},
    };
    for (const auto& [gebdat, split] : births) {
        const auto birth = PositionList::splitBirth(gebdat);
        EXPECT_EQ(birth.dayMonth, split.first) << gebdat;
        EXPECT_EQ(birth.year, split.second) << gebdat;
    }

    struct Keys
    {
        const char* wahlbereich;
        const char* wvsArt;
        const char* wkNr;
        const char* wkBez;
    };
    // The election kind is decided before the area: "N" gives DW even when the second key says WG.
    // With "J", WG replaces the given area by fixed keys, while WK and an empty value both pass
    // number and name through unchanged.
    const std::pair<Keys, std::pair<const char*, const char*>> keys[] = {
        {{"J", "WK", "3", "Mitte"}, {"3", "Mitte"}},
        {{"J", "", "3", "Mitte"}, {"3", "Mitte"}},
        {{"J", "WG", "3", "Mitte"}, {"WG", "wahlgebietsbezogen"}},
        {{"N", "", "", ""}, {"DW", "Direktwahl"}},
        {{"N", "WG", "3", "Mitte"}, {"DW", "Direktwahl"}},
    };
    for (const auto& [in, out] : keys) {
        const auto k = PositionList::areaKeys(in.wahlbereich, in.wvsArt, in.wkNr, in.wkBez);
        EXPECT_EQ(k.wk_nr, out.first) << in.wahlbereich << in.wvsArt;
        EXPECT_EQ(k.wk_bez, out.second) << in.wahlbereich << in.wvsArt;
    }

    // Blank input has no position, which differs from position 0. Blanks are removed inside the
    // text as well as around it, so "1 2" reads as 12 and not as 1.
    EXPECT_EQ(PositionList::position(""), std::nullopt);
    EXPECT_EQ(PositionList::position("   "), std::nullopt);
    EXPECT_EQ(PositionList::position(" 3 "), 3);
    EXPECT_EQ(PositionList::position("007"), 7);
    EXPECT_EQ(PositionList::position("0"), 0);
    EXPECT_EQ(PositionList::position("1 2"), 12);
}

namespace {

// A started program on a municipal type with areas 3 "Mitte" and 5 "Nord"; in area 3 candidates
// stand at positions 3 and 0 and one has no position.
struct Fixture
{
    test::TestApp app;
    QString electionNr;
    QString type;
    QVariant md;
    // The sex "w" decides the salutation columns, and the title, name addition and names feed the
    // composed name forms. A test that needs another person copies this row and changes the copy.
    core::Row member{{"MTGL_GESCHL", "w"},
                     {"MTGL_TITEL", "Dr."},
                     {"MTGL_AUSWAHL", "Kaiser, Anna Maria"},
                     {"MTGL_VORNAME", "Anna Maria"},
                     {"MTGL_NACHNAME", "Kaiser"},
                     {"MTGL_NAME_ZUSATZ", "von"},
                     {"MTGL_STRASSE", "Lindenweg"},
                     {"MTGL_HSNR", "7"},
                     {"MTGL_HSNR_ZUSATZ", "a"},
                     {"MTGL_PLZ", "01234"},
                     {"MTGL_ORT", "Müsterstadt"},
                     {"MTGL_TEL_P", "0531 1"},
                     {"MTGL_TEL_D", "0531 2"},
                     {"MTGL_FAX", ""},
                     {"MTGL_MAIL", "anna@example.org"},
                     {"MTGL_GEBDAT", "05.11.1967"},
                     {"MTGL_GEBORT", "Göttingen"},
                     {"MTGL_BERUF", "Ärztin"}};

    // The defaults describe a type whose candidates are kept per area, so the area handed to
    // takeOver() is the one stored. Other values lead to the fixed WG or DW keys.
    Fixture(const QString& wahlbereich = "J", const QString& wvsArt = "WK")
    {
        app.inst.addParty("Bürgerpartei Niedersachsen", "BPN");
        app.inst.addUser("Erika Muster");
        md = app.inst.addOrganisation("Ortsverein", "Nord", true);
        app.inst.markState("1");
        electionNr = app.inst.addElection({.marked = true});
        type = app.inst
                   .addType({.wst_nr = electionNr,
                             .md_nr = md.toString(),
                             .wahlbereich = wahlbereich,
                             .wvs_art_kennz = wvsArt,
                             .marked = true})
                   .toString();
        app.inst.addArea({.wa_nr = type, .wk_nr = "3", .bez = "Mitte"});
        app.inst.addArea({.wa_nr = type, .wk_nr = "5", .bez = "Nord"});
        app.start();
        // All three rows go into area 3, which leaves area 5 empty for the cases without a
        // conflict. The empty string is bound as a null QVariant, so that candidate has no
        // position instead of an empty text.
        for (const char* pos : {"3", "0", ""})
            core::Sql::exec(app.inst.dm().datDb(),
                            "insert into bew (wa_nr, wk_nr, bew_nr, bew_nachname) values (?, '3', ?, 'Alt')",
                            {type, pos[0] ? QVariant(pos) : QVariant()});
    }
    // The result of first() is dereferenced unchecked, so wk must name an area the constructor
    // created: "3" or "5".
    core::Row area(const char* wk) { return *app.inst.dm().wahlbereich().first("WK_NR = ?", {wk}); }
    PositionList service() { return PositionList(app.inst.dm(), app.session, app.prompter); }
    // Filtering on the member's surname leaves out the "Alt" candidates of the constructor, so an
    // empty result means that takeOver() stored nothing.
    std::vector<core::Row> taken()
    {
        return core::Sql::rows(app.inst.dm().datDb(),
                               "select * from bew where bew_nachname = 'Kaiser' order by nr");
    }
};

} // namespace

TEST(PositionList, PositionRules)
{
    struct Case
    {
        const char* area;
        const char* typed;
        int question; // -1: no question, 0: answered No, 1: answered Yes
        bool stored;
        // A null value means the candidate is expected without a position. It is not looked at
        // when stored is false.
        QVariant bew_nr;
    };
    const Case cases[] = {
        {"5", "3", -1, true, "3"},       // free in this area
        {"3", "4", -1, true, "4"},       // free
        {"3", " 0 04", -1, true, "4"},   // blanks removed, leading zeros dropped
        {"3", "3", 1, true, QVariant()}, // taken, Yes: without position
        {"3", "3", 0, false, {}},        // taken, No: nothing
        {"3", "", 1, true, QVariant()},  // empty counts as 0, which a candidate holds
        {"5", "", -1, true, QVariant()}, // empty: without position
        {"5", "0", -1, true, "0"},       // position 0 is a position
    };
    for (const Case& c : cases) {
        // A new fixture per case keeps the cases independent. The second case stores position 4 in
        // area 3, and the third asks for 4 again without expecting a question; on shared data it
        // would find the position taken.
        Fixture f;
        // The prompter must know the question and its answer before takeOver() runs. With -1 no
        // question is scripted, and the position has to be accepted or left empty without asking.
        if (c.question >= 0)
            f.app.prompter.expectWarn(PositionList::positionTakenQuestion(), c.question == 1);
        if (c.stored)
            f.app.prompter.expectInform("Datensatz in die Bewerberliste übernommen!");
        PositionList service = f.service();
        EXPECT_EQ(service.takeOver(f.member, f.area(c.area), c.typed), c.stored) << c.area << "/" << c.typed;
        const auto rows = f.taken();
        // The assertion stops the test when the count is wrong, since rows[0] below must exist.
        ASSERT_EQ(rows.size(), c.stored ? 1u : 0u) << c.area << "/" << c.typed;
        if (c.stored) {
            // Null and text are compared separately because a null QVariant and an empty string
            // both convert to "". The text comparison alone would accept an empty string where a
            // null position is required.
            EXPECT_EQ(rows[0]["bew_nr"].isNull(), c.bew_nr.isNull()) << c.area << "/" << c.typed;
            EXPECT_EQ(rows[0]["bew_nr"].toString(), c.bew_nr.toString()) << c.area << "/" << c.typed;
            EXPECT_EQ(rows[0]["wk_nr"].toString(), c.area);
        }
        // A scripted question or message that never came up is a failure too, which catches a
        // takeover that skips the question about a taken position.
        EXPECT_TRUE(f.app.prompter.allAnswered());
    }
    EXPECT_EQ(
        PositionList::positionTakenQuestion(),
        "Listenposition ist bereits vergeben!\nSoll der Bewerber ohne Listenposition übernommen werden?\n");
}

TEST(PositionList, TheCandidateRowTakenOver)
{
    Fixture f;
    f.app.prompter.expectInform("Datensatz in die Bewerberliste übernommen!");
    PositionList service = f.service();
    ASSERT_TRUE(service.takeOver(f.member, f.area("5"), "2"));
    const core::Row row = f.taken().at(0);
    // Some values are not copied but derived. The name forms order the same parts differently, as
    // in "von Kaiser, Dr." and "Dr. von Anna Maria Kaiser"; both call names repeat the first
    // names; nationality and membership do not come from the member row; the party comes from the
    // one added in the fixture. The surname column is covered by taken(), which selects on it.
    const std::map<QString, QVariant> expected = {{"wst_nr", f.electionNr},
                                                  {"wa_nr", f.type},
                                                  {"bew_nr", "2"},
                                                  {"md_nr", f.md.toString()},
                                                  {"wk_nr", "5"},
                                                  {"wk_bez", "Nord"},
                                                  {"bew_wk_nr", QVariant()},
                                                  {"bew_anrede", "Frau"},
                                                  {"bew_anrede_02", "Frau"},
                                                  {"bew_sehr_geehrt", "Sehr geehrte Frau "},
                                                  {"bew_geschl", "w"},
                                                  {"bew_titel", "Dr."},
                                                  {"bew_auswahl", "Kaiser, Anna Maria"},
                                                  {"bew_vorname", "Anna Maria"},
                                                  {"bew_rufname", "Anna Maria"},
                                                  {"bew_rufname_stimm", "Anna Maria"},
                                                  {"bew_name_zusatz", "von"},
                                                  {"bew_name_1", "von Kaiser, Dr."},
                                                  {"bew_name_2", "Dr. von Kaiser, Anna Maria"},
                                                  {"bew_name_3", "Dr. von Kaiser"},
                                                  {"bew_name_4", "Dr. von Anna Maria Kaiser"},
                                                  {"bew_strasse", "Lindenweg"},
                                                  {"bew_hsnr", "7"},
                                                  {"bew_hsnr_zusatz", "a"},
                                                  {"bew_plz", "01234"},
                                                  {"bew_ort", "Müsterstadt"},
                                                  {"bew_tel_p", "0531 1"},
                                                  {"bew_tel_d", "0531 2"},
                                                  {"bew_mail", "anna@example.org"},
                                                  {"bew_gebdat", "05.11.1967"},
                                                  {"bew_geb_tag_monat", "05.11."},
                                                  {"bew_geb_jahr", "1967"},
                                                  {"bew_gebort", "Göttingen"},
                                                  {"bew_beruf", "Ärztin"},
                                                  {"bew_staat", "Deutschland"},
                                                  {"bew_staat_angeh", "deutsch"},
                                                  {"bew_staat_schl", "000"},
                                                  {"bew_partei_mitgl", "J"},
                                                  {"bew_partei", "Bürgerpartei Niedersachsen"},
                                                  {"bew_partei_kurz", "BPN"}};
    // Checking for null first matters for bew_wk_nr, which has to stay null although wk_nr is
    // filled.
    for (const auto& [column, value] : expected) {
        EXPECT_EQ(row[column].isNull(), value.isNull()) << column.toStdString();
        EXPECT_EQ(row[column].toString(), value.toString()) << column.toStdString();
    }
}

TEST(PositionList, AreaKeysFollowTheKindOfTheCurrentType)
{
    struct Case
    {
        const char* wahlbereich;
        const char* wvsArt;
        const char* wk_nr;
        const char* wk_bez;
    };
    // Area 3 is passed in both cases, but the row is stored under WG or DW. Position 3, held by a
    // candidate under key 3, is therefore free here and is kept without a question.
    for (const Case& c : {Case{"J", "WG", "WG", "wahlgebietsbezogen"}, Case{"N", "", "DW", "Direktwahl"}}) {
        Fixture f(c.wahlbereich, c.wvsArt);
        core::Row man = f.member;
        man["MTGL_GESCHL"] = "m";
        // An empty birth date must leave the year null, although splitting text without a year
        // gives an empty string.
        man["MTGL_GEBDAT"] = "";
        f.app.prompter.expectInform("Datensatz in die Bewerberliste übernommen!");
        PositionList service = f.service();
        ASSERT_TRUE(service.takeOver(man, f.area("3"), "3")) << c.wahlbereich;
        const core::Row row = f.taken().at(0);
        EXPECT_EQ(row["wk_nr"].toString(), c.wk_nr);
        EXPECT_EQ(row["wk_bez"].toString(), c.wk_bez);
        EXPECT_EQ(row["bew_nr"].toString(), "3") << "position 3 is taken in area 3 only";
        EXPECT_EQ(row["bew_sehr_geehrt"].toString(), "Sehr geehrter Herr ");
        EXPECT_EQ(row["bew_anrede_02"].toString(), "Herrn");
        EXPECT_TRUE(row["bew_geb_jahr"].isNull()) << "no birth date, no birth columns";
    }
}
