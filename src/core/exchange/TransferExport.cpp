/*
 * Writes the candidates of the selected election type to workbooks, to CSV files for result
 * programs or to a file of freely chosen columns. run() asks refusal() first and then takes one of
 * two paths. Workbooks pass through the scratch table export_bew, which is refilled and then
 * streamed out, while CSV records are built in memory from bew, checked against Windows-1252 and
 * only then written. The methods call type() afresh, so the selection must stay the same
 * throughout an export. run() leads to a log entry after a successful write; writeHandover and
 * runFree make none themselves.
 */
#include "core/exchange/TransferExport.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/RowStream.h"
#include "core/data/Rows.h"
#include "core/data/TableBuilders.h"
#include "core/exchange/ExportLog.h"
#include "core/exchange/TransferColumns.h"
#include "core/exchange/TransferFileName.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "formats/Cp1252.h"
#include "formats/CsvWriter.h"
#include "formats/SpreadsheetWriter.h"
#include "formats/XlsWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace orv::core {

// A snapshot of the selected election type. The keys are held as text because the queries compare
// them with columns cast to text. While valid is false the other fields are empty and all four
// questions below answer false.
struct TransferExport::Type
{
    QString wst_nr;      // the election's NR
    QString wa_nr;       // the type's WA_NR
    QString wahl_nr;     // "3" state parliament, "4" municipal
    QString wahlbereich; // "J" areas, "N" direct election
    QString wvs_art;     // "WK" per area, "WG" territory-wide, empty
    bool valid = false;

    bool municipal() const { return wahl_nr == QLatin1String("4"); }
    bool stateParliament() const { return wahl_nr == QLatin1String("3"); }
    // In a municipal election any value but "J" counts as direct, an empty one too.
    bool direct() const { return municipal() && wahlbereich != QLatin1String("J"); }
    // Only "WG" switches this off, so "J" with an empty wvs_art is per area just as "J" with "WK"
    // is. The election kind is not asked: a state parliament type with "J" is per area as well.
    bool perArea() const { return wahlbereich == QLatin1String("J") && wvs_art != QLatin1String("WG"); }
};

namespace {

// A stored value as a workbook cell: numbers as numbers, texts (and blobs) as texts.
formats::XlsWriter::Cell workbookCell(const Sql::RawValue& v)
{
    using Cell = formats::XlsWriter::Cell;
    // There is no default label, so a compiler can warn when a new storage type is added. Text and
    // Blob leave the switch for the shared return below it.
    switch (v.type) {
    case Sql::RawValue::Type::Null:
        return {};
    case Sql::RawValue::Type::Integer:
        // A double holds whole numbers exactly up to 2^53; larger ones may be rounded.
        return {Cell::Kind::Number, {}, double(v.integer)};
    case Sql::RawValue::Type::Real:
        return {Cell::Kind::Number, {}, v.real};
    case Sql::RawValue::Type::Text:
    case Sql::RawValue::Type::Blob:
        break;
    }
    return {Cell::Kind::Text, v.bytes, 0};
}

// The casts let text keys match whether SQLite stored the column as a number or as text. The two
// placeholders take wst_nr first and wa_nr second, and the table must carry the alias b.
const QString kTypeFilter = QStringLiteral("cast(b.wst_nr as text) = ? and cast(b.wa_nr as text) = ?");
// Areas and positions are numbers kept as text: "10" comes after "9".
const QString kOrder =
    QStringLiteral(" order by cast(b.wk_nr as integer), b.wk_nr, cast(b.bew_nr as integer), b.bew_nr");

// Gives writeWorkbook the column names for its select. The order stays that of the header row, so
// each value falls under its own heading.
QStringList lower(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << n.toLower();
    return out;
}

// Leaves out BEW_NR because fillExportBew already has bew_nr among its fixed columns and would
// otherwise name it twice in the insert. That leaves 38 of the 39 BEW_ names.
QStringList candidateColumnsOfListA()
{
    QStringList out;
    for (const QString& n : TransferColumns::listA())
        if (n.startsWith(QLatin1String("BEW_")) && n != QLatin1String("BEW_NR"))
            out << n.toLower();
    return out;
}

// Yields the 34 names of both trustee blocks. They are used only for kind A, the one kind whose
// scratch table is built by export_bew_vtp_anlegen.
QStringList trusteeColumnsOfListA()
{
    QStringList out;
    for (const QString& n : TransferColumns::listA())
        if (n.startsWith(QLatin1String("VT")))
            out << n.toLower();
    return out;
}

// A number kept as text goes into the file as a number; anything else as it is.
QVariant numberOrText(const QVariant& value)
{
    bool ok = false;
    // "07" and " 7 " both give 7. "12a", an empty text and a number too large for int leave ok
    // false and go out as the stored text, untrimmed.
    const int n = value.toString().trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant(value.toString());
}

// Every character Windows-1252 lacks, with the place it was found, so the user can mend the
// data before the file for the Windows programs is written.
class CodePageCheck
{
public:
    void check(const QString& text, const QString& where)
    {
        // The loop goes by UTF-16 unit, and a character that occurs twice is counted twice.
        for (const QChar ch : text)
            if (formats::Cp1252::encodeChar(ch.unicode()) < 0) {
                // Ten places are kept for the message, but the count goes on so that the message
                // can tell how many more there are.
                if (m_found.size() < 10)
                    m_found << QStringLiteral("„%1“ in %2").arg(ch, where);
                ++m_count;
            }
    }
    bool clean() const { return m_count == 0; }
    QString message() const
    {
        QString text = QStringLiteral("Die Datei wurde nicht geschrieben: Der Zeichensatz Windows-1252 der "
                                      "Übergabedatei kennt diese Zeichen nicht:\n") +
                       m_found.join(QLatin1Char('\n'));
        // With 13 finds, ten are listed and the last line speaks of 3 more.
        if (m_count > m_found.size())
            text += QStringLiteral("\n… und %1 weitere").arg(m_count - m_found.size());
        return text + QStringLiteral("\nBitte ändern Sie die Angaben und exportieren Sie erneut.");
    }

private:
    QStringList m_found;
    int m_count = 0;
};

// Tells the user which record to mend. The row must come from a query that includes bew_nr and
// wk_nr.
QString candidatePlace(const Row& row)
{
    return QStringLiteral("Bewerber %1 (Wahlbereich %2)")
        .arg(row.value(QStringLiteral("bew_nr")).toString(), row.value(QStringLiteral("wk_nr")).toString());
}

} // namespace

TransferExport::TransferExport(DataModule& dm, const Session& session, const Clock& clock)
    : m_dm(dm), m_session(session), m_clock(clock)
{
}

// Compares the letter exactly: a lower-case "a" or an empty text gives nullopt.
std::optional<TransferExport::Kind> TransferExport::kindOf(const QString& letter)
{
    static const QList<QPair<QString, Kind>> kinds{
        {"A", Kind::A}, {"W", Kind::W}, {"P", Kind::P}, {"N", Kind::N}, {"L", Kind::L}};
    for (const auto& [name, kind] : kinds)
        if (name == letter)
            return kind;
    return std::nullopt;
}

// Without a selected election type the result has valid false, which callers must check before
// they use the keys in a query.
TransferExport::Type TransferExport::type() const
{
    Type t;
    const auto row = CurrentSelection::electionType(m_dm, m_session);
    if (!row)
        return t;
    t.valid = true;
    t.wst_nr = m_session.currentWahlNr();
    t.wa_nr = Rows::value(*row, db::wahlart::WA_NR).toString();
    t.wahl_nr = m_session.akt_wahl_nr();
    t.wahlbereich = Rows::text(*row, db::wahlart::WAHLBEREICH);
    t.wvs_art = m_session.akt_wvs_art();
    return t;
}

// The order is by rank first and by number only among equal ranks. names() takes over this order
// and reads the number under the alias NR.
std::vector<Row> TransferExport::areas() const
{
    const Type t = type();
    if (!t.valid)
        return {};
    return Sql::rows(
        m_dm.datDb(),
        QStringLiteral("select WK_NR as NR, auswahl as AUSWAHL from wahlbereich "
                       "where cast(WA_NR as text) = ? order by WK_RANG, cast(WK_NR as integer), WK_NR"),
        {t.wa_nr});
}

// Collects the parts of file names and log entries. Without a party row or a selected type the
// fields concerned stay as they are, so a caller has to reckon with empty parts.
TransferExport::Names TransferExport::names() const
{
    Names n;
    if (const auto party = m_dm.stamm().first()) {
        n.partei = Rows::text(*party, db::stamm::P_BEZ_KURZ);
        n.parteiLang = Rows::text(*party, db::stamm::P_BEZ) + QStringLiteral(" - ") + n.partei;
    }
    if (const auto row = CurrentSelection::electionType(m_dm, m_session)) {
        n.wahlart = Rows::text(*row, db::wahlart::WAHLART_BEZ);
        n.wahlgebiet = Rows::text(*row, db::wahlart::WAHLGEB_BEZ);
    }
    // Areas ranked 1, 2, 3 become "1_2_3"; the rank decides, so area 2 comes first if it is ranked
    // first.
    QStringList numbers;
    for (const Row& area : areas())
        numbers << area.value(QStringLiteral("NR")).toString();
    n.wberNrn = numbers.join(QLatin1Char('_'));
    n.statusLine = CurrentSelection::screenStatusLine(m_dm, m_session);
    return n;
}

// Returns the first reason against the export, or an empty text if there is none. The validity
// test has to come first, since the later queries bind the keys of the type.
QString TransferExport::refusal(Kind kind) const
{
    const Type t = type();
    if (!t.valid)
        return QStringLiteral("Es ist keine Wahlart ausgewählt. Export nicht möglich !");
    if (!t.municipal() && !t.stateParliament())
        return QStringLiteral(
            "Übergabedateien gibt es nur für Kommunal- und Landtagswahlen. Export nicht möglich !");
    const qint64 candidates =
        Sql::scalar(m_dm.datDb(), QStringLiteral("select count(*) from bew b where ") + kTypeFilter,
                    {t.wst_nr, t.wa_nr})
            .toLongLong();
    if (candidates == 0)
        return kNoCandidates;
    // Only the two CSV kinds depend on the trustees here; the workbooks requested through run()
    // are written without this test.
    if ((kind == Kind::W || kind == Kind::P) && t.perArea()) {
        const qint64 trustees =
            Sql::scalar(m_dm.datDb(),
                        QStringLiteral("select count(*) from vtp where cast(wa_nr as text) = ?"), {t.wa_nr})
                .toLongLong();
        const qint64 areaCount = Sql::scalar(m_dm.datDb(),
                                             QStringLiteral("select count(*) from wahlbereich where "
                                                            "cast(WA_NR as text) = ?"),
                                             {t.wa_nr})
                                     .toLongLong();
        // Compares totals for the whole type: five areas call for exactly five rows in vtp, and
        // four or six both lead to a refusal.
        if (trustees != areaCount)
            return kTrusteesMissing;
    }
    return {};
}

// True only for a CSV file of a municipal election nominated per area. csvPath and the log entry
// in writeCsv both rely on it, so file name and entry follow the same rule.
bool TransferExport::choosesArea(Kind kind) const
{
    const Type t = type();
    return (kind == Kind::W || kind == Kind::P) && t.municipal() && t.perArea();
}

// The area part is added only where the file can be split by area or the election is a state
// parliament one. An empty wk_nr then stands for all areas, as "1_2_3"; in other cases wk_nr does
// not show in the name.
QString TransferExport::csvPath(Kind kind, const QString& wk_nr) const
{
    const Names n = names();
    QStringList parts{n.partei, n.wahlart, n.wahlgebiet};
    if (choosesArea(kind) || type().stateParliament())
        parts << (wk_nr.isEmpty() ? n.wberNrn : wk_nr);
    const QString prefix = kind == Kind::W ? QStringLiteral("WRS_") : QStringLiteral("PCW_");
    return QDir(m_session.pfad_export())
        .filePath(prefix + TransferFileName::join(parts, QStringLiteral(".csv")));
}

// The refusal comes before the scratch table or the target file is touched. wk_nr matters only to
// the CSV kinds; a workbook holds the whole type.
TransferExport::Outcome TransferExport::run(Kind kind, const QString& path, const QString& wk_nr)
{
    if (const QString why = refusal(kind); !why.isEmpty())
        return Outcome::refused(why);
    if (kind == Kind::W || kind == Kind::P)
        return writeCsv(kind, path, wk_nr);
    return writeList(kind, path);
}

void TransferExport::fillExportBew(Kind kind)
{
    const Type t = type();
    // The scratch table is rebuilt and committed before it is filled, and its old pages are not
    // overwritten with zeros on the way: the filling that follows takes those pages again at
    // once, and as they are free when it starts, SQLite reuses them without first copying their
    // old content into the journal. Done in one step, a large list cost tens of megabytes of
    // zeros and journal. The old rows are copies of candidates the database holds in `bew`, and
    // every other deletion keeps overwriting. A failure between the two steps leaves an empty
    // scratch table, which the next export rebuilds anyway.
    {
        Sql::exec(m_dm.datDb(), QStringLiteral("PRAGMA secure_delete = FAST"));
        // Runs at the end of this block, also when a builder throws, so the insert below already
        // works with overwriting switched on. It sets ON outright and does not restore an earlier
        // value.
        const auto overwriteAgain =
            qScopeGuard([this] { Sql::exec(m_dm.datDb(), QStringLiteral("PRAGMA secure_delete = ON")); });
        TableBuilders builders(m_dm);
        if (kind == Kind::A)
            builders.export_bew_vtp_anlegen();
        else
            builders.export_bew_anlegen();
    }
    Transaction tx(m_dm.datDb());

    // Target and source are paired by position: each column here is filled from the entry at the
    // same place in the other list, so an addition must go into both.
    QStringList target{"wst_nr",       "md_nr", "wa_nr_k", "wa_nr",     "wa_id",
                       "wahlart_ausw", "wk_nr", "wk_bez",  "bew_wk_nr", "bew_nr"};
    QStringList source{"b.wst_nr",       "b.md_nr", "w.WA_NR_K", "b.wa_nr",     "w.wa_id",
                       "w.wahlart_ausw", "b.wk_nr", "b.wk_bez",  "b.bew_wk_nr", "b.bew_nr"};
    for (const QString& c : candidateColumnsOfListA()) {
        target << c;
        source << QStringLiteral("b.") + c;
    }
    QString trusteeJoin;
    if (kind == Kind::A) {
        for (const QString& c : trusteeColumnsOfListA()) {
            target << c;
            source << QStringLiteral("v.") + c;
        }
        // The first trustee row of the candidate's area; a direct election has one for the type.
        const QString area = t.wahlbereich == QLatin1String("J")
                                 ? QStringLiteral(" and coalesce(x.wk_nr, '') = coalesce(b.wk_nr, '')")
                                 : QString();
        // With trustee rows 4 and 9 for an area, min() picks row 4. The inner select keeps a
        // candidate from appearing once per trustee row, and the left join keeps candidates whose
        // area has none.
        trusteeJoin = QStringLiteral(" left join vtp v on v.nr = (select min(x.nr) from vtp x where "
                                     "cast(x.wa_nr as text) = cast(b.wa_nr as text)") +
                      area + QLatin1Char(')');
    }
    QString where = kTypeFilter;
    // A candidate whose membership field is null does not match and is left out.
    if (kind == Kind::L)
        where += QStringLiteral(" and b.bew_partei_mitgl = 'N'");
    // The sort order belongs to the insert because writeWorkbook reads back by id: the rows keep
    // their order as long as ids rise with insertion. No part inserted into the text may bring a
    // placeholder of its own, since just two values are bound.
    const QString sql =
        QStringLiteral("insert into export_bew (%1) select %2 from bew b left join wahlart w on "
                       "cast(w.WA_NR as text) = cast(b.wa_nr as text)%3 where %4%5")
            .arg(target.join(QStringLiteral(", ")), source.join(QStringLiteral(", ")), trusteeJoin, where,
                 kOrder);
    Sql::exec(m_dm.datDb(), sql, {t.wst_nr, t.wa_nr});
    tx.commit();
}

// Asks for the refusal of kind W to get the trustee count tested, then writes the workbook of kind
// A, for which refusal() would skip that test.
TransferExport::Outcome TransferExport::writeHandover(const QString& path)
{
    if (const QString why = refusal(Kind::W); !why.isEmpty())
        return Outcome::refused(why);
    return writeWorkbook(Kind::A, path);
}

// Refills export_bew on each call, so the table holds the rows of the latest workbook only. Any
// kind other than A and N gets list L, which is why run() sends W and P elsewhere.
TransferExport::Outcome TransferExport::writeWorkbook(Kind kind, const QString& path)
{
    fillExportBew(kind);
    const QStringList& columns = kind == Kind::A   ? TransferColumns::listA()
                                 : kind == Kind::N ? TransferColumns::listN()
                                                   : TransferColumns::listL();
    formats::XlsWriter writer;
    writer.setSheetName(QStringLiteral("Sheet 1"));
    writer.setHeader(columns);
    int count = 0;
    bool fits = true;
    // The values go from SQLite to the workbook as they are stored, without a string object for
    // each of the hundreds of thousands of cells.
    std::vector<formats::XlsWriter::Cell> cells(std::size_t(columns.size()));
    // The callback returns nothing and so cannot end the iteration; once a row no longer fits, the
    // rest are read and skipped. The one cell buffer serves all rows and has a place for each
    // selected column.
    Sql::forEachRawRow(m_dm.datDb(),
                       QStringLiteral("select %1 from export_bew order by id")
                           .arg(lower(columns).join(QStringLiteral(", "))),
                       {}, [&](const std::vector<Sql::RawValue>& values) {
                           if (!fits)
                               return;
                           for (std::size_t c = 0; c < values.size(); ++c)
                               cells[c] = workbookCell(values[c]);
                           fits = writer.addCells(cells);
                           count += fits ? 1 : 0;
                       });
    // Tested before save(), so a list that does not fit is refused as a whole and not written cut
    // short.
    if (!fits)
        return Outcome::refused(writer.reason());
    if (!writer.save(path))
        return Outcome::refused(writer.error());
    return {true, kDone, path, count};
}

// Logs only after the workbook was written. The logged name is put together from the selection and
// can differ from the file name in the path the caller chose.
TransferExport::Outcome TransferExport::writeList(Kind kind, const QString& path)
{
    const Type t = type();
    const Outcome written = writeWorkbook(kind, path);
    if (!written.ok)
        return written;
    const Names n = names();
    QString name;
    QString kindText;
    // The order of the tests matters: a direct election is municipal too and would otherwise end
    // in the last branch.
    if (t.direct()) {
        name = TransferFileName::join({n.partei, n.wahlart, n.wahlgebiet}, QStringLiteral(".xls"));
        kindText = QStringLiteral("SELVANO - Übergabedatei / Direktwahlen");
    } else if (t.stateParliament()) {
        name = QStringLiteral("SV_") +
               TransferFileName::join({n.partei, n.wahlart, n.wahlgebiet, n.wberNrn}, QStringLiteral(".xls"));
        // Kind L is kept out of the territory-wide branch, so its entry lists the area numbers
        // even when the type is "WG".
        kindText = QStringLiteral("ORVANTO - Übergabedatei / Landtagswahlen");
    } else if (t.wvs_art == QLatin1String("WG") && kind != Kind::L) {
        name = QStringLiteral("SV_") +
               TransferFileName::join({n.partei, n.wahlart, n.wahlgebiet, QStringLiteral("wgb")},
                                      QStringLiteral(".xls"));
        kindText = QStringLiteral("ORVANTO - Übergabedatei / Kommunalwahlen (wahlgebietsbezogen)");
    } else {
        name = QStringLiteral("SV_") +
               TransferFileName::join({n.partei, n.wahlart, n.wahlgebiet, n.wberNrn}, QStringLiteral(".xls"));
        kindText = QStringLiteral("ORVANTO - Übergabedatei / Kommunalwahlen");
    }
    ExportLog::record(m_dm, m_clock, name, kindText);
    return written;
}

// extraWhere must begin with " and", and its values are bound after the two of the type filter, so
// its placeholders have to come in the order of extraBinds.
std::vector<Row> TransferExport::candidates(const QString& extraWhere, const QVariantList& extraBinds) const
{
    const Type t = type();
    return Sql::rows(m_dm.datDb(),
                     QStringLiteral("select * from bew b where ") + kTypeFilter + extraWhere + kOrder,
                     QVariantList{t.wst_nr, t.wa_nr} + extraBinds);
}

// Builds all records before the file is opened, so a character the code page lacks stops the
// export while an older file at the path is still untouched.
TransferExport::Outcome TransferExport::writeCsv(Kind kind, const QString& path, const QString& wk_nr)
{
    const Type t = type();
    QString where;
    QVariantList binds;
    // A given area wins over the rule for state parliaments. Without one, a municipal export takes
    // every candidate of the type.
    if (!wk_nr.isEmpty()) {
        where = QStringLiteral(" and cast(b.wk_nr as text) = ?");
        binds << wk_nr;
    } else if (t.stateParliament()) {
        // The result programs count the constituency votes; the state list is not theirs.
        where = QStringLiteral(" and coalesce(b.wk_nr, '') <> ''");
    }
    const std::vector<Row> rows = candidates(where, binds);

    CodePageCheck check;
    formats::CsvDialect dialect;
    dialect.encoding = formats::CsvDialect::Encoding::Windows1252;
    dialect.lineEnd = "\r\n";
    dialect.separator = ';';
    std::vector<QVariantList> records;
    if (kind == Kind::W) {
        dialect.quoting = formats::CsvDialect::Quoting::Text;
        QVariantList header;
        for (const QString& name : TransferColumns::wrs())
            header << name;
        records.push_back(header);
        // A row of 22 empty values follows the header, so the first candidate stands in the third
        // line.
        records.push_back(QVariantList(TransferColumns::wrs().size()));
        for (const Row& r : rows) {
            auto text = [&](const char* column) { return r.value(QLatin1String(column)).toString(); };
            const QString geschl = text("bew_geschl");
            // The order is that of TransferColumns::wrs(). Vorname is filled from bew_rufname, and
            // the sex is spread over two columns: "w" gives an empty text and then "w", while a
            // value other than m or w leaves both empty.
            const QVariantList record{numberOrText(r.value(QStringLiteral("wk_nr"))),
                                      text("wk_bez"),
                                      QStringLiteral("2"),
                                      numberOrText(r.value(QStringLiteral("bew_nr"))),
                                      text("bew_partei"),
                                      text("bew_partei_kurz"),
                                      text("bew_anrede"),
                                      text("bew_titel"),
                                      text("bew_rufname"),
                                      text("bew_nachname"),
                                      geschl == QLatin1String("m") ? QStringLiteral("m") : QString(),
                                      geschl == QLatin1String("w") ? QStringLiteral("w") : QString(),
                                      text("bew_beruf"),
                                      text("bew_staat_angeh"),
                                      text("bew_gebdat"),
                                      text("bew_geb_jahr"),
                                      text("bew_gebort"),
                                      text("bew_strasse"),
                                      text("bew_hsnr"),
                                      text("bew_hsnr_zusatz"),
                                      text("bew_plz"),
                                      text("bew_ort")};
            // The check runs over the finished record, so the message can name the candidate and
            // the heading above the value.
            for (int c = 0; c < record.size(); ++c)
                check.check(record[c].toString(),
                            candidatePlace(r) + QStringLiteral(", Spalte ") + TransferColumns::wrs()[c]);
            records.push_back(record);
        }
    } else {
        // This file gets no header record and its values go out without quotes, position first.
        dialect.quoting = formats::CsvDialect::Quoting::Never;
        for (const Row& r : rows) {
            const QString auswahl = r.value(QStringLiteral("bew_auswahl")).toString();
            check.check(auswahl, candidatePlace(r));
            records.push_back({r.value(QStringLiteral("bew_nr")).toString(), auswahl});
        }
    }
    if (!check.clean())
        return Outcome::refused(check.message());

    formats::CsvWriter writer(dialect);
    for (const QVariantList& record : records)
        writer.addRow(record);
    if (!writer.writeFile(path))
        return Outcome::refused(writer.errorString());

    const Names n = names();
    const QString product = kind == Kind::W ? QStringLiteral("WRS") : QStringLiteral("PC-WAHL");
    QString name = TransferFileName::join({n.partei, n.wahlart, n.wahlgebiet}, QStringLiteral(".csv"));
    QString kindText;
    // Where the file name carries the area part, the log takes it from the path, so the chosen
    // area shows there. In the other cases it is built anew, without the WRS_ or PCW_ prefix.
    if (choosesArea(kind) || t.stateParliament()) {
        name = QFileInfo(path).fileName();
        kindText = product + (t.stateParliament() ? QStringLiteral(" - Übergabedatei / Landtagswahlen")
                                                  : QStringLiteral(" - Übergabedatei / Kommunalwahlen"));
    } else if (t.direct()) {
        kindText = product + QStringLiteral(" - Übergabedatei / Direktwahlen");
    } else {
        // Reached only for a municipal election in areas with "WG", as refusal() has turned away
        // other election kinds and the branches above took the rest.
        kindText = product + (kind == Kind::W
                                  ? QStringLiteral(" - Übergabedatei / Kommunalwahlen - wahlgebietsbezogen")
                                  : QStringLiteral(" - Übergabedatei / Kommunalwahlen (wahlgebietsbezogen)"));
    }
    ExportLog::record(m_dm, m_clock, name, kindText);
    return {true, kDone, path, static_cast<int>(rows.size())};
}

// Serves both as the offer of columns and as the list runFree tests requests against. Only the
// exact name "nr" is removed; bew_nr stays.
QStringList TransferExport::freeColumns(const DataModule& dm)
{
    QStringList columns = Sql::columnNames(dm.datDb(), QStringLiteral("bew"));
    columns.removeAll(QStringLiteral("nr"));
    return columns;
}

// Does not go through refusal(): a selected type is enough, whatever the election kind, and a type
// without candidates gives a file with just the header.
TransferExport::Outcome TransferExport::runFree(const QStringList& columns, const QString& path)
{
    const Type t = type();
    if (!t.valid)
        return Outcome::refused(QStringLiteral("Es ist keine Wahlart ausgewählt. Export nicht möglich !"));
    const QStringList known = freeColumns(m_dm);
    QStringList chosen;
    // Column names cannot be bound as values and become part of the SQL text, so only names the
    // table has are let through. Unknown ones are dropped without a message, and the order of the
    // request is kept.
    for (const QString& c : columns)
        if (known.contains(c))
            chosen << c;
    if (chosen.isEmpty())
        return Outcome::refused(QStringLiteral("Es wurde keine Spalte für den Export ausgewählt."));
    QStringList select;
    for (const QString& c : chosen)
        select << QStringLiteral("b.") + Sql::ident(c);
    QSqlQuery rows =
        Sql::exec(m_dm.datDb(),
                  QStringLiteral("select %1 from bew b where ").arg(select.join(QStringLiteral(", "))) +
                      kTypeFilter + kOrder,
                  {t.wst_nr, t.wa_nr});
    std::vector<QVariantList> records;
    CodePageCheck check;
    // The path decides the format. Only CSV is held to Windows-1252; for other formats the check
    // is never fed and so lets the export pass.
    const bool csv = formats::SpreadsheetWriter::formatOf(path) == formats::SpreadsheetWriter::Format::Csv;
    while (rows.next()) {
        QVariantList values;
        for (int c = 0; c < chosen.size(); ++c) {
            values << rows.value(c);
            // The current record is not yet in the list, hence the plus one: the first candidate
            // is row 1, with the header not counted.
            if (csv)
                check.check(rows.value(c).toString(),
                            QStringLiteral("Zeile %1, Spalte %2").arg(records.size() + 1).arg(chosen[c]));
        }
        records.push_back(values);
    }
    if (!check.clean())
        return Outcome::refused(check.message());
    formats::SpreadsheetWriter writer;
    formats::SpreadsheetWriter::Options options;
    options.sheetName = QStringLiteral("Sheet 1");
    // After the first failure ok stays false and the remaining rows are passed over without a call
    // to the writer.
    bool ok = writer.open(path, options) && writer.writeHeader(chosen);
    for (const QVariantList& r : records)
        ok = ok && writer.writeRow(r);
    // close() stands first so that it runs even when a row has failed; with the operands swapped,
    // a failed write would skip it.
    if (!writer.close() || !ok)
        return Outcome::refused(writer.error().message());
    return {true, kDone, path, static_cast<int>(records.size())};
}

} // namespace orv::core
