#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace orv::test {

// Compact views of a screen for assertions: the edit-pattern buttons that are enabled, in
// tool-bar order ("neu aendern loeschen Beenden"), and whether a named widget is usable.
std::string enabledButtons(const QWidget* screen);
bool isEnabled(const QWidget* screen, const QString& name);
// Clicks a named button of the screen.
void click(QWidget* screen, const QString& name);
// Types text into the focused widget as key events (non-ASCII safe).
void typeText(QWidget* target, const QString& text);
// Puts the focus into a named line edit of the screen and types text there.
void type(QWidget& screen, const QString& field, const QString& text);
// Ends the entry in a named line edit with the Enter key, as a user leaves the field.
void finishField(QWidget& screen, const QString& field);

// With ORV_SCREENSHOT_DIR set, keeps the screen there as "<name>_<scale>.png" (the scale the run
// uses, QT_SCALE_FACTOR) for a look at its layout; does nothing otherwise.
void keepPicture(QWidget& screen, const QString& name);

// A named child of the screen; the test fails (and goes on with null) when it is missing.
template <typename W>
W* child(QWidget& screen, const QString& name)
{
    auto* w = screen.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Runs `drive` on the next modal dialog once the caller's exec() has opened it.
template <typename Dialog>
void whenOpened(std::function<void(Dialog&)> drive)
{
    QTimer::singleShot(0, [drive] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        drive(*dialog);
    });
}

} // namespace orv::test
