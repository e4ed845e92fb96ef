/*
 * Registers modal openers for the Municipal and Direct candidate screens under their screen names.
 */
#include "ui/nominations/CandidateScreens.h"

#include "ui/nominations/BewDialog.h"

namespace orv::ui {

void offerCandidateScreens(RecordDialog& screen, AppContext& ctx)
{
    for (const core::CandidateKind kind : {core::CandidateKind::Municipal, core::CandidateKind::Direct}) {
        // Captured by value as pointers, because the opener can run after this function has
        // returned.
        RecordDialog* parent = &screen;
        AppContext* c = &ctx;
        screen.setScreenOpener(BewDialog::screenName(kind), [parent, c, kind](const QString& aufruf) {
            BewDialog candidates(*c, kind, aufruf, parent);
            candidates.exec();
        });
    }
}

} // namespace orv::ui
