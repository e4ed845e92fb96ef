/*
 * Opens the election chooser on a started program that knows two elections and checks its two ways
 * out. The first dialog moves the selection and is cancelled, after which the session and the mark
 * in the database must be as before. The second makes the same move and confirms it, so the
 * session changes.
 */
#include "core/data/Sql.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/session/AuswahlStammwahlDialog.h"

#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

using namespace orv;

TEST(AuswahlStammwahlDialog, PreselectsTheMarkedElectionAndCancelChangesNothing)
{
    test::TestApp app;
    app.inst.addParty("Partei", "P");
    app.inst.addOrganisation("Ortsverein", "Nord", true);
    app.inst.markState("1");
    app.inst.addElection({.wahldatum_dat = "05.03.23"});
    const QString marked = app.inst.addElection(
        {.wa_nr = "3", .stem = "NDS\\LW\\0", .wahl_bez = "LANDTAGSWAHL", .marked = true});
    app.start();
    const QString status1 = app.session.statusLine1();

    ui::AuswahlStammwahlDialog dialog(app.ctx);
    EXPECT_EQ(dialog.objectName(), "F_AUSWAHL_STAMMWAHL");
    EXPECT_EQ(dialog.windowTitle(), "STAMMWAHL WECHSELN");
    EXPECT_NE(dialog.findChild<QLabel*>("Label1"), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "Stammwahl auswählen:");
    auto* list = dialog.findChild<QComboBox*>("dbcb_1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), "LANDTAGSWAHL - 05.03.23");
    EXPECT_EQ(list->count(), 2);
    // Moves off the marked election first; otherwise cancelling would have nothing to undo and the
    // checks below would pass without proving anything.
    list->setCurrentIndex(0);
    test::click(&dialog, "abbrechen");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(app.session.akt_wahl_nr(), "3");
    EXPECT_EQ(app.session.statusLine1(), status1);
    EXPECT_EQ(
        core::Sql::scalar(app.inst.dm().stammDb(), "select NR from wahlen where wa_kennz = 'X'").toString(),
        marked);

    ui::AuswahlStammwahlDialog again(app.ctx);
    auto* list2 = again.findChild<QComboBox*>("dbcb_1");
    list2->setCurrentIndex(0);
    test::click(&again, "weiter");
    EXPECT_EQ(again.result(), QDialog::Accepted);
    // Index 0 is the election added first, so confirming it takes the session from "3" to "4".
    EXPECT_EQ(app.session.akt_wahl_nr(), "4");
}
