#include "ui/common/QtPrompter.h"

#include <QApplication>
#include <QMessageBox>

namespace orv::ui {

namespace {
QString title()
{
    return QApplication::applicationDisplayName();
}
} // namespace

void QtPrompter::inform(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), title(), text);
}

bool QtPrompter::warn(const QString& text)
{
    return QMessageBox::warning(QApplication::activeWindow(), title(), text,
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtPrompter::confirm(const QString& text)
{
    return QMessageBox::question(QApplication::activeWindow(), title(), text,
                                 QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}

} // namespace orv::ui
