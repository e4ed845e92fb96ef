#pragma once

#include "ui/common/AppContext.h"

#include <QHash>
#include <QMainWindow>
#include <functional>

class QLabel;

namespace orv::ui {

class StatusLine;

// F_Haupt: the main window with the complete menu, the current state's emblem and name, the
// party's short name and the two status lines. Every command opens its screen modally; a command
// whose screen does not exist yet is shown disabled.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(AppContext& ctx, QWidget* parent = nullptr);

    // Wires a menu item to what it does; the item becomes usable.
    void setCommand(const QString& itemName, std::function<void()> command);
    // What a double click on the free area or on the emblem does (the election-type switch).
    void setDoubleClickCommand(std::function<void()> command) { m_doubleClick = std::move(command); }

    // Shows the state of the session: texts, emblem, status lines, menu visibility, window size.
    void refresh();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addFoundationCommands();
    void showInfo();
    void openManual();
    void startSupportProgram();
    void applyWindowState();

    AppContext& m_ctx;
    QHash<QString, std::function<void()>> m_commands;
    std::function<void()> m_doubleClick;
    QLabel* m_wappen;
    QLabel* m_dbText1;
    QLabel* m_dbText2;
    StatusLine* m_status1;
    StatusLine* m_status2;
};

} // namespace orv::ui
