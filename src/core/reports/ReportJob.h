#pragma once

#include "core/reports/ReportRenderer.h"

namespace orv::core {

// What a print command comes to once its data is prepared: nothing, a message instead of the
// document, a document, or the assembly screen for the chosen area.
struct ReportJob
{
    enum class Kind {
        Nothing,
        Message,
        Report,
        AssemblyScreen,
    };
    Kind kind = Kind::Nothing;
    QString message;
    ReportRequest request;
    QString title; // what the preview and the PDF are called

    static ReportJob nothing() { return {}; }
    static ReportJob tell(const QString& text) { return {Kind::Message, text, {}, {}}; }
};

} // namespace orv::core
