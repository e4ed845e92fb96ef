#pragma once

#include <QDialog>

namespace orv::ui {

// The about box: program name, purpose, version and who made it.
class InfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InfoDialog(QWidget* parent = nullptr);
};

} // namespace orv::ui
