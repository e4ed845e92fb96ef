#pragma once

#include <QStatusBar>

class QLabel;

namespace orv::ui {

// The one-panel status line of a screen. Its text stays put (a plain status-bar message would
// give way to every status tip).
class StatusLine : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;

private:
    QLabel* m_panel;
};

} // namespace orv::ui
