/*
 * Offers the candidates of one scope in a single list and runs the report job for the chosen one.
 * The list is filled once, in the constructor. proceed then joins the purpose code with the
 * current entry's data and hands the finished job to ReportJobRun.
 */
#include "ui/reports/AuswahlBewDialog.h"

#include "core/reports/ReportJobs.h"
#include "ui/reports/CandidateItems.h"
#include "ui/reports/ReportJobRun.h"

#include <QComboBox>

namespace orv::ui {

AuswahlBewDialog::AuswahlBewDialog(AppContext& ctx, const QString& aufruf, core::CandidateScope scope,
                                   QWidget* parent)
    : AuswahlDialog(ctx, aufruf, QStringLiteral("F_AUSWAHL_BEW"), QStringLiteral("Auswahl - Bewerber"),
                    QStringLiteral("Wählen Sie bitte den gewünschten Bewerber aus:"), parent)
{
    m_candidates = addList(QStringLiteral("dbcb_1"));
    guarded([&] {
        CandidateItems::fill(m_candidates, core::ReportJobs(m_ctx.dm, m_ctx.session).candidates(scope));
    });
    if (m_candidates->count() > 0)
        m_candidates->setCurrentIndex(0);
}

void AuswahlBewDialog::proceed()
{
    // With an empty list there is no current entry and currentData() would be null, so no job is
    // built.
    if (m_candidates->count() == 0)
        return;
    const core::ReportJob job =
        core::ReportJobs(m_ctx.dm, m_ctx.session).forCandidate(aufruf(), m_candidates->currentData());
    ReportJobRun::run(m_ctx, this, job);
}

} // namespace orv::ui
