/*
 * Turns the trustee rows of an election type, which hold up to four people side by side in
 * numbered columns, into one flat row per person. rebuild() recreates the table export_vtp, reads
 * the trustee rows, splits each with fromTrusteeRow() and both stores and returns the results, so
 * the letter prints the same rows the table holds. The name and salutation helpers supply the
 * ready-made texts.
 */
#include "core/reports/TrusteeLetterRows.h"

#include "core/data/DataModule.h"
#include "core/data/Schema.h"
#include "core/data/TableRepository.h"

namespace orv::core::TrusteeLetterRows {

namespace {

QString joined(const QStringList& parts)
{
    QStringList kept;
    // Empty parts are dropped before joining, so a missing title or affix leaves no double or
    // leading space: "Dr.", "" and "Meier" give "Dr. Meier".
    for (const QString& p : parts)
        if (!p.isEmpty())
            kept << p;
    return kept.join(QLatin1Char(' '));
}

} // namespace

NameForms nameForms(const QString& titel, const QString& name_zusatz, const QString& vorname,
                    const QString& nachname)
{
    return {joined({titel, name_zusatz, nachname}), joined({titel, vorname, name_zusatz, nachname})};
}

QString salutation(const QString& anrede)
{
    if (anrede == QLatin1String("Frau"))
        return QStringLiteral("Sehr geehrte Frau");
    if (anrede == QLatin1String("Herr"))
        return QStringLiteral("Sehr geehrter Herr");
    // The comparison is exact, including case. Any other form of address gives an empty
    // salutation, and the row is still produced.
    return {};
}

std::vector<Row> fromTrusteeRow(const Row& vtp)
{
    std::vector<Row> out;
    for (int slot = 1; slot <= 4; ++slot) {
        const auto col = [&](const char* name) {
            // Builds the column name from slot and field, such as vt2_plz for slot 2, and trims
            // the value so that blanks count as empty.
            return vtp.value(QStringLiteral("vt%1_%2").arg(slot).arg(QLatin1String(name)))
                .toString()
                .trimmed();
        };
        const QString nachname = col("nachname");
        // The surname decides whether a slot is in use. A slot without one is skipped even if
        // other fields are filled, and later slots are still read.
        if (nachname.isEmpty())
            continue;
        const NameForms names = nameForms(col("titel"), col("name_zusatz"), col("vorname"), nachname);
        Row row;
        row.insert(QStringLiteral("vtp_anrede_01"), col("anrede"));
        row.insert(QStringLiteral("vtp_anrede_02"), col("anrede_02"));
        for (const char* name :
             {"titel", "vorname", "nachname", "name_zusatz", "strasse", "hsnr", "hsnr_zusatz", "plz", "ort"})
            row.insert(QStringLiteral("vtp_") + QLatin1String(name), col(name));
        row.insert(QStringLiteral("vtp_sehr_geehrt"), salutation(col("anrede")));
        row.insert(QStringLiteral("vtp_name_1"), names.name_1);
        row.insert(QStringLiteral("vtp_name_2"), names.name_2);
        out.push_back(row);
    }
    return out;
}

std::vector<Row> rebuild(DataModule& dm, const QVariant& waNr)
{
    const TableDef def = Schema::exportVtp();
    const QSqlDatabase db = dm.datDb();
    std::vector<Row> written;
    // Dropping, creating and filling the table belong to one transaction, so the commit must stay
    // after the last insert.
    Transaction tx(db);
    Sql::exec(db, QStringLiteral("DROP TABLE IF EXISTS export_vtp"));
    Sql::exec(db, def.createStatement());
    TableRepository table(db, def);
    // Reading in key order, with slots taken 1 to 4 within a row, keeps the letters in the same
    // sequence on every run.
    for (const Row& vtp :
         dm.vtp().rows(QStringLiteral("cast(wa_nr as text) = ?"), {waNr.toString()}, dm.vtp().keyColumn()))
        for (const Row& row : fromTrusteeRow(vtp)) {
            table.insert(row);
            written.push_back(row);
        }
    tx.commit();
    return written;
}

} // namespace orv::core::TrusteeLetterRows
