/*
 * Shows a prepared mail in editable fields and passes the edited version to the mail client. The
 * constructor copies the mail into the widgets, and send() builds a new one from them, so the
 * fields decide what is handed over, not the mail passed in. The result of the handover decides
 * whether the user sees nothing more, an error, or the attachment's folder. Sending does not close
 * the dialog, so the user can correct a field and send again.
 */
#include "ui/exchange/SendmailDialog.h"

#include "core/platform/DesktopOpener.h"
#include "core/platform/MailClient.h"
#include "core/platform/Prompter.h"
#include "ui/common/ToolBarButton.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

SendmailDialog::SendmailDialog(AppContext& ctx, const core::Mail& mail, QWidget* parent)
    : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_SENDMAIL"));
    setWindowTitle(QStringLiteral("Orvanto (P) - Mailversand"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    QToolButton* beenden = addToolBarButton(bar, QStringLiteral("Beenden"), QStringLiteral("Beenden"));
    layout->addWidget(bar);

    auto* form = new QFormLayout;
    // Adds one labelled row to the form and returns its line edit, which the constructor keeps so
    // that send() can read the value back.
    auto field = [this, form](const QString& name, const QString& label, const QString& value) {
        auto* edit = new QLineEdit(value, this);
        edit->setObjectName(name);
        form->addRow(label, edit);
        return edit;
    };
    m_email = field(QStringLiteral("email"), QStringLiteral("E-Mail:"), mail.recipient);
    m_betreff = field(QStringLiteral("betreff"), QStringLiteral("Betreff:"), mail.subject);
    m_anhang = field(QStringLiteral("anhang"), QStringLiteral("Anhang:"), mail.attachment);
    m_body = new QPlainTextEdit(mail.body, this);
    m_body->setObjectName(QStringLiteral("BodyEdit"));
    // Sixteen lines of the current font, so the height grows with the font size.
    m_body->setMinimumHeight(m_body->fontMetrics().height() * 16);
    form->addRow(QStringLiteral("Text:"), m_body);
    layout->addLayout(form, 1);

    auto* row = new QHBoxLayout;
    m_showDialog = new QCheckBox(QStringLiteral("E-Mail - Dialog anzeigen"), this);
    m_showDialog->setObjectName(QStringLiteral("DialogCheckBox"));
    m_showDialog->setChecked(true);
    row->addWidget(m_showDialog);
    row->addStretch(1);
    auto* senden = new QPushButton(QStringLiteral("Senden"), this);
    senden->setObjectName(QStringLiteral("Button1"));
    row->addWidget(senden);
    layout->addLayout(row);
    resize(720, 560);

    connect(beenden, &QToolButton::clicked, this, &QDialog::accept);
    connect(senden, &QPushButton::clicked, this, &SendmailDialog::send);
}

QString SendmailDialog::noClientMessage()
{
    return QStringLiteral(
        "Es wurde kein E-Mail-Programm gefunden, das die Nachricht übernehmen kann.\n"
        "Der Ordner mit der verschlüsselten Datei wird jetzt geöffnet: Hängen Sie die Datei "
        "bitte in Ihrem E-Mail-Programm von Hand an.");
}

void SendmailDialog::send()
{
    if (!m_showDialog->isChecked())
        m_ctx.prompter.inform(QStringLiteral("Diese Nachricht wird in den Postausgangsordner gelegt."));
    // The members are filled by position: recipient, subject, body, attachment. The attachment
    // comes last here although its field stands above the text on the screen.
    const core::Mail mail{m_email->text(), m_betreff->text(), m_body->toPlainText(), m_anhang->text()};
    switch (m_ctx.mail.handOver(mail)) {
    case core::MailClient::Result::HandedOver:
        break;
    case core::MailClient::Result::Failed:
        m_ctx.prompter.inform(QStringLiteral("Beim Versand der E-Mail ist ein Fehler aufgetreten."));
        break;
    case core::MailClient::Result::NoClient:
        // The message announces the folder, so it is shown before the folder opens. The path comes
        // from the edited field: "/data/out/a.zip" opens "/data/out", and a bare file name
        // resolves against the working directory.
        m_ctx.prompter.inform(noClientMessage());
        core::DesktopOpener(m_ctx.launcher, m_ctx.prompter)
            .openFolder(QFileInfo(mail.attachment).absolutePath());
        break;
    }
}

} // namespace orv::ui
