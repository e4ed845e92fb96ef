/*
 * Opens the program's SQLite databases and hands out a TableRepository for each known table, built
 * anew on every call from a connection and a table definition. openAll() comes first, because a
 * repository is given the connection registered under its role at the time of the call. A later
 * switchElectionDatabase() changes the file behind the election tables alone, and a repository
 * fetched after it works on the new file.
 */
#include "core/data/DataModule.h"

#include "core/data/Columns.h"
#include "core/installation/Home.h"
#include "core/installation/Paths.h"

#include <QDir>

namespace orv::core {

namespace {

// The comparison is exact, so "WAHLEN" does not find "wahlen", and an unknown name throws. The
// reference points into the vector passed in, which must outlive it.
const TableDef& find(const std::vector<TableDef>& tables, const QString& name)
{
    for (const TableDef& t : tables)
        if (t.name == name)
            return t;
    throw DbException(QStringLiteral("Unbekannte Tabelle %1").arg(name), {});
}

const std::vector<TableDef>& masterDefs()
{
    // Built on first use and kept until the program ends, which keeps the references from find()
    // valid.
    static const std::vector<TableDef> defs = Schema::masterTables();
    return defs;
}

const std::vector<TableDef>& electionDefs()
{
    static const std::vector<TableDef> defs = Schema::electionTables();
    return defs;
}

} // namespace

DataModule::DataModule(QString home) : m_home(std::move(home)) {}

QString DataModule::defaultElectionFolder() const
{
    return Paths::resolve(m_home, QStringLiteral("NDS\\KW\\0\\DAT"));
}

QString DataModule::openAll()
{
    const QDir home(m_home);
    // Has to come before the first open(): the flag decides whether a write-protected file is
    // accepted and whether SQLite opens it for reading only.
    m_connections.setReadOnly(Home::onReadOnlyMedium(m_home));
    // The first failure ends the opening and its message goes to the caller; connections opened
    // before it stay open.
    if (QString e = m_connections.open(Connections::or_stamm, Home::masterDatabase(m_home)); !e.isEmpty())
        return e;
    if (QString e = switchElectionDatabase(defaultElectionFolder()); !e.isEmpty())
        return e;
    if (QString e = m_connections.open(Connections::or_update_list,
                                       home.filePath(QStringLiteral("SV_UPDATES/update_list.s3db")));
        !e.isEmpty())
        return e;
    return m_connections.open(Connections::or_update_net,
                              home.filePath(QStringLiteral("SV_UPDATES/update_net.s3db")));
}

QString DataModule::switchElectionDatabase(const QString& dataFolder)
{
    const QString file = QDir(dataFolder).filePath(QStringLiteral("dat.s3db"));
    // Check before closing, so a missing file leaves the current election database open.
    if (QString e = Connections::checkFile(file, m_connections.readOnly()); !e.isEmpty())
        return e;
    // open() closes the old connection before it tries the new file, so damage found only then
    // leaves no election database open.
    return m_connections.open(Connections::or_dat, file);
}

TableRepository DataModule::master(const QString& table) const
{
    return TableRepository(stammDb(), find(masterDefs(), table));
}

TableRepository DataModule::election(const QString& table) const
{
    return TableRepository(datDb(), find(electionDefs(), table));
}

TableRepository DataModule::bundesland() const
{
    return master(db::bundesland::table);
}
TableRepository DataModule::staat() const
{
    return master(db::staat::table);
}
TableRepository DataModule::agsList() const
{
    return master(db::ags_list::table);
}
TableRepository DataModule::stamm() const
{
    return master(db::stamm::table);
}
TableRepository DataModule::mandant() const
{
    return master(db::mandant::table);
}
TableRepository DataModule::user() const
{
    return master(db::user::table);
}
TableRepository DataModule::wahlen() const
{
    return master(db::wahlen::table);
}
TableRepository DataModule::mitglieder() const
{
    return master(db::mitglieder::table);
}
TableRepository DataModule::stammStr() const
{
    return master(db::stamm_str::table);
}
TableRepository DataModule::stammStrOrte() const
{
    return master(db::stamm_str_orte::table);
}
TableRepository DataModule::wahlart() const
{
    return election(db::wahlart::table);
}
TableRepository DataModule::wahlbereich() const
{
    return election(db::wahlbereich::table);
}
TableRepository DataModule::bew() const
{
    return election(db::bew::table);
}
TableRepository DataModule::vtp() const
{
    return election(db::vtp::table);
}
TableRepository DataModule::vers() const
{
    return election(db::vers::table);
}

TableRepository DataModule::updateList() const
{
    // Schema gives this definition directly, so there is no lookup by name that could throw.
    return TableRepository(m_connections.db(Connections::or_update_list), Schema::updateList());
}

TableRepository DataModule::updateNet() const
{
    return TableRepository(m_connections.db(Connections::or_update_net), Schema::updateNet());
}

} // namespace orv::core
