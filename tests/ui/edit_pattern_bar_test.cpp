/*
 * Tests the editing pattern that data screens share, using a small screen with one record in
 * memory in place of a database. The tool bar decides which buttons, list and panel are usable,
 * and the tests move it between browsing and entering by click, by key and by closing the window.
 * Loading and saving go through the overridden hooks of the sample screen, whose public members
 * let the tests see what was stored or thrown away.
 */
#include "core/editing/EditPattern.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/common/GermanLanguage.h"
#include "ui/common/RecordDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace orv;
using A = core::EditAction;

namespace {

// The smallest data screen: a single record kept in memory, one panel with three fields, and
// the standard tool bar.
class SampleScreen : public ui::RecordDialog
{
public:
    // An empty record, the default, stands for "nothing there yet": the screen then offers just
    // "neu" and "Beenden". With a filled one it starts ready for changing and deleting.
    explicit SampleScreen(ui::AppContext& ctx, core::Row record = {})
        : RecordDialog(ctx, "F_SAMPLE", "Beispiel",
                       {A::Neu, A::Aendern, A::Speichern, A::Abbrechen, A::Loeschen, A::Beenden}),
          stored(std::move(record))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(bar().toolBar());
        list = new QLineEdit(this);
        list->setObjectName("dbcb_1");
        layout->addWidget(list);
        panel = new QGroupBox(this);
        panel->setObjectName("gb_1");
        auto* fields = new QVBoxLayout(panel);
        for (const char* name : {"F1", "F2"}) {
            auto* e = new QLineEdit(panel);
            e->setObjectName(name);
            fields->addWidget(e);
            // this-> is needed because the local layout is also called fields and hides the
            // method. F1 and F2 are bound to the record; NOTES is not, it serves the keyboard test
            // alone.
            this->fields().bind(name);
        }
        auto* notes = new QPlainTextEdit(panel);
        notes->setObjectName("NOTES");
        fields->addWidget(notes);
        layout->addWidget(panel);
        // The list is usable while browsing a record, the panel while entering one; registering
        // them in the two roles is what makes the bar switch them in opposite directions.
        bar().addListWidget(list);
        bar().addEditWidget(panel);
        // Comes last, since loading needs the bound fields and the registered widgets to be in
        // place.
        reload({});
    }
    QLineEdit* list;
    QGroupBox* panel;
    core::Row stored;
    int discarded = 0;

protected:
    // The key is ignored because there is one record. For the same reason saveRow can return an
    // empty key and the next load still finds what was saved.
    core::Row loadRow(const QVariant&) override { return stored; }
    QVariant saveRow(const QVariant&, const core::Row& values) override
    {
        stored = values;
        return {};
    }
    // Counts the call and then hands on to the base class, so the real discarding still takes
    // place.
    void discardEdit() override
    {
        ++discarded;
        RecordDialog::discardEdit();
    }
};

} // namespace

TEST(EditPatternBar, ButtonsListAndPanelFollowTheState)
{
    test::TestApp app;
    SampleScreen screen(app.ctx);
    EXPECT_EQ(test::enabledButtons(&screen), "neu Beenden");
    EXPECT_FALSE(screen.list->isEnabled());
    EXPECT_FALSE(screen.panel->isEnabled());
    for (A a : {A::Neu, A::Aendern, A::Speichern, A::Abbrechen, A::Loeschen, A::Beenden})
        EXPECT_EQ(screen.bar().button(a)->text(), core::EditTexts::caption(a));

    test::click(&screen, "neu");
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
    EXPECT_FALSE(screen.list->isEnabled());
    EXPECT_TRUE(screen.panel->isEnabled());
    // Nothing was typed, yet the saved record counts as present, so "aendern" and "loeschen" join
    // the buttons.
    test::click(&screen, "Speichern");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    EXPECT_TRUE(screen.list->isEnabled());
    EXPECT_FALSE(screen.panel->isEnabled());
}

TEST(EditPatternBar, EnterMovesToTheNextFieldExceptInMultiLineText)
{
    test::TestApp app;
    SampleScreen screen(app.ctx);
    screen.show();
    // focusWidget() reports a widget of the active window, so the focus checks below need this
    // screen to be active.
    QApplication::setActiveWindow(&screen);
    test::click(&screen, "neu");
    auto* f1 = screen.findChild<QLineEdit*>("F1");
    auto* f2 = screen.findChild<QLineEdit*>("F2");
    auto* notes = screen.findChild<QPlainTextEdit*>("NOTES");
    f1->setFocus();
    QTest::keyClick(f1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f2);
    // Key_Enter is the key on the number pad and Key_Return the one on the main keyboard; both
    // have to move on.
    QTest::keyClick(f2, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), notes);
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), notes);
    // In the multi-line field Return keeps its usual meaning and adds a line break, while the
    // focus stays.
    EXPECT_EQ(notes->toPlainText(), "\n");
}

TEST(EditPatternBar, ClosingDuringAnEditAsksFirst)
{
    test::TestApp app;
    SampleScreen screen(app.ctx);
    screen.show();
    test::click(&screen, "neu");
    app.prompter.expectWarn(
        "Der Datensatz wurde noch nicht gespeichert.\nMöchten Sie die Eingabe verwerfen ?", false);
    // Closing is tried through reject() with the answer "no" and then through close() with "yes",
    // so both ways have to ask. After "no" the screen stays open and the entry is not discarded.
    screen.reject();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.discarded, 0);
    app.prompter.expectWarn(
        "Der Datensatz wurde noch nicht gespeichert.\nMöchten Sie die Eingabe verwerfen ?", true);
    screen.close();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.discarded, 1);

    // Browsing closes without a question; deleting asks the shared question.
    SampleScreen browsing(app.ctx, {{"F1", "eins"}});
    browsing.show();
    app.prompter.expectWarn("Datensatz wirklich löschen ?", false);
    test::click(&browsing, "loeschen");
    EXPECT_TRUE(app.prompter.allAnswered());
    EXPECT_EQ(browsing.stored.value("F1"), "eins");
    // No question is queued for this one: with no entry open, closing needs no answer.
    browsing.reject();
    EXPECT_FALSE(browsing.isVisible());
}

TEST(EditPatternBar, StandardKeysWorkTheToolBar)
{
    test::TestApp app;
    SampleScreen screen(app.ctx, {{"F1", "eins"}});
    screen.show();
    QApplication::setActiveWindow(&screen);
    // Shortcuts reach a window only while it is active, so the test waits for that before it sends
    // any.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    screen.setFocus();

    QTest::keyClick(&screen, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
    auto* f1 = screen.findChild<QLineEdit*>("F1");
    f1->setFocus();
    test::typeText(f1, "Möller");
    // Escape while entering cancels the entry instead of asking to close the window.
    QTest::keyClick(f1, Qt::Key_Escape);
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    EXPECT_TRUE(screen.isVisible());
    // The typed "Möller" is gone and the field shows the stored record again, which the cancelled
    // entry never touched.
    EXPECT_EQ(f1->text(), "eins");
    EXPECT_EQ(screen.stored.value("F1"), "eins");

    QTest::keyClick(screen.list, Qt::Key_N, Qt::ControlModifier);
    f1->setFocus();
    // The shortcut is sent to a field inside the panel, so saving has to work from the place where
    // the user is typing.
    QTest::keyClick(f1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");

    // Saving is not offered while browsing: Ctrl+S does nothing, Escape closes as always.
    QTest::keyClick(screen.list, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    QTest::keyClick(screen.list, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
}

TEST(EditPatternBar, ButtonsShowIconAndCaption)
{
    // Created first and kept for the whole test, so it is in effect when the screen is built and
    // the tool tips below can name the keys in German, "Strg" for "Ctrl".
    const ui::GermanLanguage german;
    test::TestApp app;
    SampleScreen screen(app.ctx);
    for (A a : {A::Neu, A::Aendern, A::Speichern, A::Abbrechen, A::Loeschen, A::Beenden}) {
        QToolButton* b = screen.bar().button(a);
        EXPECT_EQ(b->objectName(), core::EditTexts::name(a));
        EXPECT_EQ(b->text(), core::EditTexts::caption(a));
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << b->objectName().toStdString();
        EXPECT_FALSE(b->autoRaise());
    }
    // However narrow the screen, every button stays in sight (none behind the overflow arrow).
    screen.show();
    // 200 pixels is too narrow for all captions in one row. The first and the last button of the
    // bar are then checked, as an overflow would hide the last one first.
    screen.resize(200, screen.height());
    QApplication::processEvents();
    for (A a : {A::Neu, A::Beenden})
        EXPECT_TRUE(screen.bar().button(a)->isVisible()) << core::EditTexts::name(a).toStdString();
    EXPECT_EQ(screen.bar().button(A::Speichern)->toolTip(), "Speichern (Strg+S)");
    EXPECT_EQ(screen.bar().button(A::Neu)->toolTip(), "Neu (Strg+N)");
    EXPECT_EQ(screen.bar().button(A::Abbrechen)->toolTip(), "Abbrechen (Esc)");
}
