/*
 * Turns a workbook of election areas into election types with their areas, in two separate steps.
 * stage() checks the layout of the first rows, rebuilds import_stamm with one row per file row and
 * condenses it into import_temp with one row per type number. takeOver() then needs both tables:
 * the type's values come from import_temp, its areas from import_stamm, linked by the file's
 * wa_nr. A takeover therefore needs an earlier stage() run, and an id from importableTypes() loses
 * its meaning once stage() has rebuilt the tables.
 */
#include "core/imports/AuthorityImport.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/data/Schema.h"
#include "core/platform/Clock.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "formats/FormatError.h"
#include "formats/SpreadsheetReader.h"

namespace orv::core {

namespace {

// Columns of the first type row that become the importable type.
const QStringList kTypeColumns = {QStringLiteral("wa_nr"),
                                  QStringLiteral("wa_ausw"),
                                  QStringLiteral("wa_bez"),
                                  QStringLiteral("amt"),
                                  QStringLiteral("wahlgeb_bez"),
                                  QStringLiteral("wahljahr"),
                                  QStringLiteral("wahldatum"),
                                  QStringLiteral("wahldatum_dat"),
                                  QStringLiteral("stichwahldatum"),
                                  QStringLiteral("stichwahldatum_dat"),
                                  QStringLiteral("ags_land"),
                                  QStringLiteral("ags_regbez"),
                                  QStringLiteral("ags_kreis"),
                                  QStringLiteral("ags_verb"),
                                  QStringLiteral("ags_gem"),
                                  QStringLiteral("beh_bez_01"),
                                  QStringLiteral("beh_bez_02"),
                                  QStringLiteral("beh_bez_03"),
                                  QStringLiteral("beh_plz"),
                                  QStringLiteral("beh_ort"),
                                  QStringLiteral("beh_landkreis"),
                                  QStringLiteral("beh_wahlleitung"),
                                  QStringLiteral("beh_sachbearbeiter"),
                                  QStringLiteral("beh_tel"),
                                  QStringLiteral("beh_fax"),
                                  QStringLiteral("beh_mail")};

// How many data rows must show the authority's layout before the file is trusted: enough to
// refuse a member list or a street list, which fill the same columns with names.
constexpr int kRowsLookedAt = 3;

// A row without cells counts as blank too, since the loop then finds nothing to object to.
bool isBlank(const QStringList& row)
{
    for (const QString& cell : row)
        if (!cell.trimmed().isEmpty())
            return false;
    return true;
}

// Surrounding blanks are tolerated, but at least one digit is required and nothing else may occur:
// " 12 " passes, while "", "-1", "1.0" and "1a" do not.
bool isTypeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar ch : t)
        if (!ch.isDigit())
            return false;
    return true;
}

// Shared by both layout refusals in stage(), the sheet without data rows and the row that fails
// the check. The columns C and E it names are the indexes 2 and 4 tested there, so text and test
// must change together.
QString layoutReason()
{
    return QStringLiteral("Sie hat nicht den Aufbau der Stammdaten einer Wahlbehörde. Erwartet wird "
                          "unter der Überschriftenzeile je Wahlbereich eine Zeile mit der Nummer der "
                          "Wahlart in Spalte C und ihrer Bezeichnung in Spalte E.");
}

} // namespace

AuthorityImport::AuthorityImport(DataModule& dm, Session& session, const Clock& clock)
    : m_dm(dm), m_session(session), m_clock(clock)
{
}

// The position in this list is the link between file and table: stage() stores cell c of a row
// under entry c. Inserting or moving a name shifts every later column, and also the meaning of
// indexes 2 (wa_nr) and 4 (wa_bez) in the layout check.
const QStringList& AuthorityImport::fileColumns()
{
    static const QStringList columns = {QStringLiteral("WA_ID"),
                                        QStringLiteral("WA_AGS"),
                                        QStringLiteral("wa_nr"),
                                        QStringLiteral("wk_nr"),
                                        QStringLiteral("wa_bez"),
                                        QStringLiteral("wa_ausw"),
                                        QStringLiteral("amt"),
                                        QStringLiteral("wahlgeb_bez"),
                                        QStringLiteral("wahljahr"),
                                        QStringLiteral("wahldatum"),
                                        QStringLiteral("wahldatum_dat"),
                                        QStringLiteral("stichwahldatum"),
                                        QStringLiteral("stichwahldatum_dat"),
                                        QStringLiteral("wk_bez"),
                                        QStringLiteral("wahlbereich"),
                                        QStringLiteral("ags_land"),
                                        QStringLiteral("ags_regbez"),
                                        QStringLiteral("ags_kreis"),
                                        QStringLiteral("ags_verb"),
                                        QStringLiteral("ags_gem"),
                                        QStringLiteral("beh_bez_01"),
                                        QStringLiteral("beh_bez_02"),
                                        QStringLiteral("beh_bez_03"),
                                        QStringLiteral("beh_plz"),
                                        QStringLiteral("beh_ort"),
                                        QStringLiteral("beh_landkreis"),
                                        QStringLiteral("beh_wahlleitung"),
                                        QStringLiteral("beh_sachbearbeiter"),
                                        QStringLiteral("beh_tel"),
                                        QStringLiteral("beh_fax"),
                                        QStringLiteral("beh_mail")};
    return columns;
}

// Refusals and a stop are reported in the result, whereas database failures leave as DbException.
// The file is read and checked completely before the transaction begins, so a refused file never
// touches the staging tables.
AuthorityImport::Staged AuthorityImport::stage(const QString& path, const Progress& progress)
{
    Staged result;
    formats::SpreadsheetReader reader;
    if (!reader.read(path)) {
        result.error = reader.error().message();
        return result;
    }
    // The heading row is skipped; rows left empty at the end of a sheet are no areas.
    QList<QStringList> rows = reader.sheets().value(0).rows.mid(1);
    while (!rows.isEmpty() && isBlank(rows.back()))
        rows.removeLast();
    // A workbook without sheets also ends here, because value(0) then yields an empty sheet
    // instead of failing.
    if (rows.isEmpty()) {
        result.error = formats::FormatError(path, layoutReason()).message();
        return result;
    }
    // A file with fewer than three data rows is judged by the rows it has. The reported row is i +
    // 2 because i counts from 0 and the heading row was cut off: i = 0 is row 2 of the sheet.
    for (int i = 0; i < std::min<qsizetype>(kRowsLookedAt, rows.size()); ++i) {
        const QStringList& row = rows[i];
        // value() gives an empty string for a cell beyond the end of a short row, so such a row is
        // refused here instead of causing an access out of range.
        if (!isTypeNumber(row.value(2)) || row.value(4).trimmed().isEmpty()) {
            result.error = formats::FormatError(path, layoutReason(), i + 2).message();
            return result;
        }
    }

    const QSqlDatabase db = m_dm.datDb();
    const QStringList& columns = fileColumns();
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    {
        // The old staging tables go only together with the new rows, so a refused or stopped
        // import leaves the previous list of importable types as it was.
        Transaction tx(db);
        // Dropping and recreating, rather than deleting rows, also brings the tables to the layout
        // Schema defines now.
        for (const TableDef& table : {Schema::importStamm(), Schema::importTemp()}) {
            Sql::exec(db, QStringLiteral("DROP TABLE IF EXISTS ") + Sql::ident(table.name));
            Sql::exec(db, table.createStatement());
        }
        // Prepared once and executed for each row; this must follow the creation of import_stamm,
        // which the statement refers to.
        QSqlQuery insert(db);
        const QString sql = QStringLiteral("insert into import_stamm (%1) values (%2)")
                                .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        if (!insert.prepare(sql))
            throw DbException(insert.lastError().text(), sql, db.databaseName());
        const int total = int(rows.size());
        for (int r = 0; r < total; ++r) {
            // Cells are stored trimmed, so "3" and "3 " in the file give the same wa_nr and end up
            // in one type. Cells to the right of the last known column are ignored.
            for (qsizetype c = 0; c < columns.size(); ++c)
                insert.bindValue(int(c), rows[r].value(c).trimmed());
            if (!insert.exec())
                throw DbException(insert.lastError().text(), sql, db.databaseName(),
                                  Sql::resultCode(insert.lastError()));
            // The callback is asked after every 50th row and after the last one: with 120 rows at
            // 50, 100 and 120. A stop at the last row still counts, and leaving here without a
            // commit drops everything staged in this run.
            if (progress && (r % 50 == 49 || r + 1 == total) && !progress(r + 1, total)) {
                result.cancelled = true;
                return result;
            }
        }
        // One importable type per type number: its first row in the file.
        const QString typeColumns = kTypeColumns.join(QStringLiteral(", "));
        // With the wa_nr values 1, 1, 2, 1 under the ids 1 to 4, the rows 1 and 3 are taken. Where
        // rows of one type differ in a type column, the first row's value wins. Both uses of %1
        // get the same list, so source and target columns stay aligned.
        Sql::exec(db, QStringLiteral("insert into import_temp (%1) select %1 from import_stamm where id in "
                                     "(select min(id) from import_stamm group by wa_nr) order by id")
                          .arg(typeColumns));
        result.rows = Sql::scalar(db, QStringLiteral("select count(*) from import_stamm")).toLongLong();
        result.types = Sql::scalar(db, QStringLiteral("select count(*) from import_temp")).toLongLong();
        tx.commit();
    }

    // Reached only after the commit, so a refused or stopped import keeps the previous download
    // time. Without a current election the staging still succeeds and just leaves no such mark.
    // The clock is read once, so that date and time belong to the same moment.
    if (!m_session.currentWahlId().isNull()) {
        const QDateTime now = m_clock.now();
        m_dm.wahlen().update(m_session.currentWahlId(),
                             {{db::wahlen::last_download_gem, now.toString(QStringLiteral("dd.MM.yyyy")) +
                                                                  QStringLiteral(" um ") +
                                                                  now.toString(QStringLiteral("hh:mm:ss"))}});
    }
    // The only place where ok is set; every earlier return leaves it false.
    result.ok = true;
    return result;
}

std::vector<Row> AuthorityImport::importableTypes() const
{
    return Sql::rows(m_dm.datDb(), QStringLiteral("select * from import_temp order by id"));
}

std::vector<Row> AuthorityImport::organisations() const
{
    return m_dm.mandant().rows({}, {}, QStringLiteral("AUSWAHL"));
}

// Condition, bound values and sort order come from one scope and belong together, as the binds
// fill the placeholders of its where text.
std::vector<Row> AuthorityImport::typesOf(const QVariant& mdNr) const
{
    const SqlScope scope = Scope::typesOf(m_session.currentWahlNr(), mdNr);
    return m_dm.wahlart().rows(scope.where, scope.binds, scope.orderBy);
}

// An unknown importId, such as one already taken over, returns a null QVariant before anything is
// written; the caller has to tell this from a new WA_NR.
QVariant AuthorityImport::takeOver(const QVariant& importId, const QVariant& mdNr)
{
    const QSqlDatabase db = m_dm.datDb();
    const auto found = Sql::rows(db, QStringLiteral("select * from import_temp where id = ?"), {importId});
    if (found.empty())
        return {};
    const Row& source = found.front();
    // Holds a reference into found, which has to stay alive as long as the lambda is used.
    auto text = [&source](const QString& column) { return source.value(column).toString(); };
    const QString md = mdNr.toString();

    Transaction tx(db);
    namespace wa = db::wahlart;
    // The file's wa_nr is deliberately absent: the new type gets its own number from the insert
    // below. WAHLBEREICH is set to "J" for every imported type, whatever the file's wahlbereich
    // column holds.
    Row type{{wa::WST_NR, m_session.currentWahlNr()},
             {wa::MD_NR, md},
             {wa::wahlart_ausw, text(QStringLiteral("wa_ausw"))},
             {wa::WAHLART_BEZ, text(QStringLiteral("wa_bez"))},
             {wa::WAHLBEREICH, QStringLiteral("J")},
             {wa::AMT, text(QStringLiteral("amt"))},
             {wa::WAHLGEB_BEZ, text(QStringLiteral("wahlgeb_bez"))}};
    const QList<QPair<QLatin1String, QString>> copied = {
        {wa::wahljahr, QStringLiteral("wahljahr")},
        {wa::wahldatum, QStringLiteral("wahldatum")},
        {wa::wahldatum_dat, QStringLiteral("wahldatum_dat")},
        {wa::stichwahldatum, QStringLiteral("stichwahldatum")},
        {wa::stichwahldatum_dat, QStringLiteral("stichwahldatum_dat")},
        {wa::AGS_LAND, QStringLiteral("ags_land")},
        {wa::AGS_REGBEZ, QStringLiteral("ags_regbez")},
        {wa::AGS_KREIS, QStringLiteral("ags_kreis")},
        {wa::AGS_VERB, QStringLiteral("ags_verb")},
        {wa::AGS_GEM, QStringLiteral("ags_gem")},
        {wa::BEH_BEZ_01, QStringLiteral("beh_bez_01")},
        {wa::BEH_BEZ_02, QStringLiteral("beh_bez_02")},
        {wa::BEH_BEZ_03, QStringLiteral("beh_bez_03")},
        {wa::BEH_PLZ, QStringLiteral("beh_plz")},
        {wa::BEH_ORT, QStringLiteral("beh_ort")},
        {wa::BEH_LANDKREIS, QStringLiteral("beh_landkreis")},
        {wa::BEH_WAHLLEITUNG, QStringLiteral("beh_wahlleitung")},
        {wa::BEH_TEL, QStringLiteral("beh_tel")},
        {wa::BEH_FAX, QStringLiteral("beh_fax")},
        {wa::BEH_MAIL, QStringLiteral("beh_mail")},
        {wa::BEH_SACHBEARBEITER, QStringLiteral("beh_sachbearbeiter")}};
    for (const auto& [column, staged] : copied)
        type.insert(column, text(staged));
    // Two numbers are in play from here on. If the file's type 3 is inserted as 17, the areas are
    // looked up with wa_nr = 3 and stored with WA_NR 17.
    const QVariant waNr = m_dm.wahlart().insert(type);

    namespace wb = db::wahlbereich;
    auto areas = m_dm.wahlbereich();
    int rank = 0;
    for (const Row& row :
         Sql::rows(db, QStringLiteral("select * from import_stamm where wa_nr = ? order by id"),
                   {text(QStringLiteral("wa_nr"))})) {
        // Number and name also form the list text, for example "1" and "Nord" give "1 - Nord". The
        // territory name, by contrast, comes from the type's row and is the same for all its
        // areas.
        const QString wkNr = row.value(QStringLiteral("wk_nr")).toString();
        const QString wkBez = row.value(QStringLiteral("wk_bez")).toString();
        // The rank keeps the file's order, in which the area list is then shown.
        areas.insert({{wb::md_nr, md},
                      {wb::WA_NR, waNr.toString()},
                      {wb::WK_NR, wkNr},
                      {wb::WK_BEZ, wkBez},
                      {wb::auswahl, wkNr + QStringLiteral(" - ") + wkBez},
                      {wb::WK_AKTIV, QStringLiteral("J")},
                      {wb::WK_RANG, ++rank},
                      {wb::wahlgeb_bez, text(QStringLiteral("wahlgeb_bez"))}});
    }
    // Deleting within the same transaction means a type is either taken over and gone from the
    // list, or neither. Its rows in import_stamm stay.
    Sql::exec(db, QStringLiteral("delete from import_temp where id = ?"), {importId});
    tx.commit();
    return waNr;
}

} // namespace orv::core
