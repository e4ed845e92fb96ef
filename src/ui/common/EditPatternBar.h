#pragma once

#include "core/editing/EditPattern.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QShortcut;
class QToolBar;
class QToolButton;
class QWidget;

namespace orv::core {
class Prompter;
}

namespace orv::ui {

// The widget side of the shared edit pattern: the tool bar with its buttons (named and captioned
// as everywhere), the enabling of the buttons from the screen's table, the locking of the list
// and of the input panels, Enter moving to the next field, and the question before closing
// while a record is entered or changed. RecordDialog adds the screen's widgets and reacts to
// triggered(); it tells the bar when it has saved, cancelled or deleted.
class EditPatternBar : public QObject
{
    Q_OBJECT
public:
    // The buttons in tool-bar order; every screen shows the subset its form has.
    EditPatternBar(QWidget* screen, const QList<core::EditAction>& buttons,
                   core::EnablingTable table = core::EnablingTable::standard());

    QToolBar* toolBar() const { return m_toolBar; }
    QToolButton* button(core::EditAction action) const;
    core::EditStateMachine& machine() { return m_machine; }
    bool editing() const { return m_machine.editing(); }

    // Widgets usable only while browsing (selection lists) and only while editing (input panels).
    void addListWidget(QWidget* widget);
    void addEditWidget(QWidget* widget);
    // Enter moves from this widget (and its children) to the next field.
    void enableEnterNavigation(QWidget* root);

    // Shows the state after opening, saving, cancelling or deleting.
    void browse(bool hasRows);
    // Before a screen closes: false keeps it open. While a record is entered or changed, the
    // user is asked whether to discard it; Yes emits discardRequested() so the screen cancels.
    bool mayClose(core::Prompter& prompter);

    void apply();

Q_SIGNALS:
    void triggered(core::EditAction action);
    void discardRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onButton(core::EditAction action);

    QWidget* m_screen;
    QToolBar* m_toolBar;
    core::EditStateMachine m_machine;
    QList<QPair<core::EditAction, QToolButton*>> m_buttons;
    // Ctrl+N, Ctrl+S and Escape, usable exactly when their button is.
    QList<QPair<core::EditAction, QShortcut*>> m_shortcuts;
    QList<QPointer<QWidget>> m_listWidgets;
    QList<QPointer<QWidget>> m_editWidgets;
};

} // namespace orv::ui
