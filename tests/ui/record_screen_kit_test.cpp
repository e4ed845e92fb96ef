/*
 * Tests the parts that record screens are built from: the binder between fields and rows, the date
 * field, the row model and the record dialog. Form gives the binder a window of inputs, into which
 * load() puts a row and from which read() takes one. MemoryScreen sets a RecordDialog on a plain
 * vector, so that a test can compare the screen with its storage directly. Keys go through
 * typeInto where the old content has to be replaced.
 */
#include "core/editing/Lookup.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/common/DateField.h"
#include "ui/common/FieldBinder.h"
#include "ui/common/RecordDialog.h"
#include "ui/common/RowModel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace orv;
using A = core::EditAction;

namespace {

// Replaces a field's content by key presses. The window is activated first because Qt gives
// keyboard focus only within the active window. Ctrl+A and Delete remove the old text, so an empty
// argument leaves the field blank.
void typeInto(QWidget* field, const QString& text)
{
    QApplication::setActiveWindow(field->window());
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    test::typeText(field, text);
}

// A form with one input of every kind the binder knows, laid out as the screens do.
struct Form
{
    // Declared first because the inputs below take it as their parent and members are initialised
    // in this order. It deletes them as its children. The binder comes last and is therefore
    // destroyed before the fields it refers to.
    QWidget window;
    QLineEdit* name = new QLineEdit(&window);
    QLineEdit* plz = new QLineEdit(&window);
    QLineEdit* days = new QLineEdit(&window);
    QComboBox* kind = new QComboBox(&window);
    QCheckBox* active = new QCheckBox("Aktiv ?", &window);
    QSpinBox* rank = new QSpinBox(&window);
    ui::DateField* date = new ui::DateField(&window);
    QButtonGroup* art = new QButtonGroup(&window);
    ui::FieldBinder binder{&window};

    Form()
    {
        auto* form = new QFormLayout(&window);
        name->setObjectName("NAME");
        plz->setObjectName("DBEdit2");
        // The mask admits five digits and shows "_" for those still missing.
        plz->setInputMask("99999;_");
        days->setObjectName("TAGE");
        days->setValidator(new QIntValidator(0, 999, days));
        kind->setObjectName("KIND");
        active->setObjectName("AKTIV");
        rank->setObjectName("RANG");
        // A spin box shows this text in place of its lowest value. At 0 the field therefore looks
        // empty, and the binder reads it as null.
        rank->setSpecialValueText(" ");
        date->setObjectName("DATUM");
        form->addRow("Name:", name);
        form->addRow("PLZ:", plz);
        form->addRow("Tage:", days);
        form->addRow("Art der Wahl:", kind);
        form->addRow(QString(), active);
        form->addRow("Rang:", rank);
        form->addRow("Wahldatum:", date);
        for (const char* choice : {"Partei", "Wählergruppe"}) {
            auto* radio = new QRadioButton(choice, &window);
            // The size is taken before the button is added, so the numbers run 0 for "Partei" and
            // 1 for "Wählergruppe". The tests address the buttons by these numbers.
            art->addButton(radio, art->buttons().size());
            form->addRow(QString(), radio);
        }
        binder.bind("NAME");
        // The column and the input have different names here, so both are given. Elsewhere one
        // name serves for both.
        binder.bind("PLZ", "DBEdit2");
        binder.bind("TAGE");
        // The pairs are text and stored key. The combo box shows "Landtagswahl" while the row
        // carries "2".
        binder.bindLookup("KIND", core::Lookup({{"Kommunalwahl", "4"}, {"Landtagswahl", "2"}}));
        binder.bind("AKTIV");
        binder.bind("RANG");
        binder.bind("DATUM");
        binder.bindChoice(art, "ART", core::Lookup({{"Partei", "P"}, {"Wählergruppe", "W"}}));
    }
};

} // namespace

// Loads a row, changes all fields but one, reads the result and finally loads an empty row. PLZ is
// the field left alone: it must come back in the row read but not among the changed names.
TEST(FieldBinder, LoadsARowIntoEveryKindOfFieldAndReadsTheEntriesBack)
{
    Form f;
    // OTHER has no field bound to it. It is ignored on loading and does not appear in what read()
    // returns.
    f.binder.load({{"NAME", "Nord"},
                   {"PLZ", "30159"},
                   {"TAGE", 14},
                   {"KIND", "2"},
                   {"AKTIV", "J"},
                   {"RANG", 3},
                   {"DATUM", "05.03.23"},
                   {"ART", "W"},
                   {"OTHER", "x"}});
    EXPECT_EQ(f.name->text(), "Nord");
    EXPECT_EQ(f.plz->text(), "30159");
    EXPECT_EQ(f.days->text(), "14");
    EXPECT_EQ(f.kind->currentText(), "Landtagswahl") << "the combo shows the text of the stored key";
    EXPECT_TRUE(f.active->isChecked());
    EXPECT_EQ(f.rank->value(), 3);
    // The stored date has a two-digit year, and the field shows it in full: "05.03.23" becomes
    // "05.03.2023".
    EXPECT_EQ(f.date->text(), "05.03.2023");
    EXPECT_TRUE(f.art->button(1)->isChecked());
    // Filling the fields from a row must not count as the user's change.
    EXPECT_FALSE(f.binder.values().isDirty());

    // Needed for the typing below, which relies on an active window and focus.
    f.window.show();
    typeInto(f.name, "Süd");
    f.kind->setCurrentIndex(0);
    f.active->click();
    // An emptied number field reads as null, not as 0. The same goes for the rank, whose 0 is
    // shown as blank.
    typeInto(f.days, "");
    f.rank->setValue(0);
    f.art->button(0)->click();
    typeInto(f.date, "13.09.2026");
    EXPECT_EQ(f.binder.read(), (core::Row{{"NAME", "Süd"},
                                          {"PLZ", "30159"},
                                          {"TAGE", QVariant()},
                                          {"KIND", "4"},
                                          {"AKTIV", "N"},
                                          {"RANG", QVariant()},
                                          {"DATUM", QDate(2026, 9, 13)},
                                          {"ART", "P"}}));
    // The names come in the order in which the fields were bound, not in the order of the changes.
    EXPECT_EQ(f.binder.values().changed(),
              QStringList({"NAME", "TAGE", "KIND", "AKTIV", "RANG", "DATUM", "ART"}));

    // An empty row clears every field; flags never set and left alone stay unset.
    f.binder.load({});
    EXPECT_EQ(f.name->text(), "");
    EXPECT_EQ(f.kind->currentIndex(), -1);
    EXPECT_EQ(f.date->text(), "");
    EXPECT_EQ(f.art->checkedId(), -1);
    const core::Row blank = f.binder.read();
    // Null differs from the "N" above: there the flag was "J" and was switched off, here it never
    // had a value.
    EXPECT_TRUE(blank.value("AKTIV").isNull());
    EXPECT_TRUE(blank.value("ART").isNull());
    EXPECT_TRUE(blank.value("DATUM").isNull());
}

// The name is taken from the label in the form with the colon removed, so "PLZ:" gives "PLZ".
// Check boxes and radio buttons have no label beside them and are named after their own text.
TEST(FieldBinder, InputsAreNamedAfterTheirLabelsForTooltipsAndScreenReaders)
{
    Form f;
    // Set before describe(), which must find the hint in place and leave it alone. The accessible
    // name is still filled in.
    f.name->setToolTip("Eigener Hinweis");
    f.binder.describe();
    const std::pair<QWidget*, const char*> expected[] = {{f.plz, "PLZ"},
                                                         {f.kind, "Art der Wahl"},
                                                         {f.active, "Aktiv ?"},
                                                         {f.date, "Wahldatum"},
                                                         {f.art->button(1), "Wählergruppe"}};
    for (const auto& [widget, name] : expected) {
        EXPECT_EQ(widget->accessibleName(), QString::fromUtf8(name));
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(name));
    }
    EXPECT_EQ(f.name->accessibleName(), "Name");
    EXPECT_EQ(f.name->toolTip(), "Eigener Hinweis") << "a screen's own hint stays";
}

// The loops depend on each other: the last valid entry of the first one is the date that the wrong
// entries of the second have to fall back to.
TEST(DateField, TakesGermanDatesTypedOrPickedAndNeverKeepsAStaleOne)
{
    QWidget window;
    auto* field = new ui::DateField(&window);
    // Gives the Tab key somewhere to go, so that the date field really loses the focus.
    auto* other = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    window.show();
    QSignalSpy picked(field, &ui::DateField::datePicked);

    struct Case
    {
        const char* typed;
        QDate date;
    };
    // Covers the full form, single digits and a two-digit year. "1.2.2027" is rewritten as
    // "01.02.2027" and "24.12.26" as "24.12.2026", but not before the field is left.
    for (const Case& c : {Case{"13.09.2026", QDate(2026, 9, 13)}, Case{"1.2.2027", QDate(2027, 2, 1)},
                          Case{"24.12.26", QDate(2026, 12, 24)}}) {
        typeInto(field, c.typed);
        EXPECT_EQ(field->date(), c.date) << c.typed << ": taken before the field is left";
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->text(), c.date.toString("dd.MM.yyyy"));
        EXPECT_EQ(picked.last().at(0).toDate(), c.date);
    }
    // The first has the right form but names a day that does not exist, the second has the wrong
    // separators, the third is no date at all.
    for (const char* wrong : {"31.02.2026", "13/09/2026", "morgen"}) {
        typeInto(field, wrong);
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->text(), "24.12.2026") << wrong << " gives way to the last date";
    }

    // Picking the date that is shown still counts as picking it.
    const qsizetype before = picked.size();
    field->showCalendar();
    ASSERT_TRUE(field->calendar()->isVisible());
    // The calendar's own signal is sent by hand, which spares finding the right cell for a mouse
    // click. The date equals the one shown, so a field that reported changes alone would stay
    // silent and the count would not rise.
    Q_EMIT field->calendar()->clicked(QDate(2026, 12, 24));
    EXPECT_FALSE(field->calendar()->isVisible());
    EXPECT_EQ(picked.size(), before + 1);

    // Emptying the field is not a wrong entry: the last date does not come back, and date()
    // becomes invalid.
    field->clear();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->date().isValid());
}

// The key column NR is not among the displayed ones, so two columns are counted although the rows
// hold three values. The second row has no ORT and shows an empty cell.
TEST(RowModel, ShowsChosenColumnsAndKeysAComboBoxByTheKeyColumn)
{
    ui::RowModel model({{"NAME", "Name"}, {"ORT", "Ort"}}, "NR");
    model.setRows(std::vector<core::Row>{{{"NR", 7}, {"NAME", "Nord"}, {"ORT", "Hannover"}},
                                         {{"NR", 9}, {"NAME", "Süd"}}});
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Ort");
    EXPECT_EQ(model.index(0, 1).data().toString(), "Hannover");
    EXPECT_EQ(model.index(1, 1).data().toString(), "");
    EXPECT_EQ(model.find(9), 1);
    // A key is found as text as well as a number. Both give row 1, and an unknown key gives -1.
    EXPECT_EQ(model.find("9"), 1);
    EXPECT_EQ(model.find(8), -1);
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));

    QComboBox combo;
    combo.setModel(&model);
    // findData() and currentData() ask for Qt::UserRole unless told otherwise, so the model has to
    // answer that role with the key. The visible text comes from the first column, NAME.
    combo.setCurrentIndex(combo.findData(9));
    EXPECT_EQ(combo.currentText(), "Süd");
    EXPECT_EQ(combo.currentData(), 9);
}

namespace {

// A record screen on a table kept in memory: a list, a name and a number that must not be 0.
class MemoryScreen : public ui::RecordDialog
{
public:
    explicit MemoryScreen(ui::AppContext& ctx, std::vector<core::Row> rows)
        : RecordDialog(ctx, "F_MEMORY", "Speicher",
                       {A::Neu, A::Aendern, A::Speichern, A::Abbrechen, A::Loeschen, A::Beenden}),
          table(std::move(rows))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(bar().toolBar());
        auto* list = new QComboBox(this);
        list->setObjectName("dbcb_1");
        layout->addWidget(list);
        auto* panel = new QGroupBox(this);
        auto* form = new QFormLayout(panel);
        auto* name = new QLineEdit(panel);
        name->setObjectName("NAME");
        form->addRow("Name:", name);
        number = new QLineEdit(panel);
        number->setObjectName("NUMMER");
        form->addRow("Nummer:", number);
        layout->addWidget(panel);
        fields().bind("NAME");
        fields().bind("NUMMER");
        // The list shows NAME and identifies its records by ID, which has no input of its own.
        useList(list, "NAME", "ID");
        bar().addEditWidget(panel);
        // This field receives the focus when "neu" is pressed.
        setFirstField(name);
        // The check shows its own message and returns false to refuse the entry. It compares the
        // text, so an empty field passes and just "0" is refused.
        checkOnLeaving(number, [this] {
            if (this->number->text() != "0")
                return true;
            m_ctx.prompter.inform("Nummer 0 ist nicht erlaubt!");
            return false;
        });
        // Comes last, when list and fields are connected. It belongs in this constructor and not
        // in the base one, because the overrides below take effect only after the base part is
        // complete; the table is filled by then too.
        reload({});
    }

    // Public so that the tests can look at the storage and change the two questions while the
    // screen is open.
    std::vector<core::Row> table;
    QLineEdit* number;
    QString question = core::EditTexts::deleteQuestion;
    QString confirmation;

protected:
    core::Table listRows() override { return table; }
    // A key that matches no record gives an empty row.
    core::Row loadRow(const QVariant& key) override
    {
        for (const core::Row& row : table)
            if (row.value("ID") == key)
                return row;
        return {};
    }
    // A null key means a new record. The key is returned in both cases, so that the caller knows
    // which record was written.
    QVariant saveRow(const QVariant& key, const core::Row& values) override
    {
        for (core::Row& row : table)
            if (!key.isNull() && row.value("ID") == key) {
                // Values of the same name are overwritten. The ID stays, since no field is bound
                // to it and it is not among the values.
                row.insert(values);
                return key;
            }
        core::Row row = values;
        // An empty table gives the first record the ID 100, well away from the small IDs that the
        // tests use for their own rows.
        row.insert("ID", int(table.size()) + 100);
        table.push_back(row);
        return row.value("ID");
    }
    // Reports success even when no record had the key.
    bool removeRow(const QVariant& key) override
    {
        std::erase_if(table, [&](const core::Row& row) { return row.value("ID") == key; });
        return true;
    }
    QString deleteQuestion() const override { return question; }
    QString deleteConfirmation() const override { return confirmation; }
};

} // namespace

// Starts with an empty table, where nothing can be changed or deleted. The row count tells adding
// from changing: it is 1 after the first save and must still be 1 after the second.
TEST(RecordDialog, NeuSaveChangeAndDiscardRunThroughTheFields)
{
    test::TestApp app;
    MemoryScreen screen(app.ctx, {});
    screen.show();
    // Without an active window there is no focus widget to ask for below.
    QApplication::setActiveWindow(&screen);
    EXPECT_EQ(test::enabledButtons(&screen), "neu Beenden");

    test::click(&screen, "neu");
    // Has to hold before going on, because the next line types into whatever has the focus.
    ASSERT_EQ(QApplication::focusWidget(), screen.findChild<QWidget*>("NAME"));
    test::typeText(QApplication::focusWidget(), "Nord");
    test::click(&screen, "Speichern");
    ASSERT_EQ(screen.table.size(), 1u);
    EXPECT_EQ(screen.table[0].value("NAME"), "Nord");
    auto* list = screen.findChild<QComboBox*>("dbcb_1");
    EXPECT_EQ(list->currentText(), "Nord");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");

    test::click(&screen, "aendern");
    typeInto(screen.findChild<QLineEdit*>("NAME"), "Süd");
    test::click(&screen, "Abbrechen");
    EXPECT_EQ(screen.findChild<QLineEdit*>("NAME")->text(), "Nord") << "discarding shows the stored record";
    test::click(&screen, "aendern");
    typeInto(screen.findChild<QLineEdit*>("NAME"), "Süd");
    test::click(&screen, "Speichern");
    EXPECT_EQ(screen.table.size(), 1u) << "changing does not add";
    EXPECT_EQ(list->currentText(), "Süd");
}

// Runs the same wrong entry along both ways out of the field, with a fresh program each time. The
// refusal also ends the editing: the new record is dropped, the table keeps its one row and the
// buttons return to those of a stored record.
TEST(RecordDialog, AFieldCheckRunsWhenTheFieldIsLeftAndWhenSavingStraightFromIt)
{
    for (const bool leaveFirst : {true, false}) {
        SCOPED_TRACE(leaveFirst);
        test::TestApp app;
        MemoryScreen screen(app.ctx, {{{"ID", 1}, {"NAME", "Nord"}}});
        screen.show();
        test::click(&screen, "neu");
        typeInto(screen.number, "0");
        app.prompter.expectInform("Nummer 0 ist nicht erlaubt!");
        // Return stands for leaving the field: a QLineEdit reports the end of editing on that key
        // as well as on losing the focus.
        if (leaveFirst)
            QTest::keyClick(screen.number, Qt::Key_Return);
        else
            test::click(&screen, "Speichern");
        EXPECT_TRUE(app.prompter.allAnswered());
        EXPECT_EQ(screen.table.size(), 1u);
        EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    }
}

// Deletes from the middle of three records, so that the place of the deleted one is taken by a
// successor. Of the three attempts, the first fails at the first question, the second at the
// second question, and the last goes through.
TEST(RecordDialog, DeletingAsksTheScreensQuestionsAndGoesOnAtTheSamePlace)
{
    test::TestApp app;
    MemoryScreen screen(app.ctx,
                        {{{"ID", 1}, {"NAME", "A"}}, {{"ID", 2}, {"NAME", "B"}}, {{"ID", 3}, {"NAME", "C"}}});
    auto* list = screen.findChild<QComboBox*>("dbcb_1");
    list->setCurrentIndex(1);

    app.prompter.expectWarn("Datensatz wirklich löschen ?", false);
    test::click(&screen, "loeschen");
    EXPECT_EQ(screen.table.size(), 3u);

    // Changed while the screen is open, so the texts have to be asked for anew at each deletion.
    screen.question = "Datensatz wirklich löschen ?\nAlles geht mit !";
    screen.confirmation = "Wirklich alles ?";
    // Two answers are queued for one click: the warning is accepted and the confirmation after it
    // refused.
    app.prompter.expectWarn(screen.question, true).expectConfirm(screen.confirmation, false);
    test::click(&screen, "loeschen");
    EXPECT_EQ(screen.table.size(), 3u) << "No at the second question keeps the record";

    app.prompter.expectWarn(screen.question, true).expectConfirm(screen.confirmation, true);
    test::click(&screen, "loeschen");
    EXPECT_EQ(screen.table.size(), 2u);
    // "B" stood at index 1. Once it is gone, index 1 holds "C", and the fields have to follow the
    // list.
    EXPECT_EQ(list->currentText(), "C") << "the record that took the deleted one's place";
    EXPECT_EQ(screen.findChild<QLineEdit*>("NAME")->text(), "C");
    EXPECT_TRUE(app.prompter.allAnswered());
}
