#pragma once

#include "core/data/Connections.h"
#include "core/data/TableRepository.h"

namespace orv::core {

// Owns the four connections for the whole run and hands out the repository of each table on
// the connection it lives on.
class DataModule
{
public:
    explicit DataModule(QString home);

    const QString& home() const { return m_home; }
    Connections& connections() { return m_connections; }
    QSqlDatabase stammDb() const { return m_connections.db(Connections::or_stamm); }
    QSqlDatabase datDb() const { return m_connections.db(Connections::or_dat); }

    // Opens the master database, the default election database and the update lists. Returns an
    // empty string on success, else a message naming the file.
    QString openAll();
    // Switches or_dat to the dat.s3db in the given folder; on failure the previous file stays open.
    QString switchElectionDatabase(const QString& dataFolder);
    QString defaultElectionFolder() const;

    // Master database.
    TableRepository bundesland() const;
    TableRepository staat() const;
    TableRepository agsList() const;
    TableRepository stamm() const;
    TableRepository mandant() const;
    TableRepository user() const;
    TableRepository wahlen() const;
    TableRepository mitglieder() const;
    TableRepository stammStr() const;
    TableRepository stammStrOrte() const;
    // Election database.
    TableRepository wahlart() const;
    TableRepository wahlbereich() const;
    TableRepository bew() const;
    TableRepository vtp() const;
    TableRepository vers() const;
    // Update lists.
    TableRepository updateList() const;
    TableRepository updateNet() const;

private:
    TableRepository master(const QString& table) const;
    TableRepository election(const QString& table) const;

    QString m_home;
    Connections m_connections;
};

} // namespace orv::core
