// The authority module's workbook (export A) of 10,000 candidates in ten areas, every column of
// the list filled and two trustees per area, written through the service the export screen
// uses, beside the command-line program sqlite3 dumping the same rows and columns from the same
// database file as CSV. Prints the medians in milliseconds and the ratio.

#include "BenchInstallation.h"
#include "core/data/DataModule.h"
#include "core/exchange/TransferColumns.h"
#include "core/exchange/TransferExport.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/Session.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

using orv::core::Sql::exec;

// Candidates divide by areas without a remainder, 1,000 each, and both numbers must keep that:
// with 3 areas perArea would be 3,333 and i = 9999 would land in area 1 + 9999 / 3333 = 4, which
// has no wahlbereich row.
constexpr int kCandidates = 10000;
constexpr int kAreas = 10;

// Takes the names from the export's own column list, so a column added there with a matching
// prefix is filled here too. The match is case-sensitive and made before lowering, so the prefix
// is passed in capitals. BEW_NR is left out because fill() binds it itself as the position within
// the area.
QStringList lowerWithPrefix(const QString& prefix)
{
    QStringList out;
    for (const QString& n : orv::core::TransferColumns::listA())
        if (n.startsWith(prefix) && n != QLatin1String("BEW_NR"))
            out << n.toLower();
    return out;
}

// A value that looks like what the column holds: dates, one-letter codes, names with umlauts.
QByteArray valueFor(const QString& column, int i)
{
    if (column.endsWith(QLatin1String("geschl")))
        return i % 2 ? "w" : "m";
    if (column == QLatin1String("bew_partei_mitgl"))
        return i % 5 ? "J" : "N";
    // Matches "dat" anywhere in the name. Day and month stay between 1 and 9, so the fixed leading
    // zero gives two digits: i = 69 yields 07.07.1949.
    if (column.contains(QLatin1String("dat")))
        return "0" + QByteArray::number(1 + i % 9) + ".0" + QByteArray::number(1 + i % 9) + "." +
               QByteArray::number(1940 + i % 60);
    if (column.endsWith(QLatin1String("plz")))
        return "0" + QByteArray::number(1000 + i % 9000);
    if (column.endsWith(QLatin1String("geb_jahr")))
        return QByteArray::number(1940 + i % 60);
    // Everything else becomes text named after the column: bew_nachname with i = 7 gives "nachname
    // Müller-Lüdenscheidt 7". Without an underscore indexOf returns -1, so mid(0) keeps the whole
    // name.
    return column.mid(column.indexOf(QLatin1Char('_')) + 1).toUtf8() + " Müller-Lüdenscheidt " +
           QByteArray::number(i);
}

void fill(const QSqlDatabase& master, const QSqlDatabase& dat)
{
    const QString nr = orv::bench::markMunicipalElection(master);

    orv::core::Transaction tx(dat);
    exec(dat,
         "insert into wahlart (WA_NR, wa_nr_txt, WST_NR, MD_NR, WAHLART_BEZ, WAHLGEB_BEZ, wahlart_ausw, "
         "WAHLBEREICH, wa_mit_wk, wa_kennz, WA_NR_K, wa_id) values (1, '1', ?, '1', 'Ratswahl', "
         "'Musterstadt', 'Ratswahl - Musterstadt', 'J', 'J', 'X', '12', '03241001_12_K')",
         {nr});
    const QStringList trusteeColumns = lowerWithPrefix(QStringLiteral("VT"));
    for (int area = 1; area <= kAreas; ++area) {
        exec(dat,
             "insert into wahlbereich (WA_NR, WK_NR, WK_BEZ, auswahl, WK_AKTIV, WK_RANG) "
             "values ('1', ?, ?, ?, 'J', ?)",
             {QString::number(area), QStringLiteral("Bezirk %1").arg(area),
              QStringLiteral("%1 - Bezirk %1").arg(area), area});
        QVariantList binds{nr, QString::number(area)};
        QStringList marks;
        for (const QString& c : trusteeColumns) {
            binds << QString::fromUtf8(valueFor(c, area));
            marks << QStringLiteral("?");
        }
        exec(dat,
             QStringLiteral("insert into vtp (wst_nr, wa_nr, wk_nr, %1) values (?, '1', ?, %2)")
                 .arg(trusteeColumns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             binds);
    }
    // Raw prepared inserts: 10,000 rows through QtSql would only slow the setting up.
    const QStringList candidateColumns = lowerWithPrefix(QStringLiteral("BEW_"));
    QStringList marks;
    for (int c = 0; c < candidateColumns.size(); ++c)
        marks << QStringLiteral("?");
    // The raw handle belongs to the connection on which tx is open, so these inserts are part of
    // its transaction. A second connection would run into the lock that transaction holds.
    sqlite3* db = orv::core::Sql::handle(dat);
    sqlite3_stmt* insert = nullptr;
    // Five placeholders come first: wst_nr, wk_nr, bew_wk_nr, wk_bez and bew_nr. md_nr and wa_nr
    // are fixed to '1', so the list columns begin at parameter 6.
    const QByteArray sql =
        QStringLiteral("insert into bew (wst_nr, md_nr, wa_nr, wk_nr, bew_wk_nr, wk_bez, bew_nr, %1) values "
                       "(?, '1', '1', ?, ?, ?, ?, %2)")
            .arg(candidateColumns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
            .toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "prepare: %s\n", sqlite3_errmsg(db));
    const QByteArray wst = nr.toUtf8();
    const int perArea = kCandidates / kAreas;
    for (int i = 0; i < kCandidates; ++i) {
        // Integer division picks the area and the remainder the position: i = 1000 is area 2,
        // position 1, and i = 9999 is area 10, position 1,000.
        const QByteArray area = QByteArray::number(1 + i / perArea);
        const QByteArray areaName = "Bezirk " + area;
        const QByteArray position = QByteArray::number(1 + i % perArea);
        sqlite3_bind_text(insert, 1, wst.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, area.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, area.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, areaName.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, position.constData(), -1, SQLITE_TRANSIENT);
        for (int c = 0; c < candidateColumns.size(); ++c) {
            const QByteArray v = valueFor(candidateColumns[c], i);
            // SQLITE_TRANSIENT makes SQLite copy the bytes. v is gone at the end of this loop
            // turn, before the row is stepped, so a pointer to it would dangle.
            sqlite3_bind_text(insert, 6 + c, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::fprintf(stderr, "insert: %s\n", sqlite3_errmsg(db));
        // A statement that has been stepped refuses new bindings until it is reset. The old values
        // stay bound, but each parameter is bound again for the next row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    tx.commit();
}

// The rows of the workbook as one query: each candidate with its type and the trustee row of
// its area, the columns of the list in their order (the municipality key stays empty there too).
QString dumpQuery()
{
    QStringList select;
    // The first matching branch decides the table: v for trustees, w for three columns of the
    // type, b for the rest. The order of the list is kept, and an ags_ column stays as an empty
    // string under its name so that the dump has as many columns as the list.
    for (const QString& n : orv::core::TransferColumns::listA()) {
        const QString c = n.toLower();
        if (c.startsWith(QLatin1String("ags_")))
            select << QStringLiteral("'' as ") + n;
        else if (c.startsWith(QLatin1String("vt")))
            select << QStringLiteral("v.") + c;
        else if (c == QLatin1String("wa_nr_k") || c == QLatin1String("wa_id") ||
                 c == QLatin1String("wahlart_ausw"))
            select << QStringLiteral("w.") + c;
        else
            select << QStringLiteral("b.") + c;
    }
    // WA_NR is inserted as a number in wahlart and as text in bew, hence the casts. Taking only
    // the lowest nr of an area's vtp rows keeps one line per candidate, and the coalesce lets a
    // null area match a null area. Sorting by the integer puts area 10 after 9 instead of after 1;
    // the plain text then settles ties.
    return QStringLiteral("select %1 from bew b left join wahlart w on cast(w.WA_NR as text) = "
                          "cast(b.wa_nr as text) left join vtp v on v.nr = (select min(x.nr) from vtp x "
                          "where cast(x.wa_nr as text) = cast(b.wa_nr as text) and coalesce(x.wk_nr, '') = "
                          "coalesce(b.wk_nr, '')) order by cast(b.wk_nr as integer), b.wk_nr, "
                          "cast(b.bew_nr as integer), b.bew_nr;")
        .arg(select.join(QStringLiteral(", ")));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite.isEmpty()) {
        std::fprintf(stderr, "the command-line program sqlite3 is not installed\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    orv::core::DataModule dm(home);
    if (const QString error = orv::bench::createInstallation(home, dm); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    fill(dm.stammDb(), dm.datDb());
    orv::core::Session session;
    orv::bench::AnsweringPrompter prompter(true);
    orv::core::SystemClock clock;
    if (const QString error = orv::bench::startProgram(dm, session, prompter); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    orv::core::TransferExport exporter(dm, session, clock);
    const QString xls = dir.filePath(QStringLiteral("export_a.xls"));
    const QString csv = dir.filePath(QStringLiteral("dump.csv"));
    // The baseline reads the same file from its own process; fill() has committed, so it sees the
    // rows.
    const QString dbFile = dm.datDb().databaseName();
    const QString query = dumpQuery();
    QTextStream out(stdout);

    int written = 0;
    const int runs = 5;
    const auto [ours, bare] = orv::bench::timedInTurns(
        [&](int) {
            const auto outcome = exporter.run(orv::core::TransferExport::Kind::A, xls);
            if (!outcome.ok)
                std::fprintf(stderr, "%s\n", qPrintable(outcome.message));
            written = outcome.rows;
        },
        [&](int) {
            QProcess process;
            // Output goes straight to the file, which each run truncates, so the dump is not piped
            // through this program and the size printed below is that of one run.
            process.setStandardOutputFile(csv);
            process.start(sqlite, {QStringLiteral("-csv"), QStringLiteral("-header"), dbFile, query});
            if (!process.waitForFinished(60000) || process.exitCode() != 0)
                std::fprintf(stderr, "sqlite3: %s\n", process.readAllStandardError().constData());
        },
        runs,
        // Each side's files reach the disk before the other side runs: the export's commit waits
        // for the disk, and would otherwise also wait for the dump the baseline just wrote.
        [] { ::sync(); });
    out << "candidates written: " << written << " (" << orv::core::TransferColumns::listA().size()
        << " columns), workbook " << QFileInfo(xls).size() / 1024 << " KiB, sqlite3 dump "
        << QFileInfo(csv).size() / 1024 << " KiB\n";
    out << "export A: " << QString::number(ours, 'f', 1)
        << " ms; sqlite3 -csv: " << QString::number(bare, 'f', 1) << " ms; ratio x"
        << QString::number(ours / bare, 'f', 2) << " (medians of " << runs << " runs each, taken in turns)\n";
    return 0;
}
