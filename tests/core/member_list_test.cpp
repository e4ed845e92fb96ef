/*
 * Covers the sorted member list with its search, and the copying of a member into a trustee row of
 * the election database. MemberList reads mitglieder when load() is called and then answers from
 * memory, so a change in the database shows only after another load. MemberTakeOver decides from
 * the election and type which controls are usable, and writes trustee 1 or 2 into the vtp row of
 * the session's current type. The rows are put in by direct SQL, apart from one long list that
 * goes through the real import.
 */
#include "core/data/Sql.h"
#include "core/imports/MemberImport.h"
#include "core/masterdata/MemberList.h"
#include "core/masterdata/MemberTakeOver.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "support/MemberFixtures.h"
#include "support/TempInstallation.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using core::MemberList;
using core::MemberTakeOver;

namespace {

// MTGL_SORT is left out of the insert on purpose of order: load() has to supply the key for such
// rows, and the test of an older database can use the same statement after dropping the column.
QVariant addMember(test::TempInstallation& inst, const QString& nachname, const QString& vorname,
                   const QString& geschl = QStringLiteral("m"))
{
    core::Sql::exec(
        inst.dm().stammDb(),
        "INSERT INTO mitglieder (MTGL_AUSWAHL, MTGL_NACHNAME, MTGL_VORNAME, MTGL_GESCHL, MTGL_TITEL, "
        "MTGL_STRASSE, MTGL_HSNR, MTGL_PLZ, MTGL_ORT, MTGL_TEL_P, MTGL_TEL_D, MTGL_MAIL) "
        "VALUES (?, ?, ?, ?, 'Dr.', 'Lindenweg', '007', '01067', 'Dresden', '0351 1', '0351 2', 'a@b.de')",
        {nachname + ", " + vorname, nachname, vorname, geschl});
    // Ids ascend and nothing else writes in between, so the highest id is the row just inserted.
    return core::Sql::scalar(inst.dm().stammDb(), "SELECT max(id) FROM mitglieder");
}

QStringList texts(const MemberList& list)
{
    QStringList out;
    // The list holds its texts as UTF-8 bytes, so they are decoded before being compared.
    for (qsizetype i = 0; i < list.size(); ++i)
        out << QString::fromUtf8(list.at(i).auswahl);
    return out;
}

} // namespace

// German order: case and umlauts do not split the list; the search finds the first member whose
// list text begins with the typed letters, ignoring case only.
TEST(MemberList, GermanOrderAndSearch)
{
    test::TempInstallation inst;
    for (const char* name : {"Zander", "müller", "Muller", "Müller", "Mund", "Ott", "Özdemir", "Straßmann",
                             "Strauch", "Abel", "MÜLLER"})
        addMember(inst, QString::fromUtf8(name), QStringLiteral("X"));
    MemberList list;
    list.load(inst.dm());
    // Names that differ only in case or umlaut stay together, and ties follow a fixed order:
    // Muller with the plain vowel first, then MÜLLER, Müller, müller.
    EXPECT_EQ(texts(list),
              (QStringList{"Abel, X", "Muller, X", "MÜLLER, X", "Müller, X", "müller, X", "Mund, X", "Ott, X",
                           "Özdemir, X", "Straßmann, X", "Strauch, X", "Zander, X"}));
    // The search is stricter than the order: "mül" skips Muller at row 1 and lands on row 2, while
    // "mul" finds row 1. Empty input and text that no member begins with both give -1.
    const struct
    {
        const char* typed;
        qsizetype row;
    } cases[] = {{"mül", 2}, {"MÜL", 2}, {"Mül", 2},     {"mul", 1},     {"m", 1},
                 {"mun", 5}, {"ö", 7},   {"o", 6},       {"straß", 8},   {"strau", 9},
                 {"x", -1},  {"", -1},   {"Abel, X", 0}, {"Abel, Y", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(list.find(QString::fromUtf8(c.typed)), c.row) << c.typed;
    EXPECT_EQ(list.rowOf(list.at(4).id), 4);

    // deleteAll works on the database and knows nothing of this list object, so the list is loaded
    // again before its size is checked.
    MemberList::deleteAll(inst.dm());
    list.load(inst.dm());
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.find(QStringLiteral("m")), -1);
}

// On a longer list the search lands where a plain walk from the top would: the first member
// whose list text begins with the typed letters, ignoring case.
TEST(MemberList, SearchOnALongListMatchesAWalkFromTheTop)
{
    test::TempInstallation inst;
    const char* const stems[] = {"Müller",  "Muller", "MÜLLER", "Mund", "Özdemir", "Ott",    "Straßmann",
                                 "Strauch", "Übel",   "Ulm",    "abel", "Abt",     "Zander", "Łukasz"};
    // Brought in as an office does: a member list exported from ZMD, imported.
    QList<test::MemberFixtures::Member> members;
    // The three moduli 14, 37 and 11 share no factor, so a combination repeats only after 5698
    // members and the 1500 made here all differ.
    for (int i = 0; i < 1500; ++i)
        members.append({QStringLiteral("V%1").arg(i % 11),
                        QString::fromUtf8(stems[i % 14]) + QString::number(i % 37),
                        QStringLiteral("Ring 1")});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zmd.csv"));
    {
        // The block closes the file at its end, so everything is on disk before the import opens
        // it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(test::MemberFixtures::zmdCsvOf(members));
    }
    core::SilentProgress silent;
    ASSERT_TRUE(core::MemberImport(inst.dm())
                    .run(file, core::MemberLayout::Format::ZmdCsv, core::MemberImport::Mode::Add, silent)
                    .ok());
    MemberList list;
    list.load(inst.dm());
    ASSERT_EQ(list.size(), 1500);
    const QStringList shown = texts(list);
    // The reference answer: a plain walk over the shown texts that makes no use of their order, so
    // it cannot share a mistake with a search that does.
    const auto walk = [&shown](const QString& typed) -> qsizetype {
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i].toLower().startsWith(typed.toLower()))
                return i;
        return -1;
    };
    QStringList typed{"m",   "mü",      "MÜL", "mul",  "muller1", "Müller3",    "müller36, v",
                      "mun", "ö",       "o",   "ott2", "straß",   "strau",      "stras",
                      "ü",   "u",       "ul",  "a",    "ab",      "abe",        "Abt1",
                      "z",   "zander9", "ł",   "x",    "mülle",   "Müller10, V"};
    for (const QString& t : typed)
        EXPECT_EQ(list.find(t), walk(t)) << t.toStdString();
    // Makes sure one of the longer inputs really has a match, since two searches also agree when
    // both return -1. Member 84 provides it: 84 % 14 is 0 for Müller, 84 % 37 is 10, and 84 % 11
    // gives V7.
    EXPECT_GE(walk("Müller10, V"), 0);
}

// A master database made before the list order was stored: the first opening of the list adds
// the column, gives every member its key and orders the list as always.
TEST(MemberList, OlderDatabaseGetsTheOrderColumn)
{
    test::TempInstallation inst;
    const QSqlDatabase db = inst.dm().stammDb();
    // Dropped before any member is added, so the five rows are stored without a key, as in an
    // older database.
    core::Sql::exec(db, "ALTER TABLE mitglieder DROP COLUMN MTGL_SORT");
    for (const char* name : {"Özdemir", "Zander", "Abel", "Muller", "Müller"})
        addMember(inst, QString::fromUtf8(name), QStringLiteral("X"));
    MemberList list;
    list.load(inst.dm());
    EXPECT_EQ(texts(list), (QStringList{"Abel, X", "Muller, X", "Müller, X", "Özdemir, X", "Zander, X"}));
    EXPECT_EQ(inst.count(db, "mitglieder", "MTGL_SORT IS NULL"), 0);
    EXPECT_EQ(core::Sql::scalar(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                    "'mitglieder'")
                  .toInt(),
              1);
    EXPECT_EQ(list.find(QStringLiteral("ö")), 3);
}

TEST(MemberTakeOver, BlockFollowsTheCurrentElection)
{
    // Elections 4 and 5 show the area choice for flag "J" unless the kind is "WG", and enable it
    // once areas exist; 3 and 1 show and enable it regardless. The buttons are off exactly when
    // the choice is visible but disabled: 4, "J", no areas and "WK" gives visible, not enabled, no
    // buttons.
    const struct
    {
        const char* wahlNr;
        const char* wahlbereich;
        bool areas;
        const char* wvsArt;
        bool visible, enabled, buttons;
    } cases[] = {
        {"4", "J", true, "WK", true, true, true},    {"5", "J", true, "", true, true, true},
        {"4", "J", false, "WK", true, false, false}, {"4", "J", false, "", true, false, false},
        {"4", "J", false, "WG", false, false, true}, {"4", "N", false, "", false, false, true},
        {"5", "N", true, "", false, false, true},    {"3", "J", true, "", true, true, true},
        {"1", "", false, "", true, true, true},
    };
    for (const auto& c : cases) {
        const MemberTakeOver::Block b = MemberTakeOver::block(c.wahlNr, c.wahlbereich, c.areas, c.wvsArt);
        EXPECT_EQ(b.areaVisible, c.visible) << c.wahlNr << c.wahlbereich << c.areas << c.wvsArt;
        EXPECT_EQ(b.areaEnabled, c.enabled) << c.wahlNr << c.wahlbereich << c.areas << c.wvsArt;
        EXPECT_EQ(b.buttonsEnabled, c.buttons) << c.wahlNr << c.wahlbereich << c.areas << c.wvsArt;
    }
}

class TrusteeTakeOver : public ::testing::Test
{
protected:
    // The take-over gets its election and type from the session and not as arguments, so this has
    // to run before toTrustee.
    void standOn(const QVariant& waNr)
    {
        core::SessionWriter w(session);
        w.setCurrentWahlNr(wahlNr);
        w.setCurrentWaNr(waNr);
    }
    // Expects exactly one matching row, which is how the tests notice a second trustee row. With
    // none, an empty row comes back, so later value checks fail without a crash.
    core::Row trustee(const QString& where) const
    {
        const auto rows = core::Sql::rows(db, "SELECT * FROM vtp WHERE " + where);
        EXPECT_EQ(rows.size(), 1u) << where.toStdString();
        return rows.empty() ? core::Row{} : rows.front();
    }

    // Members are initialised in the order they are declared, so inst has to stay above wahlNr and
    // db, which both use it.
    test::TempInstallation inst;
    core::Session session;
    QString wahlNr = inst.addElection({.marked = true});
    QSqlDatabase db = inst.electionDb(QStringLiteral("NDS\\KW\\0\\DAT"));
};

// A male member as first trustee for a municipal type with areas: salutation, the area's number,
// the election; pressing again for another member overwrites that trustee in the same row.
TEST_F(TrusteeTakeOver, FirstAndSecondTrusteeOfAnArea)
{
    const QVariant wa = inst.addType({.wst_nr = wahlNr, .md_nr = "1"});
    inst.addArea({.wa_nr = wa.toString(), .wk_nr = "3", .bez = "Nord"});
    standOn(wa);
    MemberTakeOver takeOver(inst.dm(), session);
    const QVariant jan = addMember(inst, "Müller", "Jan", "m");
    // An empty text means the member was taken over; a refusal comes back as the message to show.
    ASSERT_EQ(takeOver.toTrustee(1, jan, "3"), QString());
    core::Row row = trustee("wa_nr = '" + wa.toString() + "'");
    EXPECT_EQ(row.value("vt1_anrede").toString(), u"Herr");
    EXPECT_EQ(row.value("vt1_anrede_02").toString(), u"Herrn");
    EXPECT_EQ(row.value("wk_nr").toString(), u"3");
    EXPECT_EQ(row.value("wst_nr").toString(), wahlNr);
    // Leading zeros survive in "007" and "01067" because the values stay text. Of the two
    // telephone numbers it is MTGL_TEL_P, "0351 1", that arrives. Naming std::pair once is enough,
    // as the later braces take their type from it.
    for (const auto& [column, value] : {std::pair{"vt1_geschl", "m"},
                                        {"vt1_titel", "Dr."},
                                        {"vt1_vorname", "Jan"},
                                        {"vt1_nachname", "Müller"},
                                        {"vt1_strasse", "Lindenweg"},
                                        {"vt1_hsnr", "007"},
                                        {"vt1_plz", "01067"},
                                        {"vt1_ort", "Dresden"},
                                        {"vt1_tel", "0351 1"},
                                        {"vt1_mail", "a@b.de"}})
        EXPECT_EQ(row.value(column).toString(), QString::fromUtf8(value)) << column;

    const QVariant eva = addMember(inst, "Schulz", "Eva", "w");
    ASSERT_EQ(takeOver.toTrustee(1, eva, "3"), QString());
    // The second trustee goes into the same row. Reading that row afterwards also shows that
    // writing the vt2 columns leaves Eva in the vt1 columns.
    ASSERT_EQ(takeOver.toTrustee(2, jan, "3"), QString());
    row = trustee("wa_nr = '" + wa.toString() + "'");
    EXPECT_EQ(row.value("vt1_vorname").toString(), u"Eva");
    EXPECT_EQ(row.value("vt1_anrede").toString(), u"Frau");
    EXPECT_EQ(row.value("vt1_anrede_02").toString(), u"Frau");
    EXPECT_EQ(row.value("vt2_vorname").toString(), u"Jan");
    EXPECT_EQ(row.value("vt2_anrede_02").toString(), u"Herrn");
}

// The whole territory has the row "WG"; a type without areas keeps its row's area number; a type
// with areas but none chosen is refused.
TEST_F(TrusteeTakeOver, TerritoryDirectElectionAndMissingArea)
{
    const QVariant wg = inst.addType({.wst_nr = wahlNr, .md_nr = "1", .wvs_art_kennz = "WG"});
    const QVariant direct =
        inst.addType({.wst_nr = wahlNr, .md_nr = "1", .bez = "Bürgermeisterwahl", .wahlbereich = "N"});
    const QVariant areas = inst.addType({.wst_nr = wahlNr, .md_nr = "1", .bez = "Ortsratswahl"});
    const QVariant jan = addMember(inst, "Müller", "Jan");
    // One object serves three calls of standOn, so it has to look at the session on each take-over
    // and not just when it is made.
    MemberTakeOver takeOver(inst.dm(), session);

    standOn(wg);
    // The area "7" passed in is ignored for a type of kind WG, and the row gets "WG" as its area
    // number.
    ASSERT_EQ(takeOver.toTrustee(2, jan, "7"), QString());
    EXPECT_EQ(trustee("wa_nr = '" + wg.toString() + "'").value("wk_nr").toString(), u"WG");

    standOn(direct);
    // A type without areas needs no area number. The row is new here, so its wk_nr stays null.
    ASSERT_EQ(takeOver.toTrustee(1, jan, QString()), QString());
    EXPECT_TRUE(trustee("wa_nr = '" + direct.toString() + "'").value("wk_nr").isNull());

    standOn(areas);
    // The refusal comes before anything is written, which the count of 0 rows for this type
    // confirms.
    EXPECT_EQ(takeOver.toTrustee(1, jan, QString()),
              u"Für diese Wahlart wurde noch kein Wahlbereich definiert!");
    EXPECT_EQ(inst.count(db, "vtp", "wa_nr = ?", {areas.toString()}), 0);
}
