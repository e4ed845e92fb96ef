#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

namespace orv::core {

class DataModule;

// The member list as the member screen shows it: every member with list text, town and date of
// birth, ordered by the list text the German way (case and umlauts do not split the order:
// "Müller" stands between "Muller" and "Mund"). Read in one pass over the table, so a list of
// 100,000 members opens at once; the texts stay UTF-8 until a row is shown.
class MemberList
{
public:
    struct Entry
    {
        qint64 id;
        QByteArray auswahl; // MTGL_AUSWAHL, UTF-8
        QByteArray ort;     // MTGL_ORT
        QByteArray gebdat;  // MTGL_GEBDAT
    };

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

private:
    std::vector<Entry> m_entries;
    std::vector<QString> m_keys;           // orderKey of each entry, in list order
    mutable std::vector<QString> m_folded; // list text in lower case, made when a search first needs it
};

} // namespace orv::core
