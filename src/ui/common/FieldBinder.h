#pragma once

#include "core/data/Sql.h"
#include "core/editing/Lookup.h"
#include "core/editing/RecordValues.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QButtonGroup;
class QComboBox;
class QWidget;

namespace orv::ui {

// Binds a screen's input widgets to the columns they edit, found by objectName (the column's
// name, or another name given with the column): line edits (masked ones too), combo boxes with a
// lookup of shown texts and stored keys, radio groups with a stored value per button, check
// boxes for "J"/"N" flags, spin boxes, and date fields. load() puts a row on screen, read() takes
// the entries back as the row that saving writes.
class FieldBinder : public QObject
{
    Q_OBJECT
public:
    enum class Use { Edit, Show };

    explicit FieldBinder(QWidget* screen);

    // The widget named `name` (default: the column) edits the column; Use::Show only shows it.
    QWidget* bind(const QString& column, const QString& name = {}, Use use = Use::Edit);
    QComboBox* bindLookup(const QString& column, const core::Lookup& lookup, const QString& name = {});
    // Radio buttons of the group, with button ids 0.. in the order of the lookup's items.
    void bindChoice(QButtonGroup* group, const QString& column, const core::Lookup& lookup);

    template <typename W>
    W* field(const QString& column) const
    {
        return qobject_cast<W*>(widget(column));
    }
    QWidget* widget(const QString& column) const;

    void load(const core::Row& row);
    core::Row read();
    // The columns the screen's inputs change.
    QStringList editedColumns() const;
    // Shows one value, as a choice from another screen fills a field.
    void show(const QString& column, const QVariant& value);
    core::RecordValues& values() { return m_values; }

    // Gives every bound input without one an accessible name and a tooltip: the text of its
    // label (a label whose buddy it is, or its row's label in a form layout), else its own text.
    void describe();

private:
    struct Binding
    {
        QString column;
        QPointer<QWidget> widget;
        QButtonGroup* group = nullptr;
        core::Lookup lookup;
        Use use = Use::Edit;
    };
    void put(const Binding& b, const QVariant& value);
    QVariant take(const Binding& b) const;
    QHash<QWidget*, QString> labels() const;

    QWidget* m_screen;
    QList<Binding> m_bindings;
    core::RecordValues m_values;
};

} // namespace orv::ui
