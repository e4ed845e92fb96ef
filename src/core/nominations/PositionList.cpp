/*
 * Turns a member row into a complete candidate row and inserts it. takeOver() first works out the
 * area key and the position, because the check for a position already in use needs both, and asks
 * the user before anything is written. It then fills the row from the member, fixed values, the
 * name forms and the party's master data. The static helpers hold the pure conversions and touch
 * neither database nor session.
 */
#include "core/nominations/PositionList.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/nominations/CandidateNames.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"

namespace orv::core {

PositionList::Birth PositionList::splitBirth(const QString& gebdat)
{
    // Cuts by character position, not at the dots: "05.11.1967" gives "05.11." and "1967". The day
    // and month therefore need two digits each, and a shorter text gives shorter or empty parts.
    return {gebdat.left(6), gebdat.mid(6, 4)};
}

PositionList::AreaKeys PositionList::areaKeys(const QString& akt_wahlbereich, const QString& akt_wvs_art,
                                              const QString& areaWkNr, const QString& areaWkBez)
{
    // With areas ("J"), a territory nomination ignores the chosen area and files under the
    // pseudo-area "WG"; any other kind uses the area passed in. Without areas ("N") the key is
    // "DW". Any other value leaves both fields empty.
    if (akt_wahlbereich == QLatin1String("J")) {
        if (akt_wvs_art == QLatin1String("WG"))
            return {QStringLiteral("WG"), QStringLiteral("wahlgebietsbezogen")};
        return {areaWkNr, areaWkBez};
    }
    if (akt_wahlbereich == QLatin1String("N"))
        return {QStringLiteral("DW"), QStringLiteral("Direktwahl")};
    return {};
}

std::optional<int> PositionList::position(const QString& typed)
{
    // Blanks are removed inside the text as well, so "1 2" reads as 12, and blanks alone count as
    // nothing typed. toInt() gives 0 for text that is not a whole number.
    QString digits = typed;
    digits.remove(QLatin1Char(' '));
    if (digits.isEmpty())
        return std::nullopt;
    return digits.toInt();
}

PositionList::PositionList(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

bool PositionList::takeOver(const Row& member, const Row& area, const QString& typedPosition)
{
    namespace m = db::mitglieder;
    namespace b = db::bew;
    const std::optional<int> typed = position(typedPosition);
    const AreaKeys keys = areaKeys(m_session.akt_wahlbereich(), m_session.akt_wvs_art(),
                                   area.value(db::wahlbereich::WK_NR).toString(),
                                   area.value(db::wahlbereich::WK_BEZ).toString());
    const QString waNr = m_session.currentWaNr().toString();

    // An empty position counts as 0, so a candidate placed at 0 makes the question come up too;
    // a candidate without a position never does.
    const int n = typed.value_or(0);
    // The stored position is text, so it is trimmed and compared as a number: a stored " 07" is
    // found for a typed 7. Only rows of the same type and area key count, so the same position may
    // occur in another area.
    const qint64 holders = m_dm.bew().count(
        QStringLiteral(
            "cast(wa_nr as text) = ? and coalesce(wk_nr, '') = ? and trim(coalesce(bew_nr, '')) <> '' "
            "and cast(trim(bew_nr) as integer) = ?"),
        {waNr, keys.wk_nr, n});
    bool withPosition = typed.has_value();
    // Declining ends the take-over with nothing stored. Agreeing drops the position from the new
    // row only; the candidate who already holds it keeps it.
    if (holders > 0) {
        if (!m_prompter.warn(positionTakenQuestion()))
            return false;
        withPosition = false;
    }

    auto text = [&member](QLatin1String column) { return member.value(column).toString(); };
    const bool male = text(m::MTGL_GESCHL) == QLatin1String("m");
    const bool female = text(m::MTGL_GESCHL) == QLatin1String("w");
    // withPosition, not n, decides about bew_nr, since n is also 0 when nothing was typed; a null
    // keeps such a row apart from a real position 0. Nationality and party membership are fixed
    // values, not read from the member, and both rufname columns start out as the first names.
    Row row{{b::wst_nr, m_session.currentWahlNr()},
            {b::wa_nr, waNr},
            {b::bew_nr, withPosition ? QVariant(QString::number(n)) : QVariant()},
            {b::md_nr, m_session.currentMdNr().toString()},
            {b::wk_nr, keys.wk_nr},
            {b::wk_bez, keys.wk_bez},
            {b::bew_geschl, text(m::MTGL_GESCHL)},
            {b::bew_titel, text(m::MTGL_TITEL)},
            {b::bew_auswahl, text(m::MTGL_AUSWAHL)},
            {b::bew_vorname, text(m::MTGL_VORNAME)},
            {b::bew_nachname, text(m::MTGL_NACHNAME)},
            {b::bew_name_zusatz, text(m::MTGL_NAME_ZUSATZ)},
            {b::bew_strasse, text(m::MTGL_STRASSE)},
            {b::bew_hsnr, text(m::MTGL_HSNR)},
            {b::bew_hsnr_zusatz, text(m::MTGL_HSNR_ZUSATZ)},
            {b::bew_plz, text(m::MTGL_PLZ)},
            {b::bew_ort, text(m::MTGL_ORT)},
            {b::bew_tel_p, text(m::MTGL_TEL_P)},
            {b::bew_tel_d, text(m::MTGL_TEL_D)},
            {b::bew_fax, text(m::MTGL_FAX)},
            {b::bew_mail, text(m::MTGL_MAIL)},
            {b::bew_gebdat, text(m::MTGL_GEBDAT)},
            {b::bew_gebort, text(m::MTGL_GEBORT)},
            {b::bew_beruf, text(m::MTGL_BERUF)},
            {b::bew_rufname, text(m::MTGL_VORNAME)},
            {b::bew_rufname_stimm, text(m::MTGL_VORNAME)},
            {b::bew_staat, QStringLiteral("Deutschland")},
            {b::bew_staat_angeh, QStringLiteral("deutsch")},
            {b::bew_staat_schl, QStringLiteral("000")},
            {b::bew_partei_mitgl, QStringLiteral("J")}};
    // Any sex other than "m" or "w" leaves the three salutation columns out of the row instead of
    // guessing one.
    if (male || female) {
        row.insert(b::bew_anrede, male ? QStringLiteral("Herr") : QStringLiteral("Frau"));
        row.insert(b::bew_anrede_02, male ? QStringLiteral("Herrn") : QStringLiteral("Frau"));
        row.insert(b::bew_sehr_geehrt,
                   male ? QStringLiteral("Sehr geehrter Herr ") : QStringLiteral("Sehr geehrte Frau "));
    }
    // Taken over from the members, the fourth form has the affix before the first names.
    const CandidateNames::Forms names =
        CandidateNames::forms(text(m::MTGL_TITEL), text(m::MTGL_NAME_ZUSATZ), text(m::MTGL_NACHNAME),
                              text(m::MTGL_VORNAME), CandidateNames::AffixInFourth::BeforeFirstNames);
    row.insert(b::bew_name_1, names.name_1);
    row.insert(b::bew_name_2, names.name_2);
    row.insert(b::bew_name_3, names.name_3);
    row.insert(b::bew_name_4, names.name_4);
    if (!text(m::MTGL_GEBDAT).isEmpty()) {
        const Birth birth = splitBirth(text(m::MTGL_GEBDAT));
        row.insert(b::bew_geb_tag_monat, birth.dayMonth);
        row.insert(b::bew_geb_jahr, birth.year);
    }
    // Without a master-data row the candidate is still stored, just without the two party columns.
    if (const auto party = m_dm.stamm().first()) {
        row.insert(b::bew_partei, Rows::text(*party, db::stamm::P_BEZ));
        row.insert(b::bew_partei_kurz, Rows::text(*party, db::stamm::P_BEZ_KURZ));
    }
    m_dm.bew().insert(row);
    m_prompter.inform(takenMessage());
    // True says that the row was stored, not that the typed position was kept: it is also returned
    // after the user agreed to leave the position out.
    return true;
}

} // namespace orv::core
