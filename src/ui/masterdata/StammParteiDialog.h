#pragma once

#include "core/data/Sql.h"
#include "ui/common/RecordDialog.h"

class QButtonGroup;
class QLineEdit;

namespace orv::ui {

class PictureField;
class StatusLine;

// F_Stamm_Partei: the party or other nominating body, the single stamm row. It is only ever
// changed, never added to or deleted.
class StammParteiDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammParteiDialog(AppContext& ctx, QWidget* parent = nullptr);

    // Opens the row for editing at once, as the first-run assistant wants it: a fresh
    // installation gets its row on saving.
    void startEditing();

protected:
    void discardEdit() override;

private:
    void onAction(core::EditAction action);
    void display(const core::Row& row);
    core::Row edited() const;
    void save();

    QLineEdit* m_bez;
    QLineEdit* m_kurz;
    QLineEdit* m_id;
    QButtonGroup* m_kinds;
    PictureField* m_logo;
    StatusLine* m_status;
};

} // namespace orv::ui
