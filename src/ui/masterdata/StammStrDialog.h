#pragma once

#include "ui/common/RecordDialog.h"

class QComboBox;
class QToolButton;

namespace orv::ui {

class RowModel;

// F_STAMM_STR: the streets of the place chosen on the screen, and the street import.
class StammStrDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammStrDialog(AppContext& ctx, QWidget* parent = nullptr);

protected:
    core::Table listRows() override;
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    bool removeRow(const QVariant& key) override;
    QString deleteQuestion() const override;
    void deletedLast() override;
    void browsing() override;

private:
    QVariant currentPlace() const;
    void importStreets();

    QComboBox* m_places;
    RowModel* m_placeRows;
    QComboBox* m_streets;
    QToolButton* m_import;
};

} // namespace orv::ui
