#pragma once

#include "core/exchange/TransferExport.h"
#include "ui/common/AppContext.h"

#include <QDialog>

namespace orv::ui {

// F_EXPORT_WVS: the transfer files for the authority's module and the result programs, the two
// candidate lists and the free export, one button each.
class ExportWvsDialog : public QDialog
{
    Q_OBJECT
public:
    ExportWvsDialog(AppContext& ctx, QWidget* parent = nullptr);

private:
    void exportList(core::TransferExport::Kind kind, const QString& aufruf);
    void exportCsv(core::TransferExport::Kind kind);
    void finish(const core::TransferExport::Outcome& outcome);

    AppContext& m_ctx;
    core::TransferExport m_export;
};

} // namespace orv::ui
