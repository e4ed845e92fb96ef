#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace orv::ui {

// F_PASSWORT: asks for the password that enciphers the handover file. The typed characters are
// masked, and the text lives only as long as the caller needs it for the key.
class PasswortDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PasswortDialog(QWidget* parent = nullptr);

    // The password after "Weiter"; nothing when the window was closed otherwise.
    static std::optional<QString> ask(QWidget* parent);

private:
    QLineEdit* m_edit;
};

} // namespace orv::ui
