/*
 * Gives each test its own copy of an installation and writes rows straight into its SQLite
 * databases. One pristine installation is created per process and copied into a temporary folder
 * by the constructor. Rows for parties, organisations, users and elections go through dm() into
 * the stamm database, while types, areas, candidates, trustees and assemblies go through
 * electionDb() into the dat.s3db of the folder they name. Both kinds of connection open on first
 * use and are released in the destructor, before the temporary folder is deleted.
 */
#include "support/TempInstallation.h"

#include "core/data/Sql.h"
#include "core/installation/Installer.h"
#include "core/installation/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace orv::test {

namespace {

// The installation is made once per test process and copied for every test: creating the
// databases and loading the municipality directory each time would dominate the run.
const QString& pristineInstallation()
{
    // Static, so the folder outlives every test that copies from it and is removed at process
    // exit. It must be declared before home, whose initialiser uses it and runs once only.
    static QTemporaryDir dir;
    static const QString home = [] {
        const QString path = dir.filePath(QStringLiteral("home"));
        const core::Installer installer(
            core::Installer::findTemplateDir(QCoreApplication::applicationDirPath()));
        const QString error = installer.create(path);
        // Ends the whole process rather than one test, since without the pristine copy no test has
        // anything to start from.
        if (!error.isEmpty())
            qFatal("cannot create the test installation: %s", qPrintable(error));
        return path;
    }();
    return home;
}

// Recreates the tree below `from` under `to`, keeping relative paths: a file `from`/a/b.txt lands
// at `to`/a/b.txt. QFile::copy creates no folders and overwrites nothing, so folders are made as
// the iterator meets them and the target is expected to be empty.
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

} // namespace

TempInstallation::TempInstallation()
{
    copyTree(pristineInstallation(), m_dir.path());
}

// The order matters: the data module goes first, then the fixture's own connections, and m_dir,
// declared first and so destroyed last, deletes the files when nothing here holds them open.
TempInstallation::~TempInstallation()
{
    m_dm.reset();
    for (const QString& name : m_connections) {
        {
            // The inner block ends the handle's life before removeDatabase(), which warns about a
            // connection still in use while a QSqlDatabase copy exists. Passing false fetches the
            // handle without opening the connection again.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

QString TempInstallation::path(const QString& relative) const
{
    return core::Paths::resolve(home(), relative);
}

// Opens the databases on the first call and hands out the same module afterwards. An opening error
// fails the test but does not stop it: the module is still returned, and later calls do not try
// again.
core::DataModule& TempInstallation::dm()
{
    if (!m_dm) {
        m_dm = std::make_unique<core::DataModule>(home());
        const QString error = m_dm->openAll();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    return *m_dm;
}

QSqlDatabase TempInstallation::electionDb(const QString& folder)
{
    const QString file = QDir(path(folder)).filePath(QStringLiteral("dat.s3db"));
    // The resolved file path is part of the name, so repeated calls for one folder share a
    // connection, while two installations, having different temporary folders, never do. Only a
    // newly added name is noted for the destructor.
    const QString name = QStringLiteral("fixture:") + file;
    if (!QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        core::Sql::prepareConnection(db);
        m_connections << name;
    }
    return QSqlDatabase::database(name);
}

// Builds one parameterised insert and returns the new row's id. Names, marks and values grow in
// the same loop, so their positions agree although QVariantMap sorts by key: keys b and a give
// columns a,b with marks ?,? and a's value bound first. Values are bound; table and column names
// cannot be, so they go through ident().
QVariant TempInstallation::insert(QSqlDatabase db, const QString& table, const QVariantMap& values)
{
    QStringList names;
    QStringList marks;
    QVariantList binds;
    for (auto it = values.begin(); it != values.end(); ++it) {
        names << core::Sql::ident(it.key());
        marks << QStringLiteral("?");
        binds << it.value();
    }
    QSqlQuery q = core::Sql::exec(
        db,
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(core::Sql::ident(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
        binds);
    return q.lastInsertId();
}

qint64 TempInstallation::count(QSqlDatabase db, const QString& table, const QString& where,
                               const QVariantList& binds)
{
    // `where` is put into the statement as SQL text, with its question marks filled from `binds`
    // in order; left empty, the whole table is counted.
    QString sql = QStringLiteral("select count(*) from %1").arg(core::Sql::ident(table));
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return core::Sql::scalar(db, sql, binds).toLongLong();
}

void TempInstallation::markState(const QString& blNr)
{
    // One statement sets the mark and clears all others, so at most the rows with this BL_NR stay
    // marked; an unknown number leaves none.
    core::Sql::exec(dm().stammDb(),
                    QStringLiteral("update bundesland set kennz = case when BL_NR = ? then 'X' else '' end"),
                    {blNr});
}

void TempInstallation::addParty(const QString& p_bez, const QString& kurz, const QString& update_check,
                                int update_days, const QString& bild)
{
    insert(dm().stammDb(), QStringLiteral("stamm"),
           {{QStringLiteral("P_BEZ"), p_bez},
            {QStringLiteral("P_BEZ_KURZ"), kurz},
            {QStringLiteral("update_check"), update_check},
            {QStringLiteral("update_days"), update_days},
            {QStringLiteral("bild"), bild}});
}

QVariant TempInstallation::addOrganisation(const QString& bez1, const QString& bez2, bool marked)
{
    const QVariant key = insert(dm().stammDb(), QStringLiteral("mandant"),
                                {{QStringLiteral("BEH_BEZ_01"), bez1},
                                 {QStringLiteral("BEH_BEZ_02"), bez2},
                                 {QStringLiteral("AUSWAHL"), bez1 + QLatin1Char(' ') + bez2},
                                 {QStringLiteral("md_kennz"), marked ? QStringLiteral("X") : QString()}});
    // The generated key is known only after the insert, so its text copy needs a second statement.
    core::Sql::exec(dm().stammDb(), QStringLiteral("update mandant set md_nr_txt = MD_NR where MD_NR = ?"),
                    {key});
    return key;
}

void TempInstallation::addUser(const QString& name)
{
    insert(dm().stammDb(), QStringLiteral("user"), {{QStringLiteral("USER_NAME"), name}});
}

QString TempInstallation::addElection(const Election& e)
{
    QVariantMap values{{QStringLiteral("wa_nr"), e.wa_nr},
                       {QStringLiteral("kz_land"), e.kz_land},
                       {QStringLiteral("wahl_bez"), e.wahl_bez},
                       {QStringLiteral("wa_bez"), e.wahl_bez},
                       {QStringLiteral("wahldatum_dat"), e.wahldatum_dat},
                       {QStringLiteral("wahl_auswahl"), e.wahl_bez + QStringLiteral(" - ") + e.wahldatum_dat},
                       {QStringLiteral("wa_aktiv"), QStringLiteral("J")},
                       {QStringLiteral("wa_kennz"), e.marked ? QStringLiteral("X") : QString()},
                       {QStringLiteral("update_last"), e.update_last}};
    // Columns and subfolders are paired by index and must stay in step. With the stem NDS\KW\0,
    // wa_pfad_d becomes NDS\KW\0\DAT and wa_pfad_ex becomes NDS\KW\0\EXPORT. A test that changes
    // the stem must also set databaseFolder on its types, areas and nominations, whose default
    // matches the default stem only.
    const QStringList columns{QStringLiteral("wa_pfad_d"), QStringLiteral("wa_pfad_p"),
                              QStringLiteral("wa_pfad_r"), QStringLiteral("wa_pfad_im"),
                              QStringLiteral("wa_pfad_ex")};
    const QStringList subs{QStringLiteral("DAT"), QStringLiteral("PDF"), QStringLiteral("REP"),
                           QStringLiteral("IMPORT"), QStringLiteral("EXPORT")};
    for (int i = 0; i < columns.size(); ++i)
        values.insert(columns[i], e.stem.isEmpty() ? QString() : e.stem + QLatin1Char('\\') + subs[i]);
    const QVariant id = insert(dm().stammDb(), QStringLiteral("wahlen"), values);
    // NR repeats the generated ID, which is why the id can be returned as the election's number.
    core::Sql::exec(dm().stammDb(), QStringLiteral("update wahlen set NR = ID where ID = ?"), {id});
    return id.toString();
}

// The one wahlbereich value fills both WAHLBEREICH and wa_mit_wk, so the two columns cannot
// disagree in a fixture. The returned key is the WA_NR that areas and nominations refer to.
QVariant TempInstallation::addType(const Type& t)
{
    QSqlDatabase db = electionDb(t.databaseFolder);
    const QVariant key = insert(db, QStringLiteral("wahlart"),
                                {{QStringLiteral("WST_NR"), t.wst_nr},
                                 {QStringLiteral("MD_NR"), t.md_nr},
                                 {QStringLiteral("WAHLART_BEZ"), t.bez},
                                 {QStringLiteral("WAHLGEB_BEZ"), t.gebiet},
                                 {QStringLiteral("wahlart_ausw"), t.bez + QStringLiteral(" - ") + t.gebiet},
                                 {QStringLiteral("WAHLBEREICH"), t.wahlbereich},
                                 {QStringLiteral("wa_mit_wk"), t.wahlbereich},
                                 {QStringLiteral("wvs_art_kennz"), t.wvs_art_kennz},
                                 {QStringLiteral("wa_kennz"), t.marked ? QStringLiteral("X") : QString()}});
    core::Sql::exec(db, QStringLiteral("update wahlart set wa_nr_txt = WA_NR where WA_NR = ?"), {key});
    return key;
}

QVariant TempInstallation::addArea(const Area& a)
{
    // The selection text joins number and name, as in "1 - Altstadt".
    return insert(electionDb(a.databaseFolder), QStringLiteral("wahlbereich"),
                  {{QStringLiteral("WA_NR"), a.wa_nr},
                   {QStringLiteral("WK_NR"), a.wk_nr},
                   {QStringLiteral("WK_BEZ"), a.bez},
                   {QStringLiteral("auswahl"), a.wk_nr + QStringLiteral(" - ") + a.bez},
                   {QStringLiteral("WK_AKTIV"), a.aktiv}});
}

QVariant TempInstallation::addCandidate(const Nomination& n)
{
    return insert(electionDb(n.databaseFolder), QStringLiteral("bew"),
                  {{QStringLiteral("wa_nr"), n.wa_nr},
                   {QStringLiteral("wk_nr"), n.wk_nr},
                   {QStringLiteral("wst_nr"), n.wst_nr},
                   {QStringLiteral("bew_nachname"), n.name}});
}

QVariant TempInstallation::addTrustee(const Nomination& n)
{
    return insert(electionDb(n.databaseFolder), QStringLiteral("vtp"),
                  {{QStringLiteral("wa_nr"), n.wa_nr},
                   {QStringLiteral("wk_nr"), n.wk_nr},
                   {QStringLiteral("wst_nr"), n.wst_nr},
                   {QStringLiteral("vt1_nachname"), n.name}});
}

// Assemblies are stored by type and area only: n.wst_nr is not used, and n.name becomes the
// assembly's leader.
QVariant TempInstallation::addAssembly(const Nomination& n)
{
    return insert(electionDb(n.databaseFolder), QStringLiteral("vers"),
                  {{QStringLiteral("wa_nr"), n.wa_nr},
                   {QStringLiteral("wk_nr"), n.wk_nr},
                   {QStringLiteral("vers_leiter"), n.name}});
}

} // namespace orv::test
