/*
 * Drives the form screens as a user would and checks which list, preview, launched document or
 * message a button leads to. A test prepares an election in a TestApp, puts areas and candidates
 * into its database, and then opens the screen from the main menu or builds it from a catalog
 * sheet. The handler for a window is registered before the click that opens it, so nested windows
 * are driven by nested handlers. Expected messages are likewise announced to the prompter in
 * advance, and allAnswered confirms afterwards that they came. Flags set inside the handlers show
 * that those handlers ran at all.
 */
#include "core/reports/FormCatalog.h"
#include "core/session/SessionWriter.h"
#include "support/ReportFixture.h"
#include "support/WidgetProbe.h"
#include "ui/main/MainWindow.h"
#include "ui/reports/AuswahlBewDialog.h"
#include "ui/reports/AuswahlWberBewDialog.h"
#include "ui/reports/AuswahlWberDialog.h"
#include "ui/reports/FormScreen.h"
#include "ui/reports/ReportPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orv;

namespace {

// The folder must exist already, since opening a QFile does not create it. A failed ASSERT leaves
// only this helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The destructor of f flushes and closes the file, so the bytes are on disk when the helper
    // returns.
    f.write(bytes);
}

// A null list gives an empty result, so a missing combo box shows up as a failed comparison and
// not as a crash.
QStringList items(QComboBox* list)
{
    QStringList out;
    for (int i = 0; list && i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// Runs a drop-down entry without popping up the menu: the action is found among the menu's
// children by its object name, not by its visible text, and is triggered directly. A button
// without a menu or an unknown entry is reported as a failure.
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
    // Indexed by area number. The fixture brings area 1 itself, so the loop starts at 2, and with
    // four entries `areas` may be 3 at most.
    const char* names[] = {"", "Altstadt", "Neustadt", "Südstadt"};
    for (int wk = 2; wk <= areas; ++wk)
        app.inst.addArea({.wa_nr = f.waNr, .wk_nr = QString::number(wk), .bez = names[wk]});
    // Each candidate added through this helper gets the citizenship key "000" below. The
    // single-area test relies on that: the batch print finds both candidates of area 1, while the
    // form for EU citizens finds nobody.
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
    // One candidate here against two in area 1: a total of 1 in the statistics therefore points to
    // area 2.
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
    // The template has to be in place before the form is printed. The frx_export section repeats
    // for each record, but nothing in it forces a page break, so the preview is expected to have
    // one page however short the candidate list.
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
        // The label is looked up by type alone, so the first one found in the status bar is
        // compared.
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
            // Index 1 is the second entry, "2 - Neustadt"; the checks at the end of the test
            // therefore look at area 2.
            areas->setCurrentIndex(1);
            test::whenOpened<ui::ReportPreview>([&](ui::ReportPreview& preview) {
                previewed = true;
                EXPECT_EQ(preview.windowTitle(), "Vorschau - 052559");
                EXPECT_EQ(preview.pageCount(), 1);
                // Closing the preview hands control back to the click on Button1, after which the
                // list can be checked.
                preview.reject();
            });
            test::click(&list, "Button1");
            EXPECT_TRUE(list.isVisible()) << "the list stays open for the next area";
            // Button1 prints and keeps the list open; Button2 is what ends it, so that the click
            // on the form button can return.
            test::click(&list, "Button2");
        });
        test::click(&forms, "LMDSpeedButton12");
        // The screen has to be closed here, because the checks after trigger() are meant to run
        // once it is gone.
        test::click(&forms, "Beenden");
    });
    QAction* item = window.menuBar()->findChild<QAction*>("Formulare1");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(formsShown);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(previewed);
    // Read from the database after all windows are closed: the total was stored as a side effect
    // of printing, and the session has moved on to the printed area.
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
    // The inverted _first section writes the page break before each record except the first. Two
    // candidates thus give one break and two pages, without an empty page in front.
    writeFile(app.session.pfad_reports() + "/052561.html",
              "{{#frx_export}}<div{{^_first}} style=\"page-break-before: always\"{{/_first}}>"
              "<p>{{bew_nachname}} {{v_id}}</p></div>{{/frx_export}}");
    ui::FormScreen forms(app.ctx, *core::FormCatalog::sheet("F_FORM_NDS_KW"));
    int pages = 0;
    test::whenOpened<ui::ReportPreview>([&](ui::ReportPreview& preview) {
        // The count is taken while the preview is open and compared after the trigger has
        // returned; a remaining 0 would mean that no preview came.
        pages = preview.pageCount();
        preview.reject();
    });
    triggerVariant(forms, "LMDSpeedButton3", "StapeldruckReport1");
    EXPECT_EQ(pages, 2) << "one page per German candidate, without asking for the area";

    app.prompter.expectInform("Kein Bewerber als Unionsbürger definiert!");
    triggerVariant(forms, "LMDSpeedButton4", "MenuItem1");
    EXPECT_TRUE(app.prompter.allAnswered());

    // The same button is clicked twice, first without the file and then with it. The path is put
    // together once and used for the message, the file and the launcher check, so all three must
    // agree to the letter.
    const QString law = QDir(app.session.pfad_pdf()).filePath("nkwg_nkwo_2016.pdf");
    app.prompter.expectInform("Der Gesetzestext wurde nicht gefunden:\n" + law);
    test::click(&forms, "LMDSpeedButton8");
    EXPECT_TRUE(app.prompter.allAnswered());
    // Needed before writeFile, which cannot create the folder itself.
    QDir().mkpath(app.session.pfad_pdf());
    writeFile(law, "%PDF-1.4");
    test::click(&forms, "LMDSpeedButton8");
    // The launcher records what would be opened. value(0) gives an empty string when nothing was
    // recorded, so a missing launch fails the comparison instead of reading past the end of the
    // list.
    EXPECT_EQ(app.launcher.calls.value(0), "file:" + law);
}

// Every screen carries its buttons with their form numbers and titles; the state-election forms
// of Sachsen-Anhalt wait for the PDF form filler and stay disabled without one.
TEST(FormScreen, EveryScreenShowsItsFormsAndTheSelectionListsLookRight)
{
    test::TestApp app;
    prepare(app, 3);
    // The expectations come from the catalog itself, so a new entry without a button of that name
    // on its screen fails here without any change to the test.
    for (const core::FormSheet& sheet : core::FormCatalog::sheets()) {
        ui::FormScreen screen(app.ctx, sheet);
        EXPECT_EQ(screen.windowTitle(), sheet.caption);
        for (const core::FormEntry& e : sheet.entries) {
            auto* button = screen.findChild<QToolButton*>(e.control);
            ASSERT_NE(button, nullptr) << sheet.screen.toStdString() << " " << e.control.toStdString();
            EXPECT_EQ(button->text(), e.caption);
            // Comparing the two booleans checks both directions: disabled on F_FORM_LSA_LW,
            // enabled on the other sheets.
            EXPECT_EQ(button->isEnabled(), sheet.screen != "F_FORM_LSA_LW") << e.control.toStdString();
        }
        screen.show();
        test::keepPicture(screen, sheet.screen);
    }
    ui::AuswahlWberDialog wber(app.ctx, "052559_kw");
    ui::AuswahlWberBewDialog wberBew(app.ctx, "052561_bew_kw");
    // No area is chosen by the test, yet exactly the two candidates of area 1 are expected and not
    // the one of area 2: the dialog has to start on the first area.
    EXPECT_EQ(items(test::child<QComboBox>(wberBew, "dbcb_2")), (QStringList{"1 - Özdemir", "2 - Weiß"}));
    ui::AuswahlBewDialog bew(app.ctx, "052562_bew_kw", core::CandidateScope::Area);
    // The element type must be spelled out, because the three pointers have different types and a
    // bare brace list could not deduce a common one. show() does not block, so no handlers are
    // needed here.
    for (QDialog* d : std::initializer_list<QDialog*>{&wber, &wberBew, &bew}) {
        d->show();
        test::keepPicture(*d, d->objectName());
        d->hide();
    }
    EXPECT_EQ(wberBew.windowTitle(), "Auswahl - Wahlbereich/Wahlkreis - Bewerber");
    EXPECT_EQ(bew.windowTitle(), "Auswahl - Bewerber");
}

namespace {

// Members not named here keep the defaults of ElectionKind. In the stem, "\\0" is a backslash
// followed by the digit zero, not a terminating null character.
const test::ElectionKind kLsaStateElection{
    .state = "2", .wahlNr = "3", .stem = "LSA\\LW\\0", .bez = "LANDTAGSWAHL", .type = "Landtagswahl"};

// Switches an area on or off while its row stays in the table. With "N" on the fixture's only
// area, the tests get an election type that has no usable area.
void setAreaActive(test::TestApp& app, const QString& wkNr, const QString& active)
{
    // The search goes by area number alone, regardless of the election type, so this suits setups
    // with a single type. The row is then updated through its key value.
    const auto area = app.inst.dm().wahlbereich().first("WK_NR = '" + wkNr + "'");
    ASSERT_TRUE(area.has_value());
    app.inst.dm().wahlbereich().update(area->value(app.inst.dm().wahlbereich().keyColumn()),
                                       {{"WK_AKTIV", active}});
}

// A file that cannot be opened reads as empty, so the checks on its content fail and print nothing
// in place of the text.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Closes whatever modal window a button opens and remembers its name, so that a button that
// should only tell a message cannot hide a document or a list behind it.
struct ModalWatch
{
    QTimer timer;
    // Stays empty when no modal window was up at the time the timer fired, which is the result the
    // checks want.
    QString opened;

    ModalWatch()
    {
        // With a delay of 0 the timer fires as soon as an event loop runs. If the click opens a
        // modal dialog, that is the dialog's own loop, so the dialog is closed and the click can
        // return instead of hanging the test.
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                // An unnamed window is recorded by its class name, so it cannot be mistaken for no
                // window at all.
                opened = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
                w->close();
            }
        });
        // The single shot is armed on construction. Create the watch directly before the click,
        // since an event loop running earlier would use it up.
        timer.start(0);
    }
};

} // namespace

// Sachsen-Anhalt's state election, from the main menu: "3 - A 59" fills the authority's
// constituency form at once for the only constituency, asks for the constituency when there are
// two and fills it for the chosen one, and tells when the election type has none.
TEST(FormScreen, ConstituencyFormOfTheStateElectionFollowsTheAreaRule)
{
    struct Case
    {
        // Number of active areas the round is to have; it also decides whether the list is
        // expected.
        int areas;
        QString message;
        QByteArray filledFor; // wk_nr of the area the form was filled for, as the form data writes it
                              // (UTF-16 in hex); empty: no form
    };
    // The value is the area number as text: FEFF is the UTF-16 byte order mark and 0031 the
    // character "1", so area 1 gives <FEFF0031> and area 2 gives <FEFF0032>.
    const Case cases[] = {
        {0, "Für diese Wahlart wurde noch kein Wahlkreis definiert!", ""},
        {1, "", "<FEFF0031>"},
        {2, "", "<FEFF0032>"},
    };
    // Each round has its own TestApp, so that recorded launches, announced messages and an
    // import.fdf of one round cannot satisfy or upset the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areas);
        test::TestApp app;
        const test::ReportFixture f = test::prepareReportElection(app, kLsaStateElection);
        // The fixture brings area 1 in any case, so "no area" is reached by deactivating it.
        if (c.areas == 0)
            setAreaActive(app, "1", "N");
        if (c.areas == 2)
            app.inst.addArea(
                {.wa_nr = f.waNr, .wk_nr = "2", .bez = "Neustadt", .databaseFolder = "LSA\\LW\\0\\DAT"});
        if (!c.message.isEmpty())
            app.prompter.expectInform(c.message);
        ui::MainWindow window(app.ctx);
        bool formsShown = false;
        bool listed = false;
        test::whenOpened<ui::FormScreen>([&](ui::FormScreen& forms) {
            formsShown = true;
            EXPECT_EQ(forms.objectName(), "F_FORM_LSA_LW");
            // A handler waits for the list only when there is a choice to make. With one area or
            // none, the list must not appear, which the comparison of `listed` below confirms.
            if (c.areas == 2) {
                test::whenOpened<ui::AuswahlWberDialog>([&](ui::AuswahlWberDialog& list) {
                    listed = true;
                    auto* areas = test::child<QComboBox>(list, "dbcb_1");
                    EXPECT_EQ(items(areas), (QStringList{"1 - Altstadt", "2 - Neustadt"}));
                    areas->setCurrentIndex(1);
                    test::click(&list, "Button1");
                    EXPECT_TRUE(list.isVisible()) << "the list stays open for the next constituency";
                    test::click(&list, "Button2");
                });
            }
            test::click(&forms, "Button21");
            test::click(&forms, "Beenden");
        });
        window.menuBar()->findChild<QAction*>("Formulare1")->trigger();
        EXPECT_TRUE(formsShown);
        EXPECT_EQ(listed, c.areas == 2);
        EXPECT_TRUE(app.prompter.allAnswered());
        const QDir pdf(app.session.pfad_pdf());
        // Without an area the message is all that may happen: nothing is launched and no form data
        // is written.
        if (c.filledFor.isEmpty()) {
            EXPECT_TRUE(app.launcher.calls.isEmpty());
            EXPECT_FALSE(QFile::exists(pdf.filePath("import.fdf")));
            continue;
        }
        // The whole list is compared, so a second launch would fail as well.
        EXPECT_EQ(app.launcher.calls, QStringList{"file:" + pdf.filePath("import.pdf")});
        const QByteArray fdf = readFile(pdf.filePath("import.fdf"));
        EXPECT_TRUE(fdf.contains("/F (052559.pdf)>>")) << fdf.toStdString();
        // Value and field name are searched as one string. This ties the number to the field
        // wahlbereich_nr; the same number in another field would not be enough.
        EXPECT_TRUE(fdf.contains("<< /V " + c.filledFor + "/T (wahlbereich_nr)>>")) << fdf.toStdString();
    }
}

// The buttons whose checks stop them tell their message and open nothing: no list, no preview.
TEST(FormScreen, ChecksTellTheirMessageAndPrintNothing)
{
    const test::ElectionKind ndsDirect{.type = "Bürgermeisterwahl", .wahlbereich = "N"};
    const test::ElectionKind lsaMunicipal{.state = "2", .stem = "LSA\\KW\\0"};
    const test::ElectionKind bbMunicipal{
        .state = "3", .stem = "BB\\KW\\0", .type = "Wahl der Gemeindevertretung"};
    // What the nomination holds besides the fixture's area 1 and its type.
    enum class Holds {
        OnlyEuCandidate,     // one candidate, citizen of another EU state
        OnlyGermanCandidate, // one German candidate
        TerritoryButTypeNot, // the nomination is for the whole territory; the type says per area
        TerritoryWithAreas,  // for the whole territory, type and all, yet area 1 is defined
        PerAreaWithoutArea,  // per area, but area 1 is not active
        PerAreaButTypeNot,   // per area; the type says for the whole territory
    };
    struct Case
    {
        test::ElectionKind kind;
        const char* screen;
        const char* button;
        // Must not be null, because its first character is read to choose between the menu entry
        // and a plain click.
        const char* item; // the drop-down item, or empty
        Holds holds;
        QString message;
    };
    // One row per refusal. The same setup can lead to different texts: with PerAreaWithoutArea,
    // EinzeldruckPDF1 of LMDSpeedButton3 answers "Kein Wahlkreis definiert!", while
    // StapeldruckReport1 of the same button adds that printing is not possible. The texts are
    // given in full, including the \r inside the long one.
    const Case cases[] = {
        {ndsDirect, "F_FORM_NDS_DW", "LMDSpeedButton3", "", Holds::OnlyEuCandidate,
         "Bewerber ist kein Deutscher Staatsbürger!"},
        {ndsDirect, "F_FORM_NDS_DW", "LMDSpeedButton4", "", Holds::OnlyGermanCandidate,
         "Bewerber ist kein Unionsbürger!"},
        {lsaMunicipal, "F_FORM_LSA_DW", "LMDSpeedButton1", "", Holds::OnlyEuCandidate,
         "Aktive Wahlart ist nicht als Direktwahl definiert!"},
        {{},
         "F_FORM_NDS_KW",
         "LMDSpeedButton4",
         "MenuItem2",
         Holds::OnlyGermanCandidate,
         "Im Wahlgebiet wurden keine Unionsbürger als Bewerber erfasst!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton12", "", Holds::TerritoryButTypeNot,
         "Dieser Wahlvorschlag wurde nicht als wahlgebietsbezogen definiert!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton12", "", Holds::PerAreaWithoutArea,
         "Kein Wahlkreis definiert!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton3", "EinzeldruckPDF1", Holds::TerritoryWithAreas,
         "Dieser Wahlvorschlag ist als wahlgebietsbezogen definiert!\rEs wurden dennoch Wahlkreise definiert "
         "- "
         "Option ist nicht zulässig !"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton3", "EinzeldruckPDF1", Holds::PerAreaWithoutArea,
         "Kein Wahlkreis definiert!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton10", "EinzeldruckPDF2", Holds::TerritoryWithAreas,
         "Dieser Wahlvorschlag ist als wahlgebietsbezogen definiert!\rEs wurden dennoch Wahlkreise definiert "
         "- "
         "Option ist nicht zulässig !"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton3", "StapeldruckReport1", Holds::PerAreaWithoutArea,
         "Kein Wahlkreis definiert - Druck nicht möglich!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton10", "StapeldruckReport2", Holds::PerAreaWithoutArea,
         "Kein Wahlkreis definiert - Druck nicht möglich!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton11", "", Holds::TerritoryButTypeNot,
         "Dieser Wahlvorschlag wurde nicht als wahlgebietsbezogen definiert!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton11", "", Holds::PerAreaButTypeNot,
         "Dieser Wahlvorschlag wurde nicht als wahlkreisbezogen definiert!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton9", "DeckundSchlussblatt1", Holds::PerAreaButTypeNot,
         "Dieser Wahlvorschlag wurde nicht als wahlkreisbezogen definiert!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton6", "", Holds::PerAreaWithoutArea,
         "Kein Wahlkreis definiert!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton7", "", Holds::PerAreaWithoutArea,
         "Kein Wahlkreis definiert!"},
        {bbMunicipal, "F_FORM_BB_KW", "LMDSpeedButton8", "", Holds::PerAreaWithoutArea,
         "Kein Wahlkreis definiert!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.button + " " + c.item);
        test::TestApp app;
        const test::ReportFixture f = test::prepareReportElection(app, c.kind);
        // The number is fixed at "1", as a round adds a single candidate. In the territory setups
        // "WG" takes the place of the area number.
        const auto candidate = [&](const char* wk, const char* name, const char* staat) {
            app.inst.dm().bew().insert({{"wa_nr", f.waNr},
                                        {"wk_nr", wk},
                                        {"wst_nr", f.wahlNr},
                                        {"bew_nr", "1"},
                                        {"bew_nachname", QString::fromUtf8(name)},
                                        {"bew_staat_schl", staat},
                                        {"bew_partei_mitgl", "J"}});
        };
        // Changes the type's own mark in the database, whereas set_akt_wvs_art changes the value
        // in the session. The two can thus be made to disagree: TerritoryButTypeNot sets "WK" on
        // the type and "WG" in the session.
        const auto typeSays = [&](const char* kennz) {
            app.inst.dm().wahlart().update(app.session.currentWaNr(), {{"wvs_art_kennz", kennz}});
        };
        core::SessionWriter write(app.session);
        // The first two cases leave both marks as the fixture set them, because only the
        // candidate's citizenship or the kind of election matters there. The others set both marks
        // explicitly.
        switch (c.holds) {
        case Holds::OnlyEuCandidate:
            candidate("1", "Sørensen", "008");
            break;
        case Holds::OnlyGermanCandidate:
            candidate("1", "Jäger", "000");
            break;
        case Holds::TerritoryButTypeNot:
            candidate("WG", "Jäger", "000");
            typeSays("WK");
            write.set_akt_wvs_art("WG");
            break;
        // Type and session agree on "WG" here. What provokes the refusal is area 1 of the fixture,
        // which stays active.
        case Holds::TerritoryWithAreas:
            candidate("WG", "Jäger", "000");
            typeSays("WG");
            write.set_akt_wvs_art("WG");
            break;
        case Holds::PerAreaWithoutArea:
            candidate("1", "Jäger", "000");
            setAreaActive(app, "1", "N");
            typeSays("WK");
            write.set_akt_wvs_art("WK");
            break;
        case Holds::PerAreaButTypeNot:
            candidate("1", "Jäger", "000");
            typeSays("WG");
            write.set_akt_wvs_art("WK");
            break;
        }
        // Built only after the setup is complete, so the screen starts on the final data. The
        // result of sheet() is dereferenced directly, so the table may only name screens the
        // catalog holds.
        ui::FormScreen forms(app.ctx, *core::FormCatalog::sheet(c.screen));
        app.prompter.expectInform(c.message);
        ModalWatch watch;
        if (*c.item)
            triggerVariant(forms, c.button, c.item);
        else
            test::click(&forms, c.button);
        EXPECT_TRUE(app.prompter.allAnswered());
        // allAnswered alone would also pass if a window followed the message; the watch and the
        // launcher list rule out a dialog and an opened document.
        EXPECT_EQ(watch.opened, QString()) << "a message instead of the document";
        EXPECT_TRUE(app.launcher.calls.isEmpty());
    }
}
