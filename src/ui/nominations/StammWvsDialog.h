#pragma once

#include "ui/common/RecordDialog.h"

namespace orv::ui {

// F_STAMM_WVS: whether the current election type's nomination is filed for the whole territory or
// per area. Candidates and trustees entered under the other kind are hidden, never deleted.
class StammWvsDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammWvsDialog(AppContext& ctx, QWidget* parent = nullptr);

protected:
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    void done(int result) override;
};

} // namespace orv::ui
