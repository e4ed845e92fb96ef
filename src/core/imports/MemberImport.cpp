#include "core/imports/MemberImport.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/data/Schema.h"
#include "core/imports/ImportFile.h"
#include "core/installation/InstanceLock.h"
#include "core/masterdata/MemberList.h"

#include <QHash>
#include <sqlite3.h>

namespace orv::core {

namespace m = db::mitglieder;

namespace {

struct Country
{
    QString schl;
    QString bez;
    QString angeh;
};

// `staat` by the two codes the member administrations use. An empty code finds nothing, so a
// member without country never takes the first country whose code was left empty.
struct Countries
{
    QHash<QString, Country> byMavis;
    QHash<QString, Country> byKennz;

    explicit Countries(const DataModule& dm)
    {
        for (const Row& row : dm.staat().rows()) {
            const Country c{row.value(db::staat::staat_schl).toString(),
                            row.value(db::staat::staat_bez).toString(),
                            row.value(db::staat::staat_angeh).toString()};
            const QString mavis = row.value(db::staat::staat_mavis).toString().trimmed();
            const QString kennz = row.value(db::staat::staat_kennz).toString().trimmed();
            if (!mavis.isEmpty() && !byMavis.contains(mavis))
                byMavis.insert(mavis, c);
            if (!kennz.isEmpty() && !byKennz.contains(kennz))
                byKennz.insert(kennz, c);
        }
    }
};

// The columns every import writes, in the order of the prepared statement.
const QList<QLatin1String>& targetColumns()
{
    static const QList<QLatin1String> columns{
        m::MTGL_AUSWAHL,     m::MTGL_NACHNAME,     m::MTGL_NAME_ZUSATZ, m::MTGL_VORNAME, m::MTGL_TITEL,
        m::MTGL_GESCHL,      m::MTGL_PARTEI_MITGL, m::MTGL_STRASSE,     m::MTGL_HSNR,    m::MTGL_HSNR_ZUSATZ,
        m::MTGL_PLZ,         m::MTGL_ORT,          m::MTGL_TEL_P,       m::MTGL_TEL_D,   m::MTGL_FAX,
        m::MTGL_MAIL,        m::MTGL_GEBDAT,       m::MTGL_GEBORT,      m::MTGL_BERUF,   m::MTGL_STAAT,
        m::MTGL_STAAT_ANGEH, m::MTGL_STAAT_SCHL};
    return columns;
}

class Insert
{
public:
    Insert(sqlite3* db, const QString& sql) : m_db(db)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
            fail(sql);
    }
    ~Insert() { sqlite3_finalize(m_stmt); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    void bind(int index, const QString& value)
    {
        if (value.isEmpty()) {
            sqlite3_bind_null(m_stmt, index);
            return;
        }
        // The database holds UTF-8: converted here at once, SQLite need not translate each value.
        bindUtf8(index, value.toUtf8());
    }
    void bindUtf8(int index, const QByteArray& value)
    {
        sqlite3_bind_text(m_stmt, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
    void step(const QString& sql)
    {
        if (sqlite3_step(m_stmt) != SQLITE_DONE)
            fail(sql);
        sqlite3_reset(m_stmt);
    }

private:
    [[noreturn]] void fail(const QString& sql)
    {
        throw DbException(QString::fromUtf8(sqlite3_errmsg(m_db)), sql,
                          QString::fromUtf8(sqlite3_db_filename(m_db, "main")), sqlite3_errcode(m_db) & 0xff);
    }
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

bool isBlank(const QStringList& row)
{
    for (const QString& cell : row)
        if (!cell.trimmed().isEmpty())
            return false;
    return true;
}

// A file of another layout is refused before anything is written: among the first rows that
// give a gender, at least one must give it as this member administration writes it.
QString layoutProblem(const MemberLayout& layout, const QList<QStringList>& rows, int* row)
{
    const int source = layout.genderSource();
    int seen = 0;
    for (qsizetype r = 1; r < rows.size() && seen < 20; ++r) {
        const QString value = rows[r].value(source).trimmed();
        if (value.isEmpty())
            continue;
        if (value.compare(layout.male(), Qt::CaseInsensitive) == 0 ||
            value.compare(layout.female(), Qt::CaseInsensitive) == 0)
            return {};
        if (seen++ == 0)
            *row = int(r + 1);
    }
    if (seen == 0)
        return {};
    return QStringLiteral("Die Datei hat nicht den Aufbau einer Mitgliederliste aus %1: in Spalte %2 steht "
                          "„%3“, erwartet wird das Geschlecht als „%4“ oder „%5“.")
        .arg(layout.title(), layout.sourceName(source), rows[*row - 1].value(source).trimmed(), layout.male(),
             layout.female());
}

} // namespace

MemberImport::MemberImport(DataModule& dm) : m_dm(dm) {}

ImportResult MemberImport::run(const QString& path, MemberLayout::Format format, Mode mode,
                               ImportProgress& progress) const
{
    if (mode == Mode::Rebuild)
        if (const QString refused =
                InstanceLock::refusal(m_dm.home(), QStringLiteral("\"Datei neu aufbauen\""));
            !refused.isEmpty())
            return ImportResult::failed(refused);
    const MemberLayout& layout = MemberLayout::of(format);
    ImportFile file;
    if (!file.read(path))
        return ImportResult::failed(file.error().message());
    const QList<QStringList>& rows = file.rows();
    int badRow = 0;
    if (const QString problem = layoutProblem(layout, rows, &badRow); !problem.isEmpty())
        return ImportResult::failed(formats::FormatError(path, problem, badRow).message());

    const QSqlDatabase db = m_dm.stammDb();
    const QList<QLatin1String>& columns = targetColumns();
    QStringList names;
    QStringList marks;
    for (const QLatin1String& c : columns) {
        names << Sql::ident(c);
        marks << QStringLiteral("?");
    }
    // The list order is stored with each member, after the columns of the layout.
    names << Sql::ident(MemberList::sortColumn);
    marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO mitglieder (%1) VALUES (%2)")
                            .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    QHash<QLatin1String, int> position;
    for (int i = 0; i < columns.size(); ++i)
        position.insert(columns[i], i);

    const qint64 total = rows.size() - 1;
    qint64 done = 0;
    int fileRow = 1;
    try {
        const Countries countries(m_dm);
        Transaction tx(db);
        if (mode == Mode::Rebuild) {
            Sql::exec(db, QStringLiteral("DROP TABLE IF EXISTS mitglieder"));
            Sql::exec(db, Schema::mitglieder().createStatement());
        } else {
            MemberList::prepareOrder(db);
        }
        Insert insert(Sql::handle(db), sql);
        QList<QString> values(columns.size());
        for (qsizetype r = 1; r < rows.size(); ++r) {
            fileRow = int(r + 1);
            const QStringList& cells = rows[r];
            if (isBlank(cells))
                continue;
            for (QString& v : values)
                v.clear();
            for (const MemberLayout::Field& f : layout.fields())
                values[position.value(f.column)] = cells.value(f.source).trimmed();
            QString& staat = values[position.value(m::MTGL_STAAT)];
            QString& schl = values[position.value(m::MTGL_STAAT_SCHL)];
            QString& angeh = values[position.value(m::MTGL_STAAT_ANGEH)];
            const Country* found = nullptr;
            switch (layout.countryLookup()) {
            case MemberLayout::CountryLookup::None:
                break;
            case MemberLayout::CountryLookup::ByMavisName: {
                const auto it = countries.byMavis.constFind(staat);
                found = it == countries.byMavis.constEnd() ? nullptr : &*it;
                break;
            }
            case MemberLayout::CountryLookup::ByCodeKeep:
            case MemberLayout::CountryLookup::ByCodeEmptyIfNone: {
                const auto it = countries.byKennz.constFind(schl);
                found = it == countries.byKennz.constEnd() ? nullptr : &*it;
                break;
            }
            }
            if (found) {
                schl = found->schl;
                staat = found->bez;
                angeh = found->angeh;
            } else if (layout.countryLookup() == MemberLayout::CountryLookup::ByMavisName ||
                       layout.countryLookup() == MemberLayout::CountryLookup::ByCodeEmptyIfNone) {
                schl.clear();
                staat.clear();
                angeh.clear();
            }
            QString& gender = values[position.value(m::MTGL_GESCHL)];
            gender = layout.gender(gender);
            QString& member = values[position.value(m::MTGL_PARTEI_MITGL)];
            member = layout.membership(member);
            QString& born = values[position.value(m::MTGL_GEBDAT)];
            born = layout.birthDate(born);
            values[position.value(m::MTGL_AUSWAHL)] = values[position.value(m::MTGL_NACHNAME)] +
                                                      QStringLiteral(", ") +
                                                      values[position.value(m::MTGL_VORNAME)];
            for (int i = 0; i < values.size(); ++i)
                insert.bind(i + 1, values[i]);
            insert.bindUtf8(int(values.size()) + 1,
                            MemberList::sortKey(values[position.value(m::MTGL_AUSWAHL)]));
            insert.step(sql);
            ++done;
            if (!progress.step(readingText(), done, total))
                return ImportResult::cancelled(QStringLiteral("die Mitgliederliste"));
        }
        // A rebuilt table gets its list index once, after its rows.
        MemberList::prepareOrder(db);
        tx.commit();
    } catch (const DbException& e) {
        if (isFileError(e))
            return ImportResult::failed(databaseErrorMessage(e));
        return ImportResult::failed(formats::FormatError(path, e.driverText(), fileRow).message());
    }
    return {ImportResult::Outcome::Done, done, {}};
}

} // namespace orv::core
