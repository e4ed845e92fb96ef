/*
 * Gives each table a namespace in which table holds the table's name and the other constants hold
 * its column names, all as views of literals that need no allocation and no set-up at program
 * start. The tables are spread over several database files, and the grouping below tells which
 * file a name belongs to. The compiler checks that a constant exists in the namespace named, not
 * that the row at hand comes from that table: bew::wa_nr used on a wahlart row compiles and finds
 * nothing, because that row holds WA_NR. Apart from table, each identifier repeats its text letter
 * for letter, and the two must change together.
 */
#pragma once

#include <QLatin1String>

// The names of the tables and columns of the master, election and update databases, spelt as they
// stand in the databases. SQLite compares names without regard to case, but a row read by name
// does not: "wa_nr" finds nothing in a row that holds "WA_NR". Code names tables and columns
// through these constants, so a misspelt name does not compile.
namespace orv::core::db {

// SQLite's own row number, for the tables without a key column of their own.
inline constexpr QLatin1String rowid{"rowid"};

// Master database (DATEN/daten.s3db).

namespace bundesland {
// DataModule::bundesland() looks this name up among the master definitions with a case-sensitive
// comparison. It must match the definition's name exactly, although SQLite would take either case;
// a mismatch ends in a DbException. The same holds for the table constants of the other master and
// election tables.
inline constexpr QLatin1String table{"bundesland"};
// Upper case here, but bl_nr in update_net and update_list. A read by name needs the constant of
// the table the row came from.
inline constexpr QLatin1String BL_NR{"BL_NR"};
// Differs from the table's name only in case: bundesland::BUNDESLAND is the column,
// bundesland::table the table.
inline constexpr QLatin1String BUNDESLAND{"BUNDESLAND"};
inline constexpr QLatin1String WAPPEN{"WAPPEN"};
inline constexpr QLatin1String kennz{"kennz"};
} // namespace bundesland

namespace staat {
inline constexpr QLatin1String table{"staat"};
// The endings _schl and _angeh come back in mitglieder as MTGL_STAAT_SCHL and MTGL_STAAT_ANGEH,
// and in bew as bew_staat_schl and bew_staat_angeh. staat_bez has no such namesake in either
// table.
inline constexpr QLatin1String staat_schl{"staat_schl"};
inline constexpr QLatin1String staat_bez{"staat_bez"};
inline constexpr QLatin1String staat_angeh{"staat_angeh"};
inline constexpr QLatin1String staat_mavis{"staat_mavis"};
inline constexpr QLatin1String staat_kennz{"staat_kennz"};
} // namespace staat

namespace ags_list {
inline constexpr QLatin1String table{"ags_list"};
inline constexpr QLatin1String nr{"nr"};
inline constexpr QLatin1String satzart{"satzart"};
// The five parts from ags_land to ags_gem are lower case here and upper case in mandant and
// wahlart. stamm has only the first three, so code that walks all five parts does not fit a stamm
// row.
inline constexpr QLatin1String ags_land{"ags_land"};
inline constexpr QLatin1String ags_regbez{"ags_regbez"};
inline constexpr QLatin1String ags_kreis{"ags_kreis"};
inline constexpr QLatin1String ags_verb{"ags_verb"};
inline constexpr QLatin1String ags_gem{"ags_gem"};
inline constexpr QLatin1String gem_bez{"gem_bez"};
} // namespace ags_list

namespace stamm {
inline constexpr QLatin1String table{"stamm"};
inline constexpr QLatin1String P_BEZ{"P_BEZ"};
inline constexpr QLatin1String P_BEZ_KURZ{"P_BEZ_KURZ"};
inline constexpr QLatin1String P_ID{"P_ID"};
inline constexpr QLatin1String P_ART_KENNZ{"P_ART_KENNZ"};
// Lower case although its neighbour P_ART_KENNZ is upper case. No rule gives the case of a name,
// not even within one table, so a new constant has to be copied from the database's own schema.
inline constexpr QLatin1String p_art{"p_art"};
inline constexpr QLatin1String LOGO{"LOGO"};
inline constexpr QLatin1String AGS_LAND{"AGS_LAND"};
inline constexpr QLatin1String AGS_REGBEZ{"AGS_REGBEZ"};
inline constexpr QLatin1String AGS_KREIS{"AGS_KREIS"};
inline constexpr QLatin1String STR_VERZ{"STR_VERZ"};
inline constexpr QLatin1String bild{"bild"};
inline constexpr QLatin1String update_check{"update_check"};
inline constexpr QLatin1String update_days{"update_days"};
inline constexpr QLatin1String uses_proxy{"uses_proxy"};
inline constexpr QLatin1String proxy_server{"proxy_server"};
inline constexpr QLatin1String proxy_port{"proxy_port"};
inline constexpr QLatin1String proxy_need_user_id{"proxy_need_user_id"};
} // namespace stamm

namespace mandant {
inline constexpr QLatin1String table{"mandant"};
// MD_NR here and in wahlart, md_nr in wahlbereich and bew. A value carried from a mandant row to a
// bew row is read under one spelling and stored under the other.
inline constexpr QLatin1String MD_NR{"MD_NR"};
inline constexpr QLatin1String md_nr_txt{"md_nr_txt"};
// Numbered with two digits, so a name built from a counter needs the padding: 1 gives BEH_BEZ_01,
// not BEH_BEZ_1. mandant stops at 02, while wahlart and wahlbereich go on to BEH_BEZ_03.
inline constexpr QLatin1String BEH_BEZ_01{"BEH_BEZ_01"};
inline constexpr QLatin1String BEH_BEZ_02{"BEH_BEZ_02"};
inline constexpr QLatin1String BEH_STR{"BEH_STR"};
inline constexpr QLatin1String BEH_PLZ{"BEH_PLZ"};
inline constexpr QLatin1String BEH_ORT{"BEH_ORT"};
// These three lack the BEH_ prefix of the columns above, whereas wahlart has BEH_TEL, BEH_FAX and
// BEH_MAIL. BEH_PLZ and BEH_ORT are spelt alike in both tables.
inline constexpr QLatin1String TELEFON{"TELEFON"};
inline constexpr QLatin1String TELEFAX{"TELEFAX"};
inline constexpr QLatin1String EMAIL{"EMAIL"};
inline constexpr QLatin1String UNTERSCHRIFT_GRAPH{"UNTERSCHRIFT_GRAPH"};
inline constexpr QLatin1String UNTERSCHRIFT_TEXT{"UNTERSCHRIFT_TEXT"};
// The similar columns elsewhere follow no common pattern: wahl_auswahl in wahlen, wahlart_ausw in
// wahlart, auswahl in wahlbereich, bew_auswahl in bew and MTGL_AUSWAHL in mitglieder. A routine
// that serves several tables has to be given the column's constant.
inline constexpr QLatin1String AUSWAHL{"AUSWAHL"};
inline constexpr QLatin1String AGS_LAND{"AGS_LAND"};
inline constexpr QLatin1String AGS_REGBEZ{"AGS_REGBEZ"};
inline constexpr QLatin1String AGS_KREIS{"AGS_KREIS"};
inline constexpr QLatin1String AGS_VERB{"AGS_VERB"};
inline constexpr QLatin1String AGS_GEM{"AGS_GEM"};
inline constexpr QLatin1String AGS_REGIONAL{"AGS_REGIONAL"};
inline constexpr QLatin1String md_kennz{"md_kennz"};
} // namespace mandant

namespace user {
// Some SQL databases reserve this word; SQLite does not and takes it as a table name without
// quotes.
inline constexpr QLatin1String table{"user"};
inline constexpr QLatin1String USER_NAME{"USER_NAME"};
inline constexpr QLatin1String USER_AMT{"USER_AMT"};
inline constexpr QLatin1String USER_TEL{"USER_TEL"};
inline constexpr QLatin1String USER_FAX{"USER_FAX"};
inline constexpr QLatin1String USER_MAIL{"USER_MAIL"};
} // namespace user

namespace wahlen {
// Lives in the master database, while wahlart and wahlbereich live in each election's own file.
// One statement cannot join wahlen with them unless the other file is attached to the connection.
inline constexpr QLatin1String table{"wahlen"};
// ID and NR are two separate columns here. mitglieder has a lower-case id and no NR at all.
inline constexpr QLatin1String ID{"ID"};
inline constexpr QLatin1String NR{"NR"};
// Lower case here and in bew, vtp, vers, update_net and update_list, but WA_NR in wahlart and
// wahlbereich. Rows of both kinds meet wherever elections are matched by this number, so the
// constant must come from the right namespace on each side.
inline constexpr QLatin1String wa_nr{"wa_nr"};
inline constexpr QLatin1String wahl_bez{"wahl_bez"};
// Only two letters shorter than wahl_bez above. Both are valid columns of this table, so the
// compiler does not notice when one is used for the other.
inline constexpr QLatin1String wa_bez{"wa_bez"};
inline constexpr QLatin1String wahl_auswahl{"wahl_auswahl"};
inline constexpr QLatin1String kz_land{"kz_land"};
inline constexpr QLatin1String wahldatum{"wahldatum"};
// A column of its own beside wahldatum: an update that names only one of them does not set the
// other. wahlart has the same pair and a second one, stichwahldatum and stichwahldatum_dat.
inline constexpr QLatin1String wahldatum_dat{"wahldatum_dat"};
inline constexpr QLatin1String wahljahr{"wahljahr"};
inline constexpr QLatin1String wa_pfad_d{"wa_pfad_d"};
inline constexpr QLatin1String wa_pfad_p{"wa_pfad_p"};
inline constexpr QLatin1String wa_pfad_r{"wa_pfad_r"};
inline constexpr QLatin1String wa_pfad_im{"wa_pfad_im"};
inline constexpr QLatin1String wa_pfad_ex{"wa_pfad_ex"};
inline constexpr QLatin1String wa_pfad_serv{"wa_pfad_serv"};
// Counted from 1 to 5 with a single digit, unlike BEH_BEZ_01: the name for 3 is wa_serv_dat_3. A
// counter that starts at 0 or runs to 6 names no column.
inline constexpr QLatin1String wa_serv_dat_1{"wa_serv_dat_1"};
inline constexpr QLatin1String wa_serv_dat_2{"wa_serv_dat_2"};
inline constexpr QLatin1String wa_serv_dat_3{"wa_serv_dat_3"};
inline constexpr QLatin1String wa_serv_dat_4{"wa_serv_dat_4"};
inline constexpr QLatin1String wa_serv_dat_5{"wa_serv_dat_5"};
inline constexpr QLatin1String wa_aktiv{"wa_aktiv"};
inline constexpr QLatin1String wa_kennz{"wa_kennz"};
inline constexpr QLatin1String last_download_gem{"last_download_gem"};
inline constexpr QLatin1String last_download_dw{"last_download_dw"};
// The word order is the reverse of last_download_gem and last_download_dw above.
inline constexpr QLatin1String update_last{"update_last"};
} // namespace wahlen

namespace mitglieder {
inline constexpr QLatin1String table{"mitglieder"};
// The only lower-case column name in this table; the same name in wahlen is ID.
inline constexpr QLatin1String id{"id"};
// Most of these names have a partner in bew with the prefix bew_ and lower-case letters:
// MTGL_PARTEI_MITGL becomes bew_partei_mitgl. MTGL_JAHR breaks the pattern, so copying a row by
// rewriting the prefix needs a special case for it.
inline constexpr QLatin1String MTGL_AUSWAHL{"MTGL_AUSWAHL"};
inline constexpr QLatin1String MTGL_NACHNAME{"MTGL_NACHNAME"};
inline constexpr QLatin1String MTGL_NAME_ZUSATZ{"MTGL_NAME_ZUSATZ"};
inline constexpr QLatin1String MTGL_VORNAME{"MTGL_VORNAME"};
inline constexpr QLatin1String MTGL_TITEL{"MTGL_TITEL"};
inline constexpr QLatin1String MTGL_GESCHL{"MTGL_GESCHL"};
inline constexpr QLatin1String MTGL_PARTEI_MITGL{"MTGL_PARTEI_MITGL"};
inline constexpr QLatin1String MTGL_STRASSE{"MTGL_STRASSE"};
inline constexpr QLatin1String MTGL_HSNR{"MTGL_HSNR"};
inline constexpr QLatin1String MTGL_HSNR_ZUSATZ{"MTGL_HSNR_ZUSATZ"};
inline constexpr QLatin1String MTGL_PLZ{"MTGL_PLZ"};
inline constexpr QLatin1String MTGL_ORT{"MTGL_ORT"};
inline constexpr QLatin1String MTGL_TEL_P{"MTGL_TEL_P"};
inline constexpr QLatin1String MTGL_TEL_D{"MTGL_TEL_D"};
inline constexpr QLatin1String MTGL_FAX{"MTGL_FAX"};
inline constexpr QLatin1String MTGL_MAIL{"MTGL_MAIL"};
inline constexpr QLatin1String MTGL_GEBDAT{"MTGL_GEBDAT"};
inline constexpr QLatin1String MTGL_GEB_TAG_MONAT{"MTGL_GEB_TAG_MONAT"};
// There is no bew_jahr in bew. The column that follows bew_geb_tag_monat there is bew_geb_jahr,
// with a geb_ that this name lacks.
inline constexpr QLatin1String MTGL_JAHR{"MTGL_JAHR"};
inline constexpr QLatin1String MTGL_GEBORT{"MTGL_GEBORT"};
inline constexpr QLatin1String MTGL_BERUF{"MTGL_BERUF"};
inline constexpr QLatin1String MTGL_STAAT{"MTGL_STAAT"};
inline constexpr QLatin1String MTGL_STAAT_ANGEH{"MTGL_STAAT_ANGEH"};
inline constexpr QLatin1String MTGL_STAAT_SCHL{"MTGL_STAAT_SCHL"};
inline constexpr QLatin1String MTGL_ORTSCHAFT{"MTGL_ORTSCHAFT"};
} // namespace mitglieder

namespace stamm_str {
inline constexpr QLatin1String table{"stamm_str"};
inline constexpr QLatin1String NR{"NR"};
inline constexpr QLatin1String NR_TEXT{"NR_TEXT"};
inline constexpr QLatin1String STR{"STR"};
// Lower case here, upper case in stamm_str_orte. SQL may compare the two columns in either
// spelling, but a joined row returns each under the name the statement gives it.
inline constexpr QLatin1String str_ort{"str_ort"};
} // namespace stamm_str

namespace stamm_str_orte {
// stamm, stamm_str and stamm_str_orte begin alike but are three tables. The lookup in DataModule
// compares whole names, so a shorter one never stands in for a longer one.
inline constexpr QLatin1String table{"stamm_str_orte"};
inline constexpr QLatin1String NR{"NR"};
inline constexpr QLatin1String STR_ORT{"STR_ORT"};
} // namespace stamm_str_orte

// Election database (dat.s3db of every election).

namespace wahlart {
// From here to vers the names go to the or_dat connection. The same constant refers to another
// file's table once a different election database is opened, so rows read before the switch do not
// belong to the table it names afterwards.
inline constexpr QLatin1String table{"wahlart"};
inline constexpr QLatin1String WA_NR{"WA_NR"};
// Lower case beside the upper-case WA_NR, just as md_nr_txt stands beside MD_NR in mandant.
inline constexpr QLatin1String wa_nr_txt{"wa_nr_txt"};
// Spelt wst_nr in bew and vtp. wahlbereich and vers have no such column, so rows of those two
// cannot be matched by it.
inline constexpr QLatin1String WST_NR{"WST_NR"};
inline constexpr QLatin1String MD_NR{"MD_NR"};
inline constexpr QLatin1String WAHLART_BEZ{"WAHLART_BEZ"};
// wahlbereich has this name in lower case, wahlgeb_bez, although the BEH_ columns of the two
// tables agree in case.
inline constexpr QLatin1String WAHLGEB_BEZ{"WAHLGEB_BEZ"};
inline constexpr QLatin1String wahlart_ausw{"wahlart_ausw"};
inline constexpr QLatin1String AMT{"AMT"};
// A column of wahlart, not the table: the table's name is wahlbereich::table, in lower case.
inline constexpr QLatin1String WAHLBEREICH{"WAHLBEREICH"};
inline constexpr QLatin1String wa_mit_wk{"wa_mit_wk"};
inline constexpr QLatin1String wvs_art_kennz{"wvs_art_kennz"};
inline constexpr QLatin1String wvs_art{"wvs_art"};
inline constexpr QLatin1String wahljahr{"wahljahr"};
inline constexpr QLatin1String wahldatum{"wahldatum"};
inline constexpr QLatin1String wahldatum_dat{"wahldatum_dat"};
inline constexpr QLatin1String stichwahldatum{"stichwahldatum"};
inline constexpr QLatin1String stichwahldatum_dat{"stichwahldatum_dat"};
inline constexpr QLatin1String AGS_LAND{"AGS_LAND"};
inline constexpr QLatin1String AGS_REGBEZ{"AGS_REGBEZ"};
inline constexpr QLatin1String AGS_KREIS{"AGS_KREIS"};
inline constexpr QLatin1String AGS_VERB{"AGS_VERB"};
inline constexpr QLatin1String AGS_GEM{"AGS_GEM"};
inline constexpr QLatin1String wa_ags{"wa_ags"};
inline constexpr QLatin1String WA_NR_K{"WA_NR_K"};
inline constexpr QLatin1String wa_id{"wa_id"};
inline constexpr QLatin1String BEH_BEZ_01{"BEH_BEZ_01"};
inline constexpr QLatin1String BEH_BEZ_02{"BEH_BEZ_02"};
inline constexpr QLatin1String BEH_BEZ_03{"BEH_BEZ_03"};
inline constexpr QLatin1String BEH_PLZ{"BEH_PLZ"};
inline constexpr QLatin1String BEH_ORT{"BEH_ORT"};
inline constexpr QLatin1String BEH_LANDKREIS{"BEH_LANDKREIS"};
inline constexpr QLatin1String BEH_WAHLLEITUNG{"BEH_WAHLLEITUNG"};
inline constexpr QLatin1String BEH_SACHBEARBEITER{"BEH_SACHBEARBEITER"};
inline constexpr QLatin1String BEH_TEL{"BEH_TEL"};
inline constexpr QLatin1String BEH_FAX{"BEH_FAX"};
inline constexpr QLatin1String BEH_MAIL{"BEH_MAIL"};
inline constexpr QLatin1String wa_kennz{"wa_kennz"};
// The seven names from here to nrn_nicht_mitgl are spelt the same in wahlbereich. A statement that
// joins the two tables must put the table's name in front of them, or SQLite rejects the column as
// ambiguous.
inline constexpr QLatin1String zahl_bew_ges{"zahl_bew_ges"};
inline constexpr QLatin1String zahl_bew_de{"zahl_bew_de"};
inline constexpr QLatin1String zahl_bew_eu{"zahl_bew_eu"};
inline constexpr QLatin1String zahl_mitgl{"zahl_mitgl"};
inline constexpr QLatin1String zahl_nicht_mitgl{"zahl_nicht_mitgl"};
inline constexpr QLatin1String nrn_mitgl{"nrn_mitgl"};
inline constexpr QLatin1String nrn_nicht_mitgl{"nrn_nicht_mitgl"};
inline constexpr QLatin1String last_email{"last_email"};
inline constexpr QLatin1String last_upload{"last_upload"};
} // namespace wahlart

namespace wahlbereich {
inline constexpr QLatin1String table{"wahlbereich"};
inline constexpr QLatin1String NR{"NR"};
inline constexpr QLatin1String WA_NR{"WA_NR"};
// Lower case between WA_NR and WK_NR, so the three number columns of one row do not share a
// spelling.
inline constexpr QLatin1String md_nr{"md_nr"};
// Upper case only here; bew, vtp and vers have wk_nr. The same split applies to WK_BEZ, which is
// wk_bez in bew.
inline constexpr QLatin1String WK_NR{"WK_NR"};
// A further column beside NR and WK_NR, so a row of this table holds three numbers that are easily
// confused.
inline constexpr QLatin1String wahlber_nr{"wahlber_nr"};
inline constexpr QLatin1String WK_BEZ{"WK_BEZ"};
inline constexpr QLatin1String auswahl{"auswahl"};
inline constexpr QLatin1String WK_AKTIV{"WK_AKTIV"};
inline constexpr QLatin1String WK_RANG{"WK_RANG"};
inline constexpr QLatin1String wahlgeb_bez{"wahlgeb_bez"};
inline constexpr QLatin1String BEH_BEZ_01{"BEH_BEZ_01"};
inline constexpr QLatin1String BEH_BEZ_02{"BEH_BEZ_02"};
inline constexpr QLatin1String BEH_BEZ_03{"BEH_BEZ_03"};
inline constexpr QLatin1String BEH_PLZ{"BEH_PLZ"};
inline constexpr QLatin1String BEH_ORT{"BEH_ORT"};
inline constexpr QLatin1String BEH_LANDKREIS{"BEH_LANDKREIS"};
inline constexpr QLatin1String zahl_bew_ges{"zahl_bew_ges"};
inline constexpr QLatin1String zahl_bew_de{"zahl_bew_de"};
inline constexpr QLatin1String zahl_bew_eu{"zahl_bew_eu"};
inline constexpr QLatin1String zahl_mitgl{"zahl_mitgl"};
inline constexpr QLatin1String zahl_nicht_mitgl{"zahl_nicht_mitgl"};
inline constexpr QLatin1String nrn_mitgl{"nrn_mitgl"};
inline constexpr QLatin1String nrn_nicht_mitgl{"nrn_nicht_mitgl"};
} // namespace wahlbereich

namespace bew {
inline constexpr QLatin1String table{"bew"};
inline constexpr QLatin1String nr{"nr"};
inline constexpr QLatin1String wst_nr{"wst_nr"};
inline constexpr QLatin1String wa_nr{"wa_nr"};
inline constexpr QLatin1String wk_nr{"wk_nr"};
// Not the same column as wk_nr above, just as bew_nr is not nr. Adding or dropping the prefix
// gives another valid name here, and the compiler stays silent.
inline constexpr QLatin1String bew_wk_nr{"bew_wk_nr"};
inline constexpr QLatin1String wk_bez{"wk_bez"};
inline constexpr QLatin1String md_nr{"md_nr"};
inline constexpr QLatin1String bew_nr{"bew_nr"};
inline constexpr QLatin1String bew_auswahl{"bew_auswahl"};
inline constexpr QLatin1String bew_anrede{"bew_anrede"};
// The first of the two has no number, so there is no bew_anrede_01. The vt1 to vt4 columns of vtp
// follow the same pattern.
inline constexpr QLatin1String bew_anrede_02{"bew_anrede_02"};
inline constexpr QLatin1String bew_geschl{"bew_geschl"};
inline constexpr QLatin1String bew_sehr_geehrt{"bew_sehr_geehrt"};
inline constexpr QLatin1String bew_titel{"bew_titel"};
inline constexpr QLatin1String bew_vorname{"bew_vorname"};
inline constexpr QLatin1String bew_nachname{"bew_nachname"};
inline constexpr QLatin1String bew_name_zusatz{"bew_name_zusatz"};
inline constexpr QLatin1String bew_rufname{"bew_rufname"};
inline constexpr QLatin1String bew_rufname_stimm{"bew_rufname_stimm"};
// One digit from 1 to 4, without the leading zero of bew_anrede_02.
inline constexpr QLatin1String bew_name_1{"bew_name_1"};
inline constexpr QLatin1String bew_name_2{"bew_name_2"};
inline constexpr QLatin1String bew_name_3{"bew_name_3"};
inline constexpr QLatin1String bew_name_4{"bew_name_4"};
inline constexpr QLatin1String bew_strasse{"bew_strasse"};
inline constexpr QLatin1String bew_hsnr{"bew_hsnr"};
inline constexpr QLatin1String bew_hsnr_zusatz{"bew_hsnr_zusatz"};
inline constexpr QLatin1String bew_plz{"bew_plz"};
inline constexpr QLatin1String bew_ort{"bew_ort"};
inline constexpr QLatin1String bew_ortschaft{"bew_ortschaft"};
inline constexpr QLatin1String bew_geb_tag_monat{"bew_geb_tag_monat"};
inline constexpr QLatin1String bew_geb_jahr{"bew_geb_jahr"};
inline constexpr QLatin1String bew_gebdat{"bew_gebdat"};
inline constexpr QLatin1String bew_gebort{"bew_gebort"};
inline constexpr QLatin1String bew_beruf{"bew_beruf"};
inline constexpr QLatin1String bew_staat{"bew_staat"};
inline constexpr QLatin1String bew_staat_schl{"bew_staat_schl"};
inline constexpr QLatin1String bew_staat_angeh{"bew_staat_angeh"};
inline constexpr QLatin1String bew_partei{"bew_partei"};
inline constexpr QLatin1String bew_partei_kurz{"bew_partei_kurz"};
inline constexpr QLatin1String bew_partei_mitgl{"bew_partei_mitgl"};
// Two telephone columns, as in mitglieder. vtp has a single tel and a mobil for each block
// instead, so a copy between the tables has to choose.
inline constexpr QLatin1String bew_tel_p{"bew_tel_p"};
inline constexpr QLatin1String bew_tel_d{"bew_tel_d"};
inline constexpr QLatin1String bew_fax{"bew_fax"};
inline constexpr QLatin1String bew_mail{"bew_mail"};
inline constexpr QLatin1String bew_pass_art{"bew_pass_art"};
inline constexpr QLatin1String bew_pass_nr{"bew_pass_nr"};
// The four columns from here to bew_pass_beh_verl combine dat and beh with ausst and verl.
// Swapping the last part still gives a valid column.
inline constexpr QLatin1String bew_pass_dat_ausst{"bew_pass_dat_ausst"};
inline constexpr QLatin1String bew_pass_beh_ausst{"bew_pass_beh_ausst"};
inline constexpr QLatin1String bew_pass_dat_verl{"bew_pass_dat_verl"};
inline constexpr QLatin1String bew_pass_beh_verl{"bew_pass_beh_verl"};
inline constexpr QLatin1String bew_wohnsitz_dat{"bew_wohnsitz_dat"};
} // namespace bew

namespace vtp {
// One row holds four blocks side by side, vt1 to vt4, instead of four rows. A search for a name
// therefore has to look at four columns, such as vt1_nachname to vt4_nachname.
inline constexpr QLatin1String table{"vtp"};
inline constexpr QLatin1String nr{"nr"};
inline constexpr QLatin1String wa_nr{"wa_nr"};
inline constexpr QLatin1String wk_nr{"wk_nr"};
inline constexpr QLatin1String wst_nr{"wst_nr"};
inline constexpr QLatin1String vt1_anrede{"vt1_anrede"};
inline constexpr QLatin1String vt1_anrede_02{"vt1_anrede_02"};
inline constexpr QLatin1String vt1_geschl{"vt1_geschl"};
inline constexpr QLatin1String vt1_titel{"vt1_titel"};
inline constexpr QLatin1String vt1_vorname{"vt1_vorname"};
inline constexpr QLatin1String vt1_nachname{"vt1_nachname"};
inline constexpr QLatin1String vt1_name_zusatz{"vt1_name_zusatz"};
inline constexpr QLatin1String vt1_strasse{"vt1_strasse"};
inline constexpr QLatin1String vt1_hsnr{"vt1_hsnr"};
inline constexpr QLatin1String vt1_hsnr_zusatz{"vt1_hsnr_zusatz"};
inline constexpr QLatin1String vt1_plz{"vt1_plz"};
inline constexpr QLatin1String vt1_ort{"vt1_ort"};
// Only vt1 and vt2 have this column. A loop that builds names from the block number must leave it
// out for 3 and 4: vt3_ortschaft does not exist, and SQLite rejects a statement that names it as a
// plain identifier.
inline constexpr QLatin1String vt1_ortschaft{"vt1_ortschaft"};
inline constexpr QLatin1String vt1_tel{"vt1_tel"};
inline constexpr QLatin1String vt1_fax{"vt1_fax"};
inline constexpr QLatin1String vt1_mail{"vt1_mail"};
inline constexpr QLatin1String vt1_mobil{"vt1_mobil"};
inline constexpr QLatin1String vt2_anrede{"vt2_anrede"};
inline constexpr QLatin1String vt2_anrede_02{"vt2_anrede_02"};
inline constexpr QLatin1String vt2_geschl{"vt2_geschl"};
inline constexpr QLatin1String vt2_titel{"vt2_titel"};
inline constexpr QLatin1String vt2_vorname{"vt2_vorname"};
inline constexpr QLatin1String vt2_nachname{"vt2_nachname"};
inline constexpr QLatin1String vt2_name_zusatz{"vt2_name_zusatz"};
inline constexpr QLatin1String vt2_strasse{"vt2_strasse"};
inline constexpr QLatin1String vt2_hsnr{"vt2_hsnr"};
inline constexpr QLatin1String vt2_hsnr_zusatz{"vt2_hsnr_zusatz"};
inline constexpr QLatin1String vt2_plz{"vt2_plz"};
inline constexpr QLatin1String vt2_ort{"vt2_ort"};
inline constexpr QLatin1String vt2_ortschaft{"vt2_ortschaft"};
inline constexpr QLatin1String vt2_tel{"vt2_tel"};
inline constexpr QLatin1String vt2_fax{"vt2_fax"};
inline constexpr QLatin1String vt2_mail{"vt2_mail"};
inline constexpr QLatin1String vt2_mobil{"vt2_mobil"};
// From here the blocks have 16 columns instead of the 17 of vt1 and vt2; the other endings are the
// same in all four.
inline constexpr QLatin1String vt3_anrede{"vt3_anrede"};
inline constexpr QLatin1String vt3_anrede_02{"vt3_anrede_02"};
inline constexpr QLatin1String vt3_geschl{"vt3_geschl"};
inline constexpr QLatin1String vt3_titel{"vt3_titel"};
inline constexpr QLatin1String vt3_vorname{"vt3_vorname"};
inline constexpr QLatin1String vt3_nachname{"vt3_nachname"};
inline constexpr QLatin1String vt3_name_zusatz{"vt3_name_zusatz"};
inline constexpr QLatin1String vt3_strasse{"vt3_strasse"};
inline constexpr QLatin1String vt3_hsnr{"vt3_hsnr"};
inline constexpr QLatin1String vt3_hsnr_zusatz{"vt3_hsnr_zusatz"};
inline constexpr QLatin1String vt3_plz{"vt3_plz"};
inline constexpr QLatin1String vt3_ort{"vt3_ort"};
inline constexpr QLatin1String vt3_tel{"vt3_tel"};
inline constexpr QLatin1String vt3_fax{"vt3_fax"};
inline constexpr QLatin1String vt3_mail{"vt3_mail"};
inline constexpr QLatin1String vt3_mobil{"vt3_mobil"};
inline constexpr QLatin1String vt4_anrede{"vt4_anrede"};
inline constexpr QLatin1String vt4_anrede_02{"vt4_anrede_02"};
inline constexpr QLatin1String vt4_geschl{"vt4_geschl"};
inline constexpr QLatin1String vt4_titel{"vt4_titel"};
inline constexpr QLatin1String vt4_vorname{"vt4_vorname"};
inline constexpr QLatin1String vt4_nachname{"vt4_nachname"};
inline constexpr QLatin1String vt4_name_zusatz{"vt4_name_zusatz"};
inline constexpr QLatin1String vt4_strasse{"vt4_strasse"};
inline constexpr QLatin1String vt4_hsnr{"vt4_hsnr"};
inline constexpr QLatin1String vt4_hsnr_zusatz{"vt4_hsnr_zusatz"};
inline constexpr QLatin1String vt4_plz{"vt4_plz"};
inline constexpr QLatin1String vt4_ort{"vt4_ort"};
inline constexpr QLatin1String vt4_tel{"vt4_tel"};
inline constexpr QLatin1String vt4_fax{"vt4_fax"};
inline constexpr QLatin1String vt4_mail{"vt4_mail"};
inline constexpr QLatin1String vt4_mobil{"vt4_mobil"};
} // namespace vtp

namespace vers {
inline constexpr QLatin1String table{"vers"};
inline constexpr QLatin1String nr{"nr"};
inline constexpr QLatin1String wa_nr{"wa_nr"};
// Together with wa_nr this is spelt as in bew and vtp, but in upper case in wahlbereich.
inline constexpr QLatin1String wk_nr{"wk_nr"};
inline constexpr QLatin1String vers_art{"vers_art"};
inline constexpr QLatin1String vers_wber{"vers_wber"};
inline constexpr QLatin1String vers_datum{"vers_datum"};
inline constexpr QLatin1String vers_uhrzeit{"vers_uhrzeit"};
inline constexpr QLatin1String vers_einl_form{"vers_einl_form"};
inline constexpr QLatin1String vers_zahl_teiln{"vers_zahl_teiln"};
inline constexpr QLatin1String vers_mitglieder{"vers_mitglieder"};
inline constexpr QLatin1String vers_anschr_bez{"vers_anschr_bez"};
inline constexpr QLatin1String vers_anschr_str{"vers_anschr_str"};
inline constexpr QLatin1String vers_anschr_ort{"vers_anschr_ort"};
inline constexpr QLatin1String vers_leiter{"vers_leiter"};
inline constexpr QLatin1String vers_schriftfuehrer{"vers_schriftfuehrer"};
// Two digits with a leading zero, and two columns at most. vers_zahl_teiln above is a separate
// column and does not follow from how many of these are filled.
inline constexpr QLatin1String vers_teiln_01{"vers_teiln_01"};
inline constexpr QLatin1String vers_teiln_02{"vers_teiln_02"};
} // namespace vers

// Update lists (SV_UPDATES).

namespace update_net {
// DataModule::updateNet() takes its definition straight from Schema and does not look it up by
// this name. The table has a database file of its own, apart from update_list.
inline constexpr QLatin1String table{"update_net"};
inline constexpr QLatin1String bl_nr{"bl_nr"};
inline constexpr QLatin1String wa_nr{"wa_nr"};
inline constexpr QLatin1String partei{"partei"};
inline constexpr QLatin1String update_datei{"update_datei"};
inline constexpr QLatin1String update_url{"update_url"};
inline constexpr QLatin1String update_bez{"update_bez"};
inline constexpr QLatin1String update_datum{"update_datum"};
inline constexpr QLatin1String wahljahr{"wahljahr"};
inline constexpr QLatin1String wahldatum{"wahldatum"};
} // namespace update_net

namespace update_list {
// Has the nine columns of update_net in the same spelling, so a row can be carried over name by
// name. The two tables lie in different files, so a single statement can copy between them only
// when one file is attached.
inline constexpr QLatin1String table{"update_list"};
inline constexpr QLatin1String bl_nr{"bl_nr"};
inline constexpr QLatin1String wa_nr{"wa_nr"};
inline constexpr QLatin1String partei{"partei"};
inline constexpr QLatin1String update_datei{"update_datei"};
inline constexpr QLatin1String update_url{"update_url"};
inline constexpr QLatin1String update_bez{"update_bez"};
inline constexpr QLatin1String update_datum{"update_datum"};
inline constexpr QLatin1String wahljahr{"wahljahr"};
inline constexpr QLatin1String wahldatum{"wahldatum"};
// This and up_install have no counterpart in update_net, so a row taken from there brings no value
// for them.
inline constexpr QLatin1String wa_bez{"wa_bez"};
inline constexpr QLatin1String up_install{"up_install"};
} // namespace update_list

} // namespace orv::core::db
