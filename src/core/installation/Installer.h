#pragma once

#include <QString>

namespace orv::core {

// Creates a complete installation home: every folder of every state and election kind, the master
// database with its shipped rows, an election database in each data folder and in the home
// itself, the update lists and the files of the template's home folder.
class Installer
{
public:
    explicit Installer(QString templateDir);

    // The template next to the program, in its share folder, or in the source tree of a build.
    static QString findTemplateDir(const QString& executableFolder);

    // Returns an empty string on success, else a message for the user. Creates only in an absent
    // or empty folder, or finishes a creation that was cut short there; refuses a folder that
    // holds an installation or anything else. Every file is written under a temporary name and
    // renamed when whole; the marker of a complete installation is written last.
    QString create(const QString& home) const;

    // The relative folder stems of every state and election kind ("NDS/KW/0", ..., "BW/0").
    static QStringList electionStems();

private:
    QString createElectionDatabase(const QString& file) const;
    QString writeManual(const QString& file) const;
    QString createMasterDatabase(const QString& file) const;
    QString m_templateDir;
};

} // namespace orv::core
