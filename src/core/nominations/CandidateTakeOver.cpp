/*
 * Narrows a choice from election type to area to candidate, then writes a copy of the chosen row
 * for another type. The three lists are plain reads, the later ones filtered by keys picked from
 * the earlier ones. Only copy() writes, and it reads the source and inserts the new row within one
 * transaction. The kind set at construction decides whether the area and rufname columns go along.
 */
#include "core/nominations/CandidateTakeOver.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/session/Scope.h"

namespace orv::core {

namespace b = db::bew;

CandidateTakeOver::CandidateTakeOver(DataModule& dm, const Session& session, CandidateKind kind)
    : m_dm(dm), m_session(session), m_kind(kind)
{
}

std::vector<Row> CandidateTakeOver::types() const
{
    const SqlScope scope = Scope::types(m_session);
    return m_dm.wahlart().rows(scope.where, scope.binds, db::wahlart::wahlart_ausw);
}

std::vector<Row> CandidateTakeOver::areas(const QVariant& wa_nr) const
{
    return m_dm.wahlbereich().rows(QStringLiteral("cast(WA_NR as text) = ?"), {wa_nr.toString()},
                                   db::wahlbereich::auswahl);
}

std::vector<Row> CandidateTakeOver::candidates(const QVariant& wa_nr, const QString& wk_nr) const
{
    // The cast sorts by number, so position 2 comes before 10, which text order would reverse;
    // equal numbers fall back to the text and then to nr.
    return m_dm.bew().rows(QStringLiteral("wa_nr = ? and wk_nr = ?"), {wa_nr.toString(), wk_nr},
                           QStringLiteral("cast(bew_nr as integer), bew_nr, nr"));
}

QVariant CandidateTakeOver::copy(const QVariant& sourceKey, const Target& target)
{
    // The party's short name and the position are not copied: the position is the user's to
    // give in the new list.
    static const QList<QLatin1String> copied{
        b::bew_anrede,        b::bew_anrede_02,      b::bew_geschl,         b::bew_titel,
        b::bew_auswahl,       b::bew_vorname,        b::bew_nachname,       b::bew_name_zusatz,
        b::bew_strasse,       b::bew_hsnr,           b::bew_hsnr_zusatz,    b::bew_plz,
        b::bew_ort,           b::bew_gebdat,         b::bew_geb_jahr,       b::bew_geb_tag_monat,
        b::bew_gebort,        b::bew_beruf,          b::bew_staat,          b::bew_staat_schl,
        b::bew_staat_angeh,   b::bew_partei_mitgl,   b::bew_tel_p,          b::bew_tel_d,
        b::bew_fax,           b::bew_mail,           b::bew_partei,         b::bew_pass_art,
        b::bew_pass_nr,       b::bew_pass_dat_ausst, b::bew_pass_beh_ausst, b::bew_pass_dat_verl,
        b::bew_pass_beh_verl, b::bew_wohnsitz_dat};
    auto table = m_dm.bew();
    Transaction tx(m_dm.datDb());
    const auto source = table.byKey(sourceKey);
    // A source row that no longer exists gives a null key. Nothing has been written by then, so
    // the transaction simply ends without a commit.
    if (!source)
        return {};
    Row row;
    for (QLatin1String column : copied)
        row.insert(column, source->value(column));
    row.insert(b::wst_nr, target.wst_nr);
    row.insert(b::wa_nr, target.wa_nr);
    row.insert(b::md_nr, target.md_nr);
    row.insert(b::bew_nr, QString());
    // For the other kinds the target's wk_nr and wk_bez are ignored and the new row is inserted
    // without area columns. Here the area number goes into both wk_nr and bew_wk_nr.
    if (m_kind == CandidateKind::Municipal) {
        row.insert(b::wk_nr, target.wk_nr);
        row.insert(b::bew_wk_nr, target.wk_nr);
        row.insert(b::wk_bez, target.wk_bez);
        row.insert(b::bew_rufname, source->value(b::bew_rufname));
        row.insert(b::bew_rufname_stimm, source->value(b::bew_rufname_stimm));
    }
    const QVariant key = table.insert(row);
    tx.commit();
    return key;
}

} // namespace orv::core
