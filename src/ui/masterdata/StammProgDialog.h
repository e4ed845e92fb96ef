#pragma once

#include "ui/common/RecordDialog.h"

class QComboBox;

namespace orv::ui {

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
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    // The settings row is there even before anything was saved.
    bool hasRecords() const override { return true; }
    void shown(const core::Row& row) override;
    void entering(core::EditAction action) override;

private:
    void chooseKey();

    QComboBox* m_state;
};

} // namespace orv::ui
