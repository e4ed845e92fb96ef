#pragma once

#include <QDialog>

class QLineEdit;

namespace orv::ui {

// F_PROXY_PASSWORT: asks for the proxy's user name and password; "Weiter" closes it. What was
// typed is handed to the one download that needs it and never stored.
class ProxyPasswortDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProxyPasswortDialog(QWidget* parent = nullptr);

    QString user() const;
    QString passwort() const;

private:
    QLineEdit* m_user;
    QLineEdit* m_passwort;
};

} // namespace orv::ui
