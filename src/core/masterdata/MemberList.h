#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <vector>

class QSqlDatabase;

namespace orv::core {

class DataModule;

// The member list as the member screen shows it: every member with list text, town and date of
// birth, ordered by the list text the German way (case and umlauts do not split the order:
// "Müller" stands between "Muller" and "Mund"). The order is kept in the table itself (the
// column MTGL_SORT with an index that also holds the shown columns), so a list of 100,000 members
// is read in order in one pass over the index; the texts stay UTF-8 until a row is shown.
class MemberList
{
public:
    struct Entry
    {
        qint64 id;
        QByteArrayView auswahl; // MTGL_AUSWAHL, UTF-8
        QByteArrayView ort;     // MTGL_ORT
        QByteArrayView gebdat;  // MTGL_GEBDAT
    };

    MemberList() = default;
    MemberList(const MemberList&) = delete;
    MemberList& operator=(const MemberList&) = delete;

    void load(const DataModule& dm);
    qsizetype size() const { return qsizetype(m_entries.size()); }
    const Entry& at(qsizetype row) const { return m_entries[size_t(row)]; }
    // The row of a member, -1 when it is not in the list.
    qsizetype rowOf(qint64 id) const;

    // The first member, in list order, whose list text begins with `typed`, ignoring case
    // ("mül" finds "Müller" and "MÜLLER", but not "Muller"); -1 when none does.
    qsizetype find(const QString& typed) const;

    // Deletes every member at once.
    static void deleteAll(const DataModule& dm);

    // The order key: lower case, ä ö ü as a o u, ß as ss; exposed for the tests of the order.
    static QString orderKey(const QString& text);

    // What MTGL_SORT holds for a list text: the order key, then the text in lower case, then the
    // text itself, so that comparing the bytes gives the list order with its tie rules (plain
    // vowels before umlauts, then capitals first); equal keys keep the order of the import.
    static QByteArray sortKey(const QString& listText);

    // The column of the list order in `mitglieder`.
    static constexpr QLatin1String sortColumn{"MTGL_SORT"};

    // Gives members without MTGL_SORT their key and makes the index of the list; adds the
    // column to a database made before it existed. Runs inside the caller's transaction.
    static void prepareOrder(const QSqlDatabase& db);

private:
    QByteArray m_text;                     // every text of the list, end to end
    std::vector<Entry> m_entries;          // views into m_text, in list order
    mutable std::vector<QString> m_folded; // list text in lower case, made when a search first needs it
};

} // namespace orv::core
