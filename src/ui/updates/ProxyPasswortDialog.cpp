/*
 * Asks for a user name and a password in a small form whose two fields can be read after it
 * closes. The button merely accepts the dialog without checking the entries, so either value can
 * be empty.
 */
#include "ui/updates/ProxyPasswortDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

ProxyPasswortDialog::ProxyPasswortDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PROXY_PASSWORT"));
    setWindowTitle(QStringLiteral("Proxy - Username/Passwort"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(
        new QLabel(QStringLiteral("Geben Sie bitte Ihren Usernamen und Ihr Passwort ein:"), this));
    auto* form = new QFormLayout;
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("user"));
    m_passwort = new QLineEdit(this);
    m_passwort->setObjectName(QStringLiteral("passwort"));
    // Masks the display only; text() still returns what was typed.
    m_passwort->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Username:"), m_user);
    form->addRow(QStringLiteral("Passwort:"), m_passwort);
    layout->addLayout(form);
    auto* weiter = new QPushButton(QStringLiteral("Weiter"), this);
    weiter->setObjectName(QStringLiteral("Button1"));
    weiter->setDefault(true);
    connect(weiter, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(weiter, 0, Qt::AlignRight);
    m_user->setMinimumWidth(220);
}

// Reads the live field, so the dialog object must still exist when this is called; the same holds
// for passwort.
QString ProxyPasswortDialog::user() const
{
    return m_user->text();
}

QString ProxyPasswortDialog::passwort() const
{
    return m_passwort->text();
}

} // namespace orv::ui
