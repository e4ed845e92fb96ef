#pragma once

#include "ui/common/RecordDialog.h"

namespace orv::ui {

// F_Stamm_User: the users of the program, whose names and contacts appear on forms and mails.
class StammUserDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammUserDialog(AppContext& ctx, QWidget* parent = nullptr);
    // The program's current user is the one at the position it had when the screen opened.
    ~StammUserDialog() override;

protected:
    core::Table listRows() override;
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    bool removeRow(const QVariant& key) override;
    QString deleteQuestion() const override;
    QVariantList placeOrder() override;
    void deletedLast() override;

private:
    int m_rememberedPosition = -1;
};

} // namespace orv::ui
