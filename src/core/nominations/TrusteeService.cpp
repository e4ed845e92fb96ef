/*
 * Finds, saves and copies the vtp row that holds a nomination's trustees. The form fixed at
 * construction drives it all: how many trustees count, which condition finds the row and which
 * keys are written. trustees() and copy() share scope() for finding a row, while save() and copy()
 * each set the area key themselves. These keys have to agree with the conditions in scope() and
 * trustees(), or a stored row is not found again.
 */
#include "core/nominations/TrusteeService.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/session/Session.h"

namespace orv::core {

namespace {

const QString kTerritory = QStringLiteral("WG");

// Trustees sit side by side in one row, told apart by their number in the column name: person 2
// with "plz" gives "vt2_plz".
QString column(int person, const char* suffix)
{
    return QStringLiteral("vt%1_%2").arg(person).arg(QLatin1String(suffix));
}

} // namespace

TrusteeService::TrusteeService(DataModule& dm, Session& session, Form form)
    : m_dm(dm), m_session(session), m_form(form)
{
}

int TrusteeService::persons(Form form)
{
    return form == Form::Constituency || form == Form::StateList ? 4 : 2;
}

QStringList TrusteeService::personColumns(int person)
{
    // This list decides what copy() carries over; a trustee column missing here stays behind in
    // the source row.
    QStringList columns;
    for (const char* suffix : {"anrede", "anrede_02", "geschl", "titel", "vorname", "nachname", "name_zusatz",
                               "strasse", "hsnr", "hsnr_zusatz", "plz", "ort", "tel", "fax", "mail", "mobil"})
        columns << column(person, suffix);
    return columns;
}

void TrusteeService::deriveSalutations(Row& values, int persons)
{
    for (int person = 1; person <= persons; ++person) {
        const QString anrede = values.value(column(person, "anrede")).toString();
        if (anrede == QLatin1String("Herr")) {
            values.insert(column(person, "geschl"), QStringLiteral("m"));
            values.insert(column(person, "anrede_02"), QStringLiteral("Herrn"));
        } else if (anrede == QLatin1String("Frau")) {
            values.insert(column(person, "geschl"), QStringLiteral("w"));
            values.insert(column(person, "anrede_02"), QStringLiteral("Frau"));
        }
    }
}

std::vector<Row> TrusteeService::areasOf(const QVariant& waNr) const
{
    if (waNr.isNull())
        return {};
    return m_dm.wahlbereich().rows(QStringLiteral("cast(WA_NR as text) = ? and WK_AKTIV = 'J'"),
                                   {waNr.toString()}, db::wahlbereich::auswahl);
}

bool TrusteeService::territory() const
{
    // Read from the type itself, so a kind changed since the program last switched counts.
    if (m_session.currentWaNr().isNull())
        return false;
    const auto type = m_dm.wahlart().byKey(m_session.currentWaNr());
    return type && Rows::text(*type, db::wahlart::wvs_art_kennz) == kTerritory;
}

std::pair<QString, QVariantList> TrusteeService::scope(const QVariant& waNr, const QString& wkNr) const
{
    // For the direct form the type alone is the condition. trustees() adds the territory condition
    // itself, because territory() looks at the current type while scope() also serves copy() for
    // other types.
    const QString type = QStringLiteral("cast(wa_nr as text) = ?");
    switch (m_form) {
    case Form::Municipal:
    case Form::Constituency:
        return {type + QStringLiteral(" and cast(wk_nr as text) = ?"), {waNr.toString(), wkNr}};
    case Form::Direct:
        return {type, {waNr.toString()}};
    case Form::StateList:
        // The state list's row has no area.
        return {type + QStringLiteral(" and coalesce(wk_nr, '') = ''"), {waNr.toString()}};
    }
    return {};
}

std::optional<Row> TrusteeService::trustees(const QString& wkNr) const
{
    // An area form with no area chosen has no row to show, so it ends here without a query.
    if (m_session.currentWaNr().isNull() || (byArea(m_form) && wkNr.isEmpty()))
        return std::nullopt;
    auto [where, binds] = scope(m_session.currentWaNr(), wkNr);
    if (m_form == Form::Direct && territory()) {
        // A territory nomination's trustees are kept apart from those of its areas.
        where += QStringLiteral(" and wk_nr = ?");
        // Binds are matched to the question marks by order, so the value is appended last, just
        // like its condition.
        binds << kTerritory;
    }
    return m_dm.vtp().first(where, binds, db::vtp::nr);
}

QVariant TrusteeService::save(const QVariant& key, Row values, const QString& wkNr)
{
    // values is the method's own copy, so the derived columns and keys added here do not appear in
    // the caller's row. wa_nr is set on changes too, which files the row under the type that is
    // current at the time of saving.
    deriveSalutations(values, persons(m_form));
    values.insert(db::vtp::wa_nr, m_session.currentWaNr().toString());
    switch (m_form) {
    case Form::Municipal:
        values.insert(db::vtp::wst_nr, m_session.currentWahlNr());
        values.insert(db::vtp::wk_nr, wkNr);
        break;
    case Form::Constituency:
        values.insert(db::vtp::wk_nr, wkNr);
        break;
    case Form::Direct:
        // Outside a territory nomination no area key is added, so wk_nr is whatever the caller's
        // values say about it.
        if (territory())
            values.insert(db::vtp::wk_nr, kTerritory);
        break;
    case Form::StateList:
        // Only a new row is given its area value here; for a changed row nothing is added.
        if (key.isNull())
            values.insert(db::vtp::wk_nr, QString(""));
        break;
    }
    TableRepository vtp = m_dm.vtp();
    if (key.isNull())
        return vtp.insert(values);
    vtp.update(key, values);
    return key;
}

void TrusteeService::remove(const QVariant& key)
{
    m_dm.vtp().remove(key);
}

QVariant TrusteeService::copy(const QVariant& sourceWaNr, const QString& sourceWkNr,
                              const QVariant& targetWaNr, const QString& targetWkNr)
{
    const auto [where, binds] = scope(sourceWaNr, sourceWkNr);
    TableRepository vtp = m_dm.vtp();
    const auto source = vtp.first(where, binds, db::vtp::nr);
    // A source without trustees gives a null key before any transaction is opened, and no empty
    // row is created.
    if (!source)
        return {};
    Row copied{{QString(db::vtp::wa_nr), targetWaNr.toString()}};
    if (byArea(m_form)) {
        copied.insert(db::vtp::wk_nr, targetWkNr);
    } else if (m_form == Form::Direct) {
        // A territory nomination only shows its trustees under its own pseudo-area.
        const auto target = m_dm.wahlart().byKey(targetWaNr);
        // The target's own row is asked rather than territory(), since the target need not be the
        // current type.
        if (target && Rows::text(*target, db::wahlart::wvs_art_kennz) == kTerritory)
            copied.insert(db::vtp::wk_nr, kTerritory);
    }
    // Copies 16 columns a person: 32 for the forms with two trustees, 64 for those with four.
    // Trustees beyond the form's number are not copied.
    for (int person = 1; person <= persons(m_form); ++person)
        for (const QString& name : personColumns(person))
            copied.insert(name, source->value(name));
    Transaction transaction(m_dm.datDb());
    const QVariant key = vtp.insert(copied);
    transaction.commit();
    return key;
}

} // namespace orv::core
