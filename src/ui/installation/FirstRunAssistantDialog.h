#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace orv::ui {

// F_Hinweis_Erstinstallation: leads a new installation through the minimum master data, one
// button per data group with a status field beside it.
class FirstRunAssistantDialog : public QDialog
{
    Q_OBJECT
public:
    // The screens the buttons open; each is shown modally and the status is evaluated again
    // when it closes. An opener that is not set leaves its button disabled.
    struct Openers
    {
        std::function<void()> party;         // F_Stamm_Partei, directly in edit mode
        std::function<void()> organisations; // F_Stamm_Mandant
        std::function<void()> electionTypes; // F_Stamm_Wahlart
        std::function<void()> users;         // F_Stamm_User, directly in insert mode
        std::function<void()> elections;     // F_STAMM_WAHLEN
    };

    FirstRunAssistantDialog(AppContext& ctx, Openers openers, QWidget* parent = nullptr);

    void refreshStatus();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void run(const std::function<void()>& opener);
    void loadDemo();

    AppContext& m_ctx;
    Openers m_openers;
    QLabel* m_status[5];
    QPushButton* m_demo;
};

} // namespace orv::ui
