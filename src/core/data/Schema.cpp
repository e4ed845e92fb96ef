/*
 * Describes the tables of the databases as data: name, optional key column, and columns with their
 * SQL types. Small helpers build single columns and shared column groups, and the Schema functions
 * put these together into complete tables. From such a description come the create statement, the
 * column list and the width of a text column, while DatabaseCheck compares the same layouts with
 * the tables of an older database. A changed shared group therefore changes each table built from
 * it. Nothing here opens a database or keeps state, apart from the table list that the width
 * lookup builds once.
 */
#include "core/data/Schema.h"

#include "core/data/Columns.h"

#include <QRegularExpression>

namespace orv::core {

using namespace db;

// The key comes first, in the same order as in createStatement(), so the names line up with the
// columns of a freshly created table. In an upgraded database the order can differ, because ALTER
// TABLE puts added columns at the end.
QStringList TableDef::columnNames() const
{
    QStringList names;
    if (!key.isEmpty())
        names << key;
    for (const ColumnDef& c : columns)
        names << c.name;
    return names;
}

int TableDef::width(const QString& column) const
{
    // "VARCHAR(" has 8 characters and the closing bracket is one more, so "VARCHAR(105)" with its
    // 12 characters gives mid(8, 3), which is "105". The key column, an unknown column and the
    // types text, integer and blob all end at 0, meaning that no width is declared.
    for (const ColumnDef& c : columns)
        if (c.name.compare(column, Qt::CaseInsensitive) == 0 && c.type.startsWith(QLatin1String("VARCHAR(")))
            return c.type.mid(8, c.type.size() - 9).toInt();
    return 0;
}

// IF NOT EXISTS makes the statement harmless on a table that is already there, but it also means
// that such a table keeps its old columns. The key name goes in unquoted, so it must be a plain
// identifier; table and column names are quoted.
QString TableDef::createStatement() const
{
    QStringList parts;
    // As an integer primary key the column is SQLite's row id, and autoincrement keeps the number
    // of a deleted row from being given out again. A table without a key still has its hidden
    // rowid.
    if (!key.isEmpty())
        parts << key + QStringLiteral(" integer PRIMARY KEY autoincrement not null");
    for (const ColumnDef& c : columns)
        parts << QStringLiteral("\"%1\" %2").arg(c.name, c.type);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2)")
        .arg(name, parts.join(QStringLiteral(", ")));
}

namespace {

using Cols = std::vector<ColumnDef>;

// SQLite does not enforce the width: a longer text is stored in full. The number matters to
// callers that ask for it, and they parse exactly this spelling, so "VARCHAR(50)" must keep its
// capitals and have no spaces.
ColumnDef v(const QString& name, int width)
{
    return {name, QStringLiteral("VARCHAR(%1)").arg(width)};
}
// Like VARCHAR, this type has text affinity, so digits stay as written and a postcode "01234"
// keeps its leading zero. Its declared width reads as 0.
ColumnDef t(const QString& name)
{
    return {name, QStringLiteral("text")};
}
// Integer affinity turns a text that looks like a number into one: "007" is stored as 7. Columns
// whose leading zeros matter therefore need v() or t().
ColumnDef i(const QString& name)
{
    return {name, QStringLiteral("integer")};
}
ColumnDef b(const QString& name)
{
    return {name, QStringLiteral("blob")};
}

// Columns take their place in the table by the order of these calls.
void append(Cols& to, const Cols& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Candidate columns of the check list, from bew_anrede to bew_partei_mitgl. The candidate export
// uses the same run with narrower birth date, birthplace and occupation.
Cols candidateRun(int gebdatWidth, int gebortWidth, int berufWidth)
{
    // The order is not that of the bew table: bew_partei_mitgl stands last here, but before
    // bew_tel_p there. Copying between the two has to name the columns instead of relying on
    // position.
    return {v("bew_anrede", 20),
            v("bew_anrede_02", 20),
            v("bew_geschl", 1),
            v("bew_titel", 50),
            v("bew_auswahl", 105),
            v("bew_vorname", 50),
            v("bew_nachname", 50),
            v("bew_rufname", 50),
            v("bew_rufname_stimm", 50),
            v("bew_name_zusatz", 50),
            v("bew_strasse", 50),
            v("bew_hsnr", 20),
            v("bew_hsnr_zusatz", 20),
            v("bew_plz", 20),
            v("bew_ort", 50),
            v("bew_ortschaft", 50),
            v("bew_name_1", 50),
            v("bew_name_2", 50),
            v("bew_name_3", 50),
            v("bew_name_4", 50),
            v("bew_sehr_geehrt", 50),
            v("bew_tel_p", 50),
            v("bew_tel_d", 50),
            v("bew_fax", 50),
            v("bew_mail", 100),
            v("bew_gebdat", gebdatWidth),
            v("bew_geb_tag_monat", 20),
            v("bew_geb_jahr", 20),
            v("bew_gebort", gebortWidth),
            v("bew_beruf", berufWidth),
            v("bew_staat", 50),
            v("bew_staat_angeh", 50),
            v("bew_staat_schl", 5),
            v("bew_partei", 150),
            v("bew_partei_kurz", 50),
            v("bew_pass_art", 100),
            v("bew_pass_nr", 100),
            v("bew_pass_dat_ausst", 20),
            v("bew_pass_beh_ausst", 100),
            v("bew_pass_dat_verl", 20),
            v("bew_pass_beh_verl", 100),
            v("bew_wohnsitz_dat", 20),
            v("bew_partei_mitgl", 1)};
}

// One trustee's columns; only the first two trustees have a village (Ortschaft) column.
Cols trusteeBlock(int n, bool withOrtschaft)
{
    // The number becomes part of the column name, so n = 3 and "ort" give vt3_ort.
    auto name = [n](const char* suffix) {
        return QStringLiteral("vt%1_%2").arg(n).arg(QLatin1String(suffix));
    };
    auto vc = [&](const char* suffix, int width) {
        return ColumnDef{name(suffix), QStringLiteral("VARCHAR(%1)").arg(width)};
    };
    Cols c{vc("anrede", 5),   vc("anrede_02", 5),    vc("geschl", 1),       vc("titel", 50),
           vc("vorname", 50), vc("nachname", 50),    vc("name_zusatz", 50), vc("strasse", 50),
           vc("hsnr", 10),    vc("hsnr_zusatz", 10), vc("plz", 5),          vc("ort", 50)};
    // The village column goes between ort and tel. With it a block has 12 + 1 + 4 = 17 columns,
    // without it 16.
    if (withOrtschaft)
        c.push_back(vc("ortschaft", 50));
    append(c, {vc("tel", 50), vc("fax", 50), vc("mail", 50), vc("mobil", 50)});
    return c;
}

// Both wahlart and wahlbereich take these seven columns, under the names declared for wahlart.
// Renaming one there renames it in both tables.
Cols counters()
{
    return {t(wahlart::zahl_bew_ges),   t(wahlart::zahl_bew_de),      t(wahlart::zahl_bew_eu),
            t(wahlart::zahl_mitgl),     t(wahlart::zahl_nicht_mitgl), t(wahlart::nrn_mitgl),
            t(wahlart::nrn_nicht_mitgl)};
}

// One layout for the three tables import_stamm, import_temp and import. A column added here
// appears in all of them, so rows can move between them without mapping.
Cols importColumns()
{
    return {v("WA_ID", 25),
            v("WA_AGS", 12),
            v("wa_nr", 5),
            v("wk_nr", 5),
            v("md_nr", 4),
            v("wa_ausw", 205),
            v("wa_bez", 100),
            v("wahlbereich", 1),
            v("amt", 100),
            v("wahlgeb_bez", 100),
            v("wahljahr", 4),
            v("wahldatum", 100),
            v("wahldatum_dat", 12),
            v("stichwahldatum", 100),
            v("stichwahldatum_dat", 100),
            v("ags_land", 2),
            v("ags_regbez", 1),
            v("ags_kreis", 2),
            v("ags_verb", 4),
            v("ags_gem", 3),
            v("beh_bez_01", 100),
            v("beh_bez_02", 100),
            v("beh_bez_03", 100),
            v("beh_plz", 5),
            v("beh_ort", 100),
            v("beh_landkreis", 100),
            v("beh_wahlleitung", 100),
            v("beh_sachbearbeiter", 100),
            v("beh_tel", 25),
            v("beh_fax", 25),
            v("beh_mail", 100),
            v("wk_auswahl", 105),
            v("wk_bez", 100),
            v("wa_nr_k", 5)};
}

// These columns are common to update_net and update_list.
Cols updateColumns()
{
    return {t(update_list::bl_nr),        t(update_list::wa_nr),      t(update_list::partei),
            t(update_list::update_datei), t(update_list::update_url), t(update_list::update_bez),
            t(update_list::update_datum), t(update_list::wahljahr),   t(update_list::wahldatum)};
}

} // namespace

namespace Schema {

// DatabaseCheck::upgrade() compares these layouts with the master database and adds missing
// columns by ALTER TABLE, so a new entry here also reaches existing files, where it starts as
// NULL. The type text must stay valid after ADD COLUMN; NOT NULL without a default would be
// rejected. A changed type or key is not carried over, since the comparison looks at the names in
// the column list alone.
std::vector<TableDef> masterTables()
{
    std::vector<TableDef> tables;
    // The empty braces in second place mean that the table has no key column of its own.
    tables.push_back(
        {QString(bundesland::table),
         {},
         {t(bundesland::BL_NR), t(bundesland::BUNDESLAND), b(bundesland::WAPPEN), v(bundesland::kennz, 1)}});
    tables.push_back({QString(staat::table),
                      {},
                      {t(staat::staat_schl), t(staat::staat_bez), t(staat::staat_angeh),
                       t(staat::staat_mavis), t(staat::staat_kennz)}});
    // Here nr is an ordinary integer column and not the key, so SQLite accepts duplicates and NULL
    // in it.
    tables.push_back({QString(ags_list::table),
                      {},
                      {i(ags_list::nr), t(ags_list::satzart), v(ags_list::ags_land, 2),
                       v(ags_list::ags_regbez, 1), v(ags_list::ags_kreis, 2), v(ags_list::ags_verb, 4),
                       v(ags_list::ags_gem, 3), t(ags_list::gem_bez)}});
    tables.push_back({QString(stamm::table),
                      {},
                      {t(stamm::P_BEZ), t(stamm::P_BEZ_KURZ), t(stamm::P_ID), t(stamm::P_ART_KENNZ),
                       t(stamm::p_art), b(stamm::LOGO), v(stamm::AGS_LAND, 2), v(stamm::AGS_REGBEZ, 1),
                       v(stamm::AGS_KREIS, 2), v(stamm::STR_VERZ, 1), v(stamm::bild, 1),
                       v(stamm::update_check, 1), i(stamm::update_days), v(stamm::uses_proxy, 1),
                       t(stamm::proxy_server), t(stamm::proxy_port), v(stamm::proxy_need_user_id, 1)}});
    // MD_NR is the numeric key, and md_nr_txt is a separate text column that SQLite does not keep
    // in step with it. The widths of the five parts AGS_LAND to AGS_GEM add up to 2 + 1 + 2 + 4 +
    // 3 = 12, the width of wa_ags in wahlart.
    tables.push_back({QString(mandant::table),
                      QString(mandant::MD_NR),
                      {t(mandant::md_nr_txt), t(mandant::BEH_BEZ_01), t(mandant::BEH_BEZ_02),
                       t(mandant::BEH_STR), t(mandant::BEH_PLZ), t(mandant::BEH_ORT), t(mandant::TELEFON),
                       t(mandant::TELEFAX), t(mandant::EMAIL), b(mandant::UNTERSCHRIFT_GRAPH),
                       t(mandant::UNTERSCHRIFT_TEXT), t(mandant::AUSWAHL), v(mandant::AGS_LAND, 2),
                       v(mandant::AGS_REGBEZ, 1), v(mandant::AGS_KREIS, 2), v(mandant::AGS_VERB, 4),
                       v(mandant::AGS_GEM, 3), t(mandant::AGS_REGIONAL), v(mandant::md_kennz, 1)}});
    tables.push_back({QString(user::table),
                      {},
                      {v(user::USER_NAME, 100), v(user::USER_AMT, 100), v(user::USER_TEL, 50),
                       v(user::USER_FAX, 50), v(user::USER_MAIL, 100)}});
    tables.push_back({QString(wahlen::table),
                      QString(wahlen::ID),
                      {t(wahlen::NR),
                       v(wahlen::wa_nr, 1),
                       t(wahlen::wahl_bez),
                       t(wahlen::wa_bez),
                       t(wahlen::wahl_auswahl),
                       v(wahlen::kz_land, 1),
                       t(wahlen::wahldatum),
                       v(wahlen::wahldatum_dat, 8),
                       v(wahlen::wahljahr, 4),
                       t(wahlen::wa_pfad_d),
                       t(wahlen::wa_pfad_p),
                       t(wahlen::wa_pfad_r),
                       t(wahlen::wa_pfad_im),
                       t(wahlen::wa_pfad_ex),
                       t(wahlen::wa_pfad_serv),
                       t(wahlen::wa_serv_dat_1),
                       t(wahlen::wa_serv_dat_2),
                       t(wahlen::wa_serv_dat_3),
                       t(wahlen::wa_serv_dat_4),
                       t(wahlen::wa_serv_dat_5),
                       v(wahlen::wa_aktiv, 1),
                       v(wahlen::wa_kennz, 1),
                       t(wahlen::last_download_gem),
                       t(wahlen::last_download_dw),
                       t(wahlen::update_last)}});
    // Inside this namespace the plain call finds the function below, not the column names of the
    // same name.
    tables.push_back(mitglieder());
    tables.push_back({QString(stamm_str::table),
                      QString(stamm_str::NR),
                      {v(stamm_str::NR_TEXT, 5), v(stamm_str::STR, 100), v(stamm_str::str_ort, 5)}});
    tables.push_back(
        {QString(stamm_str_orte::table), QString(stamm_str_orte::NR), {v(stamm_str_orte::STR_ORT, 100)}});
    return tables;
}

// Holds both the lasting tables and the scratch tables of imports and exports. DatabaseCheck picks
// the lasting ones by name, so a new table for user data has to be entered there too, or older
// files will not get its later columns. Each call builds the list anew.
std::vector<TableDef> electionTables()
{
    std::vector<TableDef> tables;
    // The variable hides the column names of the same name, but lookup in front of "::" ignores
    // variables, so wahlart::WST_NR still means the column. The same holds for wahlbereich and vtp
    // below.
    Cols wahlart{t(wahlart::wa_nr_txt),
                 t(wahlart::WST_NR),
                 t(wahlart::MD_NR),
                 t(wahlart::WAHLART_BEZ),
                 t(wahlart::WAHLGEB_BEZ),
                 t(wahlart::wahlart_ausw),
                 t(wahlart::AMT),
                 v(wahlart::WAHLBEREICH, 1),
                 v(wahlart::wa_mit_wk, 1),
                 v(wahlart::wvs_art_kennz, 2),
                 t(wahlart::wvs_art),
                 t(wahlart::wahljahr),
                 t(wahlart::wahldatum),
                 t(wahlart::wahldatum_dat),
                 t(wahlart::stichwahldatum),
                 t(wahlart::stichwahldatum_dat),
                 v(wahlart::AGS_LAND, 2),
                 v(wahlart::AGS_REGBEZ, 1),
                 v(wahlart::AGS_KREIS, 2),
                 v(wahlart::AGS_VERB, 4),
                 v(wahlart::AGS_GEM, 3),
                 v(wahlart::wa_ags, 12),
                 v(wahlart::WA_NR_K, 4),
                 v(wahlart::wa_id, 25),
                 t(wahlart::BEH_BEZ_01),
                 t(wahlart::BEH_BEZ_02),
                 t(wahlart::BEH_BEZ_03),
                 t(wahlart::BEH_PLZ),
                 t(wahlart::BEH_ORT),
                 t(wahlart::BEH_LANDKREIS),
                 t(wahlart::BEH_WAHLLEITUNG),
                 t(wahlart::BEH_SACHBEARBEITER),
                 t(wahlart::BEH_TEL),
                 t(wahlart::BEH_FAX),
                 t(wahlart::BEH_MAIL),
                 v(wahlart::wa_kennz, 1)};
    append(wahlart, counters());
    append(wahlart, {t(wahlart::last_email), t(wahlart::last_upload)});
    tables.push_back({QString(wahlart::table), QString(wahlart::WA_NR), wahlart});

    // WK_NR is text because it can hold values such as "DW"; WK_RANG takes its number where that
    // is positive. Sorted as text, "10" would come before "2", while the ranks 2 and 10 sort as
    // numbers. The integer type matches the ALTER statement in DatabaseCheck.
    Cols wahlbereich{t(wahlbereich::WA_NR),       t(wahlbereich::md_nr),      v(wahlbereich::WK_NR, 4),
                     t(wahlbereich::wahlber_nr),  t(wahlbereich::WK_BEZ),     t(wahlbereich::auswahl),
                     v(wahlbereich::WK_AKTIV, 1), i(wahlbereich::WK_RANG),    t(wahlbereich::wahlgeb_bez),
                     t(wahlbereich::BEH_BEZ_01),  t(wahlbereich::BEH_BEZ_02), t(wahlbereich::BEH_BEZ_03),
                     t(wahlbereich::BEH_PLZ),     t(wahlbereich::BEH_ORT),    t(wahlbereich::BEH_LANDKREIS)};
    append(wahlbereich, counters());
    tables.push_back({QString(wahlbereich::table), QString(wahlbereich::NR), wahlbereich});

    // DatabaseCheck creates indexes on wa_nr, wk_nr, bew_nachname, bew_vorname and bew_gebdat,
    // naming them in plain SQL. Renaming one of these columns has to be followed there.
    tables.push_back({QString(bew::table),
                      QString(bew::nr),
                      {v(bew::wst_nr, 5),
                       v(bew::wa_nr, 4),
                       v(bew::wk_nr, 6),
                       v(bew::bew_wk_nr, 6),
                       v(bew::wk_bez, 100),
                       v(bew::md_nr, 4),
                       v(bew::bew_nr, 20),
                       v(bew::bew_auswahl, 105),
                       v(bew::bew_anrede, 20),
                       v(bew::bew_anrede_02, 20),
                       v(bew::bew_geschl, 1),
                       v(bew::bew_sehr_geehrt, 50),
                       v(bew::bew_titel, 50),
                       v(bew::bew_vorname, 50),
                       v(bew::bew_nachname, 50),
                       v(bew::bew_name_zusatz, 50),
                       v(bew::bew_rufname, 50),
                       v(bew::bew_rufname_stimm, 50),
                       v(bew::bew_name_1, 50),
                       v(bew::bew_name_2, 50),
                       v(bew::bew_name_3, 50),
                       v(bew::bew_name_4, 50),
                       v(bew::bew_strasse, 50),
                       v(bew::bew_hsnr, 20),
                       v(bew::bew_hsnr_zusatz, 20),
                       v(bew::bew_plz, 20),
                       v(bew::bew_ort, 50),
                       v(bew::bew_ortschaft, 50),
                       v(bew::bew_geb_tag_monat, 20),
                       v(bew::bew_geb_jahr, 20),
                       v(bew::bew_gebdat, 20),
                       v(bew::bew_gebort, 50),
                       v(bew::bew_beruf, 50),
                       v(bew::bew_staat, 50),
                       v(bew::bew_staat_schl, 5),
                       v(bew::bew_staat_angeh, 50),
                       v(bew::bew_partei, 150),
                       v(bew::bew_partei_kurz, 50),
                       v(bew::bew_partei_mitgl, 1),
                       v(bew::bew_tel_p, 50),
                       v(bew::bew_tel_d, 50),
                       v(bew::bew_fax, 50),
                       v(bew::bew_mail, 100),
                       v(bew::bew_pass_art, 100),
                       v(bew::bew_pass_nr, 100),
                       v(bew::bew_pass_dat_ausst, 20),
                       v(bew::bew_pass_beh_ausst, 100),
                       v(bew::bew_pass_dat_verl, 20),
                       v(bew::bew_pass_beh_verl, 100),
                       v(bew::bew_wohnsitz_dat, 20)}});

    // One row holds up to four trustees side by side. With the blocks of 17, 17, 16 and 16 columns
    // and these three, the table has 69 columns besides its key.
    Cols vtp{t(vtp::wa_nr), t(vtp::wk_nr), t(vtp::wst_nr)};
    for (int n = 1; n <= 4; ++n)
        append(vtp, trusteeBlock(n, n <= 2));
    tables.push_back({QString(vtp::table), QString(vtp::nr), vtp});

    // Columns declared as text, such as vers_mitglieder and vers_leiter, have no width, so
    // electionWidth() answers 0 for them.
    tables.push_back({QString(vers::table),
                      QString(vers::nr),
                      {t(vers::wa_nr), t(vers::wk_nr), t(vers::vers_art), v(vers::vers_wber, 100),
                       v(vers::vers_datum, 12), v(vers::vers_uhrzeit, 5), v(vers::vers_einl_form, 100),
                       v(vers::vers_zahl_teiln, 100), t(vers::vers_mitglieder), v(vers::vers_anschr_bez, 100),
                       v(vers::vers_anschr_str, 100), v(vers::vers_anschr_ort, 100), t(vers::vers_leiter),
                       t(vers::vers_schriftfuehrer), t(vers::vers_teiln_01), t(vers::vers_teiln_02)}});

    // From here on come the scratch tables, which the upgrade leaves alone. Of the two layouts
    // named export_bew, this list holds the one for candidates; exportBewWithTrustees() has to be
    // asked for directly.
    tables.push_back(exportCheckList());
    tables.push_back(exportBewCandidates());
    tables.push_back(exportVtp());
    tables.push_back(importStamm());
    tables.push_back(importTemp());
    // A copy that differs from import_temp in its name alone.
    TableDef import = importTemp();
    import.name = QStringLiteral("import");
    tables.push_back(import);
    return tables;
}

// The table name must match exactly, while the column name may differ in case. For example,
// ("bew", "BEW_ORT") gives 50, but ("BEW", "bew_ort") gives 0. A key column also gives 0, as it is
// not in the column list. For export_bew the candidate layout answers: bew_anrede is 20 there, but
// 10 in the layout with trustees.
int electionWidth(const QString& table, const QString& column)
{
    // Built on the first call and then reused, because electionTables() would otherwise assemble
    // the whole list for each lookup.
    static const std::vector<TableDef> tables = electionTables();
    static const QRegularExpression varchar(QStringLiteral("^VARCHAR\\((\\d+)\\)$"));
    for (const TableDef& def : tables) {
        if (def.name != table)
            continue;
        for (const ColumnDef& c : def.columns)
            if (c.name.compare(column, Qt::CaseInsensitive) == 0) {
                // The pattern is anchored at both ends, so text, integer and blob do not match and
                // give 0.
                const auto match = varchar.match(c.type);
                return match.hasMatch() ? match.captured(1).toInt() : 0;
            }
    }
    return 0;
}

TableDef updateNet()
{
    return {QString(update_net::table), {}, updateColumns()};
}

TableDef updateList()
{
    // The two extra columns follow the common ones, so update_net's columns are the leading part
    // of update_list.
    Cols c = updateColumns();
    append(c, {t(update_list::wa_bez), t(update_list::up_install)});
    return {QString(update_list::table), {}, c};
}

// The key id is a running number given on insert, separate from the WA_ID column that belongs to
// the imported data.
TableDef importTemp()
{
    return {QStringLiteral("import_temp"), QStringLiteral("id"), importColumns()};
}

TableDef importStamm()
{
    return {QStringLiteral("import_stamm"), QStringLiteral("id"), importColumns()};
}

// MTGL_SORT holds the list order of the member screen (see MemberList).
TableDef mitglieder()
{
    // Lookup in front of "::" skips functions, so mitglieder::table means the declared names
    // although this function is called the same. MTGL_SORT is spelled out as a literal here, so
    // its name has to be kept equal by hand wherever it is used.
    return {QString(mitglieder::table),
            QString(mitglieder::id),
            {v(mitglieder::MTGL_AUSWAHL, 105),     v(mitglieder::MTGL_NACHNAME, 50),
             v(mitglieder::MTGL_NAME_ZUSATZ, 50),  v(mitglieder::MTGL_VORNAME, 50),
             v(mitglieder::MTGL_TITEL, 50),        v(mitglieder::MTGL_GESCHL, 1),
             v(mitglieder::MTGL_PARTEI_MITGL, 10), v(mitglieder::MTGL_STRASSE, 50),
             v(mitglieder::MTGL_HSNR, 10),         v(mitglieder::MTGL_HSNR_ZUSATZ, 10),
             v(mitglieder::MTGL_PLZ, 10),          v(mitglieder::MTGL_ORT, 50),
             v(mitglieder::MTGL_TEL_P, 50),        v(mitglieder::MTGL_TEL_D, 50),
             v(mitglieder::MTGL_FAX, 50),          v(mitglieder::MTGL_MAIL, 100),
             v(mitglieder::MTGL_GEBDAT, 10),       v(mitglieder::MTGL_GEB_TAG_MONAT, 6),
             v(mitglieder::MTGL_JAHR, 4),          v(mitglieder::MTGL_GEBORT, 50),
             v(mitglieder::MTGL_BERUF, 100),       v(mitglieder::MTGL_STAAT, 50),
             v(mitglieder::MTGL_STAAT_ANGEH, 50),  v(mitglieder::MTGL_STAAT_SCHL, 5),
             v(mitglieder::MTGL_ORTSCHAFT, 50),    t(QStringLiteral("MTGL_SORT"))}};
}

// Shares the table name export_bew with exportBewCandidates(). Since the create statement does
// nothing while a table of that name exists, the old one has to be dropped before changing from
// one layout to the other.
TableDef exportBewWithTrustees()
{
    // The candidate columns are written out because they differ from candidateRun(): bew_name_1 to
    // bew_name_4 and bew_sehr_geehrt are absent, and both forms of address are 10 wide instead of
    // 20. In addition, bew_nr is an integer here but text in the bew table.
    Cols c{v("wst_nr", 5),
           v("md_nr", 4),
           v("wa_nr_k", 4),
           v("wa_nr", 4),
           v("wa_id", 25),
           v("wahlart_ausw", 205),
           v("ags_land", 2),
           v("ags_regbez", 1),
           v("ags_kreis", 2),
           v("ags_verb", 4),
           v("ags_gem", 3),
           v("wk_nr", 6),
           v("wk_bez", 100),
           v("bew_wk_nr", 6),
           i("bew_nr"),
           v("bew_anrede", 10),
           v("bew_anrede_02", 10),
           v("bew_geschl", 1),
           v("bew_titel", 50),
           v("bew_auswahl", 105),
           v("bew_vorname", 50),
           v("bew_nachname", 50),
           v("bew_rufname", 50),
           v("bew_rufname_stimm", 50),
           v("bew_name_zusatz", 50),
           v("bew_strasse", 50),
           v("bew_hsnr", 20),
           v("bew_hsnr_zusatz", 20),
           v("bew_plz", 20),
           v("bew_ort", 50),
           v("bew_ortschaft", 50),
           v("bew_tel_p", 50),
           v("bew_tel_d", 50),
           v("bew_fax", 50),
           v("bew_mail", 100),
           v("bew_gebdat", 20),
           v("bew_geb_tag_monat", 20),
           v("bew_geb_jahr", 20),
           v("bew_gebort", 50),
           v("bew_beruf", 50),
           v("bew_staat", 50),
           v("bew_staat_angeh", 50),
           v("bew_staat_schl", 5),
           v("bew_partei", 150),
           v("bew_partei_kurz", 50),
           v("bew_pass_art", 100),
           v("bew_pass_nr", 100),
           v("bew_pass_dat_ausst", 20),
           v("bew_pass_beh_ausst", 100),
           v("bew_pass_dat_verl", 20),
           v("bew_pass_beh_verl", 100),
           v("bew_wohnsitz_dat", 20),
           v("bew_partei_mitgl", 1)};
    // Both blocks include the village column, as the first two trustees do in vtp, so the names
    // vt1_ and vt2_ agree with that table.
    append(c, trusteeBlock(1, true));
    append(c, trusteeBlock(2, true));
    return {QStringLiteral("export_bew"), QStringLiteral("id"), c};
}

TableDef exportBewCandidates()
{
    Cols c{v("wa_nr", 4), v("wk_nr", 6),  v("wa_nr_k", 4),        v("wa_id", 25),    v("bew_nr", 20),
           v("md_nr", 4), v("wst_nr", 5), v("wahlart_ausw", 205), v("bew_wk_nr", 6), v("wk_bez", 100)};
    // Birth date, birthplace and occupation are each 50 wide, against 100, 200 and 200 in the
    // check list. A value that fits there can thus be longer than the width declared here.
    append(c, candidateRun(50, 50, 50));
    append(c, {v("fehler_union", 1), v("doppel", 20)});
    return {QStringLiteral("export_bew"), QStringLiteral("id"), c};
}

// Compared with the candidate export, wa_nr_k and wa_id are absent and the leading columns stand
// in another order, so the two tables cannot be copied by position.
TableDef exportCheckList()
{
    Cols c{v("wa_nr", 4),  v("wk_nr", 6),          v("bew_nr", 20),   v("md_nr", 4),
           v("wst_nr", 5), v("wahlart_ausw", 205), v("bew_wk_nr", 6), v("wk_bez", 100)};
    append(c, candidateRun(100, 200, 200));
    // These two columns have no counterpart in the bew table, so a plain copy of a candidate
    // leaves them NULL.
    append(c, {v("fehler_union", 1), v("doppel", 20)});
    return {QStringLiteral("export"), QStringLiteral("id"), c};
}

// The names carry no trustee number: where vtp has vt1_ort to vt4_ort, there is a single vtp_ort
// here, so one row has room for one trustee. The columns vtp_anrede_01, vtp_sehr_geehrt,
// vtp_name_1 and vtp_name_2 have no counterpart in vtp and must be filled separately.
TableDef exportVtp()
{
    return {QStringLiteral("export_vtp"),
            QStringLiteral("id"),
            {v("wa_nr", 6),
             v("vtp_anrede", 5),
             v("vtp_anrede_02", 5),
             v("vtp_anrede_01", 5),
             v("vtp_geschl", 1),
             v("vtp_titel", 50),
             v("vtp_vorname", 50),
             v("vtp_nachname", 50),
             v("vtp_name_zusatz", 50),
             v("vtp_strasse", 50),
             v("vtp_hsnr", 10),
             v("vtp_hsnr_zusatz", 10),
             v("vtp_plz", 5),
             v("vtp_ort", 50),
             v("vtp_ortschaft", 50),
             v("vtp_sehr_geehrt", 20),
             v("vtp_name_1", 50),
             v("vtp_name_2", 50),
             v("vtp_tel", 50),
             v("vtp_fax", 50),
             v("vtp_mail", 50),
             v("vtp_mobil", 50)}};
}

} // namespace Schema
} // namespace orv::core
