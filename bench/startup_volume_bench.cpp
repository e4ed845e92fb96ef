// Fills an installation with the volume of a large party office, for timing the start:
// 100,000 members, 50,000 streets and an election with 5,000 candidates in 50 areas, marked
// current so that the start restores it. Usage: startup_volume_bench HOME
#include "core/installation/Home.h"
#include "core/installation/Installer.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <sqlite3.h>
#include <string>

namespace {

bool run(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, error);
        // The message is allocated by SQLite and belongs to the caller, so it is freed once
        // printed.
        sqlite3_free(error);
        return false;
    }
    return true;
}

// Inserts `count` rows with a statement whose parameters are all text made from the row number.
bool fill(sqlite3* db, const char* sql, int count, int parameters)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        return false;
    }
    for (int i = 1; i <= count; ++i) {
        for (int p = 1; p <= parameters; ++p) {
            // Row and parameter numbers make each value distinct: row 7, parameter 3 is "Wert
            // 7/3".
            const std::string value = "Wert " + std::to_string(i) + "/" + std::to_string(p);
            // The string dies with this turn of the loop while the step comes after it, so SQLite
            // has to take its own copy.
            sqlite3_bind_text(stmt, p, value.c_str(), -1, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            // Finalised on this path as well: sqlite3_close refuses a connection that still has a
            // statement.
            sqlite3_finalize(stmt);
            return false;
        }
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is built, so this has to come first. The
    // offscreen platform lets it run without a display; one set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is built, as that removes Qt's own options from argc
    // and argv, so only HOME should remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HOME\n", argv[0]);
        return 2;
    }
    const QString home = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const orv::core::Installer installer(
        orv::core::Installer::findTemplateDir(QCoreApplication::applicationDirPath()));
    if (const QString error = installer.create(home); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    sqlite3* master = nullptr;
    sqlite3_open(qPrintable(orv::core::Home::masterDatabase(home)), &master);
    // Each step runs only if the one before it succeeded. After a failure the commit is never
    // reached, and closing the connection rolls the whole transaction back. The one transaction
    // also spares a disk sync for each of the 150,000 generated rows. wa_pfad_d names the same
    // NDS, KW, 0, DAT folder whose database is filled next.
    bool ok =
        run(master, "begin") && run(master, "update bundesland set kennz = 'X' where BL_NR = '1'") &&
        run(master, "insert into stamm (P_BEZ, P_BEZ_KURZ, update_check, update_days, bild) "
                    "values ('Bürgerpartei', 'BP', 'N', 30, 'N')") &&
        run(master, "insert into mandant (md_nr_txt, BEH_BEZ_01, BEH_BEZ_02, AUSWAHL, md_kennz) "
                    "values ('1', 'Ortsverein', 'Nord', 'Ortsverein Nord', 'X')") &&
        run(master, "insert into user (USER_NAME) values ('Erika Muster')") &&
        run(master, "insert into wahlen (NR, wa_nr, wahl_bez, wa_bez, wahl_auswahl, kz_land, wahldatum_dat, "
                    "wa_pfad_d, wa_pfad_p, wa_pfad_r, wa_pfad_im, wa_pfad_ex, wa_kennz) values ('1', '4', "
                    "'KOMMUNALWAHL', 'KOMMUNALWAHL', 'KOMMUNALWAHL - 05.03.23', '1', '05.03.23', "
                    "'NDS\\KW\\0\\DAT', 'NDS\\KW\\0\\PDF', 'NDS\\KW\\0\\REP', 'NDS\\KW\\0\\IMPORT', "
                    "'NDS\\KW\\0\\EXPORT', 'X')") &&
        fill(master,
             "insert into mitglieder (MTGL_AUSWAHL, MTGL_NACHNAME, MTGL_VORNAME, MTGL_STRASSE, MTGL_PLZ, "
             "MTGL_ORT, MTGL_GEBDAT, MTGL_BERUF) values (?, ?, ?, ?, ?, ?, ?, ?)",
             100000, 8) &&
        fill(master, "insert into stamm_str (NR_TEXT, STR, str_ort) values (?, ?, ?)", 50000, 3) &&
        run(master, "commit");
    sqlite3_close(master);

    sqlite3* election = nullptr;
    sqlite3_open(qPrintable(QDir(home).filePath(QStringLiteral("NDS/KW/0/DAT/dat.s3db"))), &election);
    // Starting with ok leaves this database untouched if the master failed. The rows are produced
    // inside SQLite by counting queries. Candidate i goes to area 1 + i % 50 with number 1 + i /
    // 50: i = 49 is area 50, number 1, and i = 50 is area 1, number 2. Each area gets 100
    // candidates, and no number repeats within an area.
    ok =
        ok && run(election, "begin") &&
        run(election, "insert into wahlart (wa_nr_txt, WST_NR, MD_NR, WAHLART_BEZ, WAHLGEB_BEZ, WAHLBEREICH, "
                      "wa_mit_wk, wvs_art_kennz, wa_kennz) values ('1', '1', '1', 'Ratswahl', 'Musterstadt', "
                      "'J', 'J', 'WK', 'X')") &&
        run(election, "with recursive n(i) as (select 1 union all select i + 1 from n where i < 50) "
                      "insert into wahlbereich (WA_NR, md_nr, WK_NR, WK_BEZ, auswahl, WK_AKTIV, WK_RANG) "
                      "select '1', '1', i, 'Bezirk ' || i, i || ' - Bezirk ' || i, 'J', i from n") &&
        run(election, "with recursive n(i) as (select 1 union all select i + 1 from n where i < 5000) "
                      "insert into bew (wst_nr, wa_nr, wk_nr, md_nr, bew_nr, bew_nachname, bew_vorname, "
                      "bew_auswahl) select '1', '1', 1 + i % 50, '1', 1 + i / 50, 'Name ' || i, 'Vorname', "
                      "'Name ' || i || ', Vorname' from n") &&
        run(election, "commit");
    sqlite3_close(election);
    if (!ok)
        return 1;
    std::printf("Installation mit Volumen angelegt: %s\n", qPrintable(home));
    return 0;
}
