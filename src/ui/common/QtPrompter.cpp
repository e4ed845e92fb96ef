#include "ui/common/QtPrompter.h"

#include <QApplication>
#include <QMessageBox>

namespace orv::ui {

namespace {
QString title()
{
    return QApplication::applicationDisplayName();
}

// Messages keep the line breaks of the original texts (CR, LF or CR LF); a message box breaks
// lines on LF only.
QString shown(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}
} // namespace

void QtPrompter::inform(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), title(), shown(text));
}

bool QtPrompter::warn(const QString& text)
{
    return QMessageBox::warning(QApplication::activeWindow(), title(), shown(text),
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtPrompter::confirm(const QString& text)
{
    return QMessageBox::question(QApplication::activeWindow(), title(), shown(text),
                                 QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}

} // namespace orv::ui
