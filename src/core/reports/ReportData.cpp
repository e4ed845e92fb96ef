/*
 * Reads the database rows that belong to the session's selection and reshapes them into the
 * variant maps and lists that templates look up by name. currentRows() gathers them under their
 * frx_ keys: single rows pass through object(), candidates through candidateSet() and list().
 * addWholeTables() can then extend the same map. The functions keep no state of their own, and a
 * missing selection shows up as empty values under the usual keys.
 */
#include "core/reports/ReportData.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"

namespace orv::core::ReportData {

namespace {

// All rows of a table that only exists once an export or a member import has built it.
std::vector<Row> builtTable(const QSqlDatabase& db, const QString& table)
{
    // Selecting from a table that was never built would fail, so its absence counts as no rows.
    // The name is pasted into the SQL because a table name cannot be bound as a parameter.
    if (!db.tables().contains(table, Qt::CaseInsensitive))
        return {};
    return Sql::rows(db, QStringLiteral("select * from %1 order by id").arg(table));
}

} // namespace

// A column "Wk_Nr" is stored as "Wk_Nr", "WK_NR" and "wk_nr". No row gives an empty map, so
// lookups yield empty text.
QVariantMap object(const std::optional<Row>& row)
{
    QVariantMap out;
    if (!row)
        return out;
    for (auto it = row->cbegin(); it != row->cend(); ++it) {
        out.insert(it.key(), it.value());
        out.insert(it.key().toUpper(), it.value());
        out.insert(it.key().toLower(), it.value());
    }
    return out;
}

QVariantList list(const std::vector<Row>& rows)
{
    QVariantList out;
    out.reserve(static_cast<qsizetype>(rows.size()));
    for (const Row& row : rows)
        out.append(object(row));
    // Must follow the loop, since the last row is known only when all are appended.
    markEnds(out);
    return out;
}

// A single row gets both flags as true. Existing flags are overwritten, so call this again after
// removing or reordering rows.
void markEnds(QVariantList& rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QVariantMap row = rows[i].toMap();
        row.insert(QStringLiteral("_first"), i == 0);
        row.insert(QStringLiteral("_last"), i == rows.size() - 1);
        // toMap() returned a copy; without storing it back the flags would be lost.
        rows[i] = row;
    }
}

namespace {

// A nomination for the whole territory keeps its candidates and trustees under the area "WG".
QString nominationArea(const Session& session)
{
    return session.akt_wvs_art() == QLatin1String("WG") ? QStringLiteral("WG") : session.currentWkNr();
}

} // namespace

std::vector<Row> candidateSet(const DataModule& dm, const Session& session)
{
    if (session.currentWaNr().isNull())
        return {};
    // Sorts by number first, so "10" comes after "9"; the plain column then orders values whose
    // numbers are equal.
    const QString order = QStringLiteral("cast(%1 as integer), %1").arg(db::bew::bew_nr);
    const QString waNr = session.currentWaNr().toString();
    // "N" means no areas, so the election type alone selects the candidates.
    if (session.akt_wahlbereich() == QLatin1String("N"))
        return dm.bew().rows(QStringLiteral("cast(wa_nr as text) = ?"), {waNr}, order);
    return dm.bew().rows(QStringLiteral("cast(wa_nr as text) = ? and wk_nr = ?"),
                         {waNr, nominationArea(session)}, order);
}

QVariantMap currentRows(const DataModule& dm, const Session& session)
{
    const QString waNr = session.currentWaNr().toString();
    const bool byArea = session.akt_wahlbereich() != QLatin1String("N");
    std::optional<Row> area;
    std::optional<Row> trustees;
    std::optional<Row> assembly;
    if (!session.currentWaNr().isNull()) {
        if (byArea) {
            // Uses the selected area itself, while the trustees below go through nominationArea():
            // for "WG" the two can belong to different areas.
            area = dm.wahlbereich().first(QStringLiteral("cast(WA_NR as text) = ? and WK_NR = ?"),
                                          {waNr, session.currentWkNr()});
            trustees = dm.vtp().first(QStringLiteral("cast(wa_nr as text) = ? and wk_nr = ?"),
                                      {waNr, nominationArea(session)});
        } else {
            trustees = dm.vtp().first(QStringLiteral("cast(wa_nr as text) = ?"), {waNr});
        }
        assembly = dm.vers().first(QStringLiteral("cast(wa_nr as text) = ?"), {waNr});
    }
    const auto election =
        session.currentWahlId().isNull() ? std::nullopt : dm.wahlen().byKey(session.currentWahlId());
    // Without a user in the session the first one in the table stands in.
    const auto user =
        session.currentUserId().isNull() ? dm.user().first() : dm.user().byKey(session.currentUserId());

    // All nine keys are inserted even when their rows are missing.
    QVariantMap data;
    data.insert(QStringLiteral("frx_wahlen"), object(election));
    data.insert(QStringLiteral("frx_wahlart"), object(CurrentSelection::electionType(dm, session)));
    data.insert(QStringLiteral("frx_wahlbereich"), object(area));
    data.insert(QStringLiteral("frx_vtp"), object(trustees));
    data.insert(QStringLiteral("frx_vers"), object(assembly));
    data.insert(QStringLiteral("frx_stamm"), object(dm.stamm().first()));
    data.insert(QStringLiteral("frx_mandant"), object(CurrentSelection::organisation(dm, session)));
    data.insert(QStringLiteral("frx_user"), object(user));
    data.insert(QStringLiteral("frx_bew"), list(candidateSet(dm, session)));
    return data;
}

// This is a plain text search, so any mention of the name in the template loads the table. The two
// tables live in different databases.
void addWholeTables(const DataModule& dm, const QString& templateText, QVariantMap& data)
{
    // A member list holds up to a hundred thousand rows: read only for a template that uses it.
    if (templateText.contains(QLatin1String("frx_export_bew")))
        data.insert(QStringLiteral("frx_export_bew"),
                    list(builtTable(dm.datDb(), QStringLiteral("export_bew"))));
    if (templateText.contains(QLatin1String("frx_mitglieder")))
        data.insert(QStringLiteral("frx_mitglieder"),
                    list(builtTable(dm.stammDb(), QStringLiteral("mitglieder"))));
}

} // namespace orv::core::ReportData
