#pragma once

#include "core/elections/ElectionValues.h"
#include "ui/common/RecordDialog.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace orv::ui {

// F_STAMM_WAHLEN: creates, changes and deletes the elections.
class StammWahlenDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammWahlenDialog(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void discardEdit() override;

private:
    void onAction(core::EditAction action);
    // Lists the elections again and stands on `id` (or the first one).
    void load(const QVariant& id);
    void showCurrent();
    void showDate(const core::ElectionValues::DateColumns& date);
    void onDateChosen();

    QComboBox* m_list;
    QDateEdit* m_date;
    QLineEdit* m_printed;
    QLineEdit* m_short;
    QLineEdit* m_year;
    QButtonGroup* m_kind;
    QVariant m_editedId; // null while a new election is entered
    core::ElectionValues::DateColumns m_dateColumns;
    bool m_showing = false;
};

} // namespace orv::ui
