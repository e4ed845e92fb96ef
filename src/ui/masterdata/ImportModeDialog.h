#pragma once

#include <QDialog>

class QRadioButton;

namespace orv::ui {

// The choice the member and street imports ask for: add the file's rows to the existing ones,
// or build the list anew from the file.
class ImportModeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImportModeDialog(const QString& file, QWidget* parent = nullptr);
    bool rebuild() const;

private:
    QRadioButton* m_rebuild;
};

} // namespace orv::ui
