/*
 * Builds a text-only button and appends it to the bar, which owns it; the caller gets it back to
 * connect.
 */
#include "ui/common/ToolBarButton.h"

#include <QToolBar>
#include <QToolButton>

namespace orv::ui {

QToolButton* addToolBarButton(QToolBar* bar, const QString& name, const QString& text)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
    return button;
}

} // namespace orv::ui
