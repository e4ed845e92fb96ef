/*
 * Wraps one stretched label in a status bar; setText and text work on that label and leave
 * QStatusBar's own temporary message alone.
 */
#include "ui/masterdata/StatusLine.h"

#include <QLabel>

namespace orv::ui {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), m_panel(new QLabel(this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    m_panel->setObjectName(QStringLiteral("StatusBar1Panel"));
    addWidget(m_panel, 1);
}

void StatusLine::setText(const QString& text)
{
    m_panel->setText(text);
}

QString StatusLine::text() const
{
    return m_panel->text();
}

} // namespace orv::ui
