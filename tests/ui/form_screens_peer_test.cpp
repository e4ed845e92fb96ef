#include "core/data/DataModule.h"
#include "core/reports/FormCatalog.h"
#include "support/PdfProbe.h"
#include "support/ReportFixture.h"
#include "support/WidgetProbe.h"
#include "ui/reports/AuswahlWberBewDialog.h"
#include "ui/reports/AuswahlWberDialog.h"
#include "ui/reports/FormScreen.h"
#include "ui/reports/ReportPreview.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orv;

namespace {

// How the button reaches its document: straight to the preview, through the area list (area 1
// is chosen) or through the area-and-candidate list (area 1 and the named candidate).
enum class Road { Direct, AreaList, AreaCandidateList };

struct Button
{
    const char* control;
    const char* item; // the drop-down item, or empty
    Road road;
    const char* candidate; // for the area-and-candidate list
    const char* number;    // the form number the document prints
    const char* title;
    QStringList names;  // surnames the document prints
    QStringList absent; // surnames it must not print
    int pages = 0;      // for a form per person; 0 for a document over all rows
};

const QString kJ = "Jürgensen", kW = "Weiß", kO = "Özdemir", kM = "Mößner", kB = "Bäcker";

const char* const kA61 = "Zustimmungserklärung und Versicherung an Eides statt (Anlage 8)";
const char* const kA67 =
    "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 11)";
const char* const kA67Direct =
    "Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers (Anlage 11a)";
const char* const kZ72 =
    "Bescheinigung über den Eingang eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde";
const char* const kZ74 =
    "Bescheinigung des zuständigen Parteiorgans gem. § 32 Abs. 5 Satz 1 NKWO bzw. § 45 q Abs. 3 NKWG";

// Area 1 of the nomination holds Jürgensen and Weiß (German) and Özdemir (Dutch); areas 2 and 3
// hold Mößner and Bäcker.
const Button kMunicipal[] = {
    {"LMDSpeedButton12",
     "",
     Road::AreaList,
     "",
     "4 - A 59",
     "Wahlvorschlag (Anlage 5)",
     {kJ, kW, kO},
     {kM, kB}},
    {"LMDSpeedButton3",
     "EinzeldruckPDF1",
     Road::AreaCandidateList,
     "Weiß",
     "4 - A 61",
     kA61,
     {kW},
     {kJ, kO},
     1},
    {"LMDSpeedButton3", "StapeldruckReport1", Road::AreaList, "", "4 - A 61", kA61, {kJ, kW}, {kO, kM}, 2},
    {"LMDSpeedButton4",
     "MenuItem1",
     Road::AreaCandidateList,
     "Özdemir",
     "4 - A 615",
     "Zustimmungserklärung und Versicherung an Eides Statt für Unionsbürger (Anlage 9)",
     {kO},
     {kJ, kW},
     1},
    {"LMDSpeedButton4",
     "MenuItem2",
     Road::AreaList,
     "",
     "4 - A 615",
     "Zustimmungserklärung und Versicherung an Eides Statt für Unionsbürger (Anlage 9)",
     {kO},
     {kJ, kW},
     1},
    {"LMDSpeedButton10",
     "EinzeldruckPDF2",
     Road::AreaCandidateList,
     "Jürgensen",
     "4 - A 62",
     "Bescheinigung der Wählbarkeit (Anlage 10)",
     {kJ},
     {kW, kO},
     1},
    {"LMDSpeedButton10",
     "StapeldruckReport2",
     Road::AreaList,
     "",
     "4 - A 62",
     "Bescheinigung der Wählbarkeit (Anlage 10)",
     {kJ, kW, kO},
     {kM},
     3},
    {"LMDSpeedButton11", "", Road::Direct, "", "4 - A 67", kA67, {kJ, kW, kO}, {kM}},
    {"LMDSpeedButton9", "DeckundSchlussblatt1", Road::Direct, "", "4 - A 67", kA67, {}, {}},
    {"LMDSpeedButton9",
     "EinlegeblattBewerber1",
     Road::Direct,
     "",
     "4 - A 67",
     "Einlegeblatt - Bewerber",
     {},
     {},
     3},
    {"LMDSpeedButton1",
     "",
     Road::Direct,
     "",
     "4 - A 69",
     "Versicherung an Eides statt (Anlage 12)",
     {kJ, kW, kO},
     {kM}},
    {"LMDSpeedButton7", "", Road::AreaList, "", "4 - Z 72", kZ72, {kJ, kW, kO}, {kM}},
    {"LMDSpeedButton14", "", Road::Direct, "", "4 - Z 74", kZ74, {}, {}},
};

// The direct election's candidates: Jürgensen and Weiß (German) and Özdemir (Dutch).
const Button kDirect[] = {
    {"LMDSpeedButton12", "", Road::Direct, "", "5 - A 59", "Wahlvorschlag (Anlage 5a)", {kJ, kW, kO}, {}, 3},
    {"LMDSpeedButton3", "", Road::Direct, "", "5 - A 61", kA61, {kJ, kW}, {kO}, 2},
    {"LMDSpeedButton4",
     "",
     Road::Direct,
     "",
     "5 - A 615",
     "Zustimmungserklärung und Versicherung an Eides statt für Unionsbürger (Anlage 9)",
     {kO},
     {kJ, kW},
     1},
    {"LMDSpeedButton10",
     "",
     Road::Direct,
     "",
     "5 - A 62",
     "Bescheinigung der Wählbarkeit (Anlage 10a)",
     {kJ, kW, kO},
     {},
     3},
    {"LMDSpeedButton11", "", Road::Direct, "", "5 - A 67", kA67Direct, {kJ, kW, kO}, {}},
    {"LMDSpeedButton9", "", Road::Direct, "", "5 - A 67", kA67Direct, {}, {}},
    {"LMDSpeedButton1",
     "",
     Road::Direct,
     "",
     "5 - A 69",
     "Versicherung an Eides statt (Anlage 12)",
     {kJ, kW, kO},
     {}},
    {"LMDSpeedButton7",
     "",
     Road::Direct,
     "",
     "5 - Z 72",
     "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde",
     {kJ, kW, kO},
     {}},
    {"LMDSpeedButton2", "", Road::Direct, "", "5 - Z 74", kZ74, {}, {}},
};

void choose(QComboBox* list, const QString& text)
{
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).contains(text)) {
            list->setCurrentIndex(i);
            return;
        }
    FAIL() << "no entry " << text.toStdString();
}

// Presses the button as the user does and saves the previewed document as PDF to `pdf`.
void print(ui::FormScreen& screen, const Button& b, const QString& pdf)
{
    const auto save = [pdf] {
        test::whenOpened<ui::ReportPreview>([pdf](ui::ReportPreview& preview) {
            preview.setSaveAsker([pdf](const QString&, const QString&, const QString&) { return pdf; });
            preview.saveAs("pdf");
            preview.reject();
        });
    };
    switch (b.road) {
    case Road::Direct:
        save();
        break;
    case Road::AreaList:
        test::whenOpened<ui::AuswahlWberDialog>([save](ui::AuswahlWberDialog& list) {
            choose(test::child<QComboBox>(list, "dbcb_1"), "1 - Altstadt");
            save();
            test::click(&list, "Button1");
            test::click(&list, "Button2");
        });
        break;
    case Road::AreaCandidateList:
        test::whenOpened<ui::AuswahlWberBewDialog>([save, &b](ui::AuswahlWberBewDialog& list) {
            choose(test::child<QComboBox>(list, "dbcb_1"), "1 - Altstadt");
            choose(test::child<QComboBox>(list, "dbcb_2"), QString::fromUtf8(b.candidate));
            save();
            test::click(&list, "Button1");
            test::click(&list, "Button2");
        });
        break;
    }
    if (*b.item) {
        auto* button = test::child<QToolButton>(screen, b.control);
        ASSERT_TRUE(button && button->menu());
        QAction* item = button->menu()->findChild<QAction*>(b.item);
        ASSERT_NE(item, nullptr);
        item->trigger();
    } else {
        test::click(&screen, b.control);
    }
}

void checkEveryButton(test::TestApp& app, const char* screenName, const Button* begin, const Button* end)
{
    ui::FormScreen screen(app.ctx, *core::FormCatalog::sheet(screenName));
    const core::FormSheet& sheet = *core::FormCatalog::sheet(screenName);
    // Every button and drop-down item of the screen is in the table, but the law text's.
    int printing = 0;
    for (const core::FormEntry& e : sheet.entries)
        if (e.action.kind != core::FormAction::Kind::LawText)
            printing += e.variants.empty() ? 1 : static_cast<int>(e.variants.size());
    EXPECT_EQ(end - begin, printing);

    for (const Button* b = begin; b != end; ++b) {
        SCOPED_TRACE(std::string(b->control) + " " + b->item);
        const QString pdf = QDir(app.inst.home()).filePath(QString("%1_%2.pdf").arg(b->control, b->item));
        print(screen, *b, pdf);
        ASSERT_TRUE(QFile::exists(pdf)) << "no document saved";
        const QString text = test::PdfProbe::text(pdf);
        EXPECT_TRUE(text.contains(QString::fromUtf8(b->title))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(b->number)));
        EXPECT_TRUE(text.contains("Bürgerpartei"));
        EXPECT_FALSE(text.contains("{{")) << "a tag left unfilled";
        for (const QString& name : b->names)
            EXPECT_TRUE(text.contains(name)) << name.toStdString();
        for (const QString& name : b->absent)
            EXPECT_FALSE(text.contains(name)) << name.toStdString();
        if (b->pages > 0) {
            EXPECT_EQ(test::PdfProbe::pages(pdf), b->pages);
        }
        EXPECT_EQ(test::PdfProbe::unembeddedFonts(pdf), QStringList());
    }
    EXPECT_TRUE(app.prompter.allAnswered());
}

} // namespace

// Every button of the Niedersachsen municipal screen, pressed as the user does with the templates
// the installation ships, gives a document that shows its title, its number and the right
// candidates with their umlauts, a page per person where the form is per person, fonts embedded.
TEST(FormScreensPeer, EveryMunicipalButtonPrintsItsFormForTheNomination)
{
    test::TestApp app;
    test::prepareNominationElection(app);
    checkEveryButton(app, "F_FORM_NDS_KW", std::begin(kMunicipal), std::end(kMunicipal));
}

// The same for the Niedersachsen direct election, whose candidates belong to the election type.
TEST(FormScreensPeer, EveryDirectElectionButtonPrintsItsFormForTheNomination)
{
    test::TestApp app;
    test::prepareNominationElection(app, {.type = "Bürgermeisterwahl", .wahlbereich = "N"});
    for (const core::Row& other : app.inst.dm().bew().rows("wk_nr <> '1'"))
        app.inst.dm().bew().remove(other.value(app.inst.dm().bew().keyColumn()));
    ASSERT_EQ(app.session.akt_wahlbereich(), "N");
    checkEveryButton(app, "F_FORM_NDS_DW", std::begin(kDirect), std::end(kDirect));
}
