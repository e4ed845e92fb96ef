/*
 * Offers areas in one list and the chosen area's candidates in a second, then runs the report job
 * for that candidate. The session's current area links the two: standOnArea must come before
 * loadCandidates, which passes only the purpose code to ReportJobs. The constructor loads the
 * first area, and the index signal handles later changes.
 */
#include "ui/reports/AuswahlWberBewDialog.h"

#include "core/data/Columns.h"
#include "core/data/Rows.h"
#include "core/platform/Prompter.h"
#include "core/reports/AreaRule.h"
#include "core/reports/ReportJobs.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/reports/CandidateItems.h"
#include "ui/reports/ReportJobRun.h"

#include <QComboBox>
#include <QTimer>

namespace orv::ui {

AuswahlWberBewDialog::AuswahlWberBewDialog(AppContext& ctx, const QString& aufruf, QWidget* parent)
    : AuswahlDialog(
          ctx, aufruf, QStringLiteral("F_AUSWAHL_WBER_BEW"),
          QStringLiteral("Auswahl - Wahlbereich/Wahlkreis - Bewerber"),
          QStringLiteral("Wählen Sie bitte den gewünschten Wahlbereich/Wahlkreis \r\nund den gewünschten "
                         "Bewerber aus:"),
          parent)
{
    m_areas = addList(QStringLiteral("dbcb_1"));
    m_candidates = addList(QStringLiteral("dbcb_2"));
    guarded([this] {
        for (const core::Row& area : core::AreaRule::activeAreas(m_ctx.dm, m_ctx.session))
            m_areas->addItem(core::Rows::text(area, core::db::wahlbereich::auswahl),
                             core::Rows::text(area, core::db::wahlbereich::WK_NR));
    });
    if (m_areas->count() > 0) {
        m_areas->setCurrentIndex(0);
        // The signal is not connected yet, so the first area is set and its candidates are loaded
        // by hand.
        core::CurrentSelection::standOnArea(m_ctx.session, m_areas->currentData().toString());
        guarded([this] { loadCandidates(false); });
    } else {
        m_candidates->setEnabled(false);
    }
    // Connected after filling, because adding the first item already changes a combo box's index
    // and would start a load too early.
    connect(m_areas, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        core::CurrentSelection::standOnArea(m_ctx.session, m_areas->itemData(index).toString());
        guarded([this] { loadCandidates(true); });
    });
}

void AuswahlWberBewDialog::loadCandidates(bool areaChanged)
{
    // Emptied before the query, so if that fails no candidates of the previous area remain on
    // offer.
    m_candidates->clear();
    CandidateItems::fill(m_candidates, core::ReportJobs(m_ctx.dm, m_ctx.session).offeredCandidates(aufruf()));
    if (m_candidates->count() > 0) {
        m_candidates->setEnabled(true);
        m_candidates->setCurrentIndex(0);
    } else if (!areaChanged) {
        // Applies only on opening. If a later area has candidates, the branch above enables the
        // list again.
        m_candidates->setEnabled(false);
    } else if (aufruf() == QLatin1String("0525615_bew_kw")) {
        m_ctx.prompter.inform(
            QStringLiteral("Für diesen Wahlbereich wurde kein Unionsbürger als Bewerber erfasst!"));
    }
}

void AuswahlWberBewDialog::showEvent(QShowEvent* event)
{
    AuswahlDialog::showEvent(event);
    if (m_areas->count() == 0 && !m_told) {
        m_told = true;
        // The zero timer delays the message until control returns to the event loop, so it does
        // not block inside the show event. m_told keeps it from coming back when the dialog is
        // shown again.
        QTimer::singleShot(0, this, [this] {
            m_ctx.prompter.inform(QStringLiteral("Für diese Wahlart wurde noch kein Wahlbereich definiert!"));
        });
    }
}

void AuswahlWberBewDialog::proceed()
{
    if (m_areas->count() == 0 || m_candidates->count() == 0)
        return;
    // The job call is given no area, so the session is set once more to the one on display in case
    // it has moved since the selection.
    core::CurrentSelection::standOnArea(m_ctx.session, m_areas->currentData().toString());
    const core::ReportJob job =
        core::ReportJobs(m_ctx.dm, m_ctx.session).forAreaCandidate(aufruf(), m_candidates->currentData());
    ReportJobRun::run(m_ctx, this, job);
}

} // namespace orv::ui
