#include "core/masterdata/MemberList.h"

#include "core/data/ByteBuffer.h"
#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Sql.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <cstring>
#include <sqlite3.h>

namespace orv::core {

QString MemberList::orderKey(const QString& text)
{
    QString key;
    key.reserve(text.size() + 2);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            key.append(u >= u'A' && u <= u'Z' ? QChar(u + 32) : c);
            continue;
        }
        switch (u) {
        case u'ä':
        case u'Ä':
            key.append(QLatin1Char('a'));
            break;
        case u'ö':
        case u'Ö':
            key.append(QLatin1Char('o'));
            break;
        case u'ü':
        case u'Ü':
            key.append(QLatin1Char('u'));
            break;
        case u'ß':
            key.append(QLatin1String("ss"));
            break;
        default:
            key.append(c.toLower());
        }
    }
    return key;
}

QByteArray MemberList::sortKey(const QString& listText)
{
    // The separator sorts before every letter, so a key that is the beginning of another one
    // still comes first.
    const QChar separator(u'\x01');
    return (orderKey(listText) + separator + listText.toLower() + separator + listText).toUtf8();
}

void MemberList::prepareOrder(const QSqlDatabase& db)
{
    if (!Sql::columnNames(db, db::mitglieder::table).contains(sortColumn, Qt::CaseInsensitive))
        Sql::exec(db, QStringLiteral("ALTER TABLE mitglieder ADD COLUMN MTGL_SORT text"));
    // The index is in list order (equal keys by id) and holds what the list shows, so the list
    // is read from the index alone.
    Sql::exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS mitglieder_liste ON mitglieder "
                                 "(MTGL_SORT, id, MTGL_AUSWAHL, MTGL_ORT, MTGL_GEBDAT)"));
    const std::vector<Row> missing =
        Sql::rows(db, QStringLiteral("SELECT id, MTGL_AUSWAHL FROM mitglieder WHERE MTGL_SORT IS NULL"));
    if (missing.empty())
        return;
    QSqlQuery update(db);
    const QString sql = QStringLiteral("UPDATE mitglieder SET MTGL_SORT = ? WHERE id = ?");
    if (!update.prepare(sql))
        throw DbException(update.lastError().text(), sql, db.databaseName(),
                          Sql::resultCode(update.lastError()));
    for (const Row& row : missing) {
        // Bound as text: a blob would sort after every text.
        update.bindValue(0, QString::fromUtf8(sortKey(row.value(db::mitglieder::MTGL_AUSWAHL).toString())));
        update.bindValue(1, row.value(db::mitglieder::id));
        if (!update.exec())
            throw DbException(update.lastError().text(), sql, db.databaseName(),
                              Sql::resultCode(update.lastError()));
    }
}

void MemberList::load(const DataModule& dm)
{
    m_text.clear();
    m_entries.clear();
    m_folded.clear();
    const QSqlDatabase database = dm.stammDb();
    {
        Transaction tx(database);
        prepareOrder(database);
        tx.commit();
    }
    sqlite3* db = Sql::handle(database);
    // In the order of MTGL_SORT, which is not read: a search makes the keys of the few rows it
    // looks at (see find), and leaving the longest column out makes opening the list faster.
    const char* sql = "SELECT id, MTGL_AUSWAHL, MTGL_ORT, MTGL_GEBDAT FROM mitglieder ORDER BY MTGL_SORT, id";
    sqlite3_stmt* stmt = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        const QString error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("keine Verbindung");
        sqlite3_finalize(stmt);
        throw DbException(error, QString::fromLatin1(sql), database.databaseName());
    }
    // The texts go end to end into one buffer; the views are made when it no longer grows.
    struct Span
    {
        qsizetype from;
        qsizetype size;
    };
    std::vector<qint64> ids;
    std::vector<std::array<Span, 3>> spans;
    qsizetype used = 0;
    const auto text = [&](int column) {
        const char* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const QByteArrayView bytes(data, sqlite3_column_bytes(stmt, column));
        return Span{appendBytes(m_text, used, bytes), bytes.size()};
    };
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ids.push_back(sqlite3_column_int64(stmt, 0));
        spans.push_back({text(1), text(2), text(3)});
    }
    sqlite3_finalize(stmt);
    m_text.truncate(used);
    if (rc != SQLITE_DONE) {
        m_text.clear();
        throw DbException(QString::fromUtf8(sqlite3_errmsg(db)), QString::fromLatin1(sql),
                          database.databaseName());
    }
    const auto view = [this](const Span& span) {
        return QByteArrayView(m_text.constData() + span.from, span.size);
    };
    m_entries.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        m_entries.push_back({ids[i], view(spans[i][0]), view(spans[i][1]), view(spans[i][2])});
    m_folded.resize(m_entries.size());
}

qsizetype MemberList::rowOf(qint64 id) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].id == id)
            return qsizetype(i);
    return -1;
}

qsizetype MemberList::find(const QString& typed) const
{
    if (typed.isEmpty() || m_entries.empty())
        return -1;
    // Every text that begins with the typed letters has a key that begins with the typed
    // letters' order key, and those keys stand together: search there only. The list stands in
    // the order of the keys MTGL_SORT holds, which are made from the list text alone, so each
    // key the search compares is made again from the text it looks at.
    const QByteArray key = orderKey(typed).toUtf8();
    const QString lower = typed.toLower();
    const auto text = [this](size_t i) { return QString::fromUtf8(m_entries[i].auswahl); };
    // Bytes compared unsigned, as SQLite orders the column.
    const auto less = [](QByteArrayView a, QByteArrayView b) {
        const int c = std::memcmp(a.data(), b.data(), size_t(std::min(a.size(), b.size())));
        return c != 0 ? c < 0 : a.size() < b.size();
    };
    size_t first = 0;
    size_t end = m_entries.size();
    while (first < end) {
        const size_t middle = first + (end - first) / 2;
        if (less(sortKey(text(middle)), key))
            first = middle + 1;
        else
            end = middle;
    }
    for (size_t i = first; i < m_entries.size(); ++i) {
        const QString original = text(i);
        if (!orderKey(original).toUtf8().startsWith(key))
            break;
        QString& folded = m_folded[i];
        if (folded.isNull())
            folded = original.toLower();
        if (folded.startsWith(lower))
            return qsizetype(i);
    }
    return -1;
}

void MemberList::deleteAll(const DataModule& dm)
{
    const QSqlDatabase db = dm.stammDb();
    Transaction tx(db);
    Sql::exec(db, QStringLiteral("DELETE FROM mitglieder"));
    tx.commit();
}

} // namespace orv::core
