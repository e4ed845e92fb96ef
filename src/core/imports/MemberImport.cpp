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
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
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

// Converted rows, encoded as UTF-8 end to end into one buffer: each row is `width` values,
// given as start and size in the buffer (size -1 for null, which an empty text becomes).
struct EncodedRows
{
    QByteArray data;
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    std::vector<int> fileRows; // the file's row number of each row, for messages
};

bool isBlank(const QStringList& row)
{
    for (const QString& cell : row)
        if (!QStringView(cell).trimmed().isEmpty())
            return false;
    return true;
}

// Makes the stored values of one file row: the layout's columns, the country looked up, the
// conversions, the list text and its order key.
class RowEncoder
{
public:
    RowEncoder(const MemberLayout& layout, const Countries& countries, const QList<QLatin1String>& columns)
        : m_layout(layout), m_countries(countries), m_values(std::size_t(columns.size()))
    {
        // Where each value goes, worked out once: looking the columns up by name for every row
        // cost more than inserting the row.
        const auto at = [&columns](QLatin1String column) { return std::size_t(columns.indexOf(column)); };
        for (const MemberLayout::Field& f : layout.fields())
            m_copied.emplace_back(f.source, at(f.column));
        m_staat = at(m::MTGL_STAAT);
        m_schl = at(m::MTGL_STAAT_SCHL);
        m_angeh = at(m::MTGL_STAAT_ANGEH);
        m_gender = at(m::MTGL_GESCHL);
        m_member = at(m::MTGL_PARTEI_MITGL);
        m_born = at(m::MTGL_GEBDAT);
        m_list = at(m::MTGL_AUSWAHL);
        m_surname = at(m::MTGL_NACHNAME);
        m_firstName = at(m::MTGL_VORNAME);
    }

    // Values per row: the columns and the order key.
    int width() const { return int(m_values.size()) + 1; }

    void encode(const QStringList& cells, EncodedRows* out)
    {
        // The values are views into the file's cells, the country table and the few texts made
        // here: a row is converted without copying each cell.
        std::fill(m_values.begin(), m_values.end(), QStringView());
        for (const auto& [source, target] : m_copied)
            if (source < cells.size())
                m_values[target] = QStringView(cells[source]).trimmed();
        QStringView& staat = m_values[m_staat];
        QStringView& schl = m_values[m_schl];
        QStringView& angeh = m_values[m_angeh];
        const Country* found = nullptr;
        switch (m_layout.countryLookup()) {
        case MemberLayout::CountryLookup::None:
            break;
        case MemberLayout::CountryLookup::ByMavisName: {
            m_key = staat.toString();
            const auto it = m_countries.byMavis.constFind(m_key);
            found = it == m_countries.byMavis.constEnd() ? nullptr : &*it;
            break;
        }
        case MemberLayout::CountryLookup::ByCodeKeep:
        case MemberLayout::CountryLookup::ByCodeEmptyIfNone: {
            m_key = schl.toString();
            const auto it = m_countries.byKennz.constFind(m_key);
            found = it == m_countries.byKennz.constEnd() ? nullptr : &*it;
            break;
        }
        }
        if (found) {
            schl = found->schl;
            staat = found->bez;
            angeh = found->angeh;
        } else if (m_layout.countryLookup() == MemberLayout::CountryLookup::ByMavisName ||
                   m_layout.countryLookup() == MemberLayout::CountryLookup::ByCodeEmptyIfNone) {
            schl = staat = angeh = QStringView();
        }
        m_genderText = m_layout.gender(m_values[m_gender].toString());
        m_values[m_gender] = m_genderText;
        m_memberText = m_layout.membership(m_values[m_member].toString());
        m_values[m_member] = m_memberText;
        m_bornText = m_layout.birthDate(m_values[m_born].toString());
        m_values[m_born] = m_bornText;
        m_listText.resize(0);
        m_listText.append(m_values[m_surname]).append(u", ").append(m_values[m_firstName]);
        m_values[m_list] = m_listText;

        for (const QStringView value : m_values) {
            if (value.isEmpty()) {
                out->spans.push_back({0, -1});
                continue;
            }
            const qsizetype start = out->data.size();
            out->data.resize(start + m_utf8.requiredSpace(value.size()));
            char* end = m_utf8.appendToBuffer(out->data.data() + start, value);
            out->data.resize(end - out->data.constData());
            out->spans.push_back({start, out->data.size() - start});
        }
        const QByteArray order = MemberList::sortKey(m_listText);
        out->spans.push_back({out->data.size(), order.size()});
        out->data.append(order);
    }

private:
    const MemberLayout& m_layout;
    const Countries& m_countries;
    std::vector<std::pair<qsizetype, std::size_t>> m_copied; // file column, value
    std::size_t m_staat, m_schl, m_angeh, m_gender, m_member, m_born, m_list, m_surname, m_firstName;
    std::vector<QStringView> m_values;
    QString m_key, m_genderText, m_memberText, m_bornText, m_listText;
    QStringEncoder m_utf8{QStringEncoder::Utf8};
};

// Converting the rows and storing them each take about half of an import's time, so the rows
// are converted on a second thread, a batch ahead of the one being stored. Only a few batches
// wait at any time, which bounds the memory.
class EncodingThread
{
public:
    EncodingThread(const QList<QStringList>& rows, RowEncoder& encoder)
        : m_thread([this, &rows, &encoder](std::stop_token stop) { work(stop, rows, encoder); })
    {
    }
    ~EncodingThread()
    {
        m_thread.request_stop();
        {
            // Taken once, so the worker cannot miss the stop between its check and its wait.
            const std::lock_guard lock(m_mutex);
        }
        m_changed.notify_all();
    }
    EncodingThread(const EncodingThread&) = delete;
    EncodingThread& operator=(const EncodingThread&) = delete;

    // The next batch; false when every row has been handed over.
    bool next(EncodedRows* batch)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_ready.empty() || m_finished; });
        if (m_ready.empty())
            return false;
        *batch = std::move(m_ready.front());
        m_ready.pop_front();
        m_changed.notify_all();
        return true;
    }

private:
    static constexpr int kRowsPerBatch = 1024;
    static constexpr std::size_t kWaitingBatches = 4;

    void work(std::stop_token stop, const QList<QStringList>& rows, RowEncoder& encoder)
    {
        EncodedRows batch;
        for (qsizetype r = 1; r < rows.size() && !stop.stop_requested(); ++r) {
            const QStringList& cells = rows[r];
            if (!isBlank(cells)) {
                encoder.encode(cells, &batch);
                batch.fileRows.push_back(int(r + 1));
            }
            if (batch.fileRows.size() == kRowsPerBatch || (r + 1 == rows.size() && !batch.fileRows.empty())) {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock,
                               [&] { return m_ready.size() < kWaitingBatches || stop.stop_requested(); });
                m_ready.push_back(std::move(batch));
                batch = EncodedRows();
                m_changed.notify_all();
            }
        }
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<EncodedRows> m_ready;
    bool m_finished = false;
    std::jthread m_thread; // last: it starts when everything it uses is there
};

class Insert
{
public:
    Insert(sqlite3* db, const QString& sql) : m_db(db), m_sql(sql)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
            fail();
    }
    ~Insert() { sqlite3_finalize(m_stmt); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    // Stores the row whose values start at `spans`, one per parameter; SQLite reads them in place.
    void step(const EncodedRows& rows, const std::pair<qsizetype, qsizetype>* spans, int width)
    {
        for (int i = 0; i < width; ++i) {
            const auto [start, size] = spans[i];
            if (size < 0)
                sqlite3_bind_null(m_stmt, i + 1);
            else
                sqlite3_bind_text(m_stmt, i + 1, rows.data.constData() + start, int(size), SQLITE_STATIC);
        }
        if (sqlite3_step(m_stmt) != SQLITE_DONE)
            fail();
        sqlite3_reset(m_stmt);
        // No binding may outlive the batch it points into.
        sqlite3_clear_bindings(m_stmt);
    }

private:
    [[noreturn]] void fail()
    {
        throw DbException(QString::fromUtf8(sqlite3_errmsg(m_db)), m_sql,
                          QString::fromUtf8(sqlite3_db_filename(m_db, "main")), sqlite3_errcode(m_db) & 0xff);
    }
    sqlite3* m_db;
    QString m_sql;
    sqlite3_stmt* m_stmt = nullptr;
};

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
        RowEncoder encoder(layout, countries, columns);
        const int width = encoder.width();
        EncodingThread encoding(rows, encoder);
        EncodedRows batch;
        while (encoding.next(&batch)) {
            for (std::size_t i = 0; i < batch.fileRows.size(); ++i) {
                fileRow = batch.fileRows[i];
                insert.step(batch, &batch.spans[i * std::size_t(width)], width);
                ++done;
                if (!progress.step(readingText(), done, total))
                    return ImportResult::cancelled(QStringLiteral("die Mitgliederliste"));
            }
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
