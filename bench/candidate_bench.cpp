// The candidate screens on a large election database: 50,000 candidates in ten election types,
// one area holding 5,000 of them, and one person nominated twenty-one times. Times (a) saving a
// change of that person with its propagation to the twenty other rows and (b) opening the
// candidate screen on the large area, each beside the bare SQLite work on the same rows through
// the raw handle: for (a) reading the identical rows, and reading them plus writing the same
// rows in one transaction; for (b) reading the grid's rows. Then the first opening of the
// person's page, which the screen builds only then. Prints medians in milliseconds and the
// ratios.

#include "BenchInstallation.h"
#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/nominations/CandidateService.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/Session.h"
#include "ui/nominations/BewDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

using orv::core::Row;
using orv::core::Sql::exec;

const char* kPerson = "Kaiser";

void fill(const QSqlDatabase& master, const QSqlDatabase& dat)
{
    const QString nr = orv::bench::markMunicipalElection(master);

    orv::core::Transaction tx(dat);
    for (int type = 1; type <= 10; ++type) {
        exec(dat,
             "insert into wahlart (WA_NR, wa_nr_txt, WST_NR, MD_NR, WAHLART_BEZ, WAHLGEB_BEZ, wahlart_ausw, "
             "WAHLBEREICH, wa_mit_wk, wa_kennz) values (?, ?, ?, '1', ?, 'Musterstadt', ?, 'J', 'J', ?)",
             {type, QString::number(type), nr, QStringLiteral("Wahl %1").arg(type),
              QStringLiteral("Wahl %1 - Musterstadt").arg(type), type == 1 ? "X" : ""});
        for (int area = 1; area <= 10; ++area)
            exec(dat,
                 "insert into wahlbereich (WA_NR, WK_NR, WK_BEZ, auswahl, WK_AKTIV, WK_RANG) "
                 "values (?, ?, ?, ?, 'J', ?)",
                 {QString::number(type), QString::number(area), QStringLiteral("Bezirk %1").arg(area),
                  QStringLiteral("%1 - Bezirk %1").arg(area), area});
    }
    // Raw prepared inserts: 50,000 rows through QtSql would only slow the setting up.
    sqlite3* db = orv::core::Sql::handle(dat);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(
        db,
        "insert into bew (wst_nr, wa_nr, wk_nr, bew_wk_nr, bew_nr, bew_vorname, bew_nachname, "
        "bew_gebdat, bew_geb_tag_monat, bew_geb_jahr, bew_strasse, bew_hsnr, bew_plz, bew_ort, "
        "bew_beruf, bew_auswahl) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Ring', ?, '30159', "
        "'Hannover', 'Lehrerin', ?)",
        -1, &insert, nullptr);
    const QByteArray wst = nr.toUtf8();
    for (int i = 0; i < 50000; ++i) {
        // The first 5,000 rows fill area 1 of type 1; twenty more of the person are spread over
        // the other types and areas; the rest fill the other areas.
        const bool big = i < 5000;
        const bool twin = !big && i % 2000 == 0 && i <= 44000;
        const int type = big ? 1 : 2 + i % 9;
        const int area = big ? 1 : 1 + (i / 9) % 10;
        const QByteArray waNr = QByteArray::number(type);
        const QByteArray wkNr = QByteArray::number(area);
        const QByteArray position = QByteArray::number(big ? i + 1 : i % 60 + 1);
        const QByteArray surname = twin || i == 0 ? QByteArray(kPerson) : "Name" + QByteArray::number(i);
        const QByteArray first =
            twin || i == 0 ? QByteArray("Anna Maria") : "Vorname" + QByteArray::number(i % 97);
        const QByteArray birth =
            twin || i == 0 ? QByteArray("05.11.1967") : "01.01." + QByteArray::number(1940 + i % 60);
        // As the screen stores them: the date is the day-and-month field followed by the year.
        const QByteArray dayMonth = birth.left(6);
        const QByteArray year = birth.mid(6);
        const QByteArray house = twin || i == 0 ? QByteArray("4") : QByteArray::number(i % 200);
        const QByteArray auswahl = surname + ", " + first;
        const QByteArray values[] = {wst,     waNr,  wkNr,     wkNr, position, first,
                                     surname, birth, dayMonth, year, house,    auswahl};
        for (int c = 0; c < 12; ++c)
            sqlite3_bind_text(insert, c + 1, values[c].constData(), int(values[c].size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    tx.commit();
}

// The identical rows read with the raw handle, as the propagation reads them.
int bareIdentical(sqlite3* db, int exceptNr)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "select * from bew where coalesce(bew_nachname, '') = ? and coalesce(bew_vorname, '') = ? "
        "and coalesce(bew_gebdat, '') = ? and coalesce(bew_name_zusatz, '') = '' and "
        "coalesce(bew_strasse, '') = 'Ring' and coalesce(bew_hsnr, '') = '4' and "
        "coalesce(bew_hsnr_zusatz, '') = '' and coalesce(bew_plz, '') = '30159' and "
        "coalesce(bew_ort, '') = 'Hannover' and nr <> ? order by nr",
        -1, &st, nullptr);
    sqlite3_bind_text(st, 1, kPerson, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, "Anna Maria", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 3, "05.11.1967", -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 4, exceptNr);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sqlite3_column_text(st, c);
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

// The same lookup and the same writes (the saved row and each identical row) in one transaction.
void bareSave(sqlite3* db, int nr, const char* beruf)
{
    if (sqlite3_exec(db, "begin", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "bare begin: %s\n", sqlite3_errmsg(db));
    bareIdentical(db, nr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "update bew set bew_beruf = ? where coalesce(bew_nachname, '') = ? and "
                       "coalesce(bew_vorname, '') = ? and coalesce(bew_gebdat, '') = ?",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, beruf, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, kPerson, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 3, "Anna Maria", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 4, "05.11.1967", -1, SQLITE_STATIC);
    if (sqlite3_step(st) != SQLITE_DONE || sqlite3_changes(db) == 0)
        std::fprintf(stderr, "bare update: %s, %d rows\n", sqlite3_errmsg(db), sqlite3_changes(db));
    sqlite3_finalize(st);
    if (sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "bare commit: %s\n", sqlite3_errmsg(db));
}

int bareGrid(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "select nr, bew_nr, bew_vorname, bew_nachname from bew where wa_nr = '1' and wk_nr = '1' "
        "order by cast(bew_nr as integer), bew_nr, nr",
        -1, &st, nullptr);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < 4; ++c)
            sqlite3_column_text(st, c);
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
    orv::core::SystemLauncher launcher;
    orv::core::SystemMailClient mail;
    orv::core::SystemClock clock;
    orv::core::SystemEnvironment env;
    if (const QString error = orv::bench::startProgram(dm, session, prompter); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    orv::core::AppContext ctx{dm, session, prompter, launcher, mail, clock, env};
    sqlite3* raw = orv::core::Sql::handle(dm.datDb());
    QTextStream out(stdout);
    out << "candidates: " << dm.bew().count() << ", in area 1 of type 1: " << bareGrid(raw)
        << ", rows of the person: "
        << dm.bew().count(QStringLiteral("bew_nachname = ?"), {QString::fromLatin1(kPerson)}) << "\n";

    // (a) Saving a change of the person's occupation on the municipal screen's service.
    orv::core::CandidateService service(dm, session, prompter, orv::core::CandidateKind::Municipal);
    const QVariant key =
        dm.bew()
            .first(QStringLiteral("bew_nachname = ? and wa_nr = '1'"), {QString::fromLatin1(kPerson)})
            ->value(orv::core::db::bew::nr);
    const auto area = dm.wahlbereich().first(QStringLiteral("WA_NR = '1' and WK_NR = '1'"));
    const int runs = 15;
    const double save = orv::bench::timed(
        [&](int i) {
            Row entered = *service.candidate(key);
            entered.insert(QStringLiteral("bew_beruf"), QStringLiteral("Beruf %1").arg(i));
            service.save(key, entered, area);
        },
        runs);
    out << "questions asked per save: " << prompter.asked / runs << "\n";
    // Where the time of a save goes: a row without twins is saved without propagation.
    const QVariant single =
        dm.bew()
            .first(QStringLiteral("wa_nr = '1' and bew_nachname <> ?"), {QString::fromLatin1(kPerson)})
            ->value(orv::core::db::bew::nr);
    const double plain = orv::bench::timed(
        [&](int i) {
            Row entered = *service.candidate(single);
            entered.insert(QStringLiteral("bew_beruf"), QStringLiteral("Beruf %1").arg(i));
            service.save(single, entered, area);
        },
        runs);
    out << "(a) save of a candidate without twins: " << QString::number(plain, 'f', 2) << " ms\n";
    const double bareRead = orv::bench::timed([&](int) { bareIdentical(raw, key.toInt()); }, runs);
    const double bareWrite =
        orv::bench::timed([&](int i) { bareSave(raw, key.toInt(), i % 2 ? "A" : "B"); }, runs);
    out << "(a) save with propagation: " << QString::number(save, 'f', 2)
        << " ms; bare read of the identical rows " << QString::number(bareRead, 'f', 3) << " ms (x"
        << QString::number(save / bareRead, 'f', 1) << "); bare read and write in one transaction "
        << QString::number(bareWrite, 'f', 2) << " ms (x" << QString::number(save / bareWrite, 'f', 2)
        << ")\n";

    // (b) Opening the candidate screen on the area of 5,000 candidates.
    {
        QElapsedTimer t;
        t.start();
        orv::ui::BewDialog cold(ctx, orv::core::CandidateKind::Municipal);
        out << "(b) first screen of the process (fonts, styles): "
            << QString::number(double(t.nsecsElapsed()) / 1e6, 'f', 2) << " ms\n";
    }
    const auto [open, bareList] = orv::bench::timedInTurns(
        [&](int) { orv::ui::BewDialog screen(ctx, orv::core::CandidateKind::Municipal); },
        [&](int) { bareGrid(raw); }, 31);
    const double list = orv::bench::timed([&](int) { service.candidateList(QStringLiteral("1")); }, 31);
    out << "(b) opening the screen: " << QString::number(open, 'f', 2)
        << " ms; its grid rows through the service " << QString::number(list, 'f', 2)
        << " ms; bare read of the same rows " << QString::number(bareList, 'f', 2) << " ms (screen x"
        << QString::number(open / bareList, 'f', 2) << ", rows x" << QString::number(list / bareList, 'f', 2)
        << ")\n";
    // What the screen leaves until the user first opens the person's page.
    std::vector<double> pageTimes;
    for (int i = 0; i < 31; ++i) {
        orv::ui::BewDialog screen(ctx, orv::core::CandidateKind::Municipal);
        auto* tabs = screen.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QElapsedTimer t;
        t.start();
        tabs->setCurrentIndex(1);
        pageTimes.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    out << "(b) first opening of the person's page: "
        << QString::number(orv::bench::median(pageTimes), 'f', 2) << " ms\n";
    return 0;
}
