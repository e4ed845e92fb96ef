#pragma once

#include <QDate>
#include <QString>

namespace orv::core {

class Clock;
class DataModule;
class Session;

// The file name the export file chooser proposes for a job (`aufruf`), built from the party's
// short name, the current election type and the election's date.
class ExportFileProposal
{
public:
    struct Names
    {
        QString p_bez_kurz;
        QString wahlart_bez;
        QString wahlgeb_bez;
        QString ags;           // ags_land + ags_regbez + ags_kreis + ags_verb of the type
        QString wahldatum_dat; // of the current election, "dd.mm.yy"
        QDate today;
    };

    // Empty for a job that proposes no name. Every part taken from the user's data is cleaned of
    // what a file name cannot hold, so the proposal never leads into another folder.
    static QString propose(const QString& aufruf, const Names& names);
    // The names as the program stands now.
    static Names current(const DataModule& dm, const Session& session, const Clock& clock);
};

} // namespace orv::core
