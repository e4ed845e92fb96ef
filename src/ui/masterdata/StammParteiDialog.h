#pragma once

#include "ui/common/RecordDialog.h"

namespace orv::ui {

class PictureField;

// F_Stamm_Partei: the party or other nominating body, the single stamm row. It is only ever
// changed, never added to or deleted.
class StammParteiDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammParteiDialog(AppContext& ctx, QWidget* parent = nullptr);

protected:
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    core::Row edited() override;
    void shown(const core::Row& row) override;
    void saved(const QVariant& key) override;

private:
    PictureField* m_logo;
};

} // namespace orv::ui
