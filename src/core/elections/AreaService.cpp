/*
 * Maintains the areas of the session's current election type and keeps the rows that refer to them
 * in step. Reads and duplicate checks are limited to the current WA_NR, so the session must have a
 * type selected before areas are listed or saved. bew and vtp refer to an area by WA_NR and WK_NR
 * and not by its key, which is why save() updates them along with the area in one transaction.
 * Messages and the deletion question go through the prompter, and return values tell the screen
 * whether to go on.
 */
#include "core/elections/AreaService.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/elections/ElectionTypeService.h"
#include "core/elections/NominationCascade.h"
#include "core/platform/Prompter.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"

namespace orv::core {

namespace {

QString text(const Row& row, const QString& column)
{
    return row.value(column).toString();
}

QString activeFlag(bool active)
{
    return active ? QStringLiteral("J") : QStringLiteral("N");
}

} // namespace

// All three are held as references and must outlive the service; the session is read anew on each
// call, so a change of election type takes effect at once.
AreaService::AreaService(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

AreaService::Words AreaService::words(const QString& akt_land)
{
    // Brandenburg calls its areas Wahlkreise, the other states Wahlbereiche.
    if (akt_land == QLatin1String("3") || akt_land == QLatin1String("4"))
        return {QStringLiteral("Stammdaten - Wahlkreis(e)"), QStringLiteral("Auswahl Wahlkreis:"),
                QStringLiteral("Wahlkreis-Nr.:"), QStringLiteral("Wahlkreis-Bezeichnung:")};
    return {QStringLiteral("Stammdaten - Wahlbereich(e)"), QStringLiteral("Auswahl Wahlbereich:"),
            QStringLiteral("Wahlbereich-Nr.:"), QStringLiteral("Wahlbereich-Bezeichnung:")};
}

std::optional<Row> AreaService::currentType() const
{
    if (m_session.currentWaNr().isNull())
        return std::nullopt;
    const SqlScope types = Scope::typesOf(m_session.currentWahlNr(), m_session.currentMdNr());
    // The value for WA_NR stands before the scope's values because its placeholder comes first.
    // The scope keeps a type from being found outside the current election.
    return m_dm.wahlart().first(QStringLiteral("WA_NR = ? and ") + types.where,
                                QVariantList{m_session.currentWaNr()} << types.binds);
}

std::vector<Row> AreaService::areas() const
{
    if (m_session.currentWaNr().isNull())
        return {};
    // The cast makes the comparison work whether WA_NR is stored as number or text. Sorting by
    // auswahl, which save() builds as number and name, is text order: "10 - Nord" comes before "2
    // - West".
    return m_dm.wahlbereich().rows(QStringLiteral("cast(WA_NR as text) = ?"),
                                   {m_session.currentWaNr().toString()}, db::wahlbereich::auswahl);
}

std::optional<Row> AreaService::area(const QVariant& key) const
{
    return key.isNull() ? std::nullopt : m_dm.wahlbereich().byKey(key);
}

AreaService::Status AreaService::status(const Row& area) const
{
    // The same condition fits both tables, since each carries the type and area number in columns
    // of the same name.
    const QString where = QStringLiteral("cast(wa_nr as text) = ? and cast(wk_nr as text) = ?");
    const QVariantList binds{text(area, db::wahlbereich::WA_NR), text(area, db::wahlbereich::WK_NR)};
    return {m_dm.vtp().count(where, binds), m_dm.bew().count(where, binds)};
}

// Numbers need to be unique only within the current type. The area being saved is excluded by its
// key, so that it does not collide with itself. For a new area -1 takes the key's place: comparing
// NR with null would match no row, and every number would look free.
bool AreaService::numberTaken(const QString& number, const QVariant& exceptKey) const
{
    return m_dm.wahlbereich().count(QStringLiteral("cast(WA_NR as text) = ? and WK_NR = ? and NR <> ?"),
                                    {m_session.currentWaNr().toString(), number,
                                     exceptKey.isNull() ? QVariant(-1) : exceptKey}) > 0;
}

// save() checks only newNumber for duplicates, so a number typed for a new area has to pass here
// first.
bool AreaService::acceptNewNumber(const QString& number)
{
    if (number.isEmpty()) {
        m_prompter.inform(QStringLiteral("Wahlbereich-Nr. muss vergeben werden!"));
        return false;
    }
    if (numberTaken(number, {})) {
        m_prompter.inform(QStringLiteral("Wahlbereich-/Wahlkreis-Nr. ist bereits vergeben !"));
        return false;
    }
    return true;
}

QVariant AreaService::save(const QVariant& key, const Entry& entry)
{
    const auto type = currentType();
    const QString waNr = m_session.currentWaNr().toString();
    // Without a current type the name of the election territory is stored as an empty text.
    const QString gebiet = type ? Rows::text(*type, db::wahlart::WAHLGEB_BEZ) : QString();
    auto areas = m_dm.wahlbereich();
    // The area number comes before the type number here, and the value lists below must keep that
    // order after the value being set.
    const QString refersTo = QStringLiteral("cast(wk_nr as text) = ? and cast(wa_nr as text) = ?");
    Row values{{db::wahlbereich::WK_BEZ, entry.name},
               {db::wahlbereich::WK_AKTIV, activeFlag(entry.active)},
               {db::wahlbereich::WK_RANG, entry.rank}};

    // The transaction spans the references and the area row, so that candidates and trustees are
    // not left pointing to a number their area no longer has.
    Transaction tx(m_dm.datDb());
    QVariant saved = key;
    if (!entry.newNumber.isEmpty()) {
        if (numberTaken(entry.newNumber, key)) {
            m_prompter.inform(QStringLiteral("Wahlbereichsnummer ist bereits vergeben !!"));
            // The area keeps its number; what else was changed is kept.
            if (!key.isNull())
                areas.update(key, values);
            // For a new area nothing has been written at this point, and the null key returned
            // tells the caller that no row exists.
            tx.commit();
            return key;
        }
        // Candidates and trustees find their area by its number, so they move with it.
        for (const char* table : {"bew", "vtp"})
            Sql::exec(m_dm.datDb(),
                      QStringLiteral("update %1 set wk_nr = ? where ").arg(QLatin1String(table)) + refersTo,
                      {entry.newNumber, entry.number, waNr});
        // Renumbering area 3 "Nord" to 7 moves the rows with wk_nr 3 in bew and vtp to 7, then
        // stores WK_NR 7 and the list text "7 - Nord". entry.number must still hold the old
        // number, because the rows are found by it.
        values.insert(db::wahlbereich::WK_NR, entry.newNumber);
        values.insert(db::wahlbereich::auswahl, entry.newNumber + QStringLiteral(" - ") + entry.name);
    } else {
        // The candidates carry the area's name for the forms; the trustees do not.
        Sql::exec(m_dm.datDb(), QStringLiteral("update bew set wk_bez = ? where ") + refersTo,
                  {entry.name, entry.number, waNr});
        // For an existing area this rewrites the number it already has; for a new one it is what
        // assigns the number.
        values.insert(db::wahlbereich::WK_NR, entry.number);
        values.insert(db::wahlbereich::md_nr, m_session.currentMdNr().toString());
        values.insert(db::wahlbereich::auswahl, entry.number + QStringLiteral(" - ") + entry.name);
    }
    // Both branches end here: the type's territory name is copied into the area, so each save
    // refreshes the copy.
    values.insert(db::wahlbereich::wahlgeb_bez, gebiet);
    values.insert(db::wahlbereich::WA_NR, waNr);
    // A null key means insert, and the key of the new row becomes the return value.
    if (saved.isNull())
        saved = areas.insert(values);
    else
        areas.update(saved, values);
    tx.commit();
    return saved;
}

bool AreaService::remove(const QVariant& key)
{
    // Declining ends here, before anything in the database is touched.
    if (!m_prompter.warn(QStringLiteral("Datensatz wirklich löschen ?\n"
                                        "Alle erfassten Bewerberdaten und Vertrauenspersonen für diesen "
                                        "Wahlbereich werden entfernt !")))
        return false;
    // The cascade takes only the area's key, so the area row must still exist when it is called.
    NominationCascade(m_dm.datDb()).deleteArea(key);
    return true;
}

bool AreaService::mayEnterNominations(const Row& area)
{
    // Only an exact "N" blocks entry; an area whose flag was never set counts as active.
    if (text(area, db::wahlbereich::WK_AKTIV) == QLatin1String("N")) {
        m_prompter.inform(QStringLiteral("Erfassung nicht möglich - Wahlbereich/Wahlkreis ist nicht aktiv!"));
        return false;
    }
    return true;
}

} // namespace orv::core
