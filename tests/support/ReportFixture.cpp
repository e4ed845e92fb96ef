/*
 * Builds an installation with one election of a given kind for tests of reports and forms.
 * prepareReportElection() creates the master data, the election, its type and, where the kind has
 * areas, area 1, then starts the app. prepareNominationElection() calls it first and adds further
 * areas, candidates, trustees, an assembly and addresses to the running app. The returned keys
 * `wahlNr` and `waNr` tie these rows together, so the steps depend on each other's results.
 */
#include "support/ReportFixture.h"

#include "core/data/Sql.h"

#include <utility>
#include <vector>

namespace orv::test {

ReportFixture prepareReportElection(TestApp& app, const ElectionKind& kind)
{
    app.inst.addParty(QStringLiteral("Bürgerpartei"), QStringLiteral("BP"));
    app.inst.addUser(QStringLiteral("Erika Muster"));
    // The key returned here becomes the type's `md_nr` further down, so the organisation has to
    // come first.
    const QVariant org = app.inst.addOrganisation(QStringLiteral("Ortsverein"), QStringLiteral("Nord"), true);
    app.inst.markState(kind.state);
    ReportFixture f;
    TempInstallation::Election election;
    election.wa_nr = kind.wahlNr;
    election.kz_land = kind.state;
    election.stem = kind.stem;
    election.wahl_bez = kind.bez;
    election.marked = true;
    // The type needs this key as its `wst_nr`, so the election is added before it.
    f.wahlNr = app.inst.addElection(election);
    TempInstallation::Type type;
    type.wst_nr = f.wahlNr;
    type.md_nr = org.toString();
    type.marked = true;
    type.bez = kind.type;
    type.wahlbereich = kind.wahlbereich;
    type.wvs_art_kennz = kind.wvsArt;
    // A relative folder with a backslash: a stem "X" gives "X\DAT". prepareNominationElection()
    // builds the same text to find this database again, so both places must change together.
    type.databaseFolder = kind.stem + QStringLiteral("\\DAT");
    f.waNr = app.inst.addType(type).toString();
    // Only area 1 is created here. A kind without areas gets none, and its data hangs on the
    // type's row alone.
    if (kind.byArea()) {
        TempInstallation::Area area;
        area.wa_nr = f.waNr;
        area.wk_nr = QStringLiteral("1");
        area.bez = QStringLiteral("Altstadt");
        area.databaseFolder = type.databaseFolder;
        app.inst.addArea(area);
    }
    // Started last, so that the app finds the election already in place.
    app.start();
    return f;
}

} // namespace orv::test

namespace orv::test {

// Extends the plain report election instead of building its own, and returns the keys of that one
// unchanged. The app is already running when the rows below are added.
ReportFixture prepareNominationElection(TestApp& app, const ElectionKind& kind)
{
    const ReportFixture f = prepareReportElection(app, kind);
    const QString folder = kind.stem + QStringLiteral("\\DAT");
    // Area 1 exists already from prepareReportElection(), so only 2 and 3 are added.
    if (kind.byArea()) {
        app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "2", .bez = "Neustadt", .databaseFolder = folder});
        app.inst.addArea({.wa_nr = f.waNr, .wk_nr = "3", .bez = "Südstadt", .databaseFolder = folder});
    }
    QSqlDatabase db = app.inst.electionDb(folder);
    // Fills columns of a row that one of the add calls has created, with one update per column.
    // Table and column names cannot be bound in SQL and are put into the text, so they must be
    // fixed names from this code; the values and the key are bound.
    const auto set = [&](const QString& table, const QVariant& key, const QString& keyColumn,
                         const QVariantMap& values) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            core::Sql::exec(
                db, QStringLiteral("update %1 set %2 = ? where %3 = ?").arg(table, it.key(), keyColumn),
                {it.value(), key});
    };
    struct Person
    {
        const char* wk;
        const char* nr;
        const char* nachname;
        const char* vorname;
        const char* staat_schl;
        const char* staat_angeh;
        const char* mitgl;
    };
    // Three candidates stand in area 1 and one each in areas 2 and 3. The counts stored at the end
    // are worked out by hand from the three of area 1, so a change to these rows needs a change
    // there.
    const Person people[] = {{"1", "1", "Jürgensen", "Hanna", "000", "deutsch", "J"},
                             {"1", "2", "Weiß", "Günter", "000", "deutsch", "N"},
                             {"1", "3", "Özdemir", "Aylin", "005", "niederländisch", "J"},
                             {"2", "1", "Mößner", "Jörg", "000", "deutsch", "J"},
                             {"3", "1", "Bäcker", "Sören", "000", "deutsch", "N"}};
    // A state parliament's election also has a state list (an empty wk_nr): there the
    // candidates of area 1 stand again.
    std::vector<std::pair<Person, QString>> nominated;
    // With areas all five people are nominated. Without them only the three of area 1 are, under
    // whatever areaOfNomination() gives for "1". Election number 3 adds these three once more with
    // an empty area, which makes eight nominations when the kind has areas.
    for (const Person& p : people) {
        if (kind.byArea() || QLatin1String(p.wk) == QLatin1String("1"))
            nominated.emplace_back(p, kind.areaOfNomination(QString::fromUtf8(p.wk)));
        if (kind.wahlNr == QLatin1String("3") && QLatin1String(p.wk) == QLatin1String("1"))
            nominated.emplace_back(p, QString());
    }
    for (const auto& [p, wk] : nominated) {
        // Each nomination gets a row and key of its own, so a person on the state list as well is
        // stored twice with the same personal data.
        const QVariant key = app.inst.addCandidate({.wa_nr = f.waNr,
                                                    .wk_nr = wk,
                                                    .wst_nr = f.wahlNr,
                                                    .name = QString::fromUtf8(p.nachname),
                                                    .databaseFolder = folder});
        // Any country code but "000" counts as EU here. Among these people that is only Özdemir
        // with "005", who gets passport and residence data; for the others these fields are set to
        // empty text.
        const bool eu = QLatin1String(p.staat_schl) != QLatin1String("000");
        set(QStringLiteral("bew"), key, QStringLiteral("nr"),
            {{"bew_nr", p.nr},
             {"bew_vorname", QString::fromUtf8(p.vorname)},
             {"bew_rufname", QString::fromUtf8(p.vorname)},
             {"bew_anrede", "Frau"},
             {"bew_sehr_geehrt", "Sehr geehrte Frau"},
             {"bew_name_1", QString::fromUtf8(p.nachname)},
             {"bew_strasse", "Lindenstraße"},
             {"bew_hsnr", "12"},
             {"bew_plz", "30159"},
             {"bew_ort", "Musterstadt"},
             {"bew_gebdat", "03.04.1980"},
             {"bew_geb_tag_monat", "03.04."},
             {"bew_geb_jahr", "1980"},
             {"bew_gebort", eu ? "Utrecht" : "Göttingen"},
             {"bew_beruf", "Verwaltungsfachwirtin"},
             {"bew_staat_schl", p.staat_schl},
             {"bew_staat_angeh", QString::fromUtf8(p.staat_angeh)},
             {"bew_partei_mitgl", p.mitgl},
             {"bew_pass_art", eu ? "Reisepass" : ""},
             {"bew_pass_nr", eu ? "NX4711" : ""},
             {"bew_pass_dat_ausst", eu ? "01.02.2020" : ""},
             {"bew_pass_beh_ausst", eu ? "Gemeente Utrecht" : ""},
             {"bew_wohnsitz_dat", eu ? "01.06.2015" : ""}});
    }
    // This one row holds both trustees: the first one's surname comes from `name`, while the
    // second one's is set below as `vt2_nachname`.
    const QVariant trustees = app.inst.addTrustee({.wa_nr = f.waNr,
                                                   .wk_nr = kind.areaOfNomination("1"),
                                                   .wst_nr = f.wahlNr,
                                                   .name = QStringLiteral("Schäfer"),
                                                   .databaseFolder = folder});
    set(QStringLiteral("vtp"), trustees, QStringLiteral("nr"),
        {{"vt1_anrede", "Herr"},
         {"vt1_vorname", "Björn"},
         {"vt1_strasse", "Am Mühlbach"},
         {"vt1_hsnr", "3"},
         {"vt1_plz", "30159"},
         {"vt1_ort", "Musterstadt"},
         {"vt2_anrede", "Frau"},
         {"vt2_vorname", "Käthe"},
         {"vt2_nachname", "Küster"},
         {"vt2_strasse", "Grüner Weg"},
         {"vt2_hsnr", "7"},
         {"vt2_plz", "30159"},
         {"vt2_ort", "Musterstadt"}});
    // Every other area has its trustee too, as the handover file asks.
    if (kind.byArea()) {
        app.inst.addTrustee(
            {.wa_nr = f.waNr, .wk_nr = "2", .wst_nr = f.wahlNr, .name = "Böhm", .databaseFolder = folder});
        app.inst.addTrustee(
            {.wa_nr = f.waNr, .wk_nr = "3", .wst_nr = f.wahlNr, .name = "Krämer", .databaseFolder = folder});
    }
    // One assembly is added with an empty area, whether or not the kind has areas.
    const QVariant assembly = app.inst.addAssembly({.wa_nr = f.waNr,
                                                    .wk_nr = "",
                                                    .wst_nr = f.wahlNr,
                                                    .name = QStringLiteral("Dörte Göbel"),
                                                    .databaseFolder = folder});
    set(QStringLiteral("vers"), assembly, QStringLiteral("nr"),
        {{"vers_art", "Mitgliederversammlung"},
         {"vers_wber", "Gemeinde Musterstadt"},
         {"vers_datum", "14.01.2026"},
         {"vers_uhrzeit", "19:00"},
         {"vers_einl_form", "schriftlich am 02.01.2026"},
         {"vers_mitglieder", "48"},
         {"vers_zahl_teiln", "31"},
         {"vers_anschr_bez", "Gasthaus Zur Linde"},
         {"vers_anschr_str", "Marktplatz 1"},
         {"vers_anschr_ort", "Musterstadt"},
         {"vers_schriftfuehrer", "Lars Hübner"},
         {"vers_teiln_01", "Ida Löwe"},
         {"vers_teiln_02", "Timo Krüger"}});
    // The election authority and date the forms are addressed to, and the office's address.
    set(QStringLiteral("wahlart"), f.waNr, QStringLiteral("WA_NR"),
        {{"beh_bez_01", "Gemeinde Musterstadt"},
         {"beh_bez_02", "Die Wahlleiterin"},
         {"beh_plz", "30159"},
         {"beh_ort", "Musterstadt"},
         {"wahldatum", "13.09.2026"}});
    // The office's address goes to the row of the session's current `md` number through dm(), not
    // into the election database `db` like the values above.
    app.inst.dm().mandant().update(
        app.session.currentMdNr(),
        {{"BEH_STR", "Kirchstraße 5"}, {"BEH_PLZ", "30159"}, {"BEH_ORT", "Musterstadt"}});
    // The counts of area 1 (or of the whole territory, kept in the type's row) as printing the
    // nomination form stores them.
    const QString counts = QStringLiteral("zahl_bew_ges = '3', zahl_bew_de = '2', zahl_bew_eu = '1', "
                                          "zahl_mitgl = '2', zahl_nicht_mitgl = '1', nrn_mitgl = '1, 3, ', "
                                          "nrn_nicht_mitgl = '2, '");
    // The numbers follow from the candidates of area 1: three in all, two German and one EU, with
    // 1 and 3 as members and 2 as non-member. Each number in the lists is followed by a comma and
    // a blank, the last one too. With areas the row is found by `WK_NR` alone, which relies on
    // this database having a single area 1.
    if (kind.byArea())
        core::Sql::exec(db, QStringLiteral("update wahlbereich set %1 where WK_NR = '1'").arg(counts));
    else
        core::Sql::exec(db, QStringLiteral("update wahlart set %1 where WA_NR = ?").arg(counts), {f.waNr});
    return f;
}

} // namespace orv::test
