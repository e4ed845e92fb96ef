#pragma once

#include "core/data/Sql.h"
#include "ui/common/RecordDialog.h"

#include <QHash>

class QComboBox;
class QLabel;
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
    void discardEdit() override;

private:
    void onAction(core::EditAction action);
    void reload(const QVariant& current);
    void display(const core::Row& row);
    core::Row edited() const;
    void save();
    void remove();
    void chooseKey();
    void showKey();

    QComboBox* m_list;
    QLabel* m_number;
    QHash<QString, QLineEdit*> m_fields;
    QLineEdit* m_keyView;
    QHash<QString, QString> m_key; // AGS_LAND ... AGS_GEM of the row on screen
    PictureField* m_signature;
    QVariant m_current; // MD_NR on screen, null while a new row is entered
    bool m_inserting = false;
    int m_rememberedPosition = -1;
};

} // namespace orv::ui
