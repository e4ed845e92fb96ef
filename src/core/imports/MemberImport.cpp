#include "core/imports/MemberImport.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/data/Schema.h"
#include "core/imports/ImportFile.h"
#include "core/installation/InstanceLock.h"
#include "core/masterdata/MemberList.h"

#include <QHash>
#include <QStringEncoder>
#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <vector>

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

    // The values of a row are added in the order of the statement's parameters; an empty text
    // is stored as null. They are encoded end to end into one buffer, which SQLite reads in place.
    void add(QStringView value)
    {
        if (value.isEmpty()) {
            m_spans.push_back({0, -1});
            return;
        }
        const qsizetype start = m_row.size();
        m_row.resize(start + m_utf8.requiredSpace(value.size()));
        char* end = m_utf8.appendToBuffer(m_row.data() + start, value);
        m_row.resize(end - m_row.constData());
        m_spans.push_back({start, m_row.size() - start});
    }
    void addUtf8(const QByteArray& value)
    {
        m_spans.push_back({m_row.size(), value.size()});
        m_row.append(value);
    }
    void step(const QString& sql)
    {
        // Bound only now: the buffer may have moved while it grew.
        for (std::size_t i = 0; i < m_spans.size(); ++i) {
            const auto [start, size] = m_spans[i];
            const int index = int(i) + 1;
            if (size < 0)
                sqlite3_bind_null(m_stmt, index);
            else
                sqlite3_bind_text(m_stmt, index, m_row.constData() + start, int(size), SQLITE_STATIC);
        }
        if (sqlite3_step(m_stmt) != SQLITE_DONE)
            fail(sql);
        sqlite3_reset(m_stmt);
        // No binding may outlive the buffer it points into; the buffer keeps its room.
        sqlite3_clear_bindings(m_stmt);
        m_row.resize(0);
        m_spans.clear();
    }

private:
    [[noreturn]] void fail(const QString& sql)
    {
        throw DbException(QString::fromUtf8(sqlite3_errmsg(m_db)), sql,
                          QString::fromUtf8(sqlite3_db_filename(m_db, "main")), sqlite3_errcode(m_db) & 0xff);
    }
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QStringEncoder m_utf8{QStringEncoder::Utf8};
    QByteArray m_row;
    std::vector<std::pair<qsizetype, qsizetype>> m_spans; // start and size; size -1 for null
};

bool isBlank(const QStringList& row)
{
    for (const QString& cell : row)
        if (!QStringView(cell).trimmed().isEmpty())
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
    // Where each value goes, worked out once: looking the columns up by name for every row cost
    // more than inserting the row.
    const auto at = [&columns](QLatin1String column) { return int(columns.indexOf(column)); };
    std::vector<std::pair<int, int>> copied; // file column, statement position
    for (const MemberLayout::Field& f : layout.fields())
        copied.emplace_back(f.source, at(f.column));
    const int staatAt = at(m::MTGL_STAAT);
    const int schlAt = at(m::MTGL_STAAT_SCHL);
    const int angehAt = at(m::MTGL_STAAT_ANGEH);
    const int genderAt = at(m::MTGL_GESCHL);
    const int memberAt = at(m::MTGL_PARTEI_MITGL);
    const int bornAt = at(m::MTGL_GEBDAT);
    const int listAt = at(m::MTGL_AUSWAHL);
    const int surnameAt = at(m::MTGL_NACHNAME);
    const int firstNameAt = at(m::MTGL_VORNAME);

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
        // The values are views into the file's cells, the country table and the few texts made
        // here: a row is converted without copying each cell.
        std::vector<QStringView> values(std::size_t(columns.size()));
        QString staatKey;
        QString gender;
        QString member;
        QString born;
        QString list;
        for (qsizetype r = 1; r < rows.size(); ++r) {
            fileRow = int(r + 1);
            const QStringList& cells = rows[r];
            if (isBlank(cells))
                continue;
            std::fill(values.begin(), values.end(), QStringView());
            for (const auto& [source, target] : copied)
                if (source < cells.size())
                    values[std::size_t(target)] = QStringView(cells[source]).trimmed();
            QStringView& staat = values[std::size_t(staatAt)];
            QStringView& schl = values[std::size_t(schlAt)];
            QStringView& angeh = values[std::size_t(angehAt)];
            const Country* found = nullptr;
            switch (layout.countryLookup()) {
            case MemberLayout::CountryLookup::None:
                break;
            case MemberLayout::CountryLookup::ByMavisName: {
                staatKey = staat.toString();
                const auto it = countries.byMavis.constFind(staatKey);
                found = it == countries.byMavis.constEnd() ? nullptr : &*it;
                break;
            }
            case MemberLayout::CountryLookup::ByCodeKeep:
            case MemberLayout::CountryLookup::ByCodeEmptyIfNone: {
                staatKey = schl.toString();
                const auto it = countries.byKennz.constFind(staatKey);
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
                schl = staat = angeh = QStringView();
            }
            gender = layout.gender(values[std::size_t(genderAt)].toString());
            values[std::size_t(genderAt)] = gender;
            member = layout.membership(values[std::size_t(memberAt)].toString());
            values[std::size_t(memberAt)] = member;
            born = layout.birthDate(values[std::size_t(bornAt)].toString());
            values[std::size_t(bornAt)] = born;
            list.resize(0);
            list.append(values[std::size_t(surnameAt)])
                .append(u", ")
                .append(values[std::size_t(firstNameAt)]);
            values[std::size_t(listAt)] = list;
            for (const QStringView value : values)
                insert.add(value);
            insert.addUtf8(MemberList::sortKey(list));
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
