/*
 * Checks how candidate rows are named, derived, saved, handed on to other rows and copied. The
 * first tests call static functions on tables of cases and need no database: name forms, derived
 * columns and list positions. The later ones build a `Fixture`, an installation with two council
 * types and three stored candidates, and read the rows back after the service or the take-over has
 * run. Questions to the user go to a scripted prompter, so an expected question and its answer
 * must be registered before `save` is called.
 */
#include "core/data/DataModule.h"
#include "core/nominations/CandidateNames.h"
#include "core/nominations/CandidateService.h"
#include "core/nominations/CandidateTakeOver.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace orv;
using core::CandidateKind;
using core::CandidateNames;
using core::CandidateService;
using core::Row;

// Runs the four combinations of title and affix through `forms` three times: with the default
// fourth form, with the affix before the first names, and without first names.
TEST(CandidateNames, FormsByTitleAndAffix)
{
    struct Case
    {
        QString titel, zusatz;
        // `name_4` is the fourth form by default, `listName_4` the same form when the affix goes
        // before the first names.
        QString name_1, name_2, name_3, name_4, listName_4;
    };
    // The two fourth forms differ only where there is an affix: "Dr. Anna Maria von Kaiser"
    // against "Dr. von Anna Maria Kaiser". Without one both give "Dr. Anna Maria Kaiser". An empty
    // title or affix must leave no stray blank or comma behind.
    const Case cases[] = {
        {"Dr.", "von", "von Kaiser, Dr.", "Dr. von Kaiser, Anna Maria", "Dr. von Kaiser",
         "Dr. Anna Maria von Kaiser", "Dr. von Anna Maria Kaiser"},
        {"Dr.", "", "Kaiser, Dr.", "Dr. Kaiser, Anna Maria", "Dr. Kaiser", "Dr. Anna Maria Kaiser",
         "Dr. Anna Maria Kaiser"},
        {"", "von", "von Kaiser", "von Kaiser, Anna Maria", "von Kaiser", "Anna Maria von Kaiser",
         "von Anna Maria Kaiser"},
        {"", "", "Kaiser", "Kaiser, Anna Maria", "Kaiser", "Anna Maria Kaiser", "Anna Maria Kaiser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.titel + "|" + c.zusatz).toStdString());
        const auto f = CandidateNames::forms(c.titel, c.zusatz, "Kaiser", "Anna Maria");
        EXPECT_EQ(f.name_1, c.name_1);
        EXPECT_EQ(f.name_2, c.name_2);
        EXPECT_EQ(f.name_3, c.name_3);
        EXPECT_EQ(f.name_4, c.name_4);
        const auto list = CandidateNames::forms(c.titel, c.zusatz, "Kaiser", "Anna Maria",
                                                CandidateNames::AffixInFourth::BeforeFirstNames);
        EXPECT_EQ(list.name_4, c.listName_4);
        // With no first names the second form shrinks to the third: "Dr. von Kaiser, Anna Maria"
        // becomes "Dr. von Kaiser".
        EXPECT_EQ(CandidateNames::forms(c.titel, c.zusatz, "Kaiser", "").name_2, c.name_3)
            << "no dangling comma without first names";
        // The affix option must not reach the first form, which keeps the affix in front of the
        // surname.
        EXPECT_EQ(list.name_1, c.name_1);
    }
    EXPECT_EQ(CandidateNames::auswahl("Kaiser", "Anna Maria"), "Kaiser, Anna Maria");
}

// Passes an empty context, so the derived values come from the entered fields alone.
TEST(CandidateDerivation, SalutationBirthDateAndCallName)
{
    struct Case
    {
        QString anrede, tagMonat, jahr, rufname, stimm;
        QString geschl, anrede02, sehrGeehrt, gebdat, stimmStored;
    };
    // Day and month are joined with the year, "05.11." and "1967" giving "05.11.1967", while ".."
    // without a year counts as no date and gives an empty string. An empty `bew_rufname_stimm`
    // falls back to `bew_rufname` ("Anna"), but an entered one wins ("Johnny" over "Jo").
    const Case cases[] = {
        {"Frau", "05.11.", "1967", "Anna", "", "w", "Frau", "Sehr geehrte Frau", "05.11.1967", "Anna"},
        {"Herr", "..", "", "Jo", "Johnny", "m", "Herrn", "Sehr geehrter Herr", "", "Johnny"},
        {"", "", "", "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anrede.toStdString());
        const Row entered{{"bew_anrede", c.anrede},
                          {"bew_geb_tag_monat", c.tagMonat},
                          {"bew_geb_jahr", c.jahr},
                          {"bew_rufname", c.rufname},
                          {"bew_rufname_stimm", c.stimm}};
        const Row row = CandidateService::derive(CandidateKind::Municipal, entered, {});
        // A column that is not in the row also reads as an empty string here, so these comparisons
        // cannot tell it from one written empty. The `contains` check at the end of the loop does
        // that for the salutation.
        EXPECT_EQ(row.value("bew_geschl").toString(), c.geschl);
        EXPECT_EQ(row.value("bew_anrede_02").toString(), c.anrede02);
        EXPECT_EQ(row.value("bew_sehr_geehrt").toString(), c.sehrGeehrt);
        EXPECT_EQ(row.value("bew_gebdat").toString(), c.gebdat);
        EXPECT_EQ(row.value("bew_rufname_stimm").toString(), c.stimmStored);
        // Another salutation leaves the stored columns as they are: they are not written.
        EXPECT_EQ(row.contains("bew_geschl"), !c.anrede.isEmpty());
    }
}

// Derives the same entry and context for three kinds, so a difference between the rows comes from
// the kind alone.
TEST(CandidateDerivation, AreaKeysAndWrittenColumnsByKind)
{
    struct Case
    {
        CandidateKind kind;
        QString wk_nr, wk_bez;
        // Whether the column is present in the derived row at all, whatever its value.
        bool writesWstNr, writesName3, writesSehrGeehrt, writesRufnameStimm, writesPosition;
    };
    // The context below names area "1", "Nord". Municipal passes it through, Direct replaces it
    // with "DW" and "Direktwahl", and StateList blanks both.
    const Case cases[] = {
        {CandidateKind::Municipal, "1", "Nord", true, true, true, true, true},
        {CandidateKind::Direct, "DW", "Direktwahl", false, false, false, true, false},
        {CandidateKind::StateList, "", "", false, false, false, false, true},
    };
    core::CandidateService::Context context{.wst_nr = "7",
                                            .wa_nr = "3",
                                            .md_nr = "1",
                                            .wk_nr = "1",
                                            .wk_bez = "Nord",
                                            .p_bez = "Bürgerpartei",
                                            .p_bez_kurz = "BP"};
    const Row entered{{"bew_nr", "2"},         {"bew_anrede", "Herr"}, {"bew_vorname", "Jan"},
                      {"bew_nachname", "Ohm"}, {"bew_rufname", "Jan"}, {"bew_rufname_stimm", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const Row row = CandidateService::derive(c.kind, entered, context);
        EXPECT_EQ(row.value("wk_nr").toString(), c.wk_nr);
        // The area number is held twice, in `wk_nr` and `bew_wk_nr`, and the two must agree.
        EXPECT_EQ(row.value("bew_wk_nr").toString(), c.wk_nr);
        EXPECT_EQ(row.value("wk_bez").toString(), c.wk_bez);
        // `contains` is used because an absent column keeps its stored value, while a column
        // present but empty would overwrite it.
        EXPECT_EQ(row.contains("wst_nr"), c.writesWstNr);
        EXPECT_EQ(row.contains("bew_name_3"), c.writesName3);
        // The fourth name form is written for the same kinds as the third, so one flag covers
        // both.
        EXPECT_EQ(row.contains("bew_name_4"), c.writesName3);
        EXPECT_EQ(row.contains("bew_sehr_geehrt"), c.writesSehrGeehrt);
        EXPECT_EQ(row.contains("bew_rufname_stimm"), c.writesRufnameStimm);
        EXPECT_EQ(row.contains("bew_nr"), c.writesPosition);
        EXPECT_EQ(row.value("bew_auswahl"), "Ohm, Jan");
        EXPECT_EQ(row.value("bew_partei"), "Bürgerpartei");
        EXPECT_EQ(row.value("bew_partei_kurz"), "BP");
        EXPECT_EQ(row.value("md_nr"), "1");
        EXPECT_EQ(row.value("wa_nr"), "3");
        // Without a chosen country only the municipal screen keeps the stored nationality.
        EXPECT_EQ(row.contains("bew_staat_schl"), c.kind != CandidateKind::Municipal);
    }
    // Set after the loop, because the nationality check in the loop depends on no country being
    // chosen. The three country columns then land in `bew_staat_schl`, `bew_staat` and
    // `bew_staat_angeh`.
    context.country = Row{{"staat_schl", "000"}, {"staat_bez", "Deutschland"}, {"staat_angeh", "deutsch"}};
    const Row german = CandidateService::derive(CandidateKind::Municipal, entered, context);
    EXPECT_EQ(german.value("bew_staat"), "Deutschland");
    EXPECT_EQ(german.value("bew_staat_schl"), "000");
    EXPECT_EQ(german.value("bew_staat_angeh"), "deutsch");
}

TEST(CandidateDerivation, PositionsMissingOrDoubled)
{
    // Builds rows that hold nothing but a position, which is all the check needs.
    const auto list = [](std::initializer_list<const char*> positions) {
        std::vector<Row> rows;
        for (const char* p : positions)
            rows.push_back({{"bew_nr", p}});
        return rows;
    };
    // A list is faulty when a position occurs twice (1, 2, 2) or is blank (1, blank, 3). Distinct
    // filled positions pass, and so does an empty list.
    EXPECT_TRUE(CandidateService::positionsFaulty(list({"1", "2", "2"})));
    EXPECT_TRUE(CandidateService::positionsFaulty(list({"1", "", "3"})));
    EXPECT_TRUE(CandidateService::positionsFaulty(list({"4", "4", "4"})));
    EXPECT_FALSE(CandidateService::positionsFaulty(list({"1", "2", "3"})));
    EXPECT_FALSE(CandidateService::positionsFaulty({}));
}

namespace {

// Two council types of one election; the same person stands in area 1 of both, and a namesake
// with another birth date stands in area 2.
struct Fixture
{
    test::TestApp app;
    // Keys of the two types as text, in the form `wa_nr` takes in the area and candidate rows.
    QString council, district;
    QVariant first, second, namesake;

    Fixture()
    {
        app.inst.addParty("Bürgerpartei", "BP");
        app.inst.addUser("Erika Muster");
        app.inst.addOrganisation("Ortsverein", "Nord", true);
        app.inst.markState("1");
        const QString nr = app.inst.addElection({.marked = true});
        // Both types carry the same `wst_nr`, which makes them parts of one election. Their areas
        // share the number "1", so an area is identified by `wa_nr` and `wk_nr` together.
        council =
            app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Ratswahl", .marked = true}).toString();
        district = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Kreiswahl"}).toString();
        app.inst.addArea({.wa_nr = council, .wk_nr = "1", .bez = "Nord"});
        app.inst.addArea({.wa_nr = district, .wk_nr = "1", .bez = "Kreis Nord"});
        first = person(council, "1", "01.02.1970");
        second = person(district, "1", "01.02.1970");
        namesake = person(district, "2", "03.04.1980");
        // Started last, when parties, types, areas and candidates are all stored.
        app.start();
    }

    // Stores a candidate whose name, address and occupation are fixed. Two calls with the same
    // birth date therefore give identical persons, and another date is enough to make a different
    // one.
    QVariant person(const QString& wa, const QString& wk, const QString& gebdat)
    {
        const QVariant key = app.inst.addCandidate({.wa_nr = wa, .wk_nr = wk, .name = "Kaiser"});
        // Written straight to the table, past the service, so `bew_auswahl` has to be set by hand
        // and `bew_name_2` stays unfilled. The propagation test relies on that blank.
        core::Sql::exec(app.inst.dm().datDb(),
                        "update bew set bew_vorname = 'Anna', bew_gebdat = ?, bew_strasse = 'Ring', "
                        "bew_hsnr = '4', bew_plz = '30159', bew_ort = 'Hannover', bew_beruf = 'Lehrerin', "
                        "bew_auswahl = 'Kaiser, Anna', bew_titel = '' where nr = ?",
                        {gebdat, key});
        return key;
    }

    // Reads the row anew on each call, so it shows what a save left behind. The key must belong to
    // an existing row, because the result is dereferenced directly.
    Row stored(const QVariant& key) { return *app.inst.dm().bew().byKey(key); }
};

// Stands for a screen entry: the stored row with a new occupation and a title. The title matters
// because it changes the derived name forms, not just a plain column.
Row entry(const Row& row, const QString& beruf)
{
    Row entered = row;
    entered.insert("bew_beruf", beruf);
    entered.insert("bew_titel", "Dr.");
    return entered;
}

} // namespace

TEST(CandidatePropagation, MunicipalAsksOncePerIdenticalRow)
{
    // Plays both answers, each on a fresh fixture, so that the change made after a yes cannot leak
    // into the run with a no.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        Fixture f;
        CandidateService service(f.app.inst.dm(), f.app.session, f.app.prompter, CandidateKind::Municipal);
        // One question is registered, for the row in the other type. It names that row's type and
        // area, then the person's name, address and birth date. The wording is spelled out in
        // full, down to the blank after the house number.
        f.app.prompter.expectWarn("Es wurden weitere identische Bewerberdaten für folgende Wahl gefunden:\n\n"
                                  "Kreiswahl - Gemeinde Musterstadt\n1 - Kreis Nord\n\n"
                                  "Kaiser, Anna\nRing 4 \n30159 Hannover\n\n"
                                  "Geburtsdatum: 01.02.1970\n\n"
                                  "Soll dieser Datensatz ebenfalls geändert werden?'",
                                  yes);
        const auto area = f.app.inst.dm().wahlbereich().first("WK_NR = '1' and WA_NR = ?", {f.council});
        service.save(f.first, entry(f.stored(f.first), "Richterin"), area);
        // Proves the question really was asked. Without this, a save that never looked for
        // identical rows would pass the run with a no.
        EXPECT_TRUE(f.app.prompter.allAnswered());
        EXPECT_EQ(f.stored(f.first).value("bew_beruf"), "Richterin");
        EXPECT_EQ(f.stored(f.second).value("bew_beruf"), yes ? "Richterin" : "Lehrerin");
        // After a yes the derived names follow as well as the entered fields: the title turns the
        // unfilled form into "Dr. Kaiser, Anna". After a no it stays blank.
        EXPECT_EQ(f.stored(f.second).value("bew_name_2").toString(), yes ? "Dr. Kaiser, Anna" : "");
        // Keys, position and call names stay the other row's own.
        EXPECT_EQ(f.stored(f.second).value("wa_nr"), f.district);
        // Same name but another birth date, so this row is left alone whichever answer was given.
        EXPECT_EQ(f.stored(f.namesake).value("bew_beruf"), "Lehrerin");
    }
}

TEST(CandidatePropagation, NewCandidateAsksNothingAndDirectScreenAsksNothing)
{
    Fixture f;
    CandidateService municipal(f.app.inst.dm(), f.app.session, f.app.prompter, CandidateKind::Municipal);
    // Name and birth date match rows already stored, so the silence comes from the empty key,
    // which marks a new candidate, and not from a lack of matches.
    Row fresh{{"bew_vorname", "Anna"}, {"bew_nachname", "Kaiser"}, {"bew_gebdat", "01.02.1970"}};
    municipal.save({}, fresh, std::nullopt); // the scripted prompter fails on any question

    // The direct screen hands a change on within its own type only, without a question.
    CandidateService direct(f.app.inst.dm(), f.app.session, f.app.prompter, CandidateKind::Direct);
    // A third identical row, this time in the same type as `first`. It is the one the direct
    // screen may change, while `second` in the other type must keep its occupation.
    const QVariant twin = f.person(f.council, "1", "01.02.1970");
    direct.save(f.first, entry(f.stored(f.first), "Ärztin"), std::nullopt);
    EXPECT_EQ(f.stored(twin).value("bew_beruf"), "Ärztin");
    EXPECT_EQ(f.stored(f.second).value("bew_beruf"), "Lehrerin");
}

// The other rows of a person are found through the index, not by reading the whole table.
TEST(CandidatePropagation, IdenticalRowsAreReadOverTheIndex)
{
    Fixture f;
    // Asks SQLite for its plan instead of measuring time. `coalesce` makes a null equal to an
    // empty string on both sides, and the last condition leaves out the saved row itself. SQLite
    // can search by such an expression only through an index on the same expression, so the
    // spelling here and in the index must stay alike.
    const QString plan = core::Sql::rows(f.app.inst.dm().datDb(),
                                         "explain query plan select b.* from bew b where "
                                         "coalesce(b.bew_nachname, '') = coalesce(?, '') and "
                                         "coalesce(b.bew_vorname, '') = coalesce(?, '') and "
                                         "coalesce(b.bew_gebdat, '') = coalesce(?, '') and b.nr <> ?",
                                         {"Kaiser", "Anna", "01.02.1970", 0})
                             .front()
                             .value("detail")
                             .toString();
    // A plain table scan would not mention the index name in its detail text.
    EXPECT_TRUE(plan.contains("INDEX bew_person")) << plan.toStdString();
}

TEST(CandidateTakeOver, CopiesWithoutPositionAndLeavesTheSource)
{
    Fixture f;
    // Gives the source a position, a party and a call name, so the checks can tell what is carried
    // over from what is dropped.
    core::Sql::exec(f.app.inst.dm().datDb(),
                    "update bew set bew_nr = '3', bew_partei_kurz = 'BP', "
                    "bew_rufname = 'Anni' where nr = ?",
                    {f.second});
    core::CandidateTakeOver takeOver(f.app.inst.dm(), f.app.session, CandidateKind::Municipal);
    // The target belongs to the other type: its key ends up in `wa_nr` of the copy and "Nord" in
    // `wk_bez`.
    const QVariant key = takeOver.copy(f.second, {"9", f.council, "1", "Nord", "1"});
    const Row copy = f.stored(key);
    // Position "3" and party "BP" of the source are not taken along, while the call name "Anni"
    // is. `toString` accepts null as well as an empty string.
    EXPECT_EQ(copy.value("bew_nr").toString(), "");
    EXPECT_EQ(copy.value("bew_auswahl"), "Kaiser, Anna");
    EXPECT_EQ(copy.value("bew_rufname"), "Anni");
    EXPECT_EQ(copy.value("bew_partei_kurz").toString(), "");
    EXPECT_EQ(copy.value("wa_nr"), f.council);
    EXPECT_EQ(copy.value("wk_bez"), "Nord");
    EXPECT_EQ(f.stored(f.second).value("bew_nr"), "3");
}

// The country list of the candidate screen: the shipped countries in the German alphabet, where
// an umlaut sorts with its base letter, each with its key and nationality.
TEST(CandidateService, CountriesInGermanOrder)
{
    Fixture f;
    const CandidateService service(f.app.inst.dm(), f.app.session, f.app.prompter, CandidateKind::Municipal);
    const core::Table countries = service.countries();
    // An assertion that stops the test, since the reads below go by these column names.
    ASSERT_EQ(countries.columns(), (QStringList{"staat_schl", "staat_bez", "staat_angeh"}));
    QStringList names;
    // Stays -1 if the country is not found, and the assertion after the loop then ends the test
    // before the value is used as a row number.
    int egypt = -1;
    for (int i = 0; i < countries.rowCount(); ++i) {
        names << countries.value(i, "staat_bez").toString();
        if (names.last() == u"Ägypten")
            egypt = i;
    }
    ASSERT_GE(egypt, 0);
    EXPECT_EQ(countries.value(egypt, "staat_schl").toString(), "287");
    EXPECT_EQ(countries.value(egypt, "staat_angeh").toString(), u"ägyptisch");
    // With Ä sorted as A the third letters of the alphabet play no part: f, g and l decide, giving
    // Afghanistan, Ägypten, Albanien. By plain character code Ägypten would come after all names
    // starting with A to Z.
    EXPECT_LT(names.indexOf("Afghanistan"), egypt);
    EXPECT_LT(egypt, names.indexOf("Albanien"));
    EXPECT_LT(names.indexOf(u"Dänemark"), names.indexOf("Deutschland"));
    // The list must have as many rows as the table, so sorting or filtering may not lose or double
    // a country.
    EXPECT_EQ(countries.rowCount(), f.app.inst.dm().staat().count());
}
