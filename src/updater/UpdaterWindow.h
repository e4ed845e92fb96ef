#pragma once

#include "core/updates/UpdaterView.h"

#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace orv::updater {

// Form1, the updater's window: transfer rate, target file, size, bytes saved in per cent with
// the bar, the state of the installation, and the button that ends the updater. The update run
// starts the first time the window becomes active; closing the window in any way hands back to
// the main program.
class UpdaterWindow : public QWidget, public core::UpdaterView
{
    Q_OBJECT
public:
    explicit UpdaterWindow(QWidget* parent = nullptr);

    void onFirstActivation(std::function<void()> run) { m_run = std::move(run); }
    void onClose(std::function<void()> closing) { m_closing = std::move(closing); }

    void setRate(const QString& text) override;
    void setFile(const QString& path) override;
    void setSize(const QString& text) override;
    void setProgress(int percent) override;
    void setProcessing(const QString& text, Colour colour) override;
    void setFinishEnabled(bool enabled) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> m_run;
    std::function<void()> m_closing;
    bool m_closed = false;
    QLabel* m_status;
    QLabel* m_datei;
    QLabel* m_groesse;
    QLabel* m_fortschritt;
    QLabel* m_verarbeitung;
    QProgressBar* m_progress;
    QPushButton* m_beenden;
};

} // namespace orv::updater
