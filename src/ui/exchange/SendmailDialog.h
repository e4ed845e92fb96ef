#pragma once

#include "core/platform/MailClient.h"
#include "ui/common/AppContext.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace orv::ui {

// F_SENDMAIL: the prepared mail to the election authority, every field editable; "Senden" hands
// it to the desktop's mail program, which shows it for the user to send.
class SendmailDialog : public QDialog
{
    Q_OBJECT
public:
    SendmailDialog(AppContext& ctx, const core::Mail& mail, QWidget* parent = nullptr);

    static QString noClientMessage();

private:
    void send();

    AppContext& m_ctx;
    QLineEdit* m_email;
    QLineEdit* m_betreff;
    QLineEdit* m_anhang;
    QPlainTextEdit* m_body;
    QCheckBox* m_showDialog;
};

} // namespace orv::ui
