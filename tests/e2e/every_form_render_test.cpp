/*
 * Prints the HTML form templates of an installation through the render command and reads the
 * resulting PDFs back. A table built by forms() names each template with its election, title,
 * choice of candidates and paging; a second table describes how to prepare an installation for
 * each of these elections. The test walks the elections, prepares a fresh installation for each,
 * renders the forms that belong to it and checks text, surnames, page count and fonts. Two sets of
 * file names close the circle: the table must match the templates on disk, and every file in the
 * table must have had its turn.
 */
#include "Programs.h"
#include "core/data/DataModule.h"
#include "support/PdfProbe.h"
#include "support/ReportFixture.h"
#include "support/ToolRunner.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace orv;
using test::ToolRunner;

namespace {

// Which candidates of the nomination a form prints, as its button chooses them.
enum class Rows {
    Area,       // the candidates of area 1, or of the whole nomination where there are no areas
    Germans,    // bew_staat_schl = '000'
    Union,      // the other EU citizens
    Members,    // bew_partei_mitgl = 'J'
    NonMembers, // bew_partei_mitgl = 'N'
    AllAreas,   // the candidates of every area
    One,        // the candidate chosen for the document
    // Needs a fault put into the data before the form is rendered; the test does this itself when
    // it meets such a row.
    Faulty,     // the candidates the completeness check finds a fault with
    // Expects no surnames, so it has to stay with Pages::Document: with a page per row the test
    // would expect 0 pages.
    None,       // a working version or declaration without the candidates' data
    Trustees,   // the letters to the trustees
};

// How the document is paged.
enum class Pages {
    // The number of pages is left unchecked, as it depends on how the text runs.
    Document, // a form or list over all rows
    PerRow,   // one page per row of the main data
    // The number of sheets still follows the choice of candidates: Rows::Area gives 3 sheets,
    // though none of the three surnames is looked for.
    PerBlank, // one sheet to fill in by hand per candidate of the area, without their data
};

// The election a template is printed for, as the fixture marks it.
enum class Election { NdsKw, NdsDw, NdsLw, LsaKw, LsaDw, BbKw, BbWg, BbDw, Bw };

// One document to print and what the reader must find in it. The same template may appear in
// several rows if their purpose codes differ.
struct Form
{
    // Selects the installation the form is printed from; a form is skipped while any other
    // election is being prepared.
    Election election;
    // Written with forward slashes and relative to the home, exactly as the directory scan yields
    // it, because the two are compared as strings.
    QString file; // below the installation home
    // Looked for with "Formblatt " in front of it. Lists and letters have no number and carry an
    // empty string, not a null pointer, since the first character is read without a check.
    const char* number;
    // Runs of blanks are collapsed before the search, so the two blanks in "Zustimmungserklärung
    // (Anlage 7a BbgKWahlV)" do no harm.
    const char* title;
    Rows rows;
    Pages pages = Pages::Document;
    // What `orvanto render` is asked for: the template's base name unless a purpose code is given;
    // with `candidate` the purpose code prints for that candidate of the nomination.
    const char* code = nullptr;
    // A surname, not a key: the test looks up the record's nr and passes that to the command. When
    // it is set, no area is passed.
    const char* candidate = nullptr;
};

// Builds the table anew on each call. The order matters within one election, because its forms are
// printed one after another from the same installation and a change to the data stays in force for
// those that follow.
std::vector<Form> forms()
{
    // Folders are shared between elections: the municipal and direct elections of a state lie side
    // by side, so only the Election value tells which fixture a file needs.
    const QString kw = "NDS/KW/0/REP/", lw = "NDS/LW/0/REP/", bw = "BW/0/REP/", bb = "BB/KW/0/REP/",
                  lsa = "LSA/KW/0/REP/";
    using E = Election;
    using R = Rows;
    using P = Pages;
    return {
        // Niedersachsen, municipal election
        {E::NdsKw, kw + "052559.html", "4 - A 59", "Wahlvorschlag (Anlage 5)", R::Area},
        {E::NdsKw, kw + "052561.html", "4 - A 61",
         "Zustimmungserklärung und Versicherung an Eides statt (Anlage 8)", R::Germans, P::PerRow},
        {E::NdsKw, kw + "0525615.html", "4 - A 615",
         "Zustimmungserklärung und Versicherung an Eides Statt für Unionsbürger (Anlage 9)", R::Union,
         P::PerRow},
        {E::NdsKw, kw + "052562.html", "4 - A 62", "Bescheinigung der Wählbarkeit (Anlage 10)", R::Area,
         P::PerRow},
        {E::NdsKw, kw + "052567.html", "4 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 11)",
         R::Area},
        {E::NdsKw, kw + "052567_work.html", "4 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 11)",
         R::None},
        {E::NdsKw, kw + "052567_einlage.html", "4 - A 67", "Einlegeblatt - Bewerber", R::Area, P::PerBlank},
        {E::NdsKw, kw + "052569.html", "4 - A 69", "Versicherung an Eides statt (Anlage 12)", R::Area},
        {E::NdsKw, kw + "052572.html", "4 - Z 72",
         "Bescheinigung über den Eingang eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", R::Area},
        {E::NdsKw, kw + "052574.html", "4 - Z 74",
         "Bescheinigung des zuständigen Parteiorgans gem. § 32 Abs. 5 Satz 1 NKWO bzw. § 45 q Abs. 3 NKWG",
         R::None},
        // Niedersachsen, direct election
        {E::NdsDw, kw + "052659.html", "5 - A 59", "Wahlvorschlag (Anlage 5a)", R::Area, P::PerRow},
        {E::NdsDw, kw + "052661.html", "5 - A 61",
         "Zustimmungserklärung und Versicherung an Eides statt (Anlage 8)", R::Germans, P::PerRow},
        {E::NdsDw, kw + "0526615.html", "5 - A 615",
         "Zustimmungserklärung und Versicherung an Eides statt für Unionsbürger (Anlage 9)", R::Union,
         P::PerRow},
        {E::NdsDw, kw + "052662.html", "5 - A 62", "Bescheinigung der Wählbarkeit (Anlage 10a)", R::Area,
         P::PerRow},
        {E::NdsDw, kw + "052667.html", "5 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers (Anlage 11a)",
         R::Area},
        {E::NdsDw, kw + "052667_work.html", "5 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers (Anlage 11a)",
         R::None},
        {E::NdsDw, kw + "052669.html", "5 - A 69", "Versicherung an Eides statt (Anlage 12)", R::Area},
        {E::NdsDw, kw + "052672.html", "5 - Z 72",
         "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", R::Area},
        // Niedersachsen, state parliament
        {E::NdsLw, lw + "rep_052559.html", "052/559", "Kreiswahlvorschlag (Muster 5 gemäß § 79 NLWO)",
         R::Area},
        {E::NdsLw, lw + "rep_052561.html", "052/561",
         "Zustimmungserklärung für den Kreiswahlvorschlag (Muster 8 gemäß § 79 NLWO)", R::AllAreas,
         P::PerRow},
        {E::NdsLw, lw + "rep_052562.html", "052/562",
         "Bescheinigung der Wählbarkeit (Muster 9 gemäß § 79 NLWO)", R::AllAreas, P::PerRow},
        {E::NdsLw, lw + "rep_052567_bew.html", "052/567",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers (Muster 10 gem. § "
         "79 NLWO)",
         R::One, P::Document, "052567_lw", "Jürgensen"},
        {E::NdsLw, lw + "rep_052568.html", "052/568",
         "Versicherung an Eides statt (Muster 11 gemäß § 79 NLWO)", R::Area},
        {E::NdsLw, lw + "rep_0525590.html", "052/5590", "Landeswahlvorschlag (Muster 13 gemäß § 79 NLWO)",
         R::Area},
        {E::NdsLw, lw + "rep_0525610.html", "052/5610",
         "Zustimmungserklärung für den Landeswahlvorschlag (Muster 15 gemäß § 79 NLWO)", R::Area, P::PerRow},
        {E::NdsLw, lw + "rep_0525670.html", "052/5670",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Muster 16 gem. § 79 "
         "NLWO)",
         R::Area},
        {E::NdsLw, lw + "rep_0525680.html", "052/5680",
         "Versicherung an Eides statt (Muster 17 gemäß § 79 NLWO)", R::Area},
        // Federal parliament
        {E::Bw, bw + "rep_052559.html", "5 - A 59", "Kreiswahlvorschlag (Anlage 13 BWO)", R::Area},
        {E::Bw, bw + "rep_052567_bew.html", "5 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers (Anlage 17 BWO)",
         R::One, P::Document, "052567_bw", "Jürgensen"},
        {E::Bw, bw + "rep_052560.html", "5 - A 60", "Bescheinigung des Wahlrechts (Anlage 14 BWO)",
         R::AllAreas, P::PerRow},
        {E::Bw, bw + "rep_052561.html", "5 - A 61",
         "Zustimmungserklärung für Bewerberinnen/Bewerber (Anlage 15 BWO)", R::AllAreas, P::PerRow},
        {E::Bw, bw + "rep_052562.html", "5 - A 62", "Bescheinigung der Wählbarkeit (Anlage 16 BWO)",
         R::AllAreas, P::PerRow},
        {E::Bw, bw + "rep_052569.html", "5 - A 69", "Versicherung an Eides statt (Anlage 18 BWO)",
         R::AllAreas},
        // Brandenburg, municipal election per area
        {E::BbKw, bb + "rep_052559_wk.html", "052/559", "Wahlvorschlag (Anlage 5a BbgKWWahlV)", R::Area},
        {E::BbKw, bb + "rep_052561_wk.html", "052/561", "Zustimmungserklärung  (Anlage 7a BbgKWahlV)",
         R::Area, P::PerRow},
        {E::BbKw, bb + "052562.html", "052/562", "Bescheinigung der Wählbarkeit (Anlage 8a BbgKWahlV)",
         R::Area, P::PerRow},
        {E::BbKw, bb + "rep_052564.html", "052/564",
         "Versicherung an Eides statt für Unionsbürger (Anlage 8c BbgKWahlV)", R::Union, P::PerRow},
        {E::BbKw, bb + "rep_052567.html", "052/567",
         "Niederschrift über die Bestimmung der Bewerberinnen/Bewerber (Anlage 9a BbgKWahlV)", R::AllAreas},
        {E::BbKw, bb + "rep_052567_work.html", "052/567",
         "Niederschrift über die Bestimmung der Bewerberinnen/Bewerber (Anlage 9a BbgKWahlV)", R::None},
        {E::BbKw, bb + "rep_052567_einlage.html", "052/567", "Einlegeblatt - Bewerber", R::AllAreas,
         P::PerBlank},
        {E::BbKw, bb + "rep_052571_wk.html", "052/571",
         "Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern", R::Members},
        {E::BbKw, bb + "rep_052572_wk.html", "052/572",
         "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde",
         R::NonMembers},
        {E::BbKw, bb + "rep_052573_wk.html", "052/573", "Erklärung für parteilose Bewerber", R::NonMembers,
         P::PerRow},
        // Brandenburg, municipal election for the whole territory
        {E::BbWg, bb + "rep_052559_wg.html", "052/559", "Wahlvorschlag (Anlage 5a BbgKWWahlV)", R::Area},
        {E::BbWg, bb + "rep_052561_wg.html", "052/561", "Zustimmungserklärung  (Anlage 7a BbgKWahlV)",
         R::Area, P::PerRow},
        {E::BbWg, bb + "rep_052562_wg.html", "052/562", "Bescheinigung der Wählbarkeit (Anlage 8a BbgKWahlV)",
         R::Area, P::PerRow},
        {E::BbWg, bb + "rep_052571_wg.html", "052/571",
         "Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern", R::Members},
        {E::BbWg, bb + "rep_052572_wg.html", "052/572",
         "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", R::Area},
        {E::BbWg, bb + "rep_052573_wg.html", "052/573", "Erklärung für parteilose Bewerber", R::NonMembers,
         P::PerRow},
        // Brandenburg, direct election
        {E::BbDw, bb + "rep_052659.html", "052/659", "Wahlvorschlag (Anlage 5b BbgKWWahlV)", R::Area,
         P::PerRow},
        {E::BbDw, bb + "rep_052661.html", "052/661", "Zustimmungserklärung  (Anlage 7b BbgKWahlV)", R::Area,
         P::PerRow},
        {E::BbDw, bb + "rep_052662.html", "052/662",
         "Bescheinigung der Wählbarkeit \"ehrenamtliche Bürgermeister/Ortsbürgermeister\" (Anlage 8a "
         "BbgKWahlV)",
         R::Area, P::PerRow},
        {E::BbDw, bb + "rep_0526620.html", "052/6620",
         "Bescheinigung der Wählbarkeit \"hauptamtliche Bürgermeister/Oberbürgermeister\" (Anlage 8b "
         "BbgKWahlV)",
         R::Area, P::PerRow},
        {E::BbDw, bb + "rep_052664.html", "052/664",
         "Versicherung an Eides statt für Unionsbürger (Anlage 8c BbgKWahlV)", R::Union, P::PerRow},
        {E::BbDw, bb + "rep_052667.html", "052/667",
         "Niederschrift über die Bestimmung der Bewerberinnen/Bewerber (Anlage 9b BbgKWahlV)", R::Area},
        {E::BbDw, bb + "rep_052667_work.html", "052/667",
         "Niederschrift über die Bestimmung der Bewerberinnen/Bewerber (Anlage 9b BbgKWahlV)", R::None},
        {E::BbDw, bb + "rep_052671.html", "052/671",
         "Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern", R::Members},
        {E::BbDw, bb + "rep_052672.html", "052/672",
         "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", R::Area},
        {E::BbDw, bb + "rep_052673.html", "052/673", "Erklärung für parteilose Bewerber", R::NonMembers,
         P::PerRow},
        // Sachsen-Anhalt, municipal election
        {E::LsaKw, lsa + "052559.html", "4 - A 59", "Wahlvorschlag (Anlage 5)", R::Area},
        {E::LsaKw, lsa + "052561.html", "4 - A 61",
         "Zustimmungserklärung zur Aufnahme in den Wahlvorschlag (Anlage 8 a)", R::Germans, P::PerRow},
        {E::LsaKw, lsa + "052562.html", "4 - A 62", "Bescheinigung der Wählbarkeit (Anlage 9)", R::Area,
         P::PerRow},
        {E::LsaKw, lsa + "rep_0525625.html", "4 - A 625", "Erklärung nach § 21 Abs.12 (Anlage 9a KWO LSA)",
         R::Area, P::PerRow},
        {E::LsaKw, lsa + "rep_052567.html", "4 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 10 a)",
         R::Area},
        {E::LsaKw, lsa + "rep_052567_work.html", "4 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 10 a)",
         R::None},
        {E::LsaKw, lsa + "rep_052567_einlage.html", "4 - A 67", "Einlegeblatt - Bewerber", R::Area,
         P::PerBlank},
        {E::LsaKw, lsa + "rep_0525670.html", "4 - A 670",
         "Erklärung über die Verbindung von Wahlvorschlägen (Anlage 10 b KWO LSA)", R::None},
        {E::LsaKw, lsa + "052571.html", "4 - A 71",
         "Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern", R::Members},
        {E::LsaKw, lsa + "052572.html", "4 - A 72",
         "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", R::Area},
        {E::LsaKw, lsa + "rep_052573.html", "4 - A 73", "Erklärung für parteilose Bewerber", R::NonMembers,
         P::PerRow},
        // Sachsen-Anhalt, direct election
        {E::LsaDw, lsa + "rep_052659.html", "5 - A 59", "Wahlvorschlag (Anlage 5)", R::Area, P::PerRow},
        {E::LsaDw, lsa + "rep_052661.html", "5 - A 61",
         "Zustimmungserklärung zur Aufnahme in den Wahlvorschlag (Anlage 8)", R::Area, P::PerRow},
        {E::LsaDw, lsa + "rep_052662.html", "5 - A 62",
         "Bescheinigung der Wählbarkeit - ehrenamtliche Funktion (Anlage 9)", R::Area, P::PerRow},
        {E::LsaDw, lsa + "rep_0526620.html", "5 - A 620",
         "Bescheinigung der Wählbarkeit - hauptamtliche Funktion (Anlage 9)", R::Area, P::PerRow},
        {E::LsaDw, lsa + "rep_052667.html", "5 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 10)",
         R::Area},
        {E::LsaDw, lsa + "rep_0526670.html", "5 - A 670",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 10)",
         R::None},
        {E::LsaDw, lsa + "rep_052668.html", "5 - A 68", "Versicherung für Unionsbürger (Anlage 8 b)", R::Area,
         P::PerRow},
        {E::LsaDw, lsa + "rep_052671.html", "5 - A 71",
         "Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern", R::Members},
        {E::LsaDw, lsa + "rep_052672.html", "5 - A 72",
         "Bescheinigung über den Eingang eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", R::Area},
        {E::LsaDw, lsa + "rep_052673.html", "5 - A 73", "Erklärung für parteilose Bewerber", R::NonMembers,
         P::PerRow},
        // Every election: lists, letters and the handover protocol
        {E::NdsKw, kw + "rep_list_bew_kw.html", "", "Bewerberliste", R::Area},
        {E::NdsKw, kw + "rep_serie_fehler_bew.html", "", "Kontrolle Ihrer Angaben", R::AllAreas, P::PerRow},
        {E::NdsKw, kw + "rep_serie_vtp_dw_01.html", "", "Ihre Benennung als Vertrauensperson", R::Trustees,
         P::PerRow},
        {E::NdsKw, kw + "rep_serie_vtp_dw_02.html", "", "Hinweise für Ihre Arbeit als Vertrauensperson",
         R::Trustees, P::PerRow},
        {E::NdsKw, kw + "rep_serie_vtp_dw_03.html", "", "Die Zulassung unseres Wahlvorschlags", R::Trustees,
         P::PerRow},
        {E::NdsKw, "fr_templates/temp_serie_1.html", "", "Ihre Bewerbung im Wahlvorschlag der Bürgerpartei",
         R::Area, P::PerRow, "serie_bew_02"},
        {E::NdsKw, "fr_templates/temp_serie_1.html", "", "Ihre Benennung als Vertrauensperson", R::Trustees,
         P::PerRow, "serie_vtp_01"},
        {E::NdsKw, "std_reports/rep_exp_bew_kw_sv.html", "", "Übergabeprotokoll der Wahlvorschlagsdaten",
         R::Area},
        // Last, as it takes Weiß's profession out first so that the check has a fault to list.
        {E::NdsKw, kw + "rep_prot_fehler_bew.html", "", "Prüfprotokoll – fehlerhafte Bewerberdaten",
         R::Faulty},
    };
}

// What the text of a document must and must not contain. A surname in neither list is not checked
// at all.
struct Expected
{
    // The length of this list is also the page count expected of forms with a page per person.
    QStringList printed; // surnames the document carries
    QStringList left;    // surnames its choice of candidates leaves out
};

// Turns a choice of candidates into surnames of the prepared nomination. The three people of area
// 1 differ so that each filter splits them: Jürgensen is a German member, Weiß a German non-member
// and Özdemir a member from another EU country. Rows::Germans thus gives Jürgensen and Weiß, and
// Rows::Members gives Jürgensen and Özdemir. If the prepared people change, these lists have to
// change with them.
Expected expected(Rows rows)
{
    switch (rows) {
    case Rows::Area:
        return {{"Jürgensen", "Weiß", "Özdemir"}, {}};
    // The three of area 1 plus Mößner and Bäcker, so a form with a page per person has 5 pages
    // here and 3 for Rows::Area.
    case Rows::AllAreas:
        return {{"Jürgensen", "Weiß", "Özdemir", "Mößner", "Bäcker"}, {}};
    case Rows::Germans:
        return {{"Jürgensen", "Weiß"}, {"Özdemir"}};
    case Rows::Union:
        return {{"Özdemir"}, {"Jürgensen", "Weiß"}};
    case Rows::Members:
        return {{"Jürgensen", "Özdemir"}, {"Weiß"}};
    case Rows::NonMembers:
        return {{"Weiß"}, {"Jürgensen", "Özdemir"}};
    case Rows::One:
        return {{"Jürgensen"}, {"Özdemir"}};
    // These are trustees and not candidates; four of them mean four letters.
    case Rows::Trustees:
        return {{"Schäfer", "Küster", "Böhm", "Krämer"}, {}};
    // Holds only while Weiß is the candidate whose profession the test empties and Jürgensen's
    // data are complete.
    case Rows::Faulty:
        return {{"Weiß"}, {"Jürgensen"}};
    // Leaves the switch for the empty result below. There is no default branch, so a compiler that
    // warns about unhandled enum values can point out a new one.
    case Rows::None:
        break;
    }
    return {};
}

// Ties an Election value to the settings that prepare an installation for it.
struct Fixture
{
    Election election;
    // Compared with the report folder the session arrives at, which shows that the settings really
    // lead to the intended election.
    const char* folder; // its report folder below the home
    test::ElectionKind kind;
};

// Each Election value has one entry; without it the forms of that election would never be
// rendered. The Lower Saxony municipal election has to stay first, since the comparison of table
// and disk is tied to the first entry. Fields not named keep the defaults of ElectionKind, so {}
// stands for the municipal election itself, and named fields must follow the order of their
// declaration. The stems are written with backslashes, the folders with slashes.
const Fixture kFixtures[] = {
    {Election::NdsKw, "NDS/KW/0/REP", {}},
    {Election::NdsDw, "NDS/KW/0/REP", {.type = "Bürgermeisterwahl", .wahlbereich = "N"}},
    {Election::NdsLw,
     "NDS/LW/0/REP",
     {.wahlNr = "3", .stem = "NDS\\LW\\0", .bez = "LANDTAGSWAHL", .type = "Landtagswahl"}},
    {Election::LsaKw, "LSA/KW/0/REP", {.state = "2", .stem = "LSA\\KW\\0"}},
    {Election::LsaDw,
     "LSA/KW/0/REP",
     {.state = "2", .stem = "LSA\\KW\\0", .type = "Bürgermeisterwahl", .wahlbereich = "N"}},
    {Election::BbKw,
     "BB/KW/0/REP",
     {.state = "3", .stem = "BB\\KW\\0", .type = "Wahl der Gemeindevertretung"}},
    {Election::BbWg,
     "BB/KW/0/REP",
     {.state = "3", .stem = "BB\\KW\\0", .type = "Wahl der Gemeindevertretung", .wvsArt = "WG"}},
    {Election::BbDw,
     "BB/KW/0/REP",
     {.state = "3",
      .stem = "BB\\KW\\0",
      .type = "Wahl des hauptamtlichen Bürgermeisters",
      .wahlbereich = "N"}},
    {Election::Bw,
     "BW/0/REP",
     {.wahlNr = "1", .stem = "BW\\0", .bez = "BUNDESTAGSWAHL", .type = "Bundestagswahl"}},
};

// Finds the nr of the first candidate with this surname, or an invalid QVariant if there is none.
QVariant candidateKey(test::TestApp& app, const QString& surname)
{
    // coalesce treats a NULL wk_nr like an empty one, so records without a value there are passed
    // over even if the surname fits.
    const auto row = app.inst.dm().bew().first("bew_nachname = ? and coalesce(wk_nr, '') <> ''", {surname});
    return row ? row->value("nr") : QVariant();
}

} // namespace

// Every template the installation ships is printed by `orvanto render` for a nomination of the
// election it belongs to (each state's municipal and direct election, the whole-territory
// nomination of Brandenburg, the state and the federal parliament): the reader finds the form's
// number and title, the party, the surnames of the candidates the form is for and none of those
// its button leaves out; a form per person has a page per person, and every font travels with
// the document. A working version, left empty to be filled in by hand, shows the election instead.
TEST(EveryFormRender, EveryShippedTemplatePrintsItsFormThroughTheRenderCommand)
{
    // Sets, because a file may stand in the table more than once: temp_serie_1.html is printed
    // under two purpose codes but counts as one template.
    std::set<QString> listed, printed;
    for (const Form& form : forms())
        listed.insert(form.file);
    // If this variable names an existing folder, each PDF is also kept there for viewing.
    // QFile::copy does not overwrite, so files from an earlier run stay as they are.
    const QString gallery = qEnvironmentVariable("ORV_FORM_GALLERY");
    QElapsedTimer clock;
    // The time reported at the end therefore includes preparing the installations and reading the
    // PDFs, not just rendering.
    clock.start();
    int runs = 0;
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.kind.type.toStdString() + " " + fixture.folder);
        // A new installation for each election, so that changes made for one, such as the emptied
        // profession, do not reach the next.
        test::TestApp app;
        test::prepareNominationElection(app, fixture.kind);
        const QString home = app.inst.home();
        // Canonical paths make the comparison independent of links and of the way the path is
        // spelled. A mismatch ends the whole test, since every later form would come from the
        // wrong election.
        ASSERT_EQ(QFileInfo(app.session.pfad_reports()).canonicalFilePath(),
                  QFileInfo(QDir(home).filePath(fixture.folder)).canonicalFilePath());

        // Once is enough, because the installation holds the report folders of all states
        // whichever election is prepared.
        if (&fixture == &kFixtures[0]) {
            // No template is left out of the table, and the table names no file the installation lacks.
            std::set<QString> shipped;
            // Templates that appear in several report folders but are listed in the table only
            // under NDS/KW.
            const QStringList everyElection{"rep_list_bew_kw.html",      "rep_prot_fehler_bew.html",
                                            "rep_serie_fehler_bew.html", "rep_serie_vtp_dw_01.html",
                                            "rep_serie_vtp_dw_02.html",  "rep_serie_vtp_dw_03.html"};
            // Two of these folders, BB/LW and LSA/LW, have no rows in the table, so a template
            // there other than the shared ones would be reported as unlisted. Subfolders are not
            // searched.
            for (const char* folder :
                 {"NDS/KW/0/REP", "NDS/LW/0/REP", "BW/0/REP", "BB/KW/0/REP", "BB/LW/0/REP", "LSA/KW/0/REP",
                  "LSA/LW/0/REP", "std_reports", "fr_templates"}) {
                QDirIterator it(QDir(home).filePath(folder), {"*.html"}, QDir::Files);
                while (it.hasNext()) {
                    // Brings the absolute path into the form used by the table, for example
                    // "NDS/KW/0/REP/052559.html".
                    const QString file = QDir(home).relativeFilePath(it.next());
                    // The lists and letters of every election are the same file in each report folder.
                    if (!file.startsWith("NDS/KW/") && everyElection.contains(QFileInfo(file).fileName()))
                        continue;
                    // "NDS/KW/0/REP/rep_list_bew_kw.html" gets here, while the file of the same
                    // name under "BB/KW/0/REP" has been skipped.
                    shipped.insert(file);
                }
            }
            // Equality works in both directions: a new template needs a row in the table, and a
            // removed one must lose its row.
            EXPECT_EQ(shipped, listed);
        }

        // Deleted with its PDFs at the end of this election's turn, so anything to be kept has to
        // be copied out before then.
        QTemporaryDir out;
        for (const Form& form : forms()) {
            if (form.election != fixture.election)
                continue;
            SCOPED_TRACE(form.file.toStdString());
            // Entered before rendering, so the final comparison tells whether a file had its turn,
            // not whether it succeeded; failures are reported on their own.
            printed.insert(form.file);
            // Written to the installation before the command starts, which reads it from there.
            // Weiß has no profession from here on, which is why this form stands last in its
            // election's rows.
            if (form.rows == Rows::Faulty)
                app.inst.dm().bew().update(candidateKey(app, "Weiß"), {{"bew_beruf", ""}});
            // Without a purpose code the file name without its ending is used:
            // "rep_052559_wk.html" is asked for as "rep_052559_wk".
            QStringList args{"render", "--home", home, "--code",
                             form.code ? QString(form.code) : QFileInfo(form.file).completeBaseName()};
            // A form for a single person gets the candidate's key and no area. Other forms get
            // area 1 if the election is divided into areas, and otherwise neither option.
            if (form.candidate)
                args << "--candidate" << candidateKey(app, QString::fromUtf8(form.candidate)).toString();
            else if (fixture.kind.byArea())
                args << "--area"
                     << "1";
            // The folder goes into the name because several states have a file such as
            // 052562.html: it becomes "NDS_KW_0_REP_052562.pdf". The purpose code is added so that
            // the two letters made from temp_serie_1.html do not share a file: one ends in
            // "_serie_bew_02.pdf", the other in "_serie_vtp_01.pdf".
            const QString name = QString(form.file).replace('/', '_').replace(".html", "") +
                                 (form.code ? QString("_") + form.code : QString()) + ".pdf";
            const QString pdf = out.filePath(name);
            // The << extends args itself, so the failure message below shows the complete command
            // with its output file.
            const test::CliRun run = test::runCli(args << "--out" << pdf);
            ++runs;
            EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << "\n" << run.err.toStdString();
            // Without a PDF the checks below would only add follow-on failures; the remaining
            // forms are still tried.
            if (run.exitCode != 0)
                continue;
            if (!gallery.isEmpty())
                QFile::copy(pdf, QDir(gallery).filePath(name));

            const QString text = test::PdfProbe::text(pdf);
            EXPECT_TRUE(text.contains(QString::fromUtf8(form.title).simplified())) << text.toStdString();
            // For form 052559 of the municipal election in Lower Saxony this looks for "Formblatt
            // 4 - A 59".
            if (*form.number) {
                EXPECT_TRUE(text.contains(QString("Formblatt ") + form.number)) << text.toStdString();
            }
            EXPECT_TRUE(text.contains("Bürgerpartei"));
            // Template tags open with two braces, so a pair left in the text means a field got no
            // value.
            EXPECT_FALSE(text.contains("{{")) << "a tag left unfilled";
            // An insert sheet is a blank per position, to be filled in by hand.
            const Expected names = form.pages == Pages::PerBlank ? Expected{} : expected(form.rows);
            for (const QString& surname : names.printed)
                EXPECT_TRUE(text.contains(surname)) << surname.toStdString() << "\n" << text.toStdString();
            // Catches a filter that lets too many through: the form for Rows::Union must show
            // Özdemir but neither Jürgensen nor Weiß.
            for (const QString& surname : names.left)
                EXPECT_FALSE(text.contains(surname)) << surname.toStdString();
            // With no surnames to look for, the name of the election, for example
            // "Bürgermeisterwahl", has to show that the sheet was filled from the right
            // installation.
            if (form.rows == Rows::None || form.pages == Pages::PerBlank) {
                EXPECT_TRUE(text.contains(fixture.kind.type)) << text.toStdString();
            }
            if (form.pages != Pages::Document) {
                // Asks expected() again instead of using names, which is empty for blank sheets:
                // 052567_einlage.html carries no surname but must still have 3 pages.
                EXPECT_EQ(test::PdfProbe::pages(pdf), expected(form.rows).printed.size());
            }
            // The fonts found missing are listed by the comparison, so a failure names them.
            EXPECT_EQ(test::PdfProbe::unembeddedFonts(pdf), QStringList());
        }
    }
    // Fails if a file in the table was reached under no fixture, for example because its election
    // has no entry there.
    EXPECT_EQ(printed, listed);
    // Counts every call of the command, including failed ones, so it can be higher than the number
    // of templates.
    std::printf("%d documents rendered in %lld ms\n", runs, static_cast<long long>(clock.elapsed()));
}
