/*
 * Tests the assistant that shows for five kinds of basic data whether they exist and opens the
 * screens to enter them. The dialog gets its entry screens as callbacks, so a test can replace
 * them with direct inserts and watch the status labels change after the click. The other two tests
 * leave the callbacks empty and check what the dialog does itself: marking the current
 * organisation and type on closing, and loading sample data. Results are read from the labels, the
 * session and the databases.
 */
#include "core/data/Sql.h"
#include "core/installation/DemoInstallation.h"
#include "core/session/SessionWriter.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/installation/FirstRunAssistantDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace orv;

namespace {

// Joins the five labels into one string, so a single comparison covers them all. The order is
// party, organisation, election type, user, election. A missing label would be dereferenced as
// null, so the names must match the dialog's.
std::string statuses(QWidget& dialog)
{
    QStringList out;
    for (const char* name : {"p_1", "p_2", "p_3", "p_4", "p_5"})
        out << dialog.findChild<QLabel*>(name)->text();
    return out.join(QLatin1Char('|')).toStdString();
}

} // namespace

TEST(FirstRunAssistant, TextsStatusAndTheButtonsScreens)
{
    test::TestApp app;
    app.start(); // a fresh installation: the counting assistant was asked twice
    EXPECT_EQ(app.assistant.shown, 2);

    QStringList opened;
    // The callbacks are matched by position, in the same order as the status labels. The third
    // only records its call and adds no type, which is why the third status is still missing at
    // the end.
    ui::FirstRunAssistantDialog::Openers openers{
        [&] {
            opened << "party";
            app.inst.addParty("Bürgerpartei", "BP");
        },
        [&] {
            opened << "organisations";
            app.inst.addOrganisation("Ortsverein", "Nord");
        },
        [&] { opened << "types"; },
        [&] {
            opened << "users";
            app.inst.addUser("Erika");
        },
        [&] {
            opened << "elections";
            app.inst.addElection({});
        },
    };
    ui::FirstRunAssistantDialog dialog(app.ctx, openers);
    EXPECT_EQ(dialog.objectName(), "F_Hinweis_Erstinstallation");
    EXPECT_EQ(dialog.windowTitle(), "Hinweise zur Erstinstallation");
    EXPECT_EQ(statuses(dialog), "Fehlt !|Fehlt !|Fehlt !|Fehlt !|Fehlt !") << "before the first evaluation";
    const auto intro = dialog.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
    // Must hold before the fixed indexes 2 and 7 are read below.
    ASSERT_EQ(intro.size(), 12);
    EXPECT_EQ(
        intro[2],
        "der Einrichtungsassistent zur Grundinstallation unterstützt Sie bei der Erfassung der wichtigsten ");
    EXPECT_EQ(
        intro[7],
        "Das Statuskennzeichen \"OK\" oder \"Fehlt !\" gibt Auskunft über die bereits erfassten Daten.");
    const std::pair<const char*, const char*> captions[] = {
        {"Button2", "Angaben zur Parteibezeichnung erfassen."},
        {"Button3", "Adressdaten Ihrer Parteiorganisation erfassen."},
        {"Button4", "Wahlart(en) erfassen."},
        {"Button6", "Benutzer erfassen."},
        {"Button7", "Stammwahl(en) erfassen"},
        {"Button1", "Assistenten beenden."}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(dialog.findChild<QPushButton*>(name)->text().toStdString(), caption);

    // Showing the dialog runs the first evaluation. The capitals tell an evaluated status from the
    // mixed-case text the labels start with.
    dialog.show();
    EXPECT_EQ(statuses(dialog), "FEHLT !|FEHLT !|FEHLT !|FEHLT !|FEHLT !");

    // Election types need a party and an organisation first.
    app.prompter.expectInform(
        "Anlage von Wahlarten nicht möglich!\n"
        "Erfassen Sie zunächst einen Wahlvorschlagsträger sowie eine Parteiorganisation an!");
    test::click(&dialog, "Button4");
    // The refusal comes before the callback is reached, so nothing was recorded.
    EXPECT_TRUE(opened.isEmpty());

    // Button4 goes last because the party and the organisation have to exist by then. The recorded
    // list therefore follows the clicks and not the order of the callbacks.
    for (const char* button : {"Button2", "Button3", "Button6", "Button7", "Button4"})
        test::click(&dialog, button);
    EXPECT_EQ(opened, (QStringList{"party", "organisations", "users", "elections", "types"}));
    EXPECT_EQ(statuses(dialog), "OK|OK|FEHLT !|OK|OK");
}

TEST(FirstRunAssistant, ClosingMarksTheCurrentOrganisationAndType)
{
    test::TestApp app;
    app.inst.addParty("Partei", "P");
    app.inst.addUser("Erika");
    const QVariant first = app.inst.addOrganisation("Ortsverein", "Nord");
    app.inst.addOrganisation("Kreisverband", "Süd", true);
    app.inst.markState("1");
    const QString nr = app.inst.addElection({.marked = true});
    // The type belongs to the first organisation and is added without a mark, so the mark found
    // after closing was set by the dialog.
    app.inst.addType(
        {.wst_nr = nr, .md_nr = first.toString(), .bez = "Ratswahl", .gebiet = "Stadt", .wahlbereich = "N"});
    app.start();
    // The list of types shows the marked organisation's types; make the first organisation current.
    core::SessionWriter write(app.session);
    write.setCurrentMdNr(first);
    write.setWahlartMdFilter(first);

    ui::FirstRunAssistantDialog dialog(app.ctx, {});
    dialog.show();
    test::click(&dialog, "Button1");
    const QSqlDatabase master = app.inst.dm().stammDb();
    // group_concat joins the numbers of all marked rows. If another organisation kept its mark,
    // the result would be a list such as "1,2" and not equal the single key.
    EXPECT_EQ(core::Sql::scalar(master, "select group_concat(MD_NR) from mandant where md_kennz = 'X'"),
              first);
    EXPECT_EQ(
        core::Sql::scalar(app.inst.dm().datDb(), "select count(*) from wahlart where wa_kennz = 'X'").toInt(),
        1);
    // The line is put together as organisation, type and place: "Ortsverein", "Ratswahl" and
    // "Stadt".
    EXPECT_EQ(app.session.statusLine2(), "Ortsverein - Ratswahl/Stadt");
    EXPECT_EQ(app.session.akt_wahlbereich(), "N");
    EXPECT_FALSE(app.session.menu().value("Wahlkreise")) << "menu rule applied for a direct election";
}

// A newcomer who wants to look around first: the sample data fill the empty installation, once.
TEST(FirstRunAssistant, SampleDataFillAnEmptyInstallation)
{
    test::TestApp app;
    app.start();
    ui::FirstRunAssistantDialog dialog(app.ctx, {});
    dialog.show();
    auto* sample = test::child<QPushButton>(dialog, "Beispieldaten");
    EXPECT_EQ(sample->text(), "Beispieldaten laden …");
    ASSERT_TRUE(sample->isEnabled());

    // Answering no first shows that the question guards the loading: the statuses and the election
    // count stay as they were.
    app.prompter.expectWarn(core::DemoInstallation::question(), false);
    test::click(&dialog, "Beispieldaten");
    EXPECT_EQ(statuses(dialog), "FEHLT !|FEHLT !|FEHLT !|FEHLT !|FEHLT !");
    EXPECT_EQ(app.inst.dm().wahlen().count(), 0);

    app.prompter.expectWarn(core::DemoInstallation::question(), true);
    test::click(&dialog, "Beispieldaten");
    test::keepPicture(dialog, "hinweis_erstinstallation_beispieldaten");
    EXPECT_EQ(statuses(dialog), "OK|OK|OK|OK|OK");
    EXPECT_FALSE(sample->isEnabled()) << "the installation holds data now";
    // This count is tied to the sample data; adding or removing a sample candidate means changing
    // it here.
    EXPECT_EQ(app.inst.dm().bew().count(), 41);
    // Checked before the assistant is closed, so loading alone already makes the sample
    // organisation and type current in the session.
    EXPECT_EQ(app.session.statusLine2(), "Ortsverband Wiesenbrück - Ratswahl/Stadt Wiesenbrück");
    test::click(&dialog, "Button1");
    // Returns the names of all marked types in one string, so a second marked type would make it
    // differ from "Ratswahl".
    EXPECT_EQ(core::Sql::scalar(app.inst.dm().datDb(),
                                "select group_concat(WAHLART_BEZ) from wahlart where wa_kennz = 'X'"),
              "Ratswahl");
    EXPECT_TRUE(app.prompter.allAnswered());
}
