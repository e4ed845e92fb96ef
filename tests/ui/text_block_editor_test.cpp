/*
 * Works the text block editor with real clicks and keys and compares the result with the RTF files
 * on disk. Each editor test writes its blocks first and then builds a Screen, because the dialog
 * loads the first block as it opens. Edits are judged by reading the saved file again, or by
 * printing it in a letter, not by what the editor shows. The last two tests leave the editor and
 * run the completeness check on candidates, once with a list template for pictures and once
 * without one from the main menu.
 */
#include "core/checks/CandidateCheck.h"
#include "core/data/DataModule.h"
#include "core/reports/ReportRenderer.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "support/ReportFixture.h"
#include "support/ToolRunner.h"
#include "support/WidgetProbe.h"
#include "ui/main/MainWindow.h"
#include "ui/reports/ReportPreview.h"
#include "ui/reports/RtfTxtDialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace orv;

namespace {

const QString kSaveQuestion = "Möchten Sie die vorgenommenen Änderungen speichern?";
const QColor kSilver(192, 192, 192);

// Turns the HTML into a document and saves it as RTF, creating the folder if needed. It returns
// nothing because a fatal gtest assertion may only stand in a void function; a failure leaves this
// helper, not the calling test.
void writeBlock(const QString& path, const QString& html)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QTextDocument doc;
    doc.setHtml(html);
    ASSERT_TRUE(formats::RtfWriter().writeFile(doc, path));
}

// Reads the file afresh and drops all formatting. A failed read is reported with its path, and the
// test goes on with whatever text the document then holds.
QString blockText(const QString& path)
{
    QTextDocument doc;
    formats::RtfReader reader;
    EXPECT_TRUE(reader.readFile(path, &doc)) << path.toStdString();
    return doc.toPlainText();
}

QString rtf(test::TestApp& app, const QString& file)
{
    return QDir(app.session.pfad_rtf()).filePath(file);
}

// The screen as the main menu opens it, shown so that focus and clicks behave as on the desktop.
struct Screen
{
    // The blocks a test needs must be on disk before this runs. The two pointers belong to the
    // dialog's children and are valid as long as the dialog member lives.
    explicit Screen(test::TestApp& app) : dialog(app.ctx)
    {
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
        tree = test::child<QTreeWidget>(dialog, "TreeView1");
        editor = test::child<QTextEdit>(dialog, "Editor");
    }
    void clickNode(const QString& caption)
    {
        // The caption is looked for at all levels and has to be unique. The item must also be
        // visible: one in a closed branch has no rectangle to click, so its branch has to be
        // opened by an earlier click.
        const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << caption.toStdString();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
        QApplication::processEvents();
    }
    // Clicks at the end of the text and types there.
    void typeAtEnd(const QString& text)
    {
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // The click before gives the editor the focus and sets the caret near the top left;
        // Ctrl+End then carries it behind the last character, whatever the length of the text.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        test::typeText(editor, text);
    }
    // Looks at the top level only and lists the captions in tree order. Comparing it with a single
    // caption proves that this branch is open and that the others are closed.
    QStringList expandedBranches() const
    {
        QStringList open;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->isExpanded())
                open << tree->topLevelItem(i)->text(0);
        return open;
    }
    // Silver is the background of the locked editor, so this should be true exactly when the
    // editor is disabled.
    bool silver() const { return editor->palette().color(QPalette::Base) == kSilver; }

    ui::RtfTxtDialog dialog;
    QTreeWidget* tree;
    QTextEdit* editor;
};

} // namespace

// What the user saves is what the next letter prints.
TEST(TextBlockEditor, SavedTextIsWhatTheLetterPrints)
{
    test::TestApp app;
    test::prepareReportElection(app);
    writeBlock(rtf(app, "serie_bew_01.rtf"), "<p>Sehr geehrte Damen und Herren,</p>");
    Screen s(app);
    EXPECT_EQ(s.dialog.windowTitle(), "ORVANTO - TEXTBEARBEITUNG");
    EXPECT_EQ(s.editor->toPlainText(), "Sehr geehrte Damen und Herren,");
    // The first block is loaded although no node is selected yet.
    EXPECT_EQ(s.tree->currentItem(), nullptr);
    EXPECT_FALSE(test::isEnabled(&s.dialog, "speichern"));
    EXPECT_TRUE(s.editor->isEnabled());

    s.typeAtEnd(" bitte prüfen Sie Ihre Angaben.");
    // The flag is text: "J" once something was typed, "N" after loading or saving.
    EXPECT_EQ(s.dialog.rtf_geaendert(), "J");
    EXPECT_TRUE(test::isEnabled(&s.dialog, "speichern"));
    test::keepPicture(s.dialog, "F_RTF_TXT");
    // Saving ends the editing: the editor is locked and turns silver, and both the format bar and
    // the save button go dead.
    test::click(&s.dialog, "speichern");
    EXPECT_FALSE(s.editor->isEnabled());
    EXPECT_TRUE(s.silver());
    EXPECT_FALSE(test::isEnabled(&s.dialog, "FormatBar"));
    EXPECT_FALSE(test::isEnabled(&s.dialog, "speichern"));
    EXPECT_EQ(s.dialog.rtf_geaendert(), "N");
    EXPECT_EQ(blockText(rtf(app, "serie_bew_01.rtf")),
              "Sehr geehrte Damen und Herren, bitte prüfen Sie Ihre Angaben.");

    const QString letter = app.session.pfad_reports() + "/brief.html";
    QFile t(letter);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    // Triple braces insert the value unescaped, so the block's markup takes effect. The template
    // asks for rtf_body_1_html while the request below passes rtf_body_1, whose value is the path
    // of the RTF file in single quotes; the renderer makes the HTML from that file.
    t.write("<h1>Anschreiben</h1>{{{rtf_body_1_html}}}");
    t.close();
    core::ReportRenderer renderer(app.inst.dm(), app.session, app.clock);
    const QString pdf = app.inst.home() + "/brief.pdf";
    ASSERT_TRUE(
        renderer.writePdf({letter, {}, {{"rtf_body_1", "'" + rtf(app, "serie_bew_01.rtf") + "'"}}}, pdf))
        << renderer.errorString().toStdString();
    // The argument "-" makes pdftotext write to standard output. The phrase looked for was typed
    // in the editor and is not in the block as first written, so finding it proves that the letter
    // read the saved file.
    const auto text = test::ToolRunner::run("pdftotext", {pdf, "-"});
    EXPECT_TRUE(QString::fromUtf8(text.out).contains("bitte prüfen Sie Ihre Angaben."))
        << text.out.toStdString();
}

TEST(TextBlockEditor, TheTreeSelectsFilesByTextNumber)
{
    test::TestApp app;
    test::prepareReportElection(app);
    writeBlock(rtf(app, "serie_bew_01.rtf"), "<p>Brief eins</p>");
    writeBlock(rtf(app, "serie_vtp_01.rtf"), "<p>Liebe Vertrauensperson</p>");
    writeBlock(rtf(app, "gruss.rtf"), "<p>Mit freundlichen Grüßen</p>");
    writeBlock(rtf(app, "email_vers_bew.rtf"), "<p>Anbei unsere Bewerberdaten</p>");
    // Blocks the installation ships but the user has deleted: the editor stays locked.
    for (const char* gone : {"sachb_01.rtf", "serie_bew_03.rtf"})
        QFile::remove(rtf(app, gone));
    Screen s(app);
    // One click and the state it must lead to. click and selected differ when a branch is clicked,
    // because the selection then moves on to an entry below it; open names the one branch left
    // expanded.
    struct Step
    {
        const char* click;
        const char* selected;
        int number;
        const char* text; // empty: the file is missing and the editor locked
        const char* open;
    };
    // The order matters, since each step starts from the tree the last one left. "Grußformel" can
    // be clicked only because the step before opened "Grundeinstellungen", and "Serienbrief -
    // Bewerber 3" relies on its branch in the same way. For example, a click on "Serienbriefe -
    // Bewerber" selects "Serienbrief - Bewerber 1", which is text number 1 and shows "Brief eins".
    const Step steps[] = {
        {"Serienbriefe - Vertrauenspersonen", "Serienbrief - Vertrauensperson 1", 4, "Liebe Vertrauensperson",
         "Serienbriefe - Vertrauenspersonen"},
        {"Grundeinstellungen", "Sachbearbeiter", 7, "", "Grundeinstellungen"},
        {"Grußformel", "Grußformel", 8, "Mit freundlichen Grüßen", "Grundeinstellungen"},
        {"Serienbriefe - Bewerber", "Serienbrief - Bewerber 1", 1, "Brief eins", "Serienbriefe - Bewerber"},
        {"Serienbrief - Bewerber 3", "Serienbrief - Bewerber 3", 3, "", "Serienbriefe - Bewerber"},
        {"E-Mail Texte", "Versand - Bewerberdaten", 10, "Anbei unsere Bewerberdaten", "E-Mail Texte"},
    };
    for (const Step& step : steps) {
        s.clickNode(step.click);
        ASSERT_NE(s.tree->currentItem(), nullptr) << step.click;
        EXPECT_EQ(s.tree->currentItem()->text(0), step.selected);
        EXPECT_EQ(s.dialog.rtf_knoten(), step.number) << step.click;
        // Number and path have to agree: the file loaded is the one fileName gives for the
        // selected number, in the session's RTF folder.
        EXPECT_EQ(s.dialog.rtf_datei(), rtf(app, ui::RtfTxtDialog::fileName(step.number)));
        EXPECT_EQ(s.editor->toPlainText(), step.text) << step.click;
        // Looks at the first character: an empty string begins with its terminator, which is 0, so
        // the editor must be disabled and, in the next check, silver.
        EXPECT_EQ(s.editor->isEnabled(), *step.text != 0) << step.click;
        EXPECT_EQ(s.silver(), *step.text == 0) << step.click;
        EXPECT_EQ(s.expandedBranches(), QStringList{step.open}) << step.click;
    }
    // The last step loaded an existing file and left the editor open, so the save button is off
    // only because nothing has been typed.
    EXPECT_FALSE(test::isEnabled(&s.dialog, "speichern"));
}

TEST(TextBlockEditor, TheQuestionOnLeaving)
{
    struct Case
    {
        const char* name;
        bool yes;
        const char* saved;
    };
    // Both answers close the dialog; they differ in the file. From "Grüße" and the typed " aus
    // Celle", No leaves "Grüße" and Yes writes "Grüße aus Celle".
    const Case cases[] = {{"No keeps the file", false, "Grüße"}, {"Yes saves", true, "Grüße aus Celle"}};
    for (const Case& c : cases) {
        // Built anew for each case, so the second starts without the file, the dialog or the
        // prompts of the first.
        test::TestApp app;
        test::prepareReportElection(app);
        writeBlock(rtf(app, "serie_bew_01.rtf"), "<p>Grüße</p>");
        Screen s(app);
        s.typeAtEnd(" aus Celle");
        // The second argument is the answer the prompter will give. It must be in place before
        // "beenden" is clicked, as the question comes up during that click.
        app.prompter.expectWarn(kSaveQuestion, c.yes);
        test::click(&s.dialog, "beenden");
        EXPECT_FALSE(s.dialog.isVisible()) << c.name;
        EXPECT_EQ(blockText(rtf(app, "serie_bew_01.rtf")), c.saved) << c.name;
        EXPECT_TRUE(app.prompter.allAnswered()) << c.name;
    }
}

// Going into the tree counts as leaving the text unchanged: the next node loads without a question.
TEST(TextBlockEditor, EnteringTheTreeForgetsTheChange)
{
    test::TestApp app;
    test::prepareReportElection(app);
    writeBlock(rtf(app, "serie_bew_01.rtf"), "<p>Alt</p>");
    writeBlock(rtf(app, "gruss.rtf"), "<p>Gruß</p>");
    Screen s(app);
    s.typeAtEnd(" neu");
    EXPECT_EQ(s.dialog.rtf_geaendert(), "J");
    s.clickNode("Grundeinstellungen");
    EXPECT_EQ(s.dialog.rtf_geaendert(), "N");
    s.clickNode("Grußformel");
    EXPECT_EQ(s.editor->toPlainText(), "Gruß");
    // The typed " neu" is gone for good: it was neither saved on entering the tree nor on changing
    // the node.
    EXPECT_EQ(blockText(rtf(app, "serie_bew_01.rtf")), "Alt");
    test::click(&s.dialog, "beenden"); // nothing changed since: no question
    EXPECT_TRUE(app.prompter.shown().isEmpty());
}

TEST(TextBlockEditor, FormattingFollowsTheCaretAndAppliesAtOnce)
{
    test::TestApp app;
    test::prepareReportElection(app);
    // Two runs with different formats, bold 12 point and plain 8 point, so the buttons must change
    // when the caret moves from one to the other.
    writeBlock(rtf(app, "serie_bew_01.rtf"), "<p><span style=\"font-size:12pt; font-weight:700\">Fett</span>"
                                             "<span style=\"font-size:8pt\"> schlicht</span></p>");
    Screen s(app);
    auto* bold = test::child<QToolButton>(s.dialog, "BoldBtn");
    auto* size = test::child<QSpinBox>(s.dialog, "FontSize");
    QTest::mouseClick(s.editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(s.editor, Qt::Key_Home, Qt::ControlModifier);
    // Selects the "F", which lies in the bold run.
    QTest::keyClick(s.editor, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(bold->isChecked());
    EXPECT_EQ(size->value(), 12);
    QTest::keyClick(s.editor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(bold->isChecked());
    EXPECT_EQ(size->value(), 8);

    // Select everything, make it italic and 14 point by typing the size.
    QTest::keyClick(s.editor, Qt::Key_A, Qt::ControlModifier);
    test::click(&s.dialog, "ItalicBtn");
    // The focus leaves the editor, but its selection stays and is what the new size applies to.
    // The old number is selected first so that "14" replaces it instead of being added to it.
    size->setFocus();
    size->selectAll();
    test::typeText(size, "14");
    test::click(&s.dialog, "speichern");
    QTextDocument saved;
    ASSERT_TRUE(formats::RtfReader().readFile(rtf(app, "serie_bew_01.rtf"), &saved));
    // The last character came from the run that was plain and 8 point. Finding it italic and 14
    // point in the saved file shows that both changes reached the whole selection and were written
    // out.
    QTextCursor end(&saved);
    end.movePosition(QTextCursor::End);
    EXPECT_TRUE(end.charFormat().fontItalic());
    EXPECT_EQ(end.charFormat().fontPointSize(), 14);
}

// The list of the completeness check in the preview, for a look at the screen.
TEST(TextBlockEditor, CheckListInThePreview)
{
    const QString folder = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "only for pictures";
    test::TestApp app;
    const test::ReportFixture f = test::prepareReportElection(app);
    // Street, date of birth and occupation are left out, so these cells of the list stay empty.
    app.inst.dm().bew().insert({{"wst_nr", f.wahlNr},
                                {"wa_nr", f.waNr},
                                {"wk_nr", "1"},
                                {"wk_bez", "Altstadt"},
                                {"bew_nr", "1"},
                                {"bew_nachname", "Öztürk"},
                                {"bew_vorname", "Jürgen"},
                                {"bew_staat_schl", "000"}});
    // Opening for writing empties a list template that is already there, so the picture shows this
    // one.
    QFile t(app.session.pfad_reports() + "/rep_prot_fehler_bew.html");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(
        "<h2>Fehlerhafte Bewerberdaten</h2><table border=\"1\" cellpadding=\"3\"><thead><tr><th>Nr.</th>"
        "<th>Name</th><th>Vorname</th><th>Straße</th><th>Geburtsdatum</th><th>Beruf</th></tr></thead>"
        "{{#frx_export}}<tr><td>{{bew_nr}}</td><td>{{bew_nachname}}</td><td>{{bew_vorname}}</td>"
        "<td>{{bew_strasse}}</td><td>{{bew_gebdat}}</td><td>{{bew_beruf}}</td></tr>{{/frx_export}}</table>");
    t.close();
    // The prompts in the order the check raises them. The question about letters is answered with
    // No, so no letters are generated.
    app.prompter
        .expectInform("Der Prüflauf erfolgt für die Gemeinderatswahl - Gemeinde Musterstadt!\r\r"
                      "Es werden nur fehlerhafte Datensätze aufgeführt!")
        .expectWarn(
            "Möchten sie jetzt Anschreiben an alle Bewerber\rgenerieren, deren Angaben unvollständig sind "
            "?\r\rHinweis:\rEs werden nur Datensätze berücksichtigt, deren \rAdressdaten vollständig sind.",
            false);
    QTemporaryDir scratch;
    // Takes the place of the usual report display: it renders the request to a PDF in the scratch
    // folder and shows the preview without waiting for a user, just long enough for the picture.
    // Returning true tells the check that the list was shown.
    core::CandidateCheck(app.inst.dm(), app.session, app.prompter,
                         [&](const core::ReportRequest& r, const QString& title) {
                             core::ReportRenderer renderer(app.inst.dm(), app.session, app.clock);
                             const QString pdf = scratch.filePath("liste.pdf");
                             EXPECT_TRUE(renderer.writePdf(r, pdf)) << renderer.errorString().toStdString();
                             ui::ReportPreview preview(pdf, renderer.filledHtml(), title, scratch.path(),
                                                       app.prompter);
                             preview.resize(900, 600);
                             preview.show();
                             test::keepPicture(preview, "check_list");
                             return true;
                         })
        .completeness();
}

// From the menu: a missing list template is named, and the check goes on to the letter question.
TEST(TextBlockEditor, MenuCheckNamesAMissingTemplate)
{
    test::TestApp app;
    const test::ReportFixture f = test::prepareReportElection(app);
    app.inst.dm().bew().insert({{"wst_nr", f.wahlNr},
                                {"wa_nr", f.waNr},
                                {"wk_nr", "1"},
                                {"bew_nr", "1"},
                                {"bew_nachname", "Öztürk"},
                                {"bew_staat_schl", "000"}});
    ui::MainWindow w(app.ctx);
    QAction* check = w.menuBar()->findChild<QAction*>("vollstaendigkeitspruefung");
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(check->isEnabled());
    // The message writes the path with the separators of the platform, so the expected text is
    // converted as well.
    const QString list = QDir::toNativeSeparators(app.session.pfad_reports() + "/rep_prot_fehler_bew.html");
    // The installation ships the list; here it has been deleted.
    ASSERT_TRUE(QFile::remove(app.session.pfad_reports() + "/rep_prot_fehler_bew.html"));
    // The message about the template stands between the opening notice and the letter question,
    // and that last prompt shows that the missing file did not end the check.
    app.prompter
        .expectInform("Der Prüflauf erfolgt für die Gemeinderatswahl - Gemeinde Musterstadt!\r\r"
                      "Es werden nur fehlerhafte Datensätze aufgeführt!")
        .expectInform("Die Vorlage \"" + list + "\" ist nicht vorhanden.")
        .expectWarn(
            "Möchten sie jetzt Anschreiben an alle Bewerber\rgenerieren, deren Angaben unvollständig sind "
            "?\r\rHinweis:\rEs werden nur Datensätze berücksichtigt, deren \rAdressdaten vollständig sind.",
            false);
    check->trigger();
    EXPECT_TRUE(app.prompter.allAnswered());
    // The incomplete candidate is still in the export although the list could not be shown.
    EXPECT_EQ(core::CandidateCheck::exportRowCount(app.inst.dm()), 1);
}
