#include "ui/common/StatusLine.h"

#include <QLabel>

namespace orv::ui {

StatusLine::StatusLine(QWidget* parent, const QString& name) : QStatusBar(parent), m_panel(new QLabel(this))
{
    setObjectName(name);
    setSizeGripEnabled(false);
    m_panel->setObjectName(name + QStringLiteral("Panel"));
    // Without room above the text the dots of a capital umlaut are cut off.
    m_panel->setContentsMargins(4, 2, 4, 2);
    setMinimumHeight(m_panel->fontMetrics().height() + 10);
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
