#include "support/WidgetProbe.h"

#include <QLineEdit>

#include "core/editing/EditPattern.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace orv::test {

void keepPicture(QWidget& screen, const QString& name)
{
    const QString folder = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Some views (the PDF pages of the preview) draw a moment after they are shown.
    QTest::qWait(300);
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    const QString file = QDir(folder).filePath(name + QLatin1Char('_') + scale + QStringLiteral(".png"));
    EXPECT_TRUE(screen.grab().save(file)) << file.toStdString();
}

std::string enabledButtons(const QWidget* screen)
{
    using A = core::EditAction;
    QStringList names;
    for (A a : {A::Neu, A::Aendern, A::Speichern, A::Abbrechen, A::Loeschen, A::Uebernahme, A::Beenden}) {
        const auto* button = screen->findChild<QAbstractButton*>(core::EditTexts::name(a));
        if (button && button->isEnabled())
            names << button->objectName();
    }
    return names.join(QLatin1Char(' ')).toStdString();
}

bool isEnabled(const QWidget* screen, const QString& name)
{
    const auto* w = screen->findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << "no widget " << name.toStdString();
    return w && w->isEnabled();
}

void click(QWidget* screen, const QString& name)
{
    auto* button = screen->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << "no button " << name.toStdString();
    ASSERT_TRUE(button->isEnabled()) << name.toStdString() << " is disabled";
    button->click();
}

void typeText(QWidget* target, const QString& text)
{
    // QTest::keyClicks asserts on non-ASCII characters, so each one goes as a key event with text.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &release);
    }
}

void type(QWidget& screen, const QString& field, const QString& text)
{
    auto* edit = child<QLineEdit>(screen, field);
    edit->setFocus();
    typeText(edit, text);
}

void finishField(QWidget& screen, const QString& field)
{
    auto* edit = child<QLineEdit>(screen, field);
    // Focus moves, and so the field is left, only in the window the user works in: shown and active.
    edit->window()->show();
    QApplication::setActiveWindow(edit->window());
    EXPECT_TRUE(QTest::qWaitForWindowActive(edit->window()));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace orv::test
