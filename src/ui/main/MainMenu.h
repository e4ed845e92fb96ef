#pragma once

#include <QStringList>

class QAction;
class QMenuBar;

namespace orv::ui {

// The complete main menu: every item with its name (objectName of its QAction) and caption.
namespace MainMenu {

void build(QMenuBar* bar);
// Items that exist but have no effect (letters of the report menus that were never wired).
const QStringList& itemsWithoutEffect();
// Whether a user can get to the item: it and every menu above it are shown.
bool reachable(const QAction* item);
// The way through the menu to the item as the user reads it: "Datei → STAMMWAHLEN → ...".
QString path(const QAction* item);
// The hidden item that stands for the database check.
inline const char* const kCheckDatabase = "CheckDatabase1";

} // namespace MainMenu
} // namespace orv::ui
