#include "core/data/Schema.h"

namespace orv::core {

QStringList TableDef::columnNames() const
{
    QStringList names;
    if (!key.isEmpty())
        names << key;
    for (const ColumnDef& c : columns)
        names << c.name;
    return names;
}

QString TableDef::createStatement() const
{
    QStringList parts;
    if (!key.isEmpty())
        parts << key + QStringLiteral(" integer PRIMARY KEY autoincrement not null");
    for (const ColumnDef& c : columns)
        parts << QStringLiteral("\"%1\" %2").arg(c.name, c.type);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2)")
        .arg(name, parts.join(QStringLiteral(", ")));
}

namespace {

using Cols = std::vector<ColumnDef>;

ColumnDef v(const char* name, int width)
{
    return {QString::fromLatin1(name), QStringLiteral("VARCHAR(%1)").arg(width)};
}
ColumnDef t(const char* name)
{
    return {QString::fromLatin1(name), QStringLiteral("text")};
}
ColumnDef i(const char* name)
{
    return {QString::fromLatin1(name), QStringLiteral("integer")};
}
ColumnDef b(const char* name)
{
    return {QString::fromLatin1(name), QStringLiteral("blob")};
}

void append(Cols& to, const Cols& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Candidate columns of the check list, from bew_anrede to bew_partei_mitgl. The candidate export
// uses the same run with narrower birth date, birthplace and occupation.
Cols candidateRun(int gebdatWidth, int gebortWidth, int berufWidth)
{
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
    auto name = [n](const char* suffix) {
        return QStringLiteral("vt%1_%2").arg(n).arg(QLatin1String(suffix));
    };
    auto vc = [&](const char* suffix, int width) {
        return ColumnDef{name(suffix), QStringLiteral("VARCHAR(%1)").arg(width)};
    };
    Cols c{vc("anrede", 5),   vc("anrede_02", 5),    vc("geschl", 1),       vc("titel", 50),
           vc("vorname", 50), vc("nachname", 50),    vc("name_zusatz", 50), vc("strasse", 50),
           vc("hsnr", 10),    vc("hsnr_zusatz", 10), vc("plz", 5),          vc("ort", 50)};
    if (withOrtschaft)
        c.push_back(vc("ortschaft", 50));
    append(c, {vc("tel", 50), vc("fax", 50), vc("mail", 50), vc("mobil", 50)});
    return c;
}

Cols counters()
{
    return {t("zahl_bew_ges"),     t("zahl_bew_de"), t("zahl_bew_eu"),    t("zahl_mitgl"),
            t("zahl_nicht_mitgl"), t("nrn_mitgl"),   t("nrn_nicht_mitgl")};
}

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

Cols updateColumns()
{
    return {t("bl_nr"),      t("wa_nr"),        t("partei"),   t("update_datei"), t("update_url"),
            t("update_bez"), t("update_datum"), t("wahljahr"), t("wahldatum")};
}

} // namespace

namespace Schema {

std::vector<TableDef> masterTables()
{
    std::vector<TableDef> tables;
    tables.push_back(
        {QStringLiteral("bundesland"), {}, {t("BL_NR"), t("BUNDESLAND"), b("WAPPEN"), v("kennz", 1)}});
    tables.push_back(
        {QStringLiteral("staat"),
         {},
         {t("staat_schl"), t("staat_bez"), t("staat_angeh"), t("staat_mavis"), t("staat_kennz")}});
    tables.push_back({QStringLiteral("ags_list"),
                      {},
                      {i("nr"), t("satzart"), v("ags_land", 2), v("ags_regbez", 1), v("ags_kreis", 2),
                       v("ags_verb", 4), v("ags_gem", 3), t("gem_bez")}});
    tables.push_back({QStringLiteral("stamm"),
                      {},
                      {t("P_BEZ"), t("P_BEZ_KURZ"), t("P_ID"), t("P_ART_KENNZ"), t("p_art"), b("LOGO"),
                       v("AGS_LAND", 2), v("AGS_REGBEZ", 1), v("AGS_KREIS", 2), v("STR_VERZ", 1),
                       v("bild", 1), v("update_check", 1), i("update_days"), v("uses_proxy", 1),
                       t("proxy_server"), t("proxy_port"), v("proxy_need_user_id", 1)}});
    tables.push_back(
        {QStringLiteral("mandant"),
         QStringLiteral("MD_NR"),
         {t("md_nr_txt"), t("BEH_BEZ_01"), t("BEH_BEZ_02"), t("BEH_STR"), t("BEH_PLZ"), t("BEH_ORT"),
          t("TELEFON"), t("TELEFAX"), t("EMAIL"), b("UNTERSCHRIFT_GRAPH"), t("UNTERSCHRIFT_TEXT"),
          t("AUSWAHL"), v("AGS_LAND", 2), v("AGS_REGBEZ", 1), v("AGS_KREIS", 2), v("AGS_VERB", 4),
          v("AGS_GEM", 3), t("AGS_REGIONAL"), v("md_kennz", 1)}});
    tables.push_back({QStringLiteral("user"),
                      {},
                      {v("USER_NAME", 100), v("USER_AMT", 100), v("USER_TEL", 50), v("USER_FAX", 50),
                       v("USER_MAIL", 100)}});
    tables.push_back({QStringLiteral("wahlen"),
                      QStringLiteral("ID"),
                      {t("NR"),
                       v("wa_nr", 1),
                       t("wahl_bez"),
                       t("wa_bez"),
                       t("wahl_auswahl"),
                       v("kz_land", 1),
                       t("wahldatum"),
                       v("wahldatum_dat", 8),
                       v("wahljahr", 4),
                       t("wa_pfad_d"),
                       t("wa_pfad_p"),
                       t("wa_pfad_r"),
                       t("wa_pfad_im"),
                       t("wa_pfad_ex"),
                       t("wa_pfad_serv"),
                       t("wa_serv_dat_1"),
                       t("wa_serv_dat_2"),
                       t("wa_serv_dat_3"),
                       t("wa_serv_dat_4"),
                       t("wa_serv_dat_5"),
                       v("wa_aktiv", 1),
                       v("wa_kennz", 1),
                       t("last_download_gem"),
                       t("last_download_dw"),
                       t("update_last")}});
    tables.push_back(mitglieder());
    tables.push_back({QStringLiteral("stamm_str"),
                      QStringLiteral("NR"),
                      {v("NR_TEXT", 5), v("STR", 100), v("str_ort", 5)}});
    tables.push_back({QStringLiteral("stamm_str_orte"), QStringLiteral("NR"), {v("STR_ORT", 100)}});
    return tables;
}

std::vector<TableDef> electionTables()
{
    std::vector<TableDef> tables;
    Cols wahlart{t("wa_nr_txt"),
                 t("WST_NR"),
                 t("MD_NR"),
                 t("WAHLART_BEZ"),
                 t("WAHLGEB_BEZ"),
                 t("wahlart_ausw"),
                 t("AMT"),
                 v("WAHLBEREICH", 1),
                 v("wa_mit_wk", 1),
                 v("wvs_art_kennz", 2),
                 t("wvs_art"),
                 t("wahljahr"),
                 t("wahldatum"),
                 t("wahldatum_dat"),
                 t("stichwahldatum"),
                 t("stichwahldatum_dat"),
                 v("AGS_LAND", 2),
                 v("AGS_REGBEZ", 1),
                 v("AGS_KREIS", 2),
                 v("AGS_VERB", 4),
                 v("AGS_GEM", 3),
                 v("wa_ags", 12),
                 v("WA_NR_K", 4),
                 v("wa_id", 25),
                 t("BEH_BEZ_01"),
                 t("BEH_BEZ_02"),
                 t("BEH_BEZ_03"),
                 t("BEH_PLZ"),
                 t("BEH_ORT"),
                 t("BEH_LANDKREIS"),
                 t("BEH_WAHLLEITUNG"),
                 t("BEH_SACHBEARBEITER"),
                 t("BEH_TEL"),
                 t("BEH_FAX"),
                 t("BEH_MAIL"),
                 v("wa_kennz", 1)};
    append(wahlart, counters());
    append(wahlart, {t("last_email"), t("last_upload")});
    tables.push_back({QStringLiteral("wahlart"), QStringLiteral("WA_NR"), wahlart});

    Cols wahlbereich{t("WA_NR"),      t("md_nr"),       v("WK_NR", 4), t("wahlber_nr"),  t("WK_BEZ"),
                     t("auswahl"),    v("WK_AKTIV", 1), i("WK_RANG"),  t("wahlgeb_bez"), t("BEH_BEZ_01"),
                     t("BEH_BEZ_02"), t("BEH_BEZ_03"),  t("BEH_PLZ"),  t("BEH_ORT"),     t("BEH_LANDKREIS")};
    append(wahlbereich, counters());
    tables.push_back({QStringLiteral("wahlbereich"), QStringLiteral("NR"), wahlbereich});

    tables.push_back({QStringLiteral("bew"),
                      QStringLiteral("nr"),
                      {v("wst_nr", 5),
                       v("wa_nr", 4),
                       v("wk_nr", 6),
                       v("bew_wk_nr", 6),
                       v("wk_bez", 100),
                       v("md_nr", 4),
                       v("bew_nr", 20),
                       v("bew_auswahl", 105),
                       v("bew_anrede", 20),
                       v("bew_anrede_02", 20),
                       v("bew_geschl", 1),
                       v("bew_sehr_geehrt", 50),
                       v("bew_titel", 50),
                       v("bew_vorname", 50),
                       v("bew_nachname", 50),
                       v("bew_name_zusatz", 50),
                       v("bew_rufname", 50),
                       v("bew_rufname_stimm", 50),
                       v("bew_name_1", 50),
                       v("bew_name_2", 50),
                       v("bew_name_3", 50),
                       v("bew_name_4", 50),
                       v("bew_strasse", 50),
                       v("bew_hsnr", 20),
                       v("bew_hsnr_zusatz", 20),
                       v("bew_plz", 20),
                       v("bew_ort", 50),
                       v("bew_ortschaft", 50),
                       v("bew_geb_tag_monat", 20),
                       v("bew_geb_jahr", 20),
                       v("bew_gebdat", 20),
                       v("bew_gebort", 50),
                       v("bew_beruf", 50),
                       v("bew_staat", 50),
                       v("bew_staat_schl", 5),
                       v("bew_staat_angeh", 50),
                       v("bew_partei", 150),
                       v("bew_partei_kurz", 50),
                       v("bew_partei_mitgl", 1),
                       v("bew_tel_p", 50),
                       v("bew_tel_d", 50),
                       v("bew_fax", 50),
                       v("bew_mail", 100),
                       v("bew_pass_art", 100),
                       v("bew_pass_nr", 100),
                       v("bew_pass_dat_ausst", 20),
                       v("bew_pass_beh_ausst", 100),
                       v("bew_pass_dat_verl", 20),
                       v("bew_pass_beh_verl", 100),
                       v("bew_wohnsitz_dat", 20)}});

    Cols vtp{t("wa_nr"), t("wk_nr"), t("wst_nr")};
    for (int n = 1; n <= 4; ++n)
        append(vtp, trusteeBlock(n, n <= 2));
    tables.push_back({QStringLiteral("vtp"), QStringLiteral("nr"), vtp});

    tables.push_back(
        {QStringLiteral("vers"),
         QStringLiteral("nr"),
         {t("wa_nr"), t("wk_nr"), t("vers_art"), v("vers_wber", 100), v("vers_datum", 12),
          v("vers_uhrzeit", 5), v("vers_einl_form", 100), v("vers_zahl_teiln", 100), t("vers_mitglieder"),
          v("vers_anschr_bez", 100), v("vers_anschr_str", 100), v("vers_anschr_ort", 100), t("vers_leiter"),
          t("vers_schriftfuehrer"), t("vers_teiln_01"), t("vers_teiln_02")}});

    tables.push_back(exportCheckList());
    tables.push_back(exportBewCandidates());
    tables.push_back(exportVtp());
    tables.push_back(importStamm());
    tables.push_back(importTemp());
    TableDef import = importTemp();
    import.name = QStringLiteral("import");
    tables.push_back(import);
    return tables;
}

TableDef updateNet()
{
    return {QStringLiteral("update_net"), {}, updateColumns()};
}

TableDef updateList()
{
    Cols c = updateColumns();
    append(c, {t("wa_bez"), t("up_install")});
    return {QStringLiteral("update_list"), {}, c};
}

TableDef importTemp()
{
    return {QStringLiteral("import_temp"), QStringLiteral("id"), importColumns()};
}

TableDef importStamm()
{
    return {QStringLiteral("import_stamm"), QStringLiteral("id"), importColumns()};
}

TableDef mitglieder()
{
    return {QStringLiteral("mitglieder"),
            QStringLiteral("id"),
            {v("MTGL_AUSWAHL", 105),     v("MTGL_NACHNAME", 50),    v("MTGL_NAME_ZUSATZ", 50),
             v("MTGL_VORNAME", 50),      v("MTGL_TITEL", 50),       v("MTGL_GESCHL", 1),
             v("MTGL_PARTEI_MITGL", 10), v("MTGL_STRASSE", 50),     v("MTGL_HSNR", 10),
             v("MTGL_HSNR_ZUSATZ", 10),  v("MTGL_PLZ", 10),         v("MTGL_ORT", 50),
             v("MTGL_TEL_P", 50),        v("MTGL_TEL_D", 50),       v("MTGL_FAX", 50),
             v("MTGL_MAIL", 100),        v("MTGL_GEBDAT", 10),      v("MTGL_GEB_TAG_MONAT", 6),
             v("MTGL_JAHR", 4),          v("MTGL_GEBORT", 50),      v("MTGL_BERUF", 100),
             v("MTGL_STAAT", 50),        v("MTGL_STAAT_ANGEH", 50), v("MTGL_STAAT_SCHL", 5),
             v("MTGL_ORTSCHAFT", 50)}};
}

TableDef exportBewWithTrustees()
{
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
    append(c, trusteeBlock(1, true));
    append(c, trusteeBlock(2, true));
    return {QStringLiteral("export_bew"), QStringLiteral("id"), c};
}

TableDef exportBewCandidates()
{
    Cols c{v("wa_nr", 4), v("wk_nr", 6),  v("wa_nr_k", 4),        v("wa_id", 25),    v("bew_nr", 20),
           v("md_nr", 4), v("wst_nr", 5), v("wahlart_ausw", 205), v("bew_wk_nr", 6), v("wk_bez", 100)};
    append(c, candidateRun(50, 50, 50));
    append(c, {v("fehler_union", 1), v("doppel", 20)});
    return {QStringLiteral("export_bew"), QStringLiteral("id"), c};
}

TableDef exportCheckList()
{
    Cols c{v("wa_nr", 4),  v("wk_nr", 6),          v("bew_nr", 20),   v("md_nr", 4),
           v("wst_nr", 5), v("wahlart_ausw", 205), v("bew_wk_nr", 6), v("wk_bez", 100)};
    append(c, candidateRun(100, 200, 200));
    append(c, {v("fehler_union", 1), v("doppel", 20)});
    return {QStringLiteral("export"), QStringLiteral("id"), c};
}

TableDef exportFileList()
{
    return {QStringLiteral("export"),
            QStringLiteral("id"),
            {v("datei_name", 250), v("datei_datum", 12), v("datei_uhrzeit", 12), v("datei_typ", 250)}};
}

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
