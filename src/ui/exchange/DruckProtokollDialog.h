#pragma once

#include "core/exchange/HandoverPackage.h"
#include "ui/common/AppContext.h"

#include <QDialog>

class QLabel;

namespace orv::ui {

// F_DRUCK_PROTOKOLL: writes the handover workbook when it opens, prints the handover protocol
// and enciphers the workbook with a password for the mail to the election authority.
class DruckProtokollDialog : public QDialog
{
    Q_OBJECT
public:
    DruckProtokollDialog(AppContext& ctx, QWidget* parent = nullptr);

    static QString cipherNote();

private:
    void printProtocol();
    void encipherAndMail();
    void showLastEmail();

    AppContext& m_ctx;
    core::HandoverPackage m_package;
    bool m_written = false;
    QLabel* m_created;
    QLabel* m_lastEmail;
};

} // namespace orv::ui
