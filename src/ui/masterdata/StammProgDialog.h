#pragma once

#include "core/data/Sql.h"
#include "ui/common/RecordDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace orv::ui {

class StatusLine;

// F_STAMM_PROG: the installation-wide settings (street directory, full-screen main window,
// update reminder, the district's regional key).
class StammProgDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammProgDialog(AppContext& ctx, QWidget* parent = nullptr);

    // However the screen closes, the main window follows the full-screen value on record.
    void done(int result) override;

protected:
    void discardEdit() override;

private:
    void onAction(core::EditAction action);
    void display(const core::Row& row);
    core::Row edited() const;
    void chooseKey();

    QCheckBox* m_strVerz;
    QCheckBox* m_bild;
    QCheckBox* m_updateCheck;
    QLineEdit* m_updateDays;
    QLineEdit* m_land;
    QLineEdit* m_regbez;
    QLineEdit* m_kreis;
    QComboBox* m_state;
    StatusLine* m_status;
    core::Row m_row; // the row as loaded, or as editing began
};

} // namespace orv::ui
