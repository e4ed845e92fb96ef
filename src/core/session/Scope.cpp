/*
 * Turns the session's current keys and table links into SQL conditions with bound values. The four
 * functions for areas, trustees, candidates and assemblies share linked(), while the election
 * types are selected by election and organisation. An empty condition means all rows, and kNothing
 * means none.
 */
#include "core/session/Scope.h"

#include "core/data/Columns.h"
#include "core/session/Session.h"

namespace orv::core::Scope {

namespace {

// A condition that is false for every row; areas() also compares against it to recognise an empty
// result.
const QString kNothing = QStringLiteral("0");

QString keyText(const QVariant& key)
{
    return key.isNull() ? QString() : key.toString();
}

SqlScope linked(const Session& s, const TableLink& link)
{
    SqlScope scope;
    scope.orderBy = link.sort;
    using M = TableLink::Master;
    // Tested before the current type, so a link without fields, as LinkRule::allAreas() sets it,
    // shows all rows even when no type is current.
    if (link.master == M::None || link.fields.isEmpty())
        return scope;
    // A detail of a master without a current row shows nothing.
    if (s.currentWaNr().isNull()) {
        scope.where = kNothing;
        return scope;
    }
    // Conditions and values grow in the same order. Fields WA_NR and WK_NR with type 7 and area
    // "03" give two comparisons joined by "and", bound to "7" and "03".
    QStringList parts;
    for (const QString& field : link.fields) {
        // Keys are compared as text, as they are stored.
        parts << QStringLiteral("cast(%1 as text) = ?").arg(field);
        if (field.compare(db::wahlbereich::WK_NR, Qt::CaseInsensitive) == 0)
            scope.binds << s.currentWkNr();
        else
            scope.binds << keyText(s.currentWaNr());
    }
    if (link.master == M::Wahlbereich && s.currentWkNr().isNull()) {
        scope.where = kNothing;
        // The constant condition has no placeholders, so the values collected above must go.
        scope.binds.clear();
        return scope;
    }
    scope.where = parts.join(QStringLiteral(" and "));
    return scope;
}

} // namespace

SqlScope typesOf(const QString& wstNr, const QVariant& mdNr)
{
    return {QStringLiteral("WST_NR = ? and cast(MD_NR as text) = ?"), {wstNr, mdNr.toString()}, {}};
}

SqlScope types(const Session& s)
{
    // An election counts as missing only when both its number and its ID are absent.
    if (s.currentWahlNr().isEmpty() && s.currentWahlId().isNull())
        return {kNothing, {}, {}};
    if (!s.wahlartMdFilter().isNull())
        return typesOf(s.currentWahlNr(), s.wahlartMdFilter());
    return {QStringLiteral("WST_NR = ?"), {s.currentWahlNr()}, {}};
}

SqlScope areas(const Session& s)
{
    // The link's own condition is bracketed before the active test is added, so the test applies
    // to it as a whole.
    SqlScope scope = linked(s, s.links().wahlbereich);
    // Only the area screen itself lists inactive areas; everywhere else they are left out.
    if (scope.where != kNothing)
        scope.where = scope.where.isEmpty() ? QStringLiteral("WK_AKTIV = 'J'")
                                            : QStringLiteral("(%1) and WK_AKTIV = 'J'").arg(scope.where);
    return scope;
}

SqlScope trustees(const Session& s)
{
    return linked(s, s.links().vtp);
}

SqlScope candidates(const Session& s)
{
    return linked(s, s.links().bew);
}

SqlScope assemblies(const Session& s)
{
    return linked(s, s.links().vers);
}

} // namespace orv::core::Scope
