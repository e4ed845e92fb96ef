#include "core/reports/AreaRule.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/session/Session.h"

namespace orv::core {

std::vector<Row> AreaRule::activeAreas(const DataModule& dm, const Session& session)
{
    if (session.currentWaNr().isNull())
        return {};
    return dm.wahlbereich().rows(QStringLiteral("cast(WA_NR as text) = ? and WK_AKTIV = 'J'"),
                                 {session.currentWaNr().toString()}, QStringLiteral("auswahl, WK_RANG"));
}

AreaRule AreaRule::decide(const DataModule& dm, const Session& session)
{
    // Inactive areas are not offered by the area list either, so they do not count here: an
    // election type with one active area prints for it without asking.
    const std::vector<Row> areas = activeAreas(dm, session);
    AreaRule rule;
    if (areas.size() == 1) {
        rule.decision = Decision::OneArea;
        rule.wk_nr = Rows::text(areas.front(), db::wahlbereich::WK_NR);
    } else if (areas.size() > 1) {
        rule.decision = Decision::ChooseArea;
    }
    return rule;
}

} // namespace orv::core
