/*
 * Moves values between a core::Row and a screen's widgets through one list of bindings, each
 * pairing a column with a widget or a button group. The bind methods fill that list, load() and
 * show() write to the screen through put(), and read() collects the entries through take() and
 * hands them to m_values. Both put() and take() branch on the widget's actual type, so a new kind
 * of input needs a branch in each. A load() belongs before read(), because take() falls back on
 * the loaded row where a widget has no entry to give.
 */
#include "ui/common/FieldBinder.h"

#include "core/editing/YesNo.h"
#include "ui/common/DateField.h"
#include "ui/common/ScreenParts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace orv::ui {

namespace {

// Colons are cut only from the end, so "Von: Bis:" becomes "Von: Bis".
QString plain(const QString& caption)
{
    QString text = ScreenParts::withoutMnemonic(caption);
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// Goes down into nested layouts, so a form row with several inputs side by side yields each of
// them. Spacers add nothing, and a null item, as an empty form cell gives, is skipped.
void collect(QLayoutItem* item, QList<QWidget*>& out)
{
    if (!item)
        return;
    if (QWidget* w = item->widget())
        out << w;
    else if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            collect(layout->itemAt(i), out);
}

} // namespace

FieldBinder::FieldBinder(QWidget* screen) : QObject(screen), m_screen(screen) {}

QWidget* FieldBinder::bind(const QString& column, const QString& name, Use use)
{
    // The widget must already exist as a child of the screen, so a screen creates its widgets
    // before it binds them.
    auto* w = m_screen->findChild<QWidget*>(name.isEmpty() ? column : name);
    Q_ASSERT_X(w, "FieldBinder::bind", qPrintable(column));
    m_bindings.append({column, w, nullptr, {}, use});
    // A column bound with Use::Show is filled by load() but not registered here, and read() passes
    // it over, so showing a value never makes it part of the edit.
    if (use == Use::Edit)
        m_values.bind(column);
    return w;
}

QComboBox* FieldBinder::bindLookup(const QString& column, const core::Lookup& lookup, const QString& name)
{
    auto* combo = qobject_cast<QComboBox*>(bind(column, name));
    // bind() has just appended this column's binding, so last() is the one that needs the lookup.
    m_bindings.last().lookup = lookup;
    // Filled in the order of lookup.items(), because put() and take() use lookup positions as
    // combo indexes.
    combo->clear();
    for (const auto& item : lookup.items())
        combo->addItem(item.text, item.key);
    return combo;
}

// The binding holds no widget, so widget() and field() give null for a column bound only this way.
void FieldBinder::bindChoice(QButtonGroup* group, const QString& column, const core::Lookup& lookup)
{
    m_bindings.append({column, nullptr, group, lookup, Use::Edit});
    m_values.bind(column);
}

QWidget* FieldBinder::widget(const QString& column) const
{
    for (const Binding& b : m_bindings)
        if (b.column == column)
            return b.widget;
    return nullptr;
}

void FieldBinder::load(const core::Row& row)
{
    m_values.load(row);
    for (const Binding& b : m_bindings)
        put(b, row.value(b.column));
}

// Updates each binding of the column, where widget() stops at the first. m_values is not touched;
// the new value gets there with the next read().
void FieldBinder::show(const QString& column, const QVariant& value)
{
    for (const Binding& b : m_bindings)
        if (b.column == column)
            put(b, value);
}

core::Row FieldBinder::read()
{
    for (const Binding& b : m_bindings)
        if (b.use == Use::Edit)
            m_values.set(b.column, take(b));
    return m_values.edited();
}

QStringList FieldBinder::editedColumns() const
{
    QStringList columns;
    for (const Binding& b : m_bindings)
        if (b.use == Use::Edit)
            columns << b.column;
    return columns;
}

void FieldBinder::put(const Binding& b, const QVariant& value)
{
    if (b.group) {
        // A group cannot show "nothing chosen" while exclusive.
        b.group->setExclusive(false);
        for (QAbstractButton* button : b.group->buttons())
            button->setChecked(false);
        b.group->setExclusive(true);
        // Button ids are lookup positions. If no button has the id found, the whole group stays
        // unchecked.
        if (QAbstractButton* chosen = b.group->button(b.lookup.indexOf(value)))
            chosen->setChecked(true);
    } else if (auto* date = qobject_cast<DateField*>(b.widget)) {
        date->setDate(value.typeId() == QMetaType::QDate ? value.toDate()
                                                         : DateField::parse(value.toString()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) {
        edit->setText(value.isNull() ? QString() : value.toString());
    } else if (auto* box = qobject_cast<QCheckBox*>(b.widget)) {
        box->setChecked(core::YesNo::isYes(value));
    } else if (auto* spin = qobject_cast<QSpinBox*>(b.widget)) {
        spin->setValue(value.toInt());
    } else if (auto* combo = qobject_cast<QComboBox*>(b.widget)) {
        combo->setCurrentIndex(b.lookup.indexOf(value));
    } else if (auto* label = qobject_cast<QLabel*>(b.widget)) {
        label->setText(value.toString());
    }
}

QVariant FieldBinder::take(const Binding& b) const
{
    const QVariant before = m_values.loaded().value(b.column);
    // checkedId() is -1 while no button is checked. Returning the loaded value then keeps a stored
    // value that matches no button from being lost on saving.
    if (b.group)
        return b.group->checkedId() < 0 ? before : b.lookup.keyAt(b.group->checkedId());
    if (auto* date = qobject_cast<DateField*>(b.widget))
        return date->date().isValid() ? QVariant(date->date()) : QVariant();
    if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) {
        // A field that takes numbers only gives a number, or nothing when empty.
        if (qobject_cast<const QIntValidator*>(edit->validator()))
            return edit->text().isEmpty() ? QVariant() : QVariant(edit->text().toInt());
        return edit->text();
    }
    if (auto* box = qobject_cast<QCheckBox*>(b.widget))
        return core::YesNo::stored(box->isChecked(), before);
    // With minimum 0 and a special text set, 0 is read as null; the same box without that text
    // gives the number 0.
    if (auto* spin = qobject_cast<QSpinBox*>(b.widget))
        // The blank lowest value stands for "not set".
        return spin->value() == spin->minimum() && !spin->specialValueText().isEmpty()
                   ? QVariant()
                   : QVariant(spin->value());
    if (auto* combo = qobject_cast<QComboBox*>(b.widget))
        return b.lookup.keyAt(combo->currentIndex());
    return before;
}

// Works in two passes, form rows first and buddy labels second. insert() replaces an earlier
// entry, so a buddy label wins over the label of the form row.
QHash<QWidget*, QString> FieldBinder::labels() const
{
    QHash<QWidget*, QString> out;
    for (QFormLayout* form : m_screen->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
            auto* label = labelItem ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
            if (!label || label->text().isEmpty())
                continue;
            QList<QWidget*> fields;
            collect(form->itemAt(row, QFormLayout::FieldRole), fields);
            for (QWidget* w : fields)
                out.insert(w, label->text());
        }
    }
    for (QLabel* label : m_screen->findChildren<QLabel*>())
        if (label->buddy())
            out.insert(label->buddy(), label->text());
    return out;
}

// Fills only what is still empty, so a name or tooltip set by the screen itself stays. Inputs
// bound after the call are not covered until it runs again.
void FieldBinder::describe()
{
    const QHash<QWidget*, QString> known = labels();
    QList<QWidget*> inputs;
    for (const Binding& b : m_bindings) {
        if (b.group)
            for (QAbstractButton* button : b.group->buttons())
                inputs << button;
        else if (b.widget && !qobject_cast<QLabel*>(b.widget))
            inputs << b.widget;
    }
    for (QWidget* w : inputs) {
        QString text = known.value(w);
        if (text.isEmpty())
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
        text = plain(text);
        if (text.isEmpty())
            continue;
        if (w->accessibleName().isEmpty())
            w->setAccessibleName(text);
        if (w->toolTip().isEmpty())
            w->setToolTip(text);
    }
}

} // namespace orv::ui
