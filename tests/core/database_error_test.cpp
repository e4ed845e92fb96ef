/*
 * Checks how a failing SQLite statement or a refused open is turned into a German error text. The
 * statement cases run through errorOf, which catches the DbException from Sql::exec and returns
 * its translated message, so an empty string means that the statement went through. The second
 * test lets one connection hold a lock while Connections tries to open the same file. Both tests
 * work in a temporary installation of their own.
 */
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/data/ScratchDb.h"
#include "core/data/Sql.h"
#include "support/TempInstallation.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::core;

namespace {

// The message of the error a statement raises; empty when it raised none.
QString errorOf(const QSqlDatabase& db, const QString& sql)
{
    try {
        Sql::exec(db, sql);
    } catch (const DbException& e) {
        return databaseErrorMessage(e);
    }
    return {};
}

} // namespace

TEST(DatabaseError, UnknownNamesAreErrorsNamingFileAndReason)
{
    test::TempInstallation inst;
    DataModule& dm = inst.dm();
    const QString master = QDir::toNativeSeparators(inst.path("DATEN/daten.s3db"));
    // A separate connection to the state election database, while datDb() is expected to report
    // NDS/KW; the message must name the file of the connection that failed.
    const ScratchDb scratch(inst.path("NDS/LW/0/DAT/dat.s3db"));
    const QString election = QDir::toNativeSeparators(inst.path("NDS/LW/0/DAT/dat.s3db"));
    struct Case
    {
        QSqlDatabase db;
        const char* sql;
        QString file;
        const char* reason;
        const char* driver;
    };
    const Case cases[] = {
        // Without strict connections SQLite reads these as text literals and answers with rows.
        {dm.stammDb(), R"(select "P_BEZ_LANG" from stamm)", master, "Die Spalte \"P_BEZ_LANG\" fehlt.",
         "no such column: P_BEZ_LANG"},
        {dm.stammDb(), R"(select count(*) from wahlen where wa_kennz = "X")", master,
         "Die Spalte \"X\" fehlt.", "no such column: X"},
        {scratch.db(), R"(update wahlbereich set WK_BEZ = "neu")", election, "Die Spalte \"neu\" fehlt.",
         "no such column: neu"},
        {dm.datDb(), "select * from wahlkreis", QDir::toNativeSeparators(inst.path("NDS/KW/0/DAT/dat.s3db")),
         "Die Tabelle \"wahlkreis\" fehlt.", "no such table: wahlkreis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString message = errorOf(c.db, c.sql);
        ASSERT_FALSE(message.isEmpty()) << "the statement must fail";
        // Only the beginning is fixed: file, reason and driver text, in this order. Whatever
        // follows the driver's first words may vary.
        EXPECT_TRUE(message.startsWith("Datenbankfehler in \"" + c.file + "\":\n" + c.reason +
                                       "\n\nMeldung der Datenbank: " + c.driver))
            << message.toStdString();
    }
    EXPECT_EQ(Sql::scalar(dm.stammDb(), "select count(*) from wahlen where wa_kennz = 'X'").toInt(), 0)
        << "single quotes stay text";
}

TEST(DatabaseError, LockedDatabaseIsNamedAndReportedInGerman)
{
    test::TempInstallation inst;
    const QString file = inst.path("SV_UPDATES/update_net.s3db");
    // Another program holds the database, as a backup tool copying it would.
    ScratchDb other(file);
    // A plain begin would take no lock until the first access; exclusive locks the file at once.
    Sql::exec(other.db(), "begin exclusive");
    Connections connections;
    const QString error = connections.open(Connections::or_update_net, file);
    // Compares the German part alone. Without the separator indexOf would give -1 and left would
    // return the whole text, so the driver part has its own check below.
    EXPECT_EQ(error.left(error.indexOf("\n\nMeldung der Datenbank:")),
              "Die Datenbank \"" + QDir::toNativeSeparators(file) +
                  "\" kann nicht geöffnet werden:\nDie Datenbank ist gesperrt, weil ein anderes Programm sie "
                  "gerade benutzt.");
    EXPECT_TRUE(error.contains("database is locked")) << error.toStdString();
    Sql::exec(other.db(), "rollback");
}
