/*
 * Turns the colour mode into a status line colour and writes that colour into the widget's own
 * palette.
 */
#include "ui/nominations/StatusLineColour.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace orv::ui {

void paintStatusLine(QWidget* line, StatusLineColour colour)
{
    QColor background(Qt::white);
    if (colour == StatusLineColour::SkyBlue)
        background = QColor(0x87, 0xce, 0xeb);
    else if (colour == StatusLineColour::ToolTip)
        background = QApplication::palette().color(QPalette::ToolTipBase);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, background);
    line->setPalette(palette);
    // A plain child widget does not fill its background by itself, so without this the Window
    // colour set above could stay invisible.
    line->setAutoFillBackground(true);
}

StatusLineColour statusLineColour(const QString& farbModus, StatusLineColour coloured)
{
    return farbModus == QLatin1String("J") ? coloured : StatusLineColour::White;
}

} // namespace orv::ui
