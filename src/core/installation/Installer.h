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

    // Returns an empty string on success, else a message for the user. Refuses to touch a home
    // that already holds an installation. The master database is written last, so a creation
    // that fails half-way is not taken for an installation and can simply be repeated.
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
