/*
 * Turns a database error into a German text for the user. The message starts with a refusal text
 * if the error carries one; otherwise it is put together from the file, a reason and the driver's
 * own words. The reason comes from SQLite's result code first and from the driver text second. The
 * same codes, minus the constraint violation, decide whether the error counts as one of the file
 * or the machine.
 */
#include "core/data/DatabaseError.h"

#include "core/platform/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace orv::core {

namespace {

// The name SQLite reports after "no such table:" or "no such column:".
QString namedIn(const QString& driverText, const QString& lead)
{
    // The lead is escaped so that it matches literally, and the name runs to the next white space:
    // "no such table: bew Unable to execute" gives "bew". The match is case-sensitive.
    const QRegularExpression re(QRegularExpression::escape(lead) + QStringLiteral(R"(\s*([^\s]+))"));
    const QRegularExpressionMatch m = re.match(driverText);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

QString databaseErrorReason(int resultCode, const QString& driverText)
{
    // The cases are SQLite's primary codes; an extended code such as 2067 (unique constraint)
    // would equal none of them and go on to the text checks.
    switch (resultCode) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Die Datenbank ist gesperrt, weil ein anderes Programm sie gerade benutzt.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("Die Datenbank ist schreibgeschützt.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("Die Datei ist beschädigt oder keine Datenbank.");
    case SQLITE_FULL:
        return QStringLiteral("Der Datenträger ist voll.");
    case SQLITE_IOERR:
        return QStringLiteral("Die Datei kann nicht gelesen oder geschrieben werden.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Die Datei kann nicht geöffnet werden.");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("Der Wert verletzt eine Regel der Tabelle (z. B. doppelter Schlüssel).");
    default:
        break;
    }
    // SQLite reports a missing table or column under its general error code, so the driver text
    // alone tells which it was.
    if (const QString table = namedIn(driverText, QStringLiteral("no such table:")); !table.isEmpty())
        return QStringLiteral("Die Tabelle \"%1\" fehlt.").arg(table);
    if (const QString column = namedIn(driverText, QStringLiteral("no such column:")); !column.isEmpty())
        return QStringLiteral("Die Spalte \"%1\" fehlt.").arg(column);
    if (driverText.contains(QStringLiteral("locked"), Qt::CaseInsensitive))
        return QStringLiteral("Die Datenbank ist gesperrt, weil ein anderes Programm sie gerade benutzt.");
    return QStringLiteral("Die Datenbank hat den Auftrag abgelehnt.");
}

bool isFileError(const DbException& error)
{
    // A constraint violation is left out because it concerns the value written.
    switch (error.resultCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return true;
    default:
        return false;
    }
}

QString databaseErrorMessage(const DbException& error)
{
    // A refusal text stands alone, without file or driver detail.
    if (!error.refusalMessage().isEmpty())
        return error.refusalMessage();
    QString text = error.file().isEmpty()
                       ? QStringLiteral("Datenbankfehler:\n")
                       : QStringLiteral("Datenbankfehler in \"%1\":\n")
                             .arg(QDir::toNativeSeparators(QFileInfo(error.file()).absoluteFilePath()));
    text += databaseErrorReason(error.resultCode(), error.driverText());
    if (!error.driverText().isEmpty())
        text += QStringLiteral("\n\nMeldung der Datenbank: ") + error.driverText();
    return text;
}

void showDatabaseError(Prompter& prompter, const DbException& error)
{
    prompter.inform(databaseErrorMessage(error));
}

} // namespace orv::core
