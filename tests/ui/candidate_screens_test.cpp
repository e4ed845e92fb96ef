#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/session/Session.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/nominations/BewDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace orv;
using core::CandidateKind;
using test::child;
using test::click;
using test::type;

namespace {

// A started program on a council type with areas 1 and 2; `wvs` is its nomination kind.
struct Fixture
{
    test::TestApp app;
    QString type;

    explicit Fixture(const QString& wvs = {}, const QString& wahlbereich = "J")
    {
        app.inst.markState("1");
        app.inst.addParty("Bürgerpartei", "BP");
        app.inst.addUser("Erika Muster");
        const QString md = app.inst.addOrganisation("Ortsverein", "Nord", true).toString();
        const QString nr = app.inst.addElection({.marked = true});
        type = app.inst
                   .addType({.wst_nr = nr,
                             .md_nr = md,
                             .bez = "Ratswahl",
                             .wahlbereich = wahlbereich,
                             .wvs_art_kennz = wvs,
                             .marked = true})
                   .toString();
        app.inst.addArea({.wa_nr = type, .wk_nr = "1", .bez = "Altstadt"});
        app.inst.addArea({.wa_nr = type, .wk_nr = "2", .bez = "Neustadt"});
        app.start();
    }

    qint64 candidates() { return app.inst.count(app.inst.dm().datDb(), "bew"); }
};

// Clicks the tab of the person's page, as the user opens it from the list.
QTabWidget* openPersonPage(ui::BewDialog& screen)
{
    screen.show();
    auto* tabs = child<QTabWidget>(screen, "PageControl1");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    return tabs;
}

} // namespace

TEST(CandidateScreens, CaptionsByKindAndState)
{
    struct Case
    {
        CandidateKind kind;
        const char* wahl;
        const char* landWahl;
        const char* caption;
    };
    const Case cases[] = {
        {CandidateKind::Municipal, "4", "14", "Bewerberdaten zur Kommunalwahl"},
        {CandidateKind::Municipal, "3", "13", "Bewerberdaten zur Landtagswahl"},
        {CandidateKind::Municipal, "1", "11", "Bewerber - Kommunalwahlen"},
        {CandidateKind::Direct, "4", "14", "Bewerber - Direktwahlen"},
        {CandidateKind::Direct, "4", "34", "Bewerber - Kommunalwahlen Brandenburg"},
        {CandidateKind::StateList, "3", "13", "Bewerberdaten zur Landtagswahl"},
        {CandidateKind::StateList, "1", "11", "Bewerber zur Landtagswahl - Landeswahlvorschläge"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::BewDialog::caption(c.kind, c.wahl, c.landWahl), c.caption) << c.caption;
}

// The fields take what their columns hold, the birth fields take digits in their places, and a
// new candidate that is cancelled leaves nothing behind.
TEST(CandidateScreens, FieldsAndCancelledNewCandidate)
{
    Fixture f;
    ui::BewDialog screen(f.app.ctx, CandidateKind::Municipal);
    EXPECT_EQ(test::enabledButtons(&screen), "neu import Beenden");
    // The person's pages are built when first opened, locked while the user browses.
    EXPECT_EQ(openPersonPage(screen)->currentIndex(), 1);
    EXPECT_FALSE(child<QLineEdit>(screen, "bew_nachname")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(screen, "bew_mail")->isEnabled());
    const std::pair<const char*, int> lengths[] = {
        {"lfd_nr_text", 4}, {"bew_nachname", 50}, {"bew_mail", 100}, {"bew_hsnr", 20}, {"bew_pass_nr", 100}};
    for (const auto& [name, length] : lengths)
        EXPECT_EQ(child<QLineEdit>(screen, name)->maxLength(), length) << name;
    EXPECT_EQ(child<QLineEdit>(screen, "bew_vorname")->toolTip(),
              "Hier den Rufnamen und weitere Vornamen erfassen!");

    click(&screen, "neu");
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
    EXPECT_EQ(child<QLineEdit>(screen, "bew_staat_schl")->text(), "000");
    EXPECT_EQ(child<QLineEdit>(screen, "bew_staat_angeh")->text(), "deutsch");
    type(screen, "bew_nachname", "Kaiser");
    auto* birth = child<QLineEdit>(screen, "m_geburtstag");
    birth->setFocus();
    birth->setCursorPosition(0);
    test::typeText(birth, "0511");
    EXPECT_EQ(birth->text(), "05.11.");
    click(&screen, "Abbrechen");
    EXPECT_EQ(f.candidates(), 0);
    EXPECT_EQ(test::enabledButtons(&screen), "neu import Beenden");
}

// Choosing a country shows its key at once; the direct-election screen points EU citizens to
// the additional data.
TEST(CandidateScreens, CountryKeyAndUnionNotice)
{
    Fixture f({}, "N");
    ui::BewDialog screen(f.app.ctx, CandidateKind::Direct);
    EXPECT_EQ(screen.objectName(), "F_BEW_DW_01");
    click(&screen, "neu");
    EXPECT_EQ(child<QComboBox>(screen, "dbcb_2")->currentText(), "Frau");
    auto* notice = child<QLabel>(screen, "lb_unionsbuerger");
    EXPECT_EQ(notice->text(), "Bei Unionsbürgern bitte die Zusatzangaben erfassen !");
    auto* countries = child<QComboBox>(screen, "dbcb_4");
    ASSERT_GE(countries->currentIndex(), 0);
    countries->setFocus();
    QTest::keyClick(countries, Qt::Key_Down);
    const QString key = child<QLineEdit>(screen, "bew_staat_schl")->text();
    EXPECT_FALSE(key.isEmpty());
    EXPECT_NE(key, "000");
    EXPECT_FALSE(notice->isHidden());
    type(screen, "bew_nachname", "Roth");
    click(&screen, "Speichern");
    const auto row = f.app.inst.dm().bew().first();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("bew_staat_schl"), key);
    EXPECT_FALSE(row->value("bew_staat").toString().isEmpty());

    // Browsing, the person's page names the country but leaves its key and nationality blank;
    // changing the candidate shows them again.
    ASSERT_EQ(openPersonPage(screen)->currentIndex(), 1);
    EXPECT_EQ(countries->currentData().toString(), key);
    EXPECT_EQ(child<QLineEdit>(screen, "bew_staat_schl")->text(), "");
    EXPECT_EQ(child<QLineEdit>(screen, "bew_staat_angeh")->text(), "");
    click(&screen, "aendern");
    EXPECT_EQ(child<QLineEdit>(screen, "bew_staat_schl")->text(), key);
    EXPECT_EQ(child<QLineEdit>(screen, "bew_staat_angeh")->text(), row->value("bew_staat_angeh").toString());
}

// With a street directory the picker offers the place's streets; a double click fills street
// and place, "Ausblenden" hides it.
TEST(CandidateScreens, StreetPicker)
{
    Fixture f;
    const QSqlDatabase master = f.app.inst.dm().stammDb();
    core::Sql::exec(master, "insert into stamm_str_orte (NR, STR_ORT) values (1, 'Hannover')");
    for (const char* street : {"Ahornweg", "Bahnhofstraße", "Ring"})
        core::Sql::exec(master, "insert into stamm_str (STR, str_ort) values (?, '1')", {street});
    ui::BewDialog screen(f.app.ctx, CandidateKind::Municipal);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    click(&screen, "neu");
    auto* picker = screen.findChild<QWidget*>("p_strassen");
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->isHidden());
    EXPECT_EQ(child<QComboBox>(screen, "dbcb_5")->currentText(), "Hannover");
    type(screen, "bew_strasse", "ba");
    auto* streets = child<QListView>(screen, "DBLookupListBox1");
    EXPECT_EQ(streets->currentIndex().data().toString(), "Bahnhofstraße");
    QCoreApplication::processEvents(); // the shown picker is laid out
    const QPoint street = streets->visualRect(streets->currentIndex()).center();
    ASSERT_TRUE(streets->isVisible());
    QTest::mouseClick(streets->viewport(), Qt::LeftButton, {}, street);
    QTest::mouseDClick(streets->viewport(), Qt::LeftButton, {}, street);
    EXPECT_EQ(child<QLineEdit>(screen, "bew_strasse")->text(), "Bahnhofstraße");
    EXPECT_EQ(child<QLineEdit>(screen, "bew_ort")->text(), "Hannover");
    click(&screen, "Button1");
    EXPECT_TRUE(picker->isHidden());
}

// A territory nomination has no area selector, stores "WG" and offers no take-over yet.
TEST(CandidateScreens, TerritoryNomination)
{
    Fixture f("WG");
    ui::BewDialog screen(f.app.ctx, CandidateKind::Municipal);
    EXPECT_TRUE(screen.findChild<QWidget*>("p_wahlbereich")->isHidden());
    click(&screen, "neu");
    type(screen, "bew_nachname", "Kaiser");
    click(&screen, "Speichern");
    const auto row = f.app.inst.dm().bew().first();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("wk_nr"), "WG");
    EXPECT_EQ(row->value("bew_wk_nr"), "WG");
    EXPECT_EQ(row->value("wk_bez"), "wahlgebietsbezogen");
    f.app.prompter.expectInform(
        "Übernahme von Bewerbern für wahlgebietsbezogene Wahlvorschläge ist in Vorbereitung!");
    click(&screen, "import");
}

// Opened from the election-type screen without an active area the screen says so.
TEST(CandidateScreens, NoActiveAreaIsTold)
{
    Fixture f;
    core::Sql::exec(f.app.inst.dm().datDb(), "update wahlbereich set WK_AKTIV = 'N'");
    f.app.prompter.expectInform("Für diese Wahlart wurde noch kein Wahlkreis/Wahlbereich definiert!");
    ui::BewDialog screen(f.app.ctx, CandidateKind::Municipal, "wahlbereich");
    EXPECT_EQ(test::enabledButtons(&screen), "Beenden");
}

// The grid shows an area's candidates through its model, thousands of them at once.
TEST(CandidateScreens, GridShowsTheAreaThroughItsModel)
{
    Fixture f;
    QSqlDatabase dat = f.app.inst.dm().datDb();
    {
        core::Transaction tx(dat);
        for (int i = 1; i <= 3000; ++i)
            core::Sql::exec(
                dat,
                "insert into bew (wa_nr, wk_nr, bew_nr, bew_vorname, bew_nachname) values (?, ?, ?, 'Vor', "
                "?)",
                {f.type, i % 3 == 0 ? "2" : "1", QString::number(i), QStringLiteral("Name%1").arg(i)});
        tx.commit();
    }
    ui::BewDialog screen(f.app.ctx, CandidateKind::Municipal);
    auto* grid = child<QTableView>(screen, "DBGrid1");
    ASSERT_EQ(grid->model()->rowCount(), 2000);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "NR");
    EXPECT_EQ(grid->model()->index(6, 0).data().toString(), "10") << "positions counted, not spelt";
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), "Name1");

    // A double click on a candidate opens the person's page, built then, with that candidate;
    // one chosen afterwards in the grid shows there too.
    screen.show();
    const QPoint tenth = grid->visualRect(grid->model()->index(6, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, tenth);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, tenth);
    auto* tabs = child<QTabWidget>(screen, "PageControl1");
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(screen, "bew_nachname")->text(), "Name10");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    EXPECT_EQ(openPersonPage(screen)->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(screen, "bew_nachname")->text(), "Name1");
}
