#pragma once

#include "core/reports/FormCatalog.h"
#include "core/reports/ReportJob.h"
#include "ui/common/AppContext.h"

#include <QDialog>
#include <functional>

namespace orv::ui {

class StatusLine;

// One state's form screen (F_FORM_...): per form its number on a button and its official title
// beside it, grouped as the sheet groups them; a button with variants opens a drop-down. Every
// button prepares its data and prints through the same jobs as the selection dialogs.
class FormScreen : public QDialog
{
    Q_OBJECT
public:
    // Fills an official PDF form for a purpose code; without one those buttons stay disabled.
    using PdfFormFiller = std::function<void(QWidget* parent, const QString& code)>;

    FormScreen(AppContext& ctx, const core::FormSheet& sheet, QWidget* parent = nullptr,
               PdfFormFiller pdfForms = {});

    void perform(const core::FormAction& action, const QString& title);

private:
    void areaRule(const core::FormAction& action, const QString& title);
    void run(const core::ReportJob& job, const QString& title);
    void openLawText();
    void openAreaDialog(const QString& code);
    void openAreaCandidateDialog(const QString& code);
    void openCandidateDialog(const QString& code, core::CandidateScope scope);
    // The stored nomination kind of the election type (wvs_art_kennz).
    QString typeNominationKind() const;

    AppContext& m_ctx;
    PdfFormFiller m_pdfForms;
    StatusLine* m_status;
};

} // namespace orv::ui
