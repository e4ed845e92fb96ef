#pragma once

#include "core/data/Sql.h"
#include "ui/common/RecordDialog.h"

#include <QHash>

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace orv::ui {

class StatusLine;

// F_Stamm_User: the users of the program, whose names and contacts appear on forms and mails.
class StammUserDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammUserDialog(AppContext& ctx, QWidget* parent = nullptr);
    // The program's current user is the one at the position it had when the screen opened.
    ~StammUserDialog() override;

    // Starts entering a new user at once, as the first-run assistant wants it.
    void startInserting();

protected:
    void discardEdit() override;

private:
    void onAction(core::EditAction action);
    void reload(const QVariant& current);
    void display(const core::Row& row);
    void save();
    void remove();

    QComboBox* m_list;
    QGroupBox* m_group;
    QHash<QString, QLineEdit*> m_fields;
    StatusLine* m_status;
    QVariant m_current; // rowid on screen
    bool m_inserting = false;
    int m_rememberedPosition = -1;
};

} // namespace orv::ui
