#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>

class QComboBox;
class QListWidget;

namespace orv::ui {

// The free export: the user ticks the candidate columns and picks the format, then the file.
class FreeExportDialog : public QDialog
{
    Q_OBJECT
public:
    FreeExportDialog(AppContext& ctx, QWidget* parent = nullptr);

private:
    void runExport();

    AppContext& m_ctx;
    QListWidget* m_columns;
    QComboBox* m_format;
};

} // namespace orv::ui
