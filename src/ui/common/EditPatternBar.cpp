#include "ui/common/EditPatternBar.h"

#include "core/platform/Prompter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace orv::ui {

using core::EditAction;

EditPatternBar::EditPatternBar(QWidget* screen, const QList<EditAction>& buttons, core::EnablingTable table)
    : QObject(screen), m_screen(screen), m_toolBar(new QToolBar(screen)), m_machine(std::move(table))
{
    m_toolBar->setObjectName(QStringLiteral("LMDToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (EditAction action : buttons) {
        auto* button = new QToolButton(m_toolBar);
        button->setObjectName(core::EditTexts::name(action));
        button->setText(core::EditTexts::caption(action));
        button->setAutoRaise(false);
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 24);
        m_toolBar->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, action] { onButton(action); });
        m_buttons.append({action, button});
    }
}

QToolButton* EditPatternBar::button(EditAction action) const
{
    for (const auto& [a, b] : m_buttons)
        if (a == action)
            return b;
    return nullptr;
}

void EditPatternBar::addListWidget(QWidget* widget)
{
    m_listWidgets.append(widget);
}

void EditPatternBar::addEditWidget(QWidget* widget)
{
    m_editWidgets.append(widget);
    enableEnterNavigation(widget);
}

void EditPatternBar::enableEnterNavigation(QWidget* root)
{
    root->installEventFilter(this);
    for (QWidget* child : root->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void EditPatternBar::browse(bool hasRows)
{
    m_machine.browse(hasRows);
    apply();
}

void EditPatternBar::apply()
{
    for (const auto& [action, button] : m_buttons)
        button->setEnabled(m_machine.enabled(action));
    for (const auto& w : m_listWidgets)
        if (w)
            w->setEnabled(!m_machine.listLocked() && m_machine.state() != core::EditState::Empty);
    for (const auto& w : m_editWidgets)
        if (w)
            w->setEnabled(!m_machine.fieldsLocked());
}

void EditPatternBar::onButton(EditAction action)
{
    if (!m_machine.enabled(action))
        return;
    if (action == EditAction::Neu)
        m_machine.beginInsert();
    else if (action == EditAction::Aendern)
        m_machine.beginEdit();
    apply();
    Q_EMIT triggered(action);
}

bool EditPatternBar::mayClose(core::Prompter& prompter)
{
    if (!m_machine.editing())
        return true;
    if (!prompter.warn(core::EditTexts::discardQuestion))
        return false;
    Q_EMIT discardRequested();
    return true;
}

bool EditPatternBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Multi-line text keeps its own Enter; everything else moves on, like a form on paper.
        if (enter && key->modifiers() == Qt::NoModifier && !qobject_cast<QTextEdit*>(watched) &&
            !qobject_cast<QPlainTextEdit*>(watched)) {
            if (auto* w = qobject_cast<QWidget*>(watched)) {
                if (auto* combo = qobject_cast<QComboBox*>(w);
                    combo && combo->view() && combo->view()->isVisible())
                    return false;
                // Moving on is what Tab does, including the focus order the screen set.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(w, &tab);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv::ui
