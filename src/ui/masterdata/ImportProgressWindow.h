#pragma once

#include "core/imports/ImportProgress.h"

#include <QElapsedTimer>
#include <QPointer>

class QProgressDialog;
class QWidget;

namespace orv::core {
class Prompter;
}

namespace orv::ui {

// The progress of an import on the screen: after the first second a progress bar with the
// running count and "Abbrechen" appears; notes between steps are message boxes.
class ImportProgressWindow : public core::ImportProgress
{
public:
    ImportProgressWindow(QWidget* parent, core::Prompter& prompter);
    ~ImportProgressWindow() override;

    bool step(const QString& text, qint64 done, qint64 total) override;
    void note(const QString& message) override;

    // How long the import may run before the bar appears.
    static constexpr int kDelayMs = 1000;

private:
    QWidget* m_parent;
    core::Prompter& m_prompter;
    QElapsedTimer m_clock;
    qint64 m_lastShown = -1;
    QPointer<QProgressDialog> m_dialog;
};

} // namespace orv::ui
