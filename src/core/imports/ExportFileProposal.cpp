/*
 * Builds a proposed file name in two steps that can be used separately. current() collects the raw
 * texts from the database and the clock, and propose() cleans them and joins them in the pattern
 * of the job. Since propose() reads nothing but its arguments, the same names always give the same
 * proposal.
 */
#include "core/imports/ExportFileProposal.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/installation/Paths.h"
#include "core/platform/Clock.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"

namespace orv::core {

namespace {

// Blank text is answered here and never reaches Paths::safeFileName, so a missing name contributes
// nothing to the proposal.
QString clean(const QString& part)
{
    return part.trimmed().isEmpty() ? QString() : Paths::safeFileName(part);
}

} // namespace

QString ExportFileProposal::propose(const QString& aufruf, const Names& names)
{
    const QString party = clean(names.p_bez_kurz);
    const QString type = clean(names.wahlart_bez);
    const QString territory = clean(names.wahlgeb_bez);
    const QString date = clean(names.wahldatum_dat);
    const QString ext = QStringLiteral(".xls");
    // The separators are fixed, so an empty part leaves two in a row: party "ABC", no type and
    // territory "Stadt" begin with "ABC__Stadt_kw_".
    if (aufruf == QLatin1String("export_bew_kw") || aufruf == QLatin1String("export_bew_kw_neutral"))
        return party + QLatin1Char('_') + type + QLatin1Char('_') + territory + QStringLiteral("_kw_") +
               date + ext;
    if (aufruf == QLatin1String("export_parteilose"))
        return party + QStringLiteral("_parteilose_Bewerber_") + date + ext;
    if (aufruf == QLatin1String("export_stamm_kw"))
        return QStringLiteral("stamm_") + clean(names.ags) + QStringLiteral("_kw_") + date + ext;
    if (aufruf == QLatin1String("export_stamm_dw"))
        return QStringLiteral("sv_stamm_direktwahlen.xls");
    // Uses today's date, not the election's, so the proposal changes from day to day.
    if (aufruf == QLatin1String("sicherung_wa"))
        return QStringLiteral("sich_") + type + QLatin1Char('_') + territory + QLatin1Char('_') +
               names.today.toString(QStringLiteral("dd.MM.yyyy")) + ext;
    return {};
}

ExportFileProposal::Names ExportFileProposal::current(const DataModule& dm, const Session& session,
                                                      const Clock& clock)
{
    // What cannot be found stays empty; a missing party, type or election is no error here.
    Names names;
    names.today = clock.today();
    if (const auto party = dm.stamm().first())
        names.p_bez_kurz = Rows::text(*party, db::stamm::P_BEZ_KURZ);
    if (const auto type = CurrentSelection::electionType(dm, session)) {
        names.wahlart_bez = Rows::text(*type, db::wahlart::WAHLART_BEZ);
        names.wahlgeb_bez = Rows::text(*type, db::wahlart::WAHLGEB_BEZ);
        // Joined without separators and without AGS_GEM: "03", "1", "55" and "401" give
        // "03155401".
        names.ags = Rows::text(*type, db::wahlart::AGS_LAND) + Rows::text(*type, db::wahlart::AGS_REGBEZ) +
                    Rows::text(*type, db::wahlart::AGS_KREIS) + Rows::text(*type, db::wahlart::AGS_VERB);
    }
    if (!session.currentWahlId().isNull())
        if (const auto election = dm.wahlen().byKey(session.currentWahlId()))
            names.wahldatum_dat = Rows::text(*election, db::wahlen::wahldatum_dat);
    return names;
}

} // namespace orv::core
