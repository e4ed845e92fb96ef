#pragma once

#include <QIcon>
#include <QString>
#include <QStyle>

class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace orv::ui::ScreenParts {

// A status line of the data screens: "Vorhanden !" in green or "Muss noch erfasst werden !"
// in red.
void showPresence(QLabel* label, bool present);
// A field that shows a stored value and is never typed into, and looks so.
QLineEdit* shownField(QWidget* parent, const QString& name);
// A choice list in the colour of the colour mode.
void tintChoiceList(QComboBox* list, const QColor& colour);
// An input field named after the column it edits.
QLineEdit* inputField(QWidget* parent, const QString& name, int maxLength = 0);
// A caption as the user reads it: without the "&" that marks its shortcut letter ("&&" is one
// "&").
QString withoutMnemonic(QString caption);
// The style's built-in picture. Making one reads picture files, and every screen shows the same
// few, so each is made once for the style in use and then shared.
QIcon builtInIcon(const QStyle* style, QStyle::StandardPixmap which);

} // namespace orv::ui::ScreenParts
