#pragma once

#include <QSqlDatabase>
#include <QString>

namespace orv::core {

// The program's four SQLite connections. Several installations can be open in one process
// (tests), so each set gets its own connection names.
class Connections
{
public:
    enum Role { or_stamm, or_dat, or_update_list, or_update_net };

    Connections();
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    // Opens (or switches) a connection to an existing SQLite file. Returns an empty string on
    // success, else a message for the user that names the file and the reason. A file that is
    // missing, unreadable, read-only or not an SQLite database is never created or changed.
    QString open(Role role, const QString& file);
    // From now on files are opened for reading only, and a file that cannot be written is no
    // fault: for an installation on a medium that cannot be written to.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }
    void close(Role role);

    QSqlDatabase db(Role role) const;
    QString file(Role role) const;
    static QString roleName(Role role);

    // Checks a file without opening a connection; empty when it is a usable SQLite database.
    static QString checkFile(const QString& file, bool forReading = false);

private:
    QString connectionName(Role role) const;
    QString m_tag;
    QString m_files[4];
    bool m_readOnly = false;
};

} // namespace orv::core
