#include "ui/common/EditPatternBar.h"

#include "core/platform/Prompter.h"
#include "ui/common/ScreenParts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace orv::ui {

using core::EditAction;

namespace {

// The desktop's own picture for the command (freedesktop names, a second name where themes
// differ), else the style's built-in one, so a desktop without an icon theme shows pictures too.
QIcon iconFor(EditAction action, const QStyle* style)
{
    struct Look
    {
        const char* name;
        const char* alternative;
        QStyle::StandardPixmap builtIn;
    };
    const Look look = [action]() -> Look {
        switch (action) {
        case EditAction::Neu:
            return {"document-new", nullptr, QStyle::SP_FileIcon};
        case EditAction::Aendern:
            return {"document-edit", "document-properties", QStyle::SP_FileDialogDetailedView};
        case EditAction::Speichern:
            return {"document-save", nullptr, QStyle::SP_DialogSaveButton};
        case EditAction::Abbrechen:
            return {"dialog-cancel", "edit-undo", QStyle::SP_DialogCancelButton};
        case EditAction::Loeschen:
            return {"edit-delete", nullptr, QStyle::SP_TrashIcon};
        case EditAction::Uebernahme:
            return {"document-import", "document-open", QStyle::SP_DialogOpenButton};
        case EditAction::Beenden:
            break;
        }
        return {"application-exit", "window-close", QStyle::SP_DialogCloseButton};
    }();
    QIcon icon = ScreenParts::builtInIcon(style, look.builtIn);
    if (look.alternative)
        icon = QIcon::fromTheme(QLatin1String(look.alternative), icon);
    return QIcon::fromTheme(QLatin1String(look.name), icon);
}

// The keys every data-entry program knows; Escape only while a record is entered or changed,
// otherwise it closes the window as usual.
QKeySequence keyFor(EditAction action)
{
    switch (action) {
    case EditAction::Neu:
        return QKeySequence::New;
    case EditAction::Speichern:
        return QKeySequence::Save;
    case EditAction::Abbrechen:
        return QKeySequence::Cancel;
    default:
        return {};
    }
}

} // namespace

EditPatternBar::EditPatternBar(QWidget* screen, const QList<EditAction>& buttons, core::EnablingTable table)
    : QObject(screen), m_screen(screen), m_toolBar(new QToolBar(screen)), m_machine(std::move(table))
{
    m_toolBar->setObjectName(QStringLiteral("LMDToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setIconSize(QSize(16, 16));
    for (EditAction action : buttons) {
        auto* button = new QToolButton(m_toolBar);
        button->setObjectName(core::EditTexts::name(action));
        button->setText(core::EditTexts::caption(action));
        button->setIcon(iconFor(action, button->style()));
        m_toolBar->addWidget(button);
        // The tool bar makes its buttons flat; these are the screen's commands and look like buttons.
        button->setAutoRaise(false);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        connect(button, &QToolButton::clicked, this, [this, action] { onButton(action); });
        m_buttons.append({action, button});
        if (const QKeySequence key = keyFor(action); !key.isEmpty()) {
            button->setToolTip(
                QStringLiteral("%1 (%2)").arg(button->text(), key.toString(QKeySequence::NativeText)));
            auto* shortcut = new QShortcut(key, screen);
            connect(shortcut, &QShortcut::activated, this, [this, action] { onButton(action); });
            m_shortcuts.append({action, shortcut});
        }
    }
    // Every command stays in sight: the screen is never narrower than its tool bar, also when a
    // screen adds a command of its own.
    m_toolBar->setMinimumWidth(m_toolBar->sizeHint().width());
    m_toolBar->installEventFilter(this);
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
    // A page built while the screen is in use is as usable as the fields already there.
    widget->setEnabled(!m_machine.fieldsLocked());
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
    for (const auto& [action, shortcut] : m_shortcuts)
        shortcut->setEnabled(m_machine.enabled(action));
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
    if (watched == m_toolBar &&
        (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved))
        // The tool bar takes the command in after this filter; it is measured once it has.
        QMetaObject::invokeMethod(
            this, [this] { m_toolBar->setMinimumWidth(m_toolBar->sizeHint().width()); },
            Qt::QueuedConnection);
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
