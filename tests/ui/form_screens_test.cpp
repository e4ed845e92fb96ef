#include "core/reports/FormCatalog.h"
#include "support/ReportFixture.h"
#include "support/WidgetProbe.h"
#include "ui/main/MainWindow.h"
#include "ui/reports/AuswahlBewDialog.h"
#include "ui/reports/AuswahlWberBewDialog.h"
#include "ui/reports/AuswahlWberDialog.h"
#include "ui/reports/FormScreen.h"
#include "ui/reports/ReportPreview.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orv;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList items(QComboBox* list)
{
    QStringList out;
    for (int i = 0; list && i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

void triggerVariant(QWidget& screen, const QString& button, const QString& item)
{
    auto* b = test::child<QToolButton>(screen, button);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->menu(), nullptr);
    QAction* action = b->menu()->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item.toStdString();
    action->trigger();
}

// A Niedersachsen municipal election with `areas` areas and German and EU candidates in area 1.
test::ReportFixture prepare(test::TestApp& app, int areas)
{
    const test::ReportFixture f = test::prepareReportElection(app);
    const char* names[] = {"", "Altstadt", "Neustadt", "Südstadt"};
    for (int wk = 2; wk <= areas; ++wk)
        app.inst.addArea({.wa_nr = f.waNr, .wk_nr = QString::number(wk), .bez = names[wk]});
    const auto add = [&](const char* wk, const char* nr, const char* name, const char* staat) {
        app.inst.dm().bew().insert({{"wa_nr", f.waNr},
                                    {"wk_nr", wk},
                                    {"wst_nr", f.wahlNr},
                                    {"bew_nr", nr},
                                    {"bew_nachname", QString::fromUtf8(name)},
                                    {"bew_staat_schl", staat},
                                    {"bew_partei_mitgl", "J"}});
    };
    add("1", "1", "Özdemir", "000");
    add("1", "2", "Weiß", "000");
    if (areas > 1)
        add("2", "1", "Jäger", "000");
    return f;
}

} // namespace

// From the main menu: "Formulare" opens the Niedersachsen municipal screen; "4 - A 59" with three
// areas asks for the area; "Weiter" prints it (statistics stored first) and the list stays open
// for the next area.
TEST(FormScreen, FormsFromTheMainMenuAskForTheAreaAndPreview)
{
    test::TestApp app;
    prepare(app, 3);
    writeFile(app.session.pfad_reports() + "/052559.html",
              "<h1>Wahlvorschlag</h1><p>{{frx_wahlbereich.WK_BEZ}}</p>{{#frx_export}}<p>{{bew_nachname}}</p>"
              "{{/frx_export}}");
    ui::MainWindow window(app.ctx);
    bool previewed = false;
    bool listed = false;
    bool formsShown = false;
    test::whenOpened<ui::FormScreen>([&](ui::FormScreen& forms) {
        formsShown = true;
        EXPECT_EQ(forms.objectName(), "F_FORM_NDS_KW");
        EXPECT_EQ(forms.windowTitle(), "Kommunalwahlen Niedersachsen - Formblätter");
        auto* status = forms.findChild<QStatusBar*>("StatusBar1");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->findChild<QLabel*>()->text(),
                  "Ortsverein Nord - Gemeinderatswahl/Gemeinde Musterstadt");
        auto* title = test::child<QLabel>(forms, "LMDSpeedButton12_titel");
        EXPECT_EQ(title->text(), "Wahlvorschlag (Anlage 5)");
        EXPECT_EQ(test::child<QToolButton>(forms, "LMDSpeedButton12")->text(), "4 - A 59");
        test::whenOpened<ui::AuswahlWberDialog>([&](ui::AuswahlWberDialog& list) {
            listed = true;
            EXPECT_EQ(list.windowTitle(), "Auswahl - Wahlbereich/Wahlkreis");
            auto* areas = test::child<QComboBox>(list, "dbcb_1");
            EXPECT_EQ(items(areas), (QStringList{"1 - Altstadt", "2 - Neustadt", "3 - Südstadt"}));
            areas->setCurrentIndex(1);
            test::whenOpened<ui::ReportPreview>([&](ui::ReportPreview& preview) {
                previewed = true;
                EXPECT_EQ(preview.windowTitle(), "Vorschau - 052559");
                EXPECT_EQ(preview.pageCount(), 1);
                preview.reject();
            });
            test::click(&list, "Button1");
            EXPECT_TRUE(list.isVisible()) << "the list stays open for the next area";
            test::click(&list, "Button2");
        });
        test::click(&forms, "LMDSpeedButton12");
        test::click(&forms, "Beenden");
    });
    QAction* item = window.menuBar()->findChild<QAction*>("Formulare1");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(formsShown);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(previewed);
    const auto area = app.inst.dm().wahlbereich().first("WK_NR = '2'");
    EXPECT_EQ(area->value("zahl_bew_ges").toString(), "1") << "statistics of the chosen area";
    EXPECT_EQ(app.session.currentWkNr(), "2");
}

// With one area the batch print goes straight to the preview of that area's German candidates;
// a form for EU citizens without any tells so and opens no list; the law text is opened with
// the desktop's program, or its absence is told.
TEST(FormScreen, SingleAreaPrintsDirectlyAndMessagesStandInForEmptyForms)
{
    test::TestApp app;
    prepare(app, 1);
    writeFile(app.session.pfad_reports() + "/052561.html",
              "{{#frx_export}}<div{{^_first}} style=\"page-break-before: always\"{{/_first}}>"
              "<p>{{bew_nachname}} {{v_id}}</p></div>{{/frx_export}}");
    ui::FormScreen forms(app.ctx, *core::FormCatalog::sheet("F_FORM_NDS_KW"));
    int pages = 0;
    test::whenOpened<ui::ReportPreview>([&](ui::ReportPreview& preview) {
        pages = preview.pageCount();
        preview.reject();
    });
    triggerVariant(forms, "LMDSpeedButton3", "StapeldruckReport1");
    EXPECT_EQ(pages, 2) << "one page per German candidate, without asking for the area";

    app.prompter.expectInform("Kein Bewerber als Unionsbürger definiert!");
    triggerVariant(forms, "LMDSpeedButton4", "MenuItem1");
    EXPECT_TRUE(app.prompter.allAnswered());

    const QString law = QDir(app.session.pfad_pdf()).filePath("nkwg_nkwo_2016.pdf");
    app.prompter.expectInform("Der Gesetzestext wurde nicht gefunden:\n" + law);
    test::click(&forms, "LMDSpeedButton8");
    EXPECT_TRUE(app.prompter.allAnswered());
    QDir().mkpath(app.session.pfad_pdf());
    writeFile(law, "%PDF-1.4");
    test::click(&forms, "LMDSpeedButton8");
    EXPECT_EQ(app.launcher.calls.value(0), "file:" + law);
}

// Every screen carries its buttons with their form numbers and titles; the state-election forms
// of Sachsen-Anhalt wait for the PDF form filler and stay disabled without one.
TEST(FormScreen, EveryScreenShowsItsFormsAndTheSelectionListsLookRight)
{
    test::TestApp app;
    prepare(app, 3);
    for (const core::FormSheet& sheet : core::FormCatalog::sheets()) {
        ui::FormScreen screen(app.ctx, sheet);
        EXPECT_EQ(screen.windowTitle(), sheet.caption);
        for (const core::FormEntry& e : sheet.entries) {
            auto* button = screen.findChild<QToolButton*>(e.control);
            ASSERT_NE(button, nullptr) << sheet.screen.toStdString() << " " << e.control.toStdString();
            EXPECT_EQ(button->text(), e.caption);
            EXPECT_EQ(button->isEnabled(), sheet.screen != "F_FORM_LSA_LW") << e.control.toStdString();
        }
        screen.show();
        test::keepPicture(screen, sheet.screen);
    }
    ui::AuswahlWberDialog wber(app.ctx, "052559_kw");
    ui::AuswahlWberBewDialog wberBew(app.ctx, "052561_bew_kw");
    EXPECT_EQ(items(test::child<QComboBox>(wberBew, "dbcb_2")), (QStringList{"1 - Özdemir", "2 - Weiß"}));
    ui::AuswahlBewDialog bew(app.ctx, "052562_bew_kw", core::CandidateScope::Area);
    for (QDialog* d : std::initializer_list<QDialog*>{&wber, &wberBew, &bew}) {
        d->show();
        test::keepPicture(*d, d->objectName());
        d->hide();
    }
    EXPECT_EQ(wberBew.windowTitle(), "Auswahl - Wahlbereich/Wahlkreis - Bewerber");
    EXPECT_EQ(bew.windowTitle(), "Auswahl - Bewerber");
}
