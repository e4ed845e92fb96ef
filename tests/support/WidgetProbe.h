#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace orv::test {

// Compact views of a screen for assertions: the edit-pattern buttons that are enabled, in
// tool-bar order ("neu aendern loeschen Beenden"), and whether a named widget is usable.
std::string enabledButtons(const QWidget* screen);
bool isEnabled(const QWidget* screen, const QString& name);
// Clicks a named button of the screen.
void click(QWidget* screen, const QString& name);
// Types text into the focused widget as key events (non-ASCII safe).
void typeText(QWidget* target, const QString& text);

} // namespace orv::test
