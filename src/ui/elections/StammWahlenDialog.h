/*
 * Declares a record screen whose overrides supply and store the rows while the base class runs the
 * edit cycle, with the date kept apart from the bound fields.
 */
#pragma once

#include "ui/common/RecordDialog.h"

class QButtonGroup;

namespace orv::ui {

class DateField;

// F_STAMM_WAHLEN: creates, changes and deletes the elections.
class StammWahlenDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammWahlenDialog(AppContext& ctx, QWidget* parent = nullptr);

protected:
    core::Table listRows() override;
    core::Row loadRow(const QVariant& key) override;
    void shown(const core::Row& row) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    bool removeRow(const QVariant& key) override;
    core::Row newRow() override;

private:
    void showDate(const QDate& date);

    DateField* m_date;
    // The button ids are indexes into the list of election kinds.
    QButtonGroup* m_kind;
};

} // namespace orv::ui
