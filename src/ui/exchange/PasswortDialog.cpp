/*
 * Shows a small modal prompt for one masked line of text and returns what was typed. ask() keeps
 * the dialog on its own stack, so the text is copied out of the field before the dialog is
 * destroyed.
 */
#include "ui/exchange/PasswortDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

PasswortDialog::PasswortDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PASSWORT"));
    setWindowTitle(QStringLiteral("Passwort"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        QStringLiteral("Geben Sie hier das Passwort zur Verschlüsselung der Übergabedatei ein:"), this);
    text->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(text);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit1"));
    m_edit->setEchoMode(QLineEdit::Password);
    text->setBuddy(m_edit);
    layout->addWidget(m_edit);
    auto* next = new QPushButton(QStringLiteral("Weiter"), this);
    next->setObjectName(QStringLiteral("Button1"));
    next->setDefault(true);
    layout->addWidget(next, 0, Qt::AlignRight);
    connect(next, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<QString> PasswortDialog::ask(QWidget* parent)
{
    PasswortDialog dialog(parent);
    // Escape and the window's close button reject the dialog and give nullopt. An empty field
    // confirmed with "Weiter" gives an empty string instead, so callers have to tell the two
    // apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QString password = dialog.m_edit->text();
    dialog.m_edit->clear();
    return password;
}

} // namespace orv::ui
