#pragma once

#include "ui/common/RecordDialog.h"

namespace orv::ui {

// F_STAMM_STR_ORTE: the places of the street directory.
class StammStrOrteDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammStrOrteDialog(AppContext& ctx, QWidget* parent = nullptr);

    // The delete question of both street-directory screens, with its second line as designed.
    static QString deleteText() { return core::EditTexts::deleteQuestion + QStringLiteral("\n'"); }
    static QString noneLeftText() { return QStringLiteral("Keine Datensätze vorhanden!"); }

protected:
    core::Table listRows() override;
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    bool removeRow(const QVariant& key) override;
    QString deleteQuestion() const override { return deleteText(); }
    void deletedLast() override;
};

} // namespace orv::ui
