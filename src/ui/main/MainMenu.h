#pragma once

#include <QStringList>

class QMenuBar;

namespace orv::ui {

// The complete main menu: every item with its name (objectName of its QAction) and caption.
namespace MainMenu {

void build(QMenuBar* bar);
// Items that exist but have no effect (letters of the report menus that were never wired).
const QStringList& itemsWithoutEffect();
// The hidden item that stands for the database check.
inline const char* const kCheckDatabase = "CheckDatabase1";

} // namespace MainMenu
} // namespace orv::ui
