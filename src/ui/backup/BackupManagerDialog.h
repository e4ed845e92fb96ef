#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orv::ui {

// The backup manager: makes a dated backup of the whole installation into a folder the user
// chooses, lists the backups there, and restores one after a question. After a restore the
// program ends, because its open databases are no longer the ones in the installation.
class BackupManagerDialog : public QDialog
{
    Q_OBJECT
public:
    BackupManagerDialog(AppContext& ctx, QWidget* parent = nullptr);

    // The folder the list shows and new backups go to.
    void setFolder(const QString& folder);

private:
    void fill();
    void create();
    void restore();

    AppContext& m_ctx;
    QLineEdit* m_folder;
    QTableWidget* m_list;
    QLineEdit* m_password;
    QLineEdit* m_repeat;
    QPushButton* m_restore;
};

} // namespace orv::ui
