#pragma once

#include "ui/common/RecordDialog.h"

class QLineEdit;

namespace orv::ui {

class PictureField;

// F_Stamm_Mandant: the party's local organisations with address, contacts, signature and
// municipality key.
class StammMandantDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammMandantDialog(AppContext& ctx, QWidget* parent = nullptr);
    // The organisation at the position the program stood on when the screen opened becomes
    // current again.
    ~StammMandantDialog() override;

protected:
    core::Table listRows() override;
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    bool removeRow(const QVariant& key) override;
    QString deleteQuestion() const override;
    QString deleteConfirmation() const override;
    QVariantList placeOrder() override;
    core::Row edited() override;
    void shown(const core::Row& row) override;

private:
    void chooseKey();
    void showKey();

    QLineEdit* m_keyView;
    core::Row m_key; // AGS_LAND ... AGS_GEM of the row on screen
    PictureField* m_signature;
    int m_rememberedPosition = -1;
};

} // namespace orv::ui
