#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>

class QComboBox;

namespace orv::ui {

// F_Auswahl_User: makes another user the current one for the rest of the run.
class AuswahlUserDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AuswahlUserDialog(AppContext& ctx, QWidget* parent = nullptr);

    // However the dialog closes, status line 1 names the current user.
    void done(int result) override;

private:
    AppContext& m_ctx;
    QComboBox* m_list;
};

} // namespace orv::ui
