#pragma once

#include "core/imports/ImportProgress.h"
#include "core/imports/ImportResult.h"

namespace orv::core {

class DataModule;

// Imports a street list into `stamm_str`: the first field of every line after the heading is a
// street name. Afterwards every street without a place, also those imported before, gets the
// chosen place. One transaction: with "Datei neu aufbauen" the old directory is dropped only
// together with the complete new one.
class StreetImport
{
public:
    enum class Mode { Add, Rebuild };

    explicit StreetImport(DataModule& dm);

    // place: the NR of the place streets without one are given; empty leaves them without.
    ImportResult run(const QString& path, Mode mode, const QString& place, ImportProgress& progress) const;

    // The table as the street import creates it when it rebuilds the directory.
    static QString createStatement()
    {
        return QStringLiteral(
            "CREATE TABLE IF NOT EXISTS stamm_str (NR integer PRIMARY KEY autoincrement not "
            "null,NR_TEXT            VARCHAR(5),STR                VARCHAR(100),str_ort      "
            "      VARCHAR(5))");
    }
    static QString waitingText() { return QStringLiteral("IMPORT WIRD AUSGEFÜHRT ! - BITTE WARTEN !"); }
    static QString processingText() { return QStringLiteral("Datenverarbeitung"); }
    static QString importedMessage(qint64 rows)
    {
        return QStringLiteral("Import von %1 Datensätzen beendet. Datenverarbeitung wird gestartet!")
            .arg(rows);
    }
    static QString finishedMessage() { return QStringLiteral("IMPORT BEENDET!"); }

private:
    DataModule& m_dm;
};

} // namespace orv::core
