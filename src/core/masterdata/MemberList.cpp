#include "core/masterdata/MemberList.h"

#include "core/data/DataModule.h"
#include "core/data/Sql.h"

#include <algorithm>
#include <numeric>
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

void MemberList::load(const DataModule& dm)
{
    m_entries.clear();
    m_keys.clear();
    m_folded.clear();
    sqlite3* db = Sql::handle(dm.stammDb());
    const char* sql = "SELECT id, MTGL_AUSWAHL, MTGL_ORT, MTGL_GEBDAT FROM mitglieder";
    sqlite3_stmt* stmt = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        const QString error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("keine Verbindung");
        sqlite3_finalize(stmt);
        throw DbException(error, QString::fromLatin1(sql), dm.stammDb().databaseName());
    }
    std::vector<Entry> read;
    const auto text = [&](int column) {
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                          sqlite3_column_bytes(stmt, column));
    };
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        read.push_back({sqlite3_column_int64(stmt, 0), text(1), text(2), text(3)});
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw DbException(QString::fromUtf8(sqlite3_errmsg(db)), QString::fromLatin1(sql),
                          dm.stammDb().databaseName());

    std::vector<QString> keys(read.size());
    for (size_t i = 0; i < read.size(); ++i)
        keys[i] = orderKey(QString::fromUtf8(read[i].auswahl));
    std::vector<size_t> order(read.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Equal keys are rare ("Muller" and "Müller"): plain vowels before umlauts, then capitals
    // first, then the order of the import.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (const int c = QString::compare(keys[a], keys[b]); c != 0)
            return c < 0;
        // The same member imported twice is the common tie: no texts to make for it.
        if (read[a].auswahl == read[b].auswahl)
            return read[a].id < read[b].id;
        const QString textA = QString::fromUtf8(read[a].auswahl);
        const QString textB = QString::fromUtf8(read[b].auswahl);
        if (const int c = QString::compare(textA.toLower(), textB.toLower()); c != 0)
            return c < 0;
        if (const int c = QString::compare(textA, textB); c != 0)
            return c < 0;
        return read[a].id < read[b].id;
    });
    m_entries.reserve(read.size());
    m_keys.reserve(read.size());
    for (size_t i : order) {
        m_entries.push_back(std::move(read[i]));
        m_keys.push_back(std::move(keys[i]));
    }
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
    // Every text that begins with the typed letters has an order key that begins with the typed
    // letters' key, and those keys stand together: search there only.
    const QString key = orderKey(typed);
    const QString lower = typed.toLower();
    auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key,
                               [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    for (; it != m_keys.end() && it->startsWith(key); ++it) {
        const size_t i = size_t(it - m_keys.begin());
        QString& folded = m_folded[i];
        if (folded.isNull())
            folded = QString::fromUtf8(m_entries[i].auswahl).toLower();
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
