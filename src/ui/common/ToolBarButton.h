#pragma once

#include <QString>

class QToolBar;
class QToolButton;

namespace orv::ui {

// A text button of a screen's tool bar, named as the form names it, so tests and the user find
// it by its caption.
QToolButton* addToolBarButton(QToolBar* bar, const QString& name, const QString& text);

} // namespace orv::ui
