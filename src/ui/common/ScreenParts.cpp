#include "ui/common/ScreenParts.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>

namespace orv::ui::ScreenParts {

void showPresence(QLabel* label, bool present)
{
    label->setText(present ? QStringLiteral("Vorhanden !") : QStringLiteral("Muss noch erfasst werden !"));
    // Paler while the block is locked, so the line does not look usable then.
    label->setStyleSheet(present ? QStringLiteral("QLabel { color: #1a7f37; font-weight: bold; }"
                                                  "QLabel:disabled { color: #8cbf98; }")
                                 : QStringLiteral("QLabel { color: #c62828; font-weight: bold; }"
                                                  "QLabel:disabled { color: #e0a0a0; }"));
}

QLineEdit* shownField(QWidget* parent, const QString& name)
{
    auto* edit = inputField(parent, name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    // A read-only field in the window's colour, so nobody tries to type into it. Through the
    // palette: a style sheet costs each screen that opens with such fields a restyling of them.
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    edit->setPalette(colours);
    return edit;
}

void tintChoiceList(QComboBox* list, const QColor& colour)
{
    // The face of a closed list is drawn in the button colour.
    QPalette colours = list->palette();
    colours.setColor(QPalette::Button, colour);
    list->setPalette(colours);
}

QLineEdit* inputField(QWidget* parent, const QString& name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QString withoutMnemonic(QString caption)
{
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return caption.replace(mark, QStringLiteral("\\1")).trimmed();
}

QIcon builtInIcon(const QStyle* style, QStyle::StandardPixmap which)
{
    static const QStyle* madeFor = nullptr;
    static QHash<int, QIcon> made;
    if (style != madeFor) {
        made.clear();
        madeFor = style;
    }
    auto it = made.constFind(int(which));
    if (it == made.constEnd())
        it = made.insert(int(which), style->standardIcon(which));
    return *it;
}

} // namespace orv::ui::ScreenParts
