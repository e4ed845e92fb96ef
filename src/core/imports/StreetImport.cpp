/*
 * Reads a street file and adds one stamm_str record per named street, inside a single transaction
 * that is committed only after the last progress step. Leaving run() earlier, by cancelling or
 * through a database error, gives up the work so far, including the dropped table of a rebuild.
 * The counter fileRow moves along with the loop so that the error handler can name the line that
 * failed.
 */
#include "core/imports/StreetImport.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/imports/ImportFile.h"
#include "core/installation/InstanceLock.h"

namespace orv::core {

StreetImport::StreetImport(DataModule& dm) : m_dm(dm) {}

ImportResult StreetImport::run(const QString& path, Mode mode, const QString& place,
                               ImportProgress& progress) const
{
    // Only a rebuild asks for this, because it drops the table. The check precedes reading, so a
    // refusal leaves the database untouched.
    if (mode == Mode::Rebuild)
        if (const QString refused =
                InstanceLock::refusal(m_dm.home(), QStringLiteral("\"Datei neu aufbauen\""));
            !refused.isEmpty())
            return ImportResult::failed(refused);
    ImportFile file;
    if (!file.read(path))
        return ImportResult::failed(file.error().message());
    const QList<QStringList>& rows = file.rows();
    const QSqlDatabase db = m_dm.stammDb();
    const QString insertSql = QStringLiteral("INSERT INTO stamm_str (STR) VALUES (?)");
    // The heading is taken off, but blank lines still count here and not in done: nine lines with
    // two blank ones end at 7 of 9.
    const qint64 total = rows.size() - 1;
    qint64 done = 0;
    int fileRow = 1;
    try {
        Transaction tx(db);
        if (mode == Mode::Rebuild) {
            Sql::exec(db, QStringLiteral("DROP TABLE IF EXISTS stamm_str"));
            Sql::exec(db, createStatement());
        }
        QSqlQuery insert(db);
        if (!insert.prepare(insertSql))
            throw DbException(insert.lastError().text(), insertSql, db.databaseName(),
                              Sql::resultCode(insert.lastError()));
        for (qsizetype r = 1; r < rows.size(); ++r) {
            // Rows are reported counted from 1 with the heading included, so rows[1], the first
            // street, is row 2.
            fileRow = int(r + 1);
            const QString street = rows[r].value(0).trimmed();
            // A line without a street name would only add an empty entry to every street list.
            if (street.isEmpty())
                continue;
            insert.addBindValue(street);
            if (!insert.exec())
                throw DbException(insert.lastError().text(), insertSql, db.databaseName(),
                                  Sql::resultCode(insert.lastError()));
            ++done;
            if (!progress.step(waitingText(), done, total))
                return ImportResult::cancelled(QStringLiteral("der Straßenbestand"));
        }
        // From here on no single line can be the cause, and 0 makes the handler leave the row out
        // of the message.
        fileRow = 0;
        progress.note(importedMessage(done));
        if (!place.isEmpty()) {
            const qint64 streets =
                Sql::scalar(db, QStringLiteral("SELECT count(*) FROM stamm_str")).toLongLong();
            Sql::exec(
                db, QStringLiteral("UPDATE stamm_str SET str_ort = ? WHERE str_ort IS NULL OR str_ort = ''"),
                {place});
            if (!progress.step(processingText(), streets, streets))
                return ImportResult::cancelled(QStringLiteral("der Straßenbestand"));
        }
        tx.commit();
    } catch (const DbException& e) {
        if (isFileError(e))
            return ImportResult::failed(databaseErrorMessage(e));
        const std::optional<int> row = fileRow > 0 ? std::optional<int>(fileRow) : std::nullopt;
        return ImportResult::failed(formats::FormatError(path, e.driverText(), row).message());
    }
    return {ImportResult::Outcome::Done, done, {}};
}

} // namespace orv::core
