/*
 * Reads, checks and stores the candidates of the election held in the session, for whichever of
 * the three screens the kind names. A save collects the surroundings in context(), turns the typed
 * entry into a full row in derive(), looks for the same person's other rows with identicalRows(),
 * and then writes the row and the handed-on values in one transaction. Reading uses scopeWhere()
 * and scopeBinds(), which have to agree with the area columns that derive() and save() write, or a
 * stored candidate would not show up in its own list.
 */
#include "core/nominations/CandidateService.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/nominations/CandidateNames.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace orv::core {

namespace b = db::bew;

const QString CandidateService::positionsMessage =
    QStringLiteral("Listenpositionen nicht oder doppelt vergeben !");
const QString CandidateService::identicalQuestionHead =
    QStringLiteral("Es wurden weitere identische Bewerberdaten für folgende Wahl gefunden:");

namespace {

// A column that is absent or NULL reads as empty text, so callers test isEmpty() and need no
// separate check for a missing column.
QString text(const Row& row, QLatin1String column)
{
    return row.value(column).toString();
}

// The columns that say two rows hold the same person; the title is not among them, so a
// doctorate added later still finds the person's other nominations.
const QList<QLatin1String>& personKey()
{
    static const QList<QLatin1String> key{b::bew_nachname,    b::bew_vorname, b::bew_gebdat,
                                          b::bew_name_zusatz, b::bew_strasse, b::bew_hsnr,
                                          b::bew_hsnr_zusatz, b::bew_plz,     b::bew_ort};
    return key;
}

// What a change hands on to the person's other rows.
const QList<QLatin1String>& handedOn()
{
    static const QList<QLatin1String> columns{b::bew_titel,
                                              b::bew_vorname,
                                              b::bew_nachname,
                                              b::bew_name_zusatz,
                                              b::bew_strasse,
                                              b::bew_hsnr,
                                              b::bew_hsnr_zusatz,
                                              b::bew_plz,
                                              b::bew_ort,
                                              b::bew_gebdat,
                                              b::bew_geb_tag_monat,
                                              b::bew_geb_jahr,
                                              b::bew_gebort,
                                              b::bew_beruf,
                                              b::bew_staat,
                                              b::bew_staat_schl,
                                              b::bew_staat_angeh,
                                              b::bew_partei_mitgl,
                                              b::bew_tel_d,
                                              b::bew_tel_p,
                                              b::bew_fax,
                                              b::bew_mail,
                                              b::bew_pass_art,
                                              b::bew_pass_nr,
                                              b::bew_pass_dat_ausst,
                                              b::bew_pass_beh_ausst,
                                              b::bew_pass_beh_verl,
                                              b::bew_wohnsitz_dat};
    return columns;
}

// The columns typed on the screens; the derived ones are added on saving.
const QList<QLatin1String>& typed()
{
    // The two birth fields are left out on purpose: derive() passes them through birthPart() and
    // builds bew_gebdat from them. The nationality columns are missing too, since they come from
    // the chosen country.
    static const QList<QLatin1String> columns{b::bew_nr,
                                              b::bew_anrede,
                                              b::bew_titel,
                                              b::bew_vorname,
                                              b::bew_nachname,
                                              b::bew_name_zusatz,
                                              b::bew_rufname,
                                              b::bew_rufname_stimm,
                                              b::bew_strasse,
                                              b::bew_hsnr,
                                              b::bew_hsnr_zusatz,
                                              b::bew_plz,
                                              b::bew_ort,
                                              b::bew_ortschaft,
                                              b::bew_gebort,
                                              b::bew_beruf,
                                              b::bew_partei_mitgl,
                                              b::bew_tel_p,
                                              b::bew_tel_d,
                                              b::bew_fax,
                                              b::bew_mail,
                                              b::bew_pass_art,
                                              b::bew_pass_nr,
                                              b::bew_pass_dat_ausst,
                                              b::bew_pass_beh_ausst,
                                              b::bew_pass_dat_verl,
                                              b::bew_pass_beh_verl,
                                              b::bew_wohnsitz_dat};
    return columns;
}

// A birth field shows its mask's separators when nothing was typed into it.
QString birthPart(const QString& typedText)
{
    // One digit is enough to keep the text as it stands: "  .  ." becomes empty, while "12.  ." is
    // kept with its blanks.
    for (const QChar c : typedText)
        if (c.isDigit())
            return typedText;
    return {};
}

} // namespace

// The kind given here steers the rest: which rows are in scope, which columns are derived, and
// whether handing a change on asks first.
CandidateService::CandidateService(DataModule& dm, Session& session, Prompter& prompter, CandidateKind kind)
    : m_dm(dm), m_session(session), m_prompter(prompter), m_kind(kind)
{
}

// Works from its arguments alone, without session or database. A column that does not apply to the
// kind is left out of the row, not set to empty, so presence in the row decides what save() writes
// and hands on.
Row CandidateService::derive(CandidateKind kind, const Row& entered, const Context& context)
{
    const bool municipal = kind == CandidateKind::Municipal;
    const bool direct = kind == CandidateKind::Direct;
    Row row;
    // Copies just the typed columns the screen supplied; other entries, such as the country key
    // that save() reads, do not pass through here.
    for (QLatin1String column : typed())
        if (entered.contains(column))
            row.insert(column, entered.value(column));
    // The direct election holds one candidate, so there is no list position to store.
    if (direct)
        row.remove(b::bew_nr);
    // The state list stores no call name, even if the entry carries one; the fallback further down
    // skips this kind for the same reason.
    if (kind == CandidateKind::StateList) {
        row.remove(b::bew_rufname);
        row.remove(b::bew_rufname_stimm);
    }

    const QString vorname = text(entered, b::bew_vorname);
    const QString nachname = text(entered, b::bew_nachname);
    row.insert(b::md_nr, context.md_nr);
    row.insert(b::wa_nr, context.wa_nr);
    row.insert(b::bew_auswahl, CandidateNames::auswahl(nachname, vorname));

    // The two parts are joined without a separator, so the day and month must bring their own
    // closing dot: "12.03." and "1980" give "12.03.1980". Cleaning each part first keeps bare mask
    // separators out of bew_gebdat, which is also part of the person key.
    const QString tagMonat = birthPart(text(entered, b::bew_geb_tag_monat));
    const QString jahr = birthPart(text(entered, b::bew_geb_jahr));
    row.insert(b::bew_geb_tag_monat, tagMonat);
    row.insert(b::bew_geb_jahr, jahr);
    row.insert(b::bew_gebdat, tagMonat + jahr);

    if (municipal) {
        row.insert(b::wk_nr, context.wk_nr);
        row.insert(b::bew_wk_nr, context.wk_nr);
        row.insert(b::wk_bez, context.wk_bez);
        row.insert(b::wst_nr, context.wst_nr);
    } else if (direct) {
        // A fixed mark stands in for the area, because a direct election is not split into areas.
        // scopeWhere() therefore looks for the election alone on this screen.
        row.insert(b::wk_nr, QStringLiteral("DW"));
        row.insert(b::bew_wk_nr, QStringLiteral("DW"));
        row.insert(b::wk_bez, QStringLiteral("Direktwahl"));
    }

    // The municipal screen keeps the stored nationality when no country is chosen; the other
    // two always write the chosen one.
    if (context.country || !municipal) {
        // With no country chosen, the empty row yields three empty texts, which clears the
        // nationality on the direct and state-list screens.
        const Row country = context.country.value_or(Row{});
        row.insert(b::bew_staat, text(country, db::staat::staat_bez));
        row.insert(b::bew_staat_schl, text(country, db::staat::staat_schl));
        row.insert(b::bew_staat_angeh, text(country, db::staat::staat_angeh));
    }

    row.insert(b::bew_partei, context.p_bez);
    row.insert(b::bew_partei_kurz, context.p_bez_kurz);

    const QString anrede = text(entered, b::bew_anrede);
    // The salutation is compared exactly, and the wording for letters is derived on the municipal
    // screen alone.
    if (anrede == QLatin1String("Herr")) {
        row.insert(b::bew_geschl, QStringLiteral("m"));
        row.insert(b::bew_anrede_02, QStringLiteral("Herrn"));
        if (municipal)
            row.insert(b::bew_sehr_geehrt, QStringLiteral("Sehr geehrter Herr"));
    } else if (anrede == QLatin1String("Frau")) {
        row.insert(b::bew_geschl, QStringLiteral("w"));
        row.insert(b::bew_anrede_02, QStringLiteral("Frau"));
        if (municipal)
            row.insert(b::bew_sehr_geehrt, QStringLiteral("Sehr geehrte Frau"));
    }

    // An empty second call name takes over the first: "Toni" and "" store "Toni" in both. Text
    // already typed into the second is kept.
    if (kind != CandidateKind::StateList && text(entered, b::bew_rufname_stimm).isEmpty())
        row.insert(b::bew_rufname_stimm, text(entered, b::bew_rufname));

    if (kind != CandidateKind::StateList) {
        // For "Dr.", "von", "Berg" and "Anna", name_1 is "von Berg, Dr.", name_2 "Dr. von Berg,
        // Anna", name_3 "Dr. von Berg" and name_4 "Dr. Anna von Berg". The direct screen stores
        // the first two, the state list none.
        const CandidateNames::Forms forms = CandidateNames::forms(
            text(entered, b::bew_titel), text(entered, b::bew_name_zusatz), nachname, vorname);
        row.insert(b::bew_name_1, forms.name_1);
        row.insert(b::bew_name_2, forms.name_2);
        if (municipal) {
            row.insert(b::bew_name_3, forms.name_3);
            row.insert(b::bew_name_4, forms.name_4);
        }
    }
    return row;
}

// Stops at the first gap or repeat: "1", "2", "2" is faulty at the third row, and a single empty
// position is faulty at once. An empty list is not faulty. Positions are compared as text, and
// gaps in the numbering, such as "1", "3", are accepted.
bool CandidateService::positionsFaulty(const std::vector<Row>& candidates)
{
    QSet<QString> seen;
    for (const Row& candidate : candidates) {
        const QString position = text(candidate, b::bew_nr);
        if (position.isEmpty() || seen.contains(position))
            return true;
        seen.insert(position);
    }
    return false;
}

// The type and area texts are passed in because they are not columns of the candidate;
// identicalRows() reads them along with the row. An empty one leaves its line blank, so the layout
// of the question stays the same.
QString CandidateService::identicalQuestion(const Row& other, const QString& typeText,
                                            const QString& areaText)
{
    const QChar lf(QLatin1Char('\n'));
    const QChar blank(QLatin1Char(' '));
    return identicalQuestionHead + lf + lf + typeText + lf + areaText + lf + lf +
           text(other, b::bew_auswahl) + lf + text(other, b::bew_strasse) + blank + text(other, b::bew_hsnr) +
           blank + text(other, b::bew_hsnr_zusatz) + lf + text(other, b::bew_plz) + blank +
           text(other, b::bew_ort) + lf + lf + QStringLiteral("Geburtsdatum: ") + text(other, b::bew_gebdat) +
           lf + lf + QStringLiteral("Soll dieser Datensatz ebenfalls geändert werden?'");
}

std::vector<Row> CandidateService::activeAreas() const
{
    if (m_session.currentWaNr().isNull())
        return {};
    // WA_NR is cast because the bound value is text. Areas come by rank first, then by their
    // display text where ranks are equal.
    return m_dm.wahlbereich().rows(QStringLiteral("cast(WA_NR as text) = ? and WK_AKTIV = 'J'"),
                                   {m_session.currentWaNr().toString()},
                                   QStringLiteral("WK_RANG, ") + db::wahlbereich::auswahl);
}

// The number of question marks must match what scopeBinds() returns: two for the municipal screen,
// one for the others. A change to one of the two needs the same change in the other.
QString CandidateService::scopeWhere() const
{
    switch (m_kind) {
    case CandidateKind::Municipal:
        return QStringLiteral("wa_nr = ? and wk_nr = ?");
    case CandidateKind::Direct:
        return QStringLiteral("wa_nr = ?");
    case CandidateKind::StateList:
        return QStringLiteral("wa_nr = ? and coalesce(wk_nr, '') = ''");
    }
    return {};
}

QVariantList CandidateService::scopeBinds(const QString& wk_nr) const
{
    QVariantList binds{m_session.currentWaNr().toString()};
    // For an election over the whole territory the area passed in is ignored and "WG" is bound,
    // the same mark context() puts into wk_nr on saving. Otherwise the rows just saved would not
    // be found again.
    if (m_kind == CandidateKind::Municipal)
        binds << (m_session.akt_wvs_art() == QLatin1String("WG") ? QStringLiteral("WG") : wk_nr);
    return binds;
}

std::vector<Row> CandidateService::candidates(const QString& wk_nr) const
{
    if (m_session.currentWaNr().isNull())
        return {};
    // Positions are typed as text; "10" comes after "9" as the user counts.
    return m_dm.bew().rows(scopeWhere(), scopeBinds(wk_nr),
                           QStringLiteral("cast(bew_nr as integer), bew_nr, nr"));
}

// Same scope and order as candidates(), but reads just the four columns a list needs. Keep the two
// order clauses alike, so that the list and the position check see the candidates in the same
// sequence.
Table CandidateService::candidateList(const QString& wk_nr) const
{
    if (m_session.currentWaNr().isNull())
        return {};
    return Sql::table(m_dm.datDb(),
                      QStringLiteral("select nr, bew_nr, bew_vorname, bew_nachname from bew where ") +
                          scopeWhere() + QStringLiteral(" order by cast(bew_nr as integer), bew_nr, nr"),
                      scopeBinds(wk_nr));
}

std::optional<Row> CandidateService::candidate(const QVariant& key) const
{
    // A null key stands for a candidate not yet stored, so there is nothing to look up.
    return key.isNull() ? std::nullopt : m_dm.bew().byKey(key);
}

Table CandidateService::countries() const
{
    namespace st = db::staat;
    const Table stored =
        Sql::table(m_dm.stammDb(), QStringLiteral("select %1, %2, %3 from staat order by rowid")
                                       .arg(Sql::ident(st::staat_schl), Sql::ident(st::staat_bez),
                                            Sql::ident(st::staat_angeh)));
    // In the German alphabet, where Ägypten comes before Albanien. Each name's sort key is made
    // once, not at each of the thousands of comparisons.
    const QCollator german{QLocale(QLocale::German, QLocale::Germany)};
    const int count = stored.rowCount();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        keys.push_back(german.sortKey(stored.value(i, QString(st::staat_bez)).toString()));
    // Sorts row numbers and leaves the table and its keys in place, since both are addressed by
    // the stored row number. Stored as Belgien, Ägypten, Albanien, the numbers 0, 1, 2 become 1,
    // 2, 0. The stable sort keeps the stored order among names that compare equal.
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int x, int y) {
        return keys[std::size_t(x)].compare(keys[std::size_t(y)]) < 0;
    });
    Table sorted(stored.columns());
    sorted.reserveRows(count);
    // Cells are appended one at a time, so the row loop must stay outside and the column loop
    // inside, in the order of stored.columns().
    for (const int i : order)
        for (int c = 0; c < stored.columns().size(); ++c)
            sorted.append(stored.value(i, c));
    return sorted;
}

std::vector<Row> CandidateService::places() const
{
    return m_dm.stammStrOrte().rows({}, {}, db::stamm_str_orte::STR_ORT);
}

std::vector<Row> CandidateService::streets(const QVariant& placeNr) const
{
    return m_dm.stammStr().rows(QStringLiteral("cast(str_ort as text) = ?"), {placeNr.toString()},
                                db::stamm_str::STR);
}

bool CandidateService::streetDirectoryHasRows() const
{
    return m_dm.stammStr().count() > 0;
}

bool CandidateService::partyUsesStreetDirectory() const
{
    // Without a party row the answer is no; the test of party must come first, as it guards the
    // access to its columns.
    const auto party = m_dm.stamm().first();
    return party && text(*party, db::stamm::STR_VERZ) == QLatin1String("J");
}

// Judges the rows as stored, so a change counts once it has been saved. It informs the user and
// blocks nothing.
void CandidateService::checkPositions(const QString& wk_nr)
{
    if (positionsFaulty(candidates(wk_nr)))
        m_prompter.inform(positionsMessage);
}

// Gathers what derive() needs from outside the entry: election, area, party and country. Parts
// that are not found stay empty, so a missing party row gives empty party names.
CandidateService::Context CandidateService::context(const std::optional<Row>& area,
                                                    const QString& countryKey) const
{
    Context c;
    c.wst_nr = m_session.currentWahlNr();
    c.wa_nr = m_session.currentWaNr().toString();
    c.md_nr = m_session.currentMdNr().toString();
    // The territory-wide case comes first and wins over an area that is passed in. With neither,
    // number and name of the area stay empty.
    if (m_session.akt_wvs_art() == QLatin1String("WG")) {
        c.wk_nr = QStringLiteral("WG");
        c.wk_bez = QStringLiteral("wahlgebietsbezogen");
    } else if (area) {
        c.wk_nr = text(*area, db::wahlbereich::WK_NR);
        c.wk_bez = text(*area, db::wahlbereich::WK_BEZ);
    }
    if (const auto party = m_dm.stamm().first()) {
        c.p_bez = text(*party, db::stamm::P_BEZ);
        c.p_bez_kurz = text(*party, db::stamm::P_BEZ_KURZ);
    }
    // An empty key leaves the country unset, which derive() reads as "none chosen": the municipal
    // screen then keeps the stored nationality.
    if (!countryKey.isEmpty())
        c.country = m_dm.staat().first(QStringLiteral("staat_schl = ?"), {countryKey});
    return c;
}

// Expects the row as stored before the change. With the new values, a corrected surname or address
// would no longer match the person's other nominations.
std::vector<Row> CandidateService::identicalRows(const Row& before, const QVariant& key) const
{
    // One read over the person index (see the database check) instead of a walk over the table.
    QString where;
    // The binds are positional and must follow the question marks through the finished statement.
    // The election number comes first because its mark sits in the select list, ahead of the where
    // clause.
    QVariantList binds{m_session.currentWahlNr()};
    for (QLatin1String column : personKey()) {
        // An empty entry is bound as NULL, which equals nothing; both sides count it as ''.
        where += QStringLiteral("coalesce(b.%1, '') = coalesce(?, '') and ").arg(column);
        binds << text(before, column);
    }
    where += QStringLiteral("b.nr <> ?");
    // Leaves out the row being saved, which matches its own data and would otherwise be offered as
    // another nomination.
    binds << key;
    // The municipal search is not tied to the current election and can find rows of others, which
    // is why save() asks there before changing them.
    if (m_kind != CandidateKind::Municipal) {
        // The direct and state-list screens hand a change on only within what they show.
        where += QStringLiteral(" and b.wa_nr = ?");
        binds << m_session.currentWaNr().toString();
        if (m_kind == CandidateKind::StateList)
            where += QStringLiteral(" and coalesce(b.wk_nr, '') = ''");
    }
    // The two texts are subqueries with a limit of one, not joins, so a candidate appears once
    // even if several types or areas match, and still appears when none does.
    return Sql::rows(
        m_dm.datDb(),
        QStringLiteral("select b.*, "
                       "(select w.wahlart_ausw from wahlart w where w.WST_NR = ? "
                       "and cast(w.WA_NR as text) = cast(b.wa_nr as text) limit 1) as type_text, "
                       "(select a.auswahl from wahlbereich a where cast(a.WA_NR as text) = "
                       "cast(b.wa_nr as text) and a.WK_NR = b.wk_nr limit 1) as area_text "
                       "from bew b where ") +
            where + QStringLiteral(" order by b.nr"),
        binds);
}

// A null key inserts, any other updates; the key of the row is returned in both cases. The order
// matters: derive, find the other rows, ask, then write.
QVariant CandidateService::save(const QVariant& key, const Row& entered, const std::optional<Row>& area)
{
    Row values = derive(m_kind, entered, context(area, text(entered, b::bew_staat_schl)));
    // Done for new rows only; an update leaves these four columns out of the values.
    if (key.isNull() && m_kind == CandidateKind::StateList)
        // Empty text, not NULL: the state list is the rows whose area is ''.
        for (QLatin1String column : {b::wk_nr, b::bew_wk_nr, b::wk_bez, b::wst_nr})
            values.insert(column, QStringLiteral(""));

    // The person's other rows, read as they stand before this save, and the user's answers.
    std::vector<Row> others;
    if (!key.isNull())
        if (const auto before = candidate(key))
            for (const Row& other : identicalRows(*before, key)) {
                // The condition stops at its first half for the direct and state-list screens, so
                // they hand on without a question. The municipal screen asks once for each row
                // found, and a refused row is left unchanged.
                const bool change =
                    m_kind != CandidateKind::Municipal ||
                    m_prompter.warn(identicalQuestion(other, text(other, QLatin1String("type_text")),
                                                      text(other, QLatin1String("area_text"))));
                if (change)
                    others.push_back(other);
            }

    // Takes only what derive() produced. If the municipal screen has no country chosen, the
    // nationality columns are absent here, and the person's other rows keep theirs as well.
    Row handed;
    for (QLatin1String column : handedOn())
        if (values.contains(column))
            handed.insert(column, values.value(column));
    // The display text and the name forms are built from the names and the title, so they go along
    // with them; otherwise the other rows would show the old name beside the new columns.
    handed.insert(b::bew_auswahl, values.value(b::bew_auswahl));
    if (m_kind == CandidateKind::Municipal) {
        handed.insert(b::bew_name_1, values.value(b::bew_name_1));
        handed.insert(b::bew_name_2, values.value(b::bew_name_2));
    }

    auto table = m_dm.bew();
    // Opened after the last question has been answered, so no transaction waits on the user. It
    // covers the candidate's own row and the person's other rows, which keeps them in step.
    Transaction tx(m_dm.datDb());
    QVariant saved = key;
    if (saved.isNull())
        saved = table.insert(values);
    else
        table.update(saved, values);
    // Skipped when nothing is to be handed on, as the list in the where clause would be empty.
    if (!others.empty()) {
        // The same values go to every other row of the person: one statement for all of them.
        QStringList sets;
        QStringList marks;
        QVariantList binds;
        // Values are bound in the same pass that writes their column names, so both follow the
        // order of the map. The row keys must come after all of them, because their marks stand
        // behind the set clause.
        for (auto it = handed.begin(); it != handed.end(); ++it) {
            sets << Sql::ident(it.key()) + QStringLiteral(" = ?");
            binds << it.value();
        }
        // Three rows give "nr in (?,?,?)" with their three keys as the last binds.
        for (const Row& other : others) {
            marks << QStringLiteral("?");
            binds << other.value(b::nr);
        }
        Sql::exec(m_dm.datDb(),
                  QStringLiteral("update bew set %1 where nr in (%2)")
                      .arg(sets.join(QStringLiteral(", ")), marks.join(QLatin1Char(','))),
                  binds);
    }
    tx.commit();
    return saved;
}

void CandidateService::remove(const QVariant& key)
{
    // Goes by the key of this one row; unlike a change, a deletion is not carried over to the
    // person's other nominations.
    m_dm.bew().remove(key);
}

} // namespace orv::core
