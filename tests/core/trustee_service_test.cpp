#include "core/data/DataModule.h"
#include "core/nominations/TrusteeService.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace orv;
using core::Row;
using core::TrusteeService;

TEST(TrusteeService, SalutationColumnsFollowTheSalutationOfEachTrusteeOnTheForm)
{
    struct Case
    {
        int persons;
        QStringList anrede;       // vt1_anrede .. vt4_anrede
        QStringList storedBefore; // geschl/anrede_02 already stored, "g|a" per trustee
        QStringList expected;     // geschl|anrede_02 after deriving
    };
    const Case cases[] = {
        {2, {"Herr", "Frau", "Herr", "Frau"}, {"|", "|", "|", "|"}, {"m|Herrn", "w|Frau", "|", "|"}},
        {4,
         {"Herr", "Frau", "Herr", "Frau"},
         {"|", "|", "|", "|"},
         {"m|Herrn", "w|Frau", "m|Herrn", "w|Frau"}},
        // An empty or unknown salutation leaves what was stored.
        {2, {"", "Dr.", "", ""}, {"w|Frau", "|", "|", "|"}, {"w|Frau", "|", "|", "|"}},
        {4,
         {"Frau", "", "", "Herr"},
         {"m|Herrn", "m|Herrn", "|", "w|Frau"},
         {"w|Frau", "m|Herrn", "|", "m|Herrn"}},
    };
    for (const Case& c : cases) {
        Row values;
        for (int p = 1; p <= 4; ++p) {
            const QStringList before = c.storedBefore[p - 1].split('|');
            values.insert(QString("vt%1_anrede").arg(p), c.anrede[p - 1]);
            values.insert(QString("vt%1_geschl").arg(p), before[0]);
            values.insert(QString("vt%1_anrede_02").arg(p), before[1]);
        }
        TrusteeService::deriveSalutations(values, c.persons);
        for (int p = 1; p <= 4; ++p) {
            const QString got = values.value(QString("vt%1_geschl").arg(p)).toString() + "|" +
                                values.value(QString("vt%1_anrede_02").arg(p)).toString();
            EXPECT_EQ(got, c.expected[p - 1]) << c.persons << " persons, trustee " << p;
        }
    }
}

namespace {

// A Niedersachsen municipal election with two area-based types, each with area 1.
struct Fixture
{
    test::TestApp app;
    QString type;
    QString otherType;

    Fixture()
    {
        app.inst.addParty("Bürgerpartei");
        app.inst.addUser("Erika Muster");
        app.inst.addOrganisation("Ortsverein", "Nord", true);
        app.inst.markState("1");
        const QString nr = app.inst.addElection({.marked = true});
        type = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Ratswahl", .marked = true}).toString();
        otherType = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Kreiswahl"}).toString();
        for (const QString& t : {type, otherType})
            app.inst.addArea({.wa_nr = t, .wk_nr = "1", .bez = "Nord"});
        app.start();
    }
};

} // namespace

TEST(TrusteeService, MunicipalTakeOverCopiesOnlyTheFirstTwoOfAFourTrusteeRow)
{
    Fixture f;
    core::TableRepository vtp = f.app.inst.dm().vtp();
    Row source{{"wa_nr", f.otherType}, {"wk_nr", "1"}};
    for (int p = 1; p <= 4; ++p) {
        source.insert(QString("vt%1_nachname").arg(p), QString("Person %1").arg(p));
        source.insert(QString("vt%1_mobil").arg(p), QString("0170 %1").arg(p));
    }
    const QVariant sourceKey = vtp.insert(source);

    TrusteeService municipal(f.app.inst.dm(), f.app.session, TrusteeService::Form::Municipal);
    const QVariant copied = municipal.copy(f.otherType, "1", f.type, "1");
    ASSERT_FALSE(copied.isNull());
    const Row row = *vtp.byKey(copied);
    EXPECT_EQ(row.value("wa_nr").toString(), f.type);
    EXPECT_EQ(row.value("wk_nr").toString(), "1");
    EXPECT_EQ(row.value("vt1_nachname").toString(), "Person 1");
    EXPECT_EQ(row.value("vt2_mobil").toString(), "0170 2");
    EXPECT_TRUE(row.value("vt3_nachname").toString().isEmpty());
    EXPECT_TRUE(row.value("vt4_nachname").toString().isEmpty());

    TrusteeService constituency(f.app.inst.dm(), f.app.session, TrusteeService::Form::Constituency);
    const Row four = *vtp.byKey(constituency.copy(f.otherType, "1", f.type, "1"));
    EXPECT_EQ(four.value("vt4_nachname").toString(), "Person 4");
    EXPECT_EQ(vtp.byKey(sourceKey)->value("vt3_nachname").toString(), "Person 3") << "the source stays";

    EXPECT_TRUE(municipal.copy(f.type, "2", f.otherType, "1").isNull()) << "an area without trustees";
    EXPECT_EQ(vtp.count(), 3);
}
