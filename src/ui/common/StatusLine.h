#pragma once

#include <QStatusBar>

class QLabel;

namespace orv::ui {

// A one-panel status line (StatusBar1, or the name given, with its panel named name + "Panel").
// Its text stays put (a plain status-bar message would give way to every status tip).
class StatusLine : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr, const QString& name = QStringLiteral("StatusBar1"));
    void setText(const QString& text);
    QString text() const;

private:
    QLabel* m_panel;
};

} // namespace orv::ui
