#pragma once

#include "core/reports/ReportRenderer.h"

namespace orv::core {

// What a print command comes to once its data is prepared: nothing, a message instead of the
// document, a document, the assembly screen for the chosen area, or the authority's own PDF form
// filled for the chosen area.
struct ReportJob
{
    enum class Kind {
        Nothing,
        Message,
        Report,
        AssemblyScreen,
        PdfForm,
    };
    Kind kind = Kind::Nothing;
    QString message;
    ReportRequest request;
    QString title;    // what the preview and the PDF are called
    QString formCode; // the PDF form's purpose code, for PdfForm

    static ReportJob nothing() { return {}; }
    static ReportJob tell(const QString& text) { return {Kind::Message, text, {}, {}, {}}; }
    static ReportJob pdfForm(const QString& code) { return {Kind::PdfForm, {}, {}, code, code}; }
};

} // namespace orv::core
