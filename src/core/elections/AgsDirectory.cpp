/*
 * Reads the municipality directory one level at a time and shapes the chosen key for the screen
 * that asked. districts(), associations() and members() each add key parts to the condition and
 * pass it to query() with the record type of their level, so the result of one call is the input
 * for the next. display() and takeOver() then cut the chosen key to its level. The target is
 * compared with table names to decide which levels are offered and how far districts are
 * restricted.
 */
#include "core/elections/AgsDirectory.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/masterdata/MasterRecord.h"

#include <QCollator>
#include <algorithm>

namespace orv::core {

namespace {
const QString kStammProg = QStringLiteral("stamm_prog");
const QString kStammWahlart = QStringLiteral("stamm_wahlart");
const QString kStammMandant = QStringLiteral("stamm_mandant");
} // namespace

// Only a reference is kept, so the data module must outlive the directory.
AgsDirectory::AgsDirectory(const DataModule& dm) : m_dm(dm) {}

QString AgsDirectory::landPart(const QString& akt_land)
{
    static const QHash<QString, QString> parts{
        {QStringLiteral("1"), QStringLiteral("03")}, {QStringLiteral("2"), QStringLiteral("15")},
        {QStringLiteral("3"), QStringLiteral("12")}, {QStringLiteral("4"), QStringLiteral("14")},
        {QStringLiteral("5"), QStringLiteral("13")}, {QStringLiteral("6"), QStringLiteral("05")}};
    // A number that is not in the map gives an empty string rather than an error.
    return parts.value(akt_land);
}

// The condition is appended after "satzart = ? and " without parentheses, so it must be a plain
// chain of "and" terms; a top-level "or" would let rows of other record types through.
std::vector<AgsKey> AgsDirectory::query(const QString& satzart, const QString& where,
                                        const QVariantList& binds) const
{
    // The record type goes first because its placeholder comes first in the statement; the
    // caller's values follow in the order of their own placeholders.
    QVariantList all{satzart};
    all << binds;
    std::vector<AgsKey> list;
    for (const Row& r : m_dm.agsList().rows(QStringLiteral("satzart = ? and ") + where, all)) {
        using namespace db::ags_list;
        list.push_back({Rows::text(r, ags_land), Rows::text(r, ags_regbez), Rows::text(r, ags_kreis),
                        Rows::text(r, ags_verb), Rows::text(r, ags_gem), Rows::text(r, gem_bez)});
    }
    // Sorting happens here and not in the statement, because German collation puts "Ö" next to
    // "O", while a plain comparison of character codes would put it after "Z". The stable sort
    // keeps equal names in the order they were read.
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(list.begin(), list.end(),
                     [&](const AgsKey& a, const AgsKey& b) { return collator.compare(a.name, b.name) < 0; });
    return list;
}

std::vector<AgsKey> AgsDirectory::districts(const QString& akt_land, const QString& target) const
{
    QString where = QStringLiteral("ags_land = ?");
    QVariantList binds{landPart(akt_land)};
    // Any other target, the program settings among them, sees all districts of the state, so that
    // the own district can be chosen freely.
    if (target == kStammWahlart || target == kStammMandant) {
        const Row stamm = MasterRecord::load(m_dm);
        // AGS_LAND only tells whether the settings hold a key yet; the state condition stays bound
        // to the part derived from akt_land. While it is empty, the list remains unrestricted.
        if (!stamm.value(db::stamm::AGS_LAND).toString().isEmpty()) {
            where += QStringLiteral(" and ags_regbez = ? and ags_kreis = ?");
            binds << stamm.value(db::stamm::AGS_REGBEZ).toString()
                  << stamm.value(db::stamm::AGS_KREIS).toString();
        }
    }
    return query(QStringLiteral("40"), where, binds);
}

std::vector<AgsKey> AgsDirectory::associations(const AgsKey& district) const
{
    // The state part is compared too: district numbers repeat from one state to the next.
    return query(QStringLiteral("50"), QStringLiteral("ags_land = ? and ags_regbez = ? and ags_kreis = ?"),
                 {district.ags_land, district.ags_regbez, district.ags_kreis});
}

// All four upper parts are compared, so the key passed in must come from the association level
// with ags_verb filled.
std::vector<AgsKey> AgsDirectory::members(const AgsKey& association) const
{
    return query(QStringLiteral("60"),
                 QStringLiteral("ags_land = ? and ags_regbez = ? and ags_kreis = ? and ags_verb = ?"),
                 {association.ags_land, association.ags_regbez, association.ags_kreis, association.ags_verb});
}

// With the parts 03, 2 and 41 a district reads "03 - 2 - 41"; an association adds ags_verb, and a
// member adds ags_verb and ags_gem.
QString AgsDirectory::display(const AgsKey& key, Level level)
{
    QStringList parts{key.ags_land, key.ags_regbez, key.ags_kreis};
    if (level != Level::District)
        parts << key.ags_verb;
    if (level == Level::Member)
        parts << key.ags_gem;
    return parts.join(QStringLiteral(" - "));
}

AgsKey AgsDirectory::takeOver(const AgsKey& chosen, Level level)
{
    AgsKey key = chosen;
    // A district passes both conditions and loses ags_verb and ags_gem, an association loses only
    // ags_gem, and a member keeps all parts. The name stays as chosen at every level.
    if (level == Level::District)
        key.ags_verb.clear();
    if (level != Level::Member)
        key.ags_gem.clear();
    return key;
}

bool AgsDirectory::offersAssociations(const QString& target)
{
    return target != kStammProg;
}

bool AgsDirectory::offersMembers(const QString& target, size_t memberCount)
{
    // A count of 0 or 1 offers nothing, so the members have to be queried before this is asked.
    return target == kStammWahlart && memberCount > 1;
}

QString AgsDirectory::help(Level level, const QString& target)
{
    // Only the district text depends on the target.
    switch (level) {
    case Level::District:
        if (target == kStammProg)
            return QStringLiteral(
                "Übernahme des Schlüssels für den Landkreis,\n\ndie Region oder die kreisfreie Stadt.");
        return QStringLiteral(
            "Übernahme des Schlüssels für den Landkreis bei:\n\nKreistagswahlen, Landratswahlen etc.");
    case Level::Association:
        return QStringLiteral("Übernahme des Schlüssels für den Gemeindeverband bei:\n\n"
                              "Stadtratswahlen, Samtgemeinderatswahlen, Gemeinderatswahlen etc.,\n"
                              "wenn keine Untergliederung in weitere Mitgliedsgemeinden besteht.");
    case Level::Member:
        return QStringLiteral("Übernahme des Schlüssels für die Mitgliedsgemeind bei:\n\n"
                              "Gemeinderatswahlen, Ortsratswahlen etc.,\n"
                              "wenn der Gemeindeverband in weitere Mitgliedsgemeinden\nuntergliedert ist.");
    }
    return {};
}

} // namespace orv::core
