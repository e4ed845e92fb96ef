/*
 * Offers the active areas in one list and runs the purpose code's report job for the chosen one.
 * The choice travels through the session: selecting an area, showing the dialog and proceeding
 * each call standOnArea, and forArea is given only the purpose code.
 */
#include "ui/reports/AuswahlWberDialog.h"

#include "core/data/Columns.h"
#include "core/data/Rows.h"
#include "core/platform/Prompter.h"
#include "core/reports/AreaRule.h"
#include "core/reports/ReportJobs.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/reports/ReportJobRun.h"

#include <QComboBox>
#include <QTimer>

namespace orv::ui {

AuswahlWberDialog::AuswahlWberDialog(AppContext& ctx, const QString& aufruf, QWidget* parent)
    : AuswahlDialog(ctx, aufruf, QStringLiteral("F_AUSWAHL_WBER"),
                    QStringLiteral("Auswahl - Wahlbereich/Wahlkreis"),
                    QStringLiteral("Wählen Sie bitte den gewünschten Wahlbereich/Wahlkreis aus:"), parent)
{
    m_areas = addList(QStringLiteral("dbcb_1"));
    guarded([this] {
        for (const core::Row& area : core::AreaRule::activeAreas(m_ctx.dm, m_ctx.session))
            m_areas->addItem(core::Rows::text(area, core::db::wahlbereich::auswahl),
                             core::Rows::text(area, core::db::wahlbereich::WK_NR));
    });
    // Must be read before anything here moves the session. findData gives -1 for an area that is
    // not listed, and the first entry is then taken.
    const int current = m_areas->findData(m_ctx.session.currentWkNr());
    if (m_areas->count() > 0)
        m_areas->setCurrentIndex(current >= 0 ? current : 0);
    // Connected after the preselection, so that choice does not reach the session from here;
    // showEvent passes it on.
    connect(m_areas, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            core::CurrentSelection::standOnArea(m_ctx.session, m_areas->itemData(index).toString());
    });
}

void AuswahlWberDialog::showEvent(QShowEvent* event)
{
    AuswahlDialog::showEvent(event);
    // Repeated on each showing, so the session matches the visible entry even if it moved while
    // the dialog was hidden.
    if (m_areas->count() > 0) {
        core::CurrentSelection::standOnArea(m_ctx.session, m_areas->currentData().toString());
    } else if (!m_told) {
        m_told = true;
        // Waits for the event loop, so the message does not hold up the show event.
        QTimer::singleShot(0, this, [this] {
            m_ctx.prompter.inform(
                QStringLiteral("Für diese Wahlart wurde noch kein Wahlbereich/Wahlkreis definiert!"));
        });
    }
}

void AuswahlWberDialog::proceed()
{
    // Without areas the session is left as it stands, and the job is still requested.
    if (m_areas->count() > 0)
        core::CurrentSelection::standOnArea(m_ctx.session, m_areas->currentData().toString());
    const core::ReportJob job = core::ReportJobs(m_ctx.dm, m_ctx.session).forArea(aufruf());
    ReportJobRun::run(m_ctx, this, job);
}

} // namespace orv::ui
