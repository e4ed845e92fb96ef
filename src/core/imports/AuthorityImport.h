#pragma once

#include "core/data/Sql.h"

#include <functional>
#include <vector>

namespace orv::core {

class Clock;
class DataModule;
class Session;

// The election authority's master data of a municipal association: its workbook (one row per
// election area of each election type, headings in the first row) is staged in import_stamm,
// with one row per election type in import_temp; from there chosen types are taken over, with
// their areas, into an organisation of the current election.
class AuthorityImport
{
public:
    // Told the rows done and the rows in all while staging; returns false to stop, which leaves
    // the staging tables as they were.
    using Progress = std::function<bool(int done, int total)>;

    struct Staged
    {
        bool ok = false;
        bool cancelled = false;
        qint64 rows = 0;  // rows of import_stamm
        qint64 types = 0; // rows of import_temp
        QString error;    // German message naming the file, for a file that was refused
    };

    AuthorityImport(DataModule& dm, Session& session, const Clock& clock);

    // Reads the workbook and stages it in one transaction; the election gets the time of this
    // download. A file that cannot be read or is not laid out as the authority's file stages
    // nothing and says why.
    Staged stage(const QString& path, const Progress& progress = {});

    // The importable election types (import_temp) in the order of the file.
    std::vector<Row> importableTypes() const;
    // Every organisation, by its list text.
    std::vector<Row> organisations() const;
    // The election types of the current election that belong to the organisation.
    std::vector<Row> typesOf(const QVariant& mdNr) const;

    // Appends the importable type (import_temp.id) to the current election as a type of the
    // organisation, with every area the file gives for it, and removes it from the importable
    // ones; all in one transaction. Returns the new type's WA_NR.
    QVariant takeOver(const QVariant& importId, const QVariant& mdNr);

    static QString noOrganisationMessage()
    {
        return QStringLiteral("Erfassen Sie zuerst die Adressdaten Ihrer Parteiorganisation!");
    }
    static QString takenOverMessage() { return QStringLiteral("Übernahme beendet!"); }

    // The staging columns in the order of the file's columns A to AE.
    static const QStringList& fileColumns();

private:
    DataModule& m_dm;
    Session& m_session;
    const Clock& m_clock;
};

} // namespace orv::core
