/*
 * Prepares the handover package as soon as the dialog is constructed, then offers to print its
 * protocol or to encipher and mail it. The result of the preparation is kept in m_written, which
 * decides whether the red notice appears and whether there is a protocol to print. Mailing runs in
 * a fixed order: password, enciphering, mail screen, date stamp; a missing password or a failure
 * ends it early.
 */
#include "ui/exchange/DruckProtokollDialog.h"

#include "core/platform/Prompter.h"
#include "ui/common/ToolBarButton.h"
#include "ui/exchange/PasswortDialog.h"
#include "ui/exchange/SendmailDialog.h"
#include "ui/reports/ReportRun.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

// The context is kept by reference and has to outlive the dialog.
DruckProtokollDialog::DruckProtokollDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_package(ctx.dm, ctx.session, ctx.clock)
{
    setObjectName(QStringLiteral("F_DRUCK_PROTOKOLL"));
    setWindowTitle(QStringLiteral("ORVANTO (P) - Export & Mail"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    QToolButton* beenden = addToolBarButton(bar, QStringLiteral("Beenden"), QStringLiteral("Beenden"));
    layout->addWidget(bar);

    auto* grid = new QGridLayout;
    auto* print = new QPushButton(QStringLiteral("Übergabeprotokoll drucken !"), this);
    print->setObjectName(QStringLiteral("Button1"));
    grid->addWidget(print, 0, 0);
    auto* mail = new QPushButton(
        QStringLiteral("Bewerberdaten verschlüsseln und \nper E-Mail an Ihre Wahlbehörde senden!"), this);
    mail->setObjectName(QStringLiteral("LMDSpeedButton1"));
    // The caption has two lines. Three font heights plus 8 pixels leave room around them: a font
    // height of 16 gives 56.
    mail->setMinimumHeight(mail->fontMetrics().height() * 3 + 8);
    grid->addWidget(mail, 1, 0);
    m_lastEmail = new QLabel(this);
    m_lastEmail->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(m_lastEmail, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* note = new QLabel(cipherNote(), this);
    note->setObjectName(QStringLiteral("hinweis"));
    note->setWordWrap(true);
    layout->addWidget(note);

    m_created = new QLabel(core::HandoverPackage::kCreated, this);
    m_created->setObjectName(QStringLiteral("Label2"));
    QFont big = m_created->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    m_created->setFont(big);
    m_created->setStyleSheet(QStringLiteral("color: #c00000"));
    // Stays hidden until the preparation at the end of the constructor reports that the package
    // was written.
    m_created->hide();
    layout->addWidget(m_created, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    resize(640, 320);
    showLastEmail();

    connect(beenden, &QToolButton::clicked, this, &QDialog::accept);
    connect(print, &QPushButton::clicked, this, &DruckProtokollDialog::printProtocol);
    connect(mail, &QPushButton::clicked, this, &DruckProtokollDialog::encipherAndMail);

    // Runs last because its result is shown through m_created. Constructing the dialog is
    // therefore enough to write the package, and a failure message comes before the dialog itself
    // is on screen.
    const core::HandoverPackage::Prepared prepared = m_package.prepare();
    m_written = prepared.written;
    if (m_written)
        m_created->show();
    else
        m_ctx.prompter.inform(prepared.message);
}

// Static, so the text can be had without constructing the dialog, which would prepare a package.
QString DruckProtokollDialog::cipherNote()
{
    return QStringLiteral(
        "Hinweis: Die Verschlüsselung verbirgt die Übergabedatei nur vor flüchtigen Blicken. "
        "Sie schützt die Daten nicht vor jemandem, der sie gezielt lesen will. Teilen Sie "
        "der Wahlbehörde das Passwort nur telefonisch mit.");
}

// Asks the package afresh each time, so after a mailing the stamp has to be set before this is
// called.
void DruckProtokollDialog::showLastEmail()
{
    const QString last = m_package.lastEmail();
    m_lastEmail->setText(QStringLiteral("Letzter Mail-Versand am: ") + last);
}

// Closes the dialog in either case; without a written package the button does nothing else.
void DruckProtokollDialog::printProtocol()
{
    if (m_written)
        ReportRun::show(m_ctx, this, m_package.protocol(), QStringLiteral("Übergabeprotokoll"));
    accept();
}

void DruckProtokollDialog::encipherAndMail()
{
    // No value means the password was not given, and nothing has been enciphered yet at that
    // point.
    const std::optional<QString> password = PasswortDialog::ask(this);
    if (!password)
        return;
    // An empty list means success. Otherwise the user gets one message for each entry before the
    // method gives up.
    const QStringList failures = m_package.encipher(*password);
    for (const QString& failure : failures)
        m_ctx.prompter.inform(failure);
    // Only a package enciphered just now may go to the authority, never an older one.
    if (!failures.isEmpty())
        return;
    // The mail is put together after enciphering, so that it can refer to the result of this run.
    SendmailDialog mailScreen(m_ctx, m_package.mail(), this);
    mailScreen.exec();
    m_package.stampLastEmail();
    showLastEmail();
}

} // namespace orv::ui
