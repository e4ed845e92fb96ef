#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/session/Session.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/elections/StammWahlbereichDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/AuswahlGemeindeWaDialog.h"
#include "ui/nominations/AuswahlWaWberBewDialog.h"
#include "ui/nominations/BewDialog.h"
#include "ui/reports/ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace orv;

namespace {

using test::child;
using test::click;
using test::type;

const QString kDat = "NDS\\KW\\0\\DAT";
const QString kIdentical = "Es wurden weitere identische Bewerberdaten für folgende Wahl gefunden:\n\n"
                           "Ratswahl - Gemeinde Musterstadt\n1 - Altstadt\n\n"
                           "Kaiser, Anna Maria\nRing 4 \n30159 Hannover\n\n"
                           "Geburtsdatum: 05.11.1967\n\n"
                           "Soll dieser Datensatz ebenfalls geändert werden?'";

// Replaces what a field holds, as a user selects it and types over it.
void retype(QWidget& screen, const QString& field, const QString& text)
{
    auto* edit = child<QLineEdit>(screen, field);
    edit->setFocus();
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    test::typeText(edit, text);
}

struct Person
{
    QString position, anrede, titel, vorname, nachname, zusatz;
};

void enter(ui::BewDialog& screen, const Person& p)
{
    click(&screen, "neu");
    type(screen, "lfd_nr_text", p.position);
    auto* anrede = child<QComboBox>(screen, "dbcb_2");
    anrede->setCurrentIndex(anrede->findText(p.anrede));
    type(screen, "bew_titel", p.titel);
    type(screen, "bew_vorname", p.vorname);
    test::finishField(screen, "bew_vorname"); // the call name follows the first names
    type(screen, "bew_nachname", p.nachname);
    type(screen, "bew_name_zusatz", p.zusatz);
    type(screen, "bew_strasse", "Ring");
    type(screen, "bew_hsnr", "4");
    type(screen, "bew_plz", "30159");
    type(screen, "bew_ort", "Hannover");
    retype(screen, "m_geburtstag", "0511");
    retype(screen, "m_geburtsjahr", "1967");
    type(screen, "bew_beruf", "Lehrerin");
    click(&screen, "Speichern");
}

// Steps the area list with the keyboard, as a user moves through it.
void stepArea(ui::BewDialog& screen, Qt::Key key)
{
    auto* areas = child<QComboBox>(screen, "dbcb_3");
    areas->setFocus();
    QTest::keyClick(areas, key);
}

// Switches the active election type as the user does: menu "Aktive Wahlart wechseln", the type
// picked in the chooser, "Weiter".
void switchType(test::TestApp& app, const QString& bez)
{
    ui::MainWindow window(app.ctx);
    bool chosen = false;
    test::whenOpened<ui::AuswahlGemeindeWaDialog>([&](ui::AuswahlGemeindeWaDialog& chooser) {
        auto* types = child<QComboBox>(chooser, "dbcb_2");
        for (int i = 0; i < types->count(); ++i)
            if (types->itemText(i).contains(bez))
                types->setCurrentIndex(i);
        ASSERT_TRUE(types->currentText().contains(bez)) << bez.toStdString();
        chosen = true;
        click(&chooser, "weiter");
    });
    window.menuBar()->findChild<QAction*>("Wahlartwechseln1")->trigger();
    ASSERT_TRUE(chosen);
    const auto type = app.inst.dm().wahlart().byKey(app.session.currentWaNr());
    ASSERT_TRUE(type);
    ASSERT_EQ(type->value("WAHLART_BEZ").toString(), bez);
}

core::Row candidate(test::TestApp& app, const QString& wa, const QString& nachname)
{
    const auto row = app.inst.dm().bew().first("wa_nr = ? and bew_nachname = ?", {wa, nachname}, "nr desc");
    EXPECT_TRUE(row) << nachname.toStdString();
    return row.value_or(core::Row{});
}

} // namespace

// A party office in Niedersachsen enters its council candidates, finds the doubled position,
// nominates the same person for the district, changes her occupation there, and enters the
// mayor's candidate.
TEST(CandidateRoad, MunicipalElectionInNiedersachsen)
{
    test::TestApp app;
    app.inst.markState("1");
    app.inst.addParty("Bürgerpartei", "BP");
    app.inst.addUser("Erika Muster");
    const QString md = app.inst.addOrganisation("Ortsverein", "Nord", true).toString();
    const QString nr = app.inst.addElection({.marked = true});
    const QString council =
        app.inst.addType({.wst_nr = nr, .md_nr = md, .bez = "Ratswahl", .marked = true}).toString();
    const QString district = app.inst.addType({.wst_nr = nr, .md_nr = md, .bez = "Kreiswahl"}).toString();
    const QString mayor =
        app.inst.addType({.wst_nr = nr, .md_nr = md, .bez = "Bürgermeisterwahl", .wahlbereich = "N"})
            .toString();
    app.inst.addArea({.wa_nr = district, .wk_nr = "1", .bez = "Kreis Nord"});
    app.start();

    // Areas 1, 2, 3 through the area screen.
    {
        ui::StammWahlbereichDialog areas(app.ctx);
        const std::pair<const char*, const char*> numbered[] = {
            {"1", "Altstadt"}, {"2", "Neustadt"}, {"3", "Südstadt"}};
        for (const auto& [number, name] : numbered) {
            click(&areas, "neu");
            type(areas, "wahlbereich_nr_text", number);
            type(areas, "WK_BEZ", name);
            click(&areas, "Speichern");
        }
    }
    app.prompter.expectInform("Listenpositionen nicht oder doppelt vergeben !");
    {
        ui::BewDialog screen(app.ctx, core::CandidateKind::Municipal);
        EXPECT_EQ(screen.windowTitle(), "Bewerberdaten zur Kommunalwahl");
        // The program stands on the area entered last; the user goes to area 1.
        EXPECT_EQ(child<QComboBox>(screen, "dbcb_3")->currentText(), "3 - Südstadt");
        stepArea(screen, Qt::Key_Home);
        EXPECT_EQ(child<QComboBox>(screen, "dbcb_3")->currentText(), "1 - Altstadt");
        enter(screen, {"1", "Frau", "Dr.", "Anna Maria", "Kaiser", "von"});
        enter(screen, {"2", "Herr", "", "Jan", "Berg", ""});
        enter(screen, {"2", "Frau", "", "Ute", "Christ", ""});
        // Away to area 2 and back to area 1: the doubled position is told once.
        stepArea(screen, Qt::Key_Down);
        EXPECT_EQ(child<QComboBox>(screen, "dbcb_3")->currentText(), "2 - Neustadt");
        stepArea(screen, Qt::Key_Up);

        // "Übersicht" prints the area's list; the user keeps it as text.
        QTemporaryDir out;
        bool previewed = false;
        test::whenOpened<ui::ReportPreview>([&](ui::ReportPreview& preview) {
            previewed = true;
            EXPECT_EQ(preview.pageCount(), 1);
            preview.setSaveAsker(
                [&](const QString&, const QString&, const QString&) { return out.filePath("l.txt"); });
            preview.findChild<QAction*>("export_txt")->trigger();
            preview.accept();
        });
        click(&screen, "report");
        ASSERT_TRUE(previewed);
        QFile list(out.filePath("l.txt"));
        ASSERT_TRUE(list.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(list.readAll());
        EXPECT_TRUE(text.startsWith("Bewerberliste\nBürgerpartei")) << text.toStdString();
        EXPECT_TRUE(text.contains("Wahlbereich: 1 Altstadt"));
        const auto at = [&](const char* name) { return text.indexOf(name); };
        EXPECT_GT(at("Kaiser, Dr. Anna Maria von"), 0);
        EXPECT_LT(at("Kaiser, Dr. Anna Maria von"), at("Berg"));
        EXPECT_LT(at("Berg"), at("Christ"));
    }
    EXPECT_TRUE(app.prompter.allAnswered());

    const core::Row kaiser = candidate(app, council, "Kaiser");
    EXPECT_EQ(kaiser.value("bew_name_1"), "von Kaiser, Dr.");
    EXPECT_EQ(kaiser.value("bew_name_2"), "Dr. von Kaiser, Anna Maria");
    EXPECT_EQ(kaiser.value("bew_name_3"), "Dr. von Kaiser");
    EXPECT_EQ(kaiser.value("bew_name_4"), "Dr. Anna Maria von Kaiser");
    EXPECT_EQ(kaiser.value("bew_auswahl"), "Kaiser, Anna Maria");
    EXPECT_EQ(kaiser.value("bew_rufname"), "Anna Maria");
    EXPECT_EQ(kaiser.value("bew_rufname_stimm"), "Anna Maria");
    EXPECT_EQ(kaiser.value("bew_gebdat"), "05.11.1967");
    EXPECT_EQ(kaiser.value("bew_sehr_geehrt"), "Sehr geehrte Frau");
    EXPECT_EQ(kaiser.value("bew_staat_schl"), "000");
    EXPECT_EQ(kaiser.value("bew_partei_mitgl"), "J");
    EXPECT_EQ(kaiser.value("bew_partei_kurz"), "BP");
    EXPECT_EQ(kaiser.value("wk_nr"), "1");
    EXPECT_EQ(kaiser.value("wk_bez"), "Altstadt");
    EXPECT_EQ(kaiser.value("wst_nr"), nr);

    // The district takes her over: she arrives without position, open for change.
    switchType(app, "Kreiswahl");
    {
        ui::BewDialog screen(app.ctx, core::CandidateKind::Municipal);
        test::whenOpened<ui::AuswahlWaWberBewDialog>([&](ui::AuswahlWaWberBewDialog& chooser) {
            EXPECT_EQ(chooser.windowTitle(), "Auswahl - Wahlart/Wahlbereich/Bewerber");
            EXPECT_EQ(chooser.findChild<QLabel*>()->text(),
                      "Wählen Sie bitte die gewünschte Wahlart, den Wahlbereich/Wahlkreis \r\n"
                      "und den gewünschten Bewerber aus:");
            auto* types = child<QComboBox>(chooser, "dbcb_1");
            EXPECT_EQ(types->currentText(), "Kreiswahl - Gemeinde Musterstadt");
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down); // Ratswahl, ordered after Kreiswahl
            EXPECT_EQ(types->currentText(), "Ratswahl - Gemeinde Musterstadt");
            EXPECT_EQ(child<QComboBox>(chooser, "dbcb_3")->currentText(), "Kaiser, Anna Maria");
            click(&chooser, "Button1");
        });
        click(&screen, "import");
        EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
        EXPECT_EQ(child<QLineEdit>(screen, "lfd_nr_text")->text(), "");
        EXPECT_EQ(child<QLineEdit>(screen, "bew_nachname")->text(), "Kaiser");
        click(&screen, "Abbrechen");
    }
    const core::Row copy = candidate(app, district, "Kaiser");
    EXPECT_EQ(copy.value("bew_nr").toString(), "");
    EXPECT_EQ(copy.value("wk_nr"), "1");
    EXPECT_EQ(copy.value("bew_beruf"), "Lehrerin");

    // Changing her occupation asks once about the council row: Yes copies, No leaves it.
    const std::pair<const char*, bool> changes[] = {{"Richterin", true}, {"Ärztin", false}};
    for (const auto& [beruf, yes] : changes) {
        ui::BewDialog screen(app.ctx, core::CandidateKind::Municipal);
        click(&screen, "aendern");
        retype(screen, "bew_beruf", beruf);
        app.prompter.expectWarn(kIdentical, yes);
        click(&screen, "Speichern");
        EXPECT_TRUE(app.prompter.allAnswered());
        EXPECT_EQ(candidate(app, district, "Kaiser").value("bew_beruf"), beruf);
    }
    EXPECT_EQ(candidate(app, council, "Kaiser").value("bew_beruf"), "Richterin");

    // The mayor's candidate: one person, no area, no position.
    switchType(app, "Bürgermeisterwahl");
    {
        ui::BewDialog screen(app.ctx, core::CandidateKind::Direct);
        EXPECT_EQ(screen.windowTitle(), "Bewerber - Direktwahlen");
        click(&screen, "neu");
        type(screen, "bew_vorname", "Jens");
        type(screen, "bew_nachname", "Roth");
        type(screen, "bew_rufname", "Jens");
        click(&screen, "Speichern");
        EXPECT_EQ(test::enabledButtons(&screen), "aendern loeschen Beenden") << "only one candidate";
    }
    const core::Row roth = candidate(app, mayor, "Roth");
    EXPECT_EQ(roth.value("wk_nr"), "DW");
    EXPECT_EQ(roth.value("bew_wk_nr"), "DW");
    EXPECT_EQ(roth.value("wk_bez"), "Direktwahl");
    EXPECT_EQ(roth.value("bew_anrede"), "Frau");
    EXPECT_EQ(roth.value("bew_name_2"), "Roth, Jens");
    EXPECT_EQ(roth.value("bew_name_3").toString(), "");
    EXPECT_EQ(roth.value("bew_sehr_geehrt").toString(), "");
}

// A state-parliament election: the state list is reached through its own menu item and holds
// candidates without area.
TEST(CandidateRoad, StateListCandidateHasNoArea)
{
    test::TestApp app;
    app.inst.markState("1");
    app.inst.addParty("Bürgerpartei", "BP");
    app.inst.addUser("Erika Muster");
    const QString md = app.inst.addOrganisation("Ortsverein", "Nord", true).toString();
    const QString nr = app.inst.addElection(
        {.wa_nr = "3", .stem = "NDS\\LW\\0", .wahl_bez = "LANDTAGSWAHL", .marked = true});
    const QString listType = app.inst
                                 .addType({.wst_nr = nr,
                                           .md_nr = md,
                                           .bez = "Landtagswahl",
                                           .gebiet = "Niedersachsen",
                                           .marked = true,
                                           .databaseFolder = "NDS\\LW\\0\\DAT"})
                                 .toString();
    app.start();
    ASSERT_EQ(app.session.akt_wahl_nr(), "3");

    ui::MainWindow window(app.ctx);
    test::whenOpened<ui::BewDialog>([](ui::BewDialog& screen) {
        EXPECT_EQ(screen.objectName(), "F_BEW_LWVS");
        EXPECT_EQ(screen.windowTitle(), "Bewerberdaten zur Landtagswahl");
        click(&screen, "neu");
        type(screen, "lfd_nr_text", "1");
        type(screen, "bew_vorname", "Lena");
        type(screen, "bew_nachname", "Ost");
        click(&screen, "Speichern");
        click(&screen, "Beenden");
    });
    window.menuBar()->findChild<QAction*>("Bewerber1")->trigger();

    const auto row = app.inst.dm().bew().first("bew_nachname = 'Ost'");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("wa_nr"), listType);
    EXPECT_EQ(row->value("wk_nr").toString(), "");
    EXPECT_TRUE(row->value("wk_nr").isValid() && !row->value("wk_nr").isNull()) << "empty text, not null";
    EXPECT_EQ(row->value("bew_nr"), "1");
    EXPECT_EQ(row->value("bew_name_1").toString(), "");
}
