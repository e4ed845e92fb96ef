/*
 * Works out which take-over controls fit the current election, and writes one member's data into a
 * trustee row. The take-over runs its checks first (election type, member, area) and returns a
 * message at the first that fails, before anything is written. It then builds two things side by
 * side: the condition that finds the trustee row and the column values to store in it. Only at the
 * end does it open a transaction, look for the row, and update or insert it.
 */
#include "core/masterdata/MemberTakeOver.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"

namespace orv::core {

namespace m = db::mitglieder;

// The order of the tests decides. Only codes "4" and "5" get past the first one, and existing
// areas win over "WG", which matters only while there are none. For example, "4", "J", no areas
// and "WG" hide the area choice but leave the buttons usable, while the same call without "WG"
// shows a disabled area choice and disabled buttons.
MemberTakeOver::Block MemberTakeOver::block(const QString& akt_wahl_nr, const QString& akt_wahlbereich,
                                            bool areasExist, const QString& akt_wvs_art)
{
    const bool municipal = akt_wahl_nr == u"4" || akt_wahl_nr == u"5";
    if (!municipal)
        return {};
    if (akt_wahlbereich != u"J")
        return {false, false, true};
    if (areasExist)
        return {};
    if (akt_wvs_art == u"WG")
        return {false, false, true};
    return {true, false, false};
}

MemberTakeOver::MemberTakeOver(DataModule& dm, const Session& session) : m_dm(dm), m_session(session) {}

// The caller must pass a trustee number for which the table has columns, since it becomes part of
// the column names. areaWkNr counts only for a type with areas that is not "WG"; otherwise it is
// ignored.
QString MemberTakeOver::toTrustee(int trustee, const QVariant& memberId, const QString& areaWkNr)
{
    const std::optional<Row> type = CurrentSelection::electionType(m_dm, m_session);
    if (!type)
        return QStringLiteral("Erfassen Sie zunächst eine Wahlart und einen Wahlbereich");
    const std::optional<Row> member = m_dm.mitglieder().byKey(memberId);
    if (!member)
        return QStringLiteral("Es ist kein Parteimitglied gewählt.");
    const QVariant waNr = Rows::value(*type, db::wahlart::WA_NR);
    const bool withAreas = Rows::text(*type, db::wahlart::WAHLBEREICH) == u"J";
    const bool territory = Rows::text(*type, db::wahlart::wvs_art_kennz) == u"WG";

    // The row of the area, of the whole territory ("WG") or of a type without areas.
    QString where = QStringLiteral("wa_nr = ?");
    QVariantList binds{waNr.toString()};
    QVariant wkNr; // null: a type without areas leaves wk_nr alone
    if (withAreas) {
        // A "WG" type needs no chosen area, because the literal "WG" stands in for the area number
        // in both the search and the stored row.
        if (!territory && areaWkNr.isEmpty())
            return QStringLiteral("Für diese Wahlart wurde noch kein Wahlbereich definiert!");
        wkNr = territory ? QStringLiteral("WG") : areaWkNr;
        where += QStringLiteral(" AND wk_nr = ?");
        binds << wkNr;
    }

    // Trustee 2 gives the prefix "vt2_", so the first name goes to "vt2_vorname" and the other
    // trustee's columns stay out of values.
    const QString p = QStringLiteral("vt%1_").arg(trustee);
    const QString gender = Rows::text(*member, m::MTGL_GESCHL);
    Row values;
    // German needs two forms, "Herr" as the subject and "Herrn" as the object, while "Frau" serves
    // for both. With any other gender value neither salutation column is put into values.
    if (gender == u"m") {
        values.insert(p + QStringLiteral("anrede"), QStringLiteral("Herr"));
        values.insert(p + QStringLiteral("anrede_02"), QStringLiteral("Herrn"));
    } else if (gender == u"w") {
        values.insert(p + QStringLiteral("anrede"), QStringLiteral("Frau"));
        values.insert(p + QStringLiteral("anrede_02"), QStringLiteral("Frau"));
    }
    const std::pair<const char*, QLatin1String> copies[] = {{"geschl", m::MTGL_GESCHL},
                                                            {"titel", m::MTGL_TITEL},
                                                            {"vorname", m::MTGL_VORNAME},
                                                            {"nachname", m::MTGL_NACHNAME},
                                                            {"name_zusatz", m::MTGL_NAME_ZUSATZ},
                                                            {"strasse", m::MTGL_STRASSE},
                                                            {"hsnr", m::MTGL_HSNR},
                                                            {"hsnr_zusatz", m::MTGL_HSNR_ZUSATZ},
                                                            {"plz", m::MTGL_PLZ},
                                                            {"ort", m::MTGL_ORT},
                                                            {"tel", m::MTGL_TEL_P},
                                                            {"fax", m::MTGL_FAX},
                                                            {"mail", m::MTGL_MAIL}};
    for (const auto& [suffix, column] : copies)
        values.insert(p + QLatin1String(suffix), Rows::value(*member, column));
    values.insert(QString(db::vtp::wa_nr), waNr.toString());
    if (!wkNr.isNull())
        values.insert(QString(db::vtp::wk_nr), wkNr);

    TableRepository vtp = m_dm.vtp();
    Transaction tx(vtp.db());
    // Should several rows match, the first in nr order is taken.
    const std::optional<Row> existing = vtp.first(where, binds, QString(db::vtp::nr));
    if (existing) {
        // On an existing row only the first trustee sets the election number; taking over the
        // second leaves it out of the update.
        if (trustee == 1)
            values.insert(QString(db::vtp::wst_nr), m_session.currentWahlNr());
        vtp.update(Rows::value(*existing, db::vtp::nr), values);
    } else {
        // A new row always names its election, also when the second trustee comes first.
        values.insert(QString(db::vtp::wst_nr), m_session.currentWahlNr());
        vtp.insert(values);
    }
    tx.commit();
    return {};
}

} // namespace orv::core
