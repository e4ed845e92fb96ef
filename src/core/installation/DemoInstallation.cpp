/*
 * Fills an empty installation with a complete invented example: a party with its organisation,
 * user, streets and members, a municipal election with three election types, and a state election.
 * The texts sit in constant tables; fill() walks them, candidateEntry() and trusteeEntry() turn
 * them into column rows, and the ordinary services save them. Those services are handed the
 * session instead of an election or type key, so each election and type has to be made current
 * before its areas, candidates, trustees and assembly are saved. One running number is carried
 * through the candidates and yields their telephone numbers, which importMembers() recomputes for
 * the same people.
 */
#include "core/installation/DemoInstallation.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/elections/AreaService.h"
#include "core/elections/ElectionService.h"
#include "core/elections/ElectionTypeService.h"
#include "core/imports/MemberImport.h"
#include "core/masterdata/OrganisationService.h"
#include "core/masterdata/PartyService.h"
#include "core/masterdata/StreetDirectory.h"
#include "core/masterdata/UserService.h"
#include "core/nominations/AssemblyService.h"
#include "core/nominations/CandidateService.h"
#include "core/nominations/TrusteeService.h"
#include "core/session/ElectionSwitch.h"
#include "core/session/ElectionTypeSwitch.h"
#include "core/session/Session.h"
#include "core/session/StateSwitch.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <span>

namespace orv::core {

namespace {

// The tables hold narrow literals with umlauts in UTF-8, where one umlaut takes two bytes.
// Decoding them as Latin-1 would turn each umlaut into two wrong characters.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// A Person refers to this by pointer, so an instance needs static lifetime like the tables. The
// date is plain text in the form in which it is typed, day first.
struct Passport
{
    const char* art;
    const char* nr;
    const char* ausgestellt;
    const char* behoerde;
};

// A candidate as typed on the candidate screen. An empty birth place, occupation or day of birth
// is one of the gaps the completeness check is meant to find.
struct Person
{
    // The rows below are initialised by position, and nearly all members are text. Inserting or
    // swapping a member would shift values into the wrong column, often without a compiler error.
    const char* anrede;
    const char* titel;
    const char* vorname;
    const char* zusatz;
    const char* nachname;
    const char* strasse;
    const char* hsnr;
    const char* hsnrZusatz;
    // Ends with its own full stop, so that it can be joined directly to the year: "14.02." and
    // "1965" give "14.02.1965". Empty means that only the year is known.
    const char* gebTagMonat;
    const char* gebJahr;
    const char* gebort;
    const char* beruf;
    bool mitglied;
    // Kept as text because the leading zeros belong to the code. This member and the next have
    // defaults, so only a row for a foreign national has to spell them out, and they must stay
    // last.
    const char* staat = "000";
    // Null stands for a candidate without passport details; candidateEntry() then leaves the
    // passport columns out.
    const Passport* pass = nullptr;
};

// There is no postcode or town here, because trusteeEntry() takes both from the surrounding Area.
// A trustee living elsewhere could not be described with this type.
struct Trustee
{
    const char* anrede;
    const char* vorname;
    const char* nachname;
    const char* strasse;
    const char* hsnr;
    const char* tel;
};

// Besides naming the area, this supplies the postcode, town, locality and dialling code for its
// candidates, and the first three for its trustees. The number is empty for a territory that is
// not a numbered area.
struct Area
{
    const char* number;
    const char* name;
    const char* plz;
    const char* ort;
    const char* ortschaft;
    const char* vorwahl;
    // Only a view of one of the arrays above the area tables, which differ in length. The array
    // must have static lifetime, as nothing is copied here.
    std::span<const Person> candidates;
    // Exactly two, matching the fixed loop in trusteeEntry() and its vt1_ and vt2_ columns.
    Trustee trustees[2];
};

// Everything is text, including date, time and number of participants. The place carries postcode
// and town in one string, unlike in Area, and the two participants are written surname first while
// chairperson and secretary are written first name first.
struct Assembly
{
    const char* datum;
    const char* uhrzeit;
    const char* teilnehmer;
    const char* raum;
    const char* strasse;
    const char* ort;
    const char* leiter;
    const char* schriftfuehrer;
    const char* teiln1;
    const char* teiln2;
};

// One election type with its authority, its areas and its single nomination assembly. fill() turns
// each entry into one saved type followed by its dependent records.
struct Type
{
    const char* bez;
    const char* gebiet;
    const char* amt;
    const char* behoerde;
    const char* abteilung;
    const char* strasse;
    const char* plz;
    const char* ort;
    const char* wahlleitung;
    const char* sachbearbeitung;
    const char* tel;
    const char* mail;
    std::span<const Area> areas; // a direct election has one territory and no areas
    Assembly assembly;
    // Selects the branch in fill(). When true, only the first element of areas is used, so the
    // span must not be empty. As the last member with a default it can be left out for the types
    // with areas.
    bool direct = false;
};

// Defined ahead of the candidate tables because a row there takes its address. The document name
// is in the genitive, ready to follow an article within a sentence.
const Passport kAustrianPassport{"Reisepasses", "P 4711815", "02.08.2022",
                                 "Bezirkshauptmannschaft Innsbruck"};

// One candidate per line, in list order, as typed: salutation, title, first name, name affix,
// surname, street, house number and suffix, day and month of birth, year of birth, birthplace,
// occupation, party member; then nationality and passport where not German.
// clang-format off
const Person kAltstadt[] = {
    {"Frau", "Dr.", "Jutta", "", "Bäumer", "Kirchstraße", "4", "", "14.02.", "1965", "Celle", "Ärztin", true},
    {"Herr", "", "Jürgen", "", "Weiß", "Marktplatz", "7", "", "03.11.", "1958", "Wiesenbrück", "Tischlermeister", true},
    {"Frau", "", "Gülay", "", "Öztürk", "Brunnengasse", "2", "a", "21.06.", "1984", "Hannover", "Steuerfachangestellte", true},
    {"Herr", "", "Sönke", "", "Brüggemann", "Am Wall", "11", "", "09.09.", "1979", "", "Landwirt", false},
    {"Frau", "", "Änne", "", "Groß", "Schulstraße", "15", "", "30.01.", "1991", "Lüneburg", "Erzieherin", true},
    {"Herr", "", "Björn", "", "Möller", "Lange Straße", "22", "", "17.04.", "1972", "Uelzen", "Polizeibeamter", true},
    {"Frau", "", "Lea", "", "Sommerfeld", "Kirchstraße", "9", "", "05.12.", "1998", "Wiesenbrück", "Studentin", true},
    {"Herr", "", "Heinz-Günter", "", "Köster", "Rosenweg", "3", "", "28.07.", "1951", "Soltau", "Rentner", true},
    {"Frau", "", "Theresa", "", "Gruber", "Am Wall", "5", "", "12.03.", "1988", "Innsbruck", "Hotelfachfrau", false, "151", &kAustrianPassport},
};
// Row order matters twice: it gives the place on the list and it feeds the running number behind
// the telephone numbers. These rows continue after the nine of the first area, so the first one
// here is number 10 and gets 3100 + 10 * 37 = 3470. A row inserted here moves the numbers of all
// candidates after it. The sixth row has no occupation.
const Person kNordstadt[] = {
    {"Herr", "", "Matthias", "", "Schröder", "Heideweg", "8", "", "19.05.", "1969", "Wiesenbrück", "Bankkaufmann", true},
    {"Frau", "", "Birgit", "", "Lührs", "Birkenallee", "14", "", "07.10.", "1975", "Bremen", "Lehrerin", true},
    {"Herr", "Dr.", "Friedrich", "von", "Hagen", "Gutshof", "1", "", "22.08.", "1962", "Göttingen", "Rechtsanwalt", true},
    {"Frau", "", "Merle", "", "Jürgensen", "Ahornweg", "6", "", "11.11.", "1993", "Wiesenbrück", "Pflegefachfrau", true},
    {"Herr", "", "Thorsten", "", "Kühn", "Nordring", "31", "", "02.02.", "1977", "Braunschweig", "Elektroniker", true},
    {"Frau", "", "Sabine", "", "Stöver", "Fliederweg", "2", "", "25.09.", "1966", "Wiesenbrück", "", true},
    {"Herr", "", "Ole", "", "Claußen", "Nordring", "12", "", "14.04.", "2001", "Wiesenbrück", "Auszubildender", false},
    {"Frau", "", "Ingrid", "", "Möhle", "Birkenallee", "3", "", "01.03.", "1949", "Hamburg", "Rentnerin", true},
    {"Herr", "", "Mehmet", "", "Yilmaz", "Heideweg", "20", "", "30.06.", "1982", "Wiesenbrück", "Kfz-Mechatroniker", true},
};
// The second row has a year of birth but no day and month. It is still saved as a candidate, but
// importMembers() skips it because no full date can be formed.
const Person kMuehlenviertel[] = {
    {"Frau", "", "Heike", "", "Dreßler", "Mühlenstraße", "12", "", "16.08.", "1970", "Wolfsburg", "Verwaltungsfachangestellte", true},
    {"Herr", "", "Klaus-Dieter", "", "Böttcher", "Mühlenstraße", "30", "", "", "1957", "Gifhorn", "Maurermeister", true},
    {"Frau", "", "Svenja", "", "Rößler", "Am Mühlenteich", "4", "", "23.12.", "1986", "Wiesenbrück", "Ingenieurin", true},
    {"Herr", "", "Jan-Hendrik", "", "Grüning", "Wiesengrund", "9", "", "08.05.", "1990", "Lüneburg", "Softwareentwickler", true},
    {"Frau", "", "Hannelore", "", "Fuß", "Wiesengrund", "1", "", "19.02.", "1955", "Wiesenbrück", "Hauswirtschafterin", false},
    {"Herr", "", "Torben", "", "Meißner", "Mühlenstraße", "44", "", "27.10.", "1983", "Celle", "Zimmermann", true},
    {"Frau", "", "Elke", "", "Schünemann", "Am Mühlenteich", "10", "", "04.07.", "1968", "Wiesenbrück", "Apothekerin", true},
    {"Herr", "", "Günther", "", "Voß", "Kornweg", "5", "", "13.01.", "1960", "Wiesenbrück", "Landwirt", true},
};
// Used for the district election only. The member flag is stored with these candidates but does
// not bring them into the member list, which is built from the council areas alone. Numbering goes
// on at 27 after the 26 council candidates, so the first telephone number is 3100 + 999 = 4099.
const Person kKreisWiesenbrueck[] = {
    {"Frau", "Dr.", "Carola", "", "Wöhler", "Lindenstraße", "18", "", "10.10.", "1967", "Hildesheim", "Tierärztin", true},
    {"Herr", "", "Uwe", "", "Märtens", "Lindenstraße", "2", "", "06.06.", "1963", "Wiesenbrück", "Kaufmann", true},
    {"Frau", "", "Petra", "", "Köneke", "Bahnhofstraße", "40", "", "18.03.", "1974", "Uelzen", "Sozialarbeiterin", true},
    {"Herr", "", "Dirk", "", "Straßburg", "Bahnhofstraße", "7", "", "29.11.", "1971", "Wiesenbrück", "Bäckermeister", true},
    {"Frau", "", "Annika", "", "Löffler", "Gartenweg", "3", "", "02.09.", "1995", "Wiesenbrück", "Physiotherapeutin", true},
    {"Herr", "", "Bernd", "", "Höfer", "Gartenweg", "12", "", "15.05.", "1956", "Lüchow", "Förster", false},
    {"Frau", "", "Renate", "", "Kämpfer", "Lindenstraße", "30", "", "21.01.", "1961", "Wiesenbrück", "Buchhändlerin", true},
};
// These candidates live in another town than the rest of the district, which shows only in their
// Area: its postcode, locality and dialling code are applied to all seven rows.
const Person kKreisOstheide[] = {
    {"Herr", "", "Hinrich", "", "Wübbena", "Dorfstraße", "5", "", "09.04.", "1966", "Aurich", "Landwirt", true},
    {"Frau", "", "Maren", "", "Thölke", "Im Dorfe", "3", "", "12.12.", "1980", "Ostheide", "Gärtnerin", true},
    {"Herr", "", "Lars", "", "Hüttmann", "Heidkamp", "8", "", "26.08.", "1976", "Soltau", "Schornsteinfeger", true},
    {"Frau", "", "Kerstin", "", "Ahlers", "Dorfstraße", "21", "", "03.03.", "1969", "Ostheide", "Bürokauffrau", true},
    {"Herr", "", "Malte", "", "Brünjes", "Schäferweg", "2", "", "14.10.", "1992", "Celle", "Forstwirt", true},
    {"Frau", "", "Gesine", "", "Düver", "Im Dorfe", "11", "", "07.07.", "1958", "Ostheide", "Landwirtin", false},
    {"Herr", "", "Jörg", "", "Tödter", "Heidkamp", "1", "", "31.05.", "1973", "Ostheide", "Kraftfahrer", true},
};

// Read twice, by importMembers() for the member list and by fill() for the candidates. Both walk
// it from the front and count alike, which is what keeps a person's telephone number the same in
// both places.
const Area kCouncilAreas[] = {
    {"1", "Altstadt", "29399", "Wiesenbrück", "", "05831", kAltstadt,
     {{"Herr", "Wilhelm", "Brandes", "Kirchstraße", "21", "05831 2210"},
      {"Frau", "Ute", "Grabowski", "Schulstraße", "3", "05831 4417"}}},
    {"2", "Nordstadt", "29399", "Wiesenbrück", "", "05831", kNordstadt,
     {{"Frau", "Dörte", "Ebeling", "Heideweg", "17", "05831 3308"},
      {"Herr", "Konrad", "Lüdemann", "Nordring", "5", "05831 5120"}}},
    {"3", "Mühlenviertel", "29399", "Wiesenbrück", "", "05831", kMuehlenviertel,
     {{"Herr", "Peter", "Wübbeler", "Kornweg", "11", "05831 6051"},
      {"Frau", "Silke", "Hoffmann", "Wiesengrund", "14", "05831 6190"}}},
};
// The second entry is the only one in the tables with a locality, so it is the one that exercises
// the ortschaft columns of candidates and trustees.
const Area kDistrictAreas[] = {
    {"1", "Stadt Wiesenbrück", "29399", "Wiesenbrück", "", "05831", kKreisWiesenbrueck,
     {{"Frau", "Ursula", "Kröger", "Lindenstraße", "9", "05831 7730"},
      {"Herr", "Stefan", "Jäger", "Bahnhofstraße", "22", "05831 7815"}}},
    {"2", "Samtgemeinde Ostheide", "29404", "Ostheide", "Lindhorst", "05833", kKreisOstheide,
     {{"Herr", "Henning", "Bösch", "Dorfstraße", "14", "05833 1204"},
      {"Frau", "Marlies", "Rüther", "Im Dorfe", "7", "05833 1377"}}},
};

// The mayor is elected directly: one candidate for the whole town, two trustees for the nomination.
const Person kMayor[] = {
    {"Frau", "", "Imke", "", "Hollmann", "Am Wall", "6", "", "11.06.", "1972", "Lüneburg", "Verwaltungswirtin", true},
};
// An array of one, since Type expects a span of areas. The number stays empty and is not read: the
// direct branch of fill() saves no area and passes an empty number for the trustees.
const Area kMayorTerritory[] = {
    {"", "Stadt Wiesenbrück", "29399", "Wiesenbrück", "", "05831", kMayor,
     {{"Frau", "Jutta", "Bäumer", "Mühlenstraße", "12", "05831 4711-0"},
      {"Herr", "Wilhelm", "Brandes", "Kirchstraße", "21", "05831 2210"}}},
};

// The state election: the constituency around the town and the first places of the state list.
const Person kConstituency[] = {
    {"Herr", "", "Jens", "", "Ahrens", "Kirchstraße", "8", "", "17.02.", "1975", "Wiesenbrück", "Rechtsanwalt", true},
};
// A single Area and not an array, because addStateElection() uses it by name instead of walking
// kTypes. Its number is saved with the area and links the trustees to it.
const Area kLandtagConstituency = {
    "45", "Wiesenbrück", "29399", "Wiesenbrück", "", "05831", kConstituency,
    {{"Frau", "Jutta", "Bäumer", "Mühlenstraße", "12", "05831 4711-0"},
     {"Herr", "Stefan", "Jäger", "Bahnhofstraße", "22", "05831 7815"}}};
// The order of the rows is the order on the list, giving places 1 to 5.
const Person kStateList[] = {
    {"Frau", "Dr.", "Friederike", "", "Lüttge", "Königsworther Straße", "3", "", "23.05.", "1969", "Göttingen", "Hochschullehrerin", true},
    {"Herr", "", "Ole", "", "Hinrichs", "Lister Meile", "41", "", "30.09.", "1981", "Oldenburg", "Ingenieur", true},
    {"Frau", "", "Mareike", "", "Großmann", "Podbielskistraße", "112", "a", "08.01.", "1990", "Hannover", "Erzieherin", true},
    {"Herr", "", "Hauke", "", "Brüning", "Wedekindstraße", "25", "", "04.04.", "1978", "Husum", "Polizeibeamter", true},
    {"Frau", "", "Süreyya", "", "Demir", "Engelbosteler Damm", "7", "", "12.12.", "1986", "Hannover", "Pflegefachfrau", true},
};
// Holds the town and dialling code for the list candidates and the trustees. It is never saved as
// an area itself, so its name and empty number are not read.
const Area kStateListTerritory = {
    "", "Niedersachsen", "30161", "Hannover", "", "0511", kStateList,
    {{"Herr", "Bernhard", "Focke", "Lister Meile", "2", "0511 336600"},
     {"Frau", "Gesa", "Wendt", "Celler Straße", "19", "0511 336601"}}};

// The first entry has to remain the council election: fill() remembers the key of the first saved
// type and makes that type current at the end. It must also come first because importMembers()
// starts its telephone numbering with the council candidates.
const Type kTypes[] = {
    {"Ratswahl", "Stadt Wiesenbrück", "Rat", "Stadt Wiesenbrück", "Wahlamt", "Rathausplatz 1", "29399",
     "Wiesenbrück", "Bürgermeister Matthias Köhler", "Sünje Petersen", "05831 880-150",
     "wahlamt@wiesenbrueck.example", kCouncilAreas,
     {"18.03.2027", "19:00", "34", "Gasthaus „Zur Linde“", "Lindenstraße 1", "29399 Wiesenbrück",
      "Wilhelm Brandes", "Karin Lüdtke", "Brandes, Wilhelm", "Grabowski, Ute"}},
    {"Kreiswahl", "Landkreis Heidemoor", "Kreistag", "Landkreis Heidemoor", "Kreiswahlleitung",
     "Am Kreishaus 2", "29401", "Heidemoor", "Landrätin Dr. Antje Wedemeyer", "Frank Oltmanns",
     "05832 61-0", "kreiswahlleitung@heidemoor.example", kDistrictAreas,
     {"25.03.2027", "19:30", "41", "Dorfgemeinschaftshaus Lindhorst", "Dorfstraße 10", "29404 Ostheide",
      "Ursula Kröger", "Karin Lüdtke", "Kröger, Ursula", "Bösch, Henning"}},
    {"Bürgermeisterwahl", "Stadt Wiesenbrück", "Bürgermeisterin/Bürgermeister", "Stadt Wiesenbrück", "Wahlamt",
     "Rathausplatz 1", "29399", "Wiesenbrück", "Bürgermeister Matthias Köhler", "Sünje Petersen",
     "05831 880-150", "wahlamt@wiesenbrueck.example", kMayorTerritory,
     {"08.04.2027", "19:00", "52", "Bürgerhaus Wiesenbrück", "Marktplatz 3", "29399 Wiesenbrück",
      "Jutta Bäumer", "Karin Lüdtke", "Bäumer, Jutta", "Brandes, Wilhelm"}, true},
};
// clang-format on

Row candidateEntry(const Person& p, const Area& area, int position, int serial)
{
    namespace b = db::bew;
    // Position is the place within one list and starts again at 1, while serial runs on across
    // lists and makes the telephone number unique: serial 1 gives 3137, serial 2 gives 3174. The
    // first name also serves as the name the person goes by. Postcode, town and locality come from
    // the area, not from the person.
    Row row{{b::bew_nr, QString::number(position)},
            {b::bew_anrede, u(p.anrede)},
            {b::bew_titel, u(p.titel)},
            {b::bew_vorname, u(p.vorname)},
            {b::bew_rufname, u(p.vorname)},
            {b::bew_name_zusatz, u(p.zusatz)},
            {b::bew_nachname, u(p.nachname)},
            {b::bew_strasse, u(p.strasse)},
            {b::bew_hsnr, u(p.hsnr)},
            {b::bew_hsnr_zusatz, u(p.hsnrZusatz)},
            {b::bew_plz, u(area.plz)},
            {b::bew_ort, u(area.ort)},
            {b::bew_ortschaft, u(area.ortschaft)},
            {b::bew_geb_tag_monat, u(p.gebTagMonat)},
            {b::bew_geb_jahr, u(p.gebJahr)},
            {b::bew_gebort, u(p.gebort)},
            {b::bew_beruf, u(p.beruf)},
            {b::bew_staat_schl, u(p.staat)},
            {b::bew_partei_mitgl, p.mitglied ? QStringLiteral("J") : QStringLiteral("N")},
            {b::bew_tel_p, QStringLiteral("%1 %2").arg(u(area.vorwahl)).arg(3100 + serial * 37)}};
    // Without a passport the four columns are missing from the row, not present with blank values.
    if (p.pass) {
        row.insert(b::bew_pass_art, u(p.pass->art));
        row.insert(b::bew_pass_nr, u(p.pass->nr));
        row.insert(b::bew_pass_dat_ausst, u(p.pass->ausgestellt));
        row.insert(b::bew_pass_beh_ausst, u(p.pass->behoerde));
    }
    return row;
}

// Flattens both trustees into one row, since they are stored side by side in a single record and
// not as two records.
Row trusteeEntry(const Area& area)
{
    Row row;
    for (int i = 0; i < 2; ++i) {
        const Trustee& t = area.trustees[i];
        // Column names are put together at run time, so i = 0 gives "vt1_" and then "vt1_anrede".
        // The compiler cannot notice a renamed column here, unlike with the constants used for
        // candidates.
        const QString prefix = QStringLiteral("vt%1_").arg(i + 1);
        row.insert(prefix + QStringLiteral("anrede"), u(t.anrede));
        row.insert(prefix + QStringLiteral("vorname"), u(t.vorname));
        row.insert(prefix + QStringLiteral("nachname"), u(t.nachname));
        row.insert(prefix + QStringLiteral("strasse"), u(t.strasse));
        row.insert(prefix + QStringLiteral("hsnr"), u(t.hsnr));
        // The area's address data goes to both trustees; only street, house number and telephone
        // are their own.
        row.insert(prefix + QStringLiteral("plz"), u(area.plz));
        row.insert(prefix + QStringLiteral("ort"), u(area.ort));
        row.insert(prefix + QStringLiteral("ortschaft"), u(area.ortschaft));
        row.insert(prefix + QStringLiteral("tel"), u(t.tel));
    }
    return row;
}

} // namespace

DemoInstallation::DemoInstallation(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

// Tells whether the installation is still empty enough for the example: no named party and no
// organisation, user or election. Streets and members play no part in the decision. fill() does
// not repeat this test, so the caller has to ask first.
bool DemoInstallation::possible() const
{
    // A party record may already exist as long as its name is empty; only a name shows that
    // somebody has entered real data.
    const auto party = m_dm.stamm().first();
    return (!party || Rows::text(*party, db::stamm::P_BEZ).isEmpty()) && m_dm.mandant().count() == 0 &&
           m_dm.user().count() == 0 && m_dm.wahlen().count() == 0;
}

// Returns false at the first step that fails. It opens no transaction of its own and undoes
// nothing, so the steps before the failure stay saved. As the party name is among the first of
// them, possible() would then no longer hold.
bool DemoInstallation::fill()
{
    StateSwitch(m_dm, m_session).choose(QStringLiteral("Niedersachsen"));
    PartyService(m_dm).save({{db::stamm::P_BEZ, QStringLiteral("Bürgerpartei für Stadt und Land")},
                             {db::stamm::P_BEZ_KURZ, QStringLiteral("BSL")},
                             {db::stamm::P_ID, QStringLiteral("BSL")},
                             {db::stamm::P_ART_KENNZ, QStringLiteral("P")}});
    // The key is kept until the end, where the organisation has to be found again in the list
    // offered by the switch.
    const QVariant md_nr =
        OrganisationService(m_dm, m_session)
            .save({}, {{db::mandant::BEH_BEZ_01, QStringLiteral("Ortsverband Wiesenbrück")},
                       {db::mandant::BEH_BEZ_02, QStringLiteral("der BSL")},
                       {db::mandant::BEH_STR, QStringLiteral("Mühlenstraße 12")},
                       {db::mandant::BEH_PLZ, QStringLiteral("29399")},
                       {db::mandant::BEH_ORT, QStringLiteral("Wiesenbrück")},
                       {db::mandant::TELEFON, QStringLiteral("05831 4711-0")},
                       {db::mandant::TELEFAX, QStringLiteral("05831 4711-9")},
                       {db::mandant::EMAIL, QStringLiteral("info@bsl-wiesenbrueck.example")},
                       {db::mandant::UNTERSCHRIFT_TEXT, QStringLiteral("Jutta Bäumer, Vorsitzende")}});
    UserService users(m_dm, m_session);
    // Saving returns the new key, which goes straight to choose() so that this user is also the
    // current one.
    users.choose(
        users.save({}, {{db::user::USER_NAME, QStringLiteral("Karin Lüdtke")},
                        {db::user::USER_AMT, QStringLiteral("Geschäftsstelle")},
                        {db::user::USER_TEL, QStringLiteral("05831 4711-12")},
                        {db::user::USER_MAIL, QStringLiteral("k.luedtke@bsl-wiesenbrueck.example")}}));

    // The town's streets, from which the candidate screens offer the addresses.
    StreetDirectory streets(m_dm);
    // The place comes first because each street is saved with its key, which gives these streets a
    // place from the start.
    const QVariant town = streets.savePlace({}, QStringLiteral("Wiesenbrück"));
    for (const char* street : {"Am Mühlenteich", "Am Wall", "Bahnhofstraße", "Gartenweg", "Heideweg",
                               "Kirchstraße", "Kornweg", "Lindenstraße", "Marktplatz", "Mühlenstraße",
                               "Nordring", "Rathausplatz", "Schulstraße", "Wiesengrund"})
        streets.saveStreet({}, u(street), town);

    // Runs before any election exists, so a failing import leaves no half-filled election behind.
    if (!importMembers())
        return false;

    // The first election of an installation becomes the current one as it is saved.
    const QVariant election = ElectionService(m_dm, m_session, m_prompter)
                                  .save({}, ElectionValues::dateColumns(QDate(2027, 9, 12)),
                                        ElectionValues::itemForCode(QStringLiteral("4")));
    // Checks both the returned key and the session. Without a current election the type, area and
    // candidate services below would have nothing to attach their records to.
    if (election.isNull() || m_session.currentWahlNr().isEmpty())
        return false;

    ElectionTypeService types(m_dm, m_session, m_prompter);
    QVariant council;
    // Declared outside the loop so that it never restarts between types. After the three types it
    // stands at 26 + 14 + 1 = 41, and addStateElection() continues from there.
    int serial = 0;
    for (const Type& t : kTypes) {
        namespace w = db::wahlart;
        const ElectionTypeService::Input input{{{w::WAHLART_BEZ, u(t.bez)},
                                                {w::WAHLGEB_BEZ, u(t.gebiet)},
                                                {w::AMT, u(t.amt)},
                                                {w::BEH_BEZ_01, u(t.behoerde)},
                                                {w::BEH_BEZ_02, u(t.abteilung)},
                                                {w::BEH_BEZ_03, u(t.strasse)},
                                                {w::BEH_PLZ, u(t.plz)},
                                                {w::BEH_ORT, u(t.ort)},
                                                {w::BEH_LANDKREIS, QStringLiteral("Landkreis Heidemoor")},
                                                {w::BEH_WAHLLEITUNG, u(t.wahlleitung)},
                                                {w::BEH_SACHBEARBEITER, u(t.sachbearbeitung)},
                                                {w::BEH_TEL, u(t.tel)},
                                                {w::BEH_MAIL, u(t.mail)}},
                                               t.direct,
                                               std::nullopt};
        const QVariant waNr = types.save({}, input);
        if (waNr.isNull())
            return false;
        // True only in the first round, so council keeps the key of the first table entry.
        if (council.isNull())
            council = waNr;
        // Must come before the dependent records: the services below are given no type key and
        // work through the session. Left out, they would not be directed to the type just saved.
        types.choose(waNr);
        // A direct election has no area record, so candidates are saved without an area and
        // trustees with an empty area number. The table's only territory still provides the
        // address data.
        if (t.direct) {
            const Area& a = t.areas.front();
            CandidateService candidates(m_dm, m_session, m_prompter, CandidateKind::Direct);
            int position = 0;
            for (const Person& p : a.candidates)
                candidates.save({}, candidateEntry(p, a, ++position, ++serial), std::nullopt);
            TrusteeService(m_dm, m_session, TrusteeService::Form::Direct)
                .save({}, trusteeEntry(a), QString());
        } else {
            AreaService areas(m_dm, m_session, m_prompter);
            CandidateService candidates(m_dm, m_session, m_prompter, CandidateKind::Municipal);
            TrusteeService trustees(m_dm, m_session, TrusteeService::Form::Municipal);
            int rank = 0;
            for (const Area& a : t.areas) {
                // The rank counts 1, 2, 3 in table order. The record is then read back by its key,
                // because saving a candidate takes the area record and not the key alone.
                const QVariant key = areas.save({}, {u(a.number), {}, u(a.name), true, ++rank});
                const auto area = areas.area(key);
                int position = 0;
                for (const Person& p : a.candidates)
                    candidates.save({}, candidateEntry(p, a, ++position, ++serial), area);
                // Trustees are tied to the area by its number, whereas the candidates above
                // receive the area record.
                trustees.save({}, trusteeEntry(a), u(a.number));
            }
        }

        // Created once the type is chosen and its areas are saved, since the service is asked for
        // the area numbers and for the wording choices. Each kind of wording takes the first
        // choice on offer, so no key has to be fixed here.
        AssemblyService assemblies(m_dm, m_session);
        const AssemblyWording wording = assemblies.wording();
        namespace v = db::vers;
        assemblies.save({}, {{v::vers_art, wording.kinds.keyAt(0)},
                             {v::vers_mitglieder, wording.participants.keyAt(0)},
                             {v::vers_wber, assemblies.areaNumbers()},
                             {v::vers_datum, u(t.assembly.datum)},
                             {v::vers_uhrzeit, u(t.assembly.uhrzeit)},
                             {v::vers_einl_form, AssemblyService::invitationPreset()},
                             {v::vers_zahl_teiln, u(t.assembly.teilnehmer)},
                             {v::vers_anschr_bez, u(t.assembly.raum)},
                             {v::vers_anschr_str, u(t.assembly.strasse)},
                             {v::vers_anschr_ort, u(t.assembly.ort)},
                             {v::vers_leiter, u(t.assembly.leiter)},
                             {v::vers_schriftfuehrer, u(t.assembly.schriftfuehrer)},
                             {v::vers_teiln_01, u(t.assembly.teiln1)},
                             {v::vers_teiln_02, u(t.assembly.teiln2)}});
    }

    // Noted before addStateElection() makes its own election current; the switch afterwards leads
    // back to this number. The call to commit() returns a text, and an empty one means that the
    // switch succeeded. If the state election fails, no switch back is attempted.
    const QString municipal = m_session.currentWahlNr();
    if (!addStateElection(serial) || !ElectionSwitch(m_dm, m_session, m_prompter).commit(municipal).isEmpty())
        return false;

    // The organisation and the council election become the marked ones, as the switch leaves them.
    ElectionTypeSwitch chooser(m_dm, m_session, m_prompter);
    const auto orgs = chooser.organisations();
    // Keys are compared as text because two QVariants for the same record may hold different
    // types, such as a number in one and a string in the other.
    const auto org = std::find_if(orgs.begin(), orgs.end(),
                                  [&](const auto& o) { return o.md_nr.toString() == md_nr.toString(); });
    // Types are listed for the organisation found by its key, and the council type is looked up
    // among them.
    const auto listed = chooser.types(md_nr);
    const auto type = std::find_if(listed.begin(), listed.end(),
                                   [&](const auto& t) { return t.wa_nr.toString() == council.toString(); });
    // Either search may end without a match, and the iterators must not be dereferenced in that
    // case.
    if (org == orgs.end() || type == listed.end())
        return false;
    chooser.commit(*org, *type);
    return true;
}

// The office's member list, read as the office would: a neutral list exported from its member
// administration, through the member import. The members are the party members among the
// council candidates, who were chosen from them.
bool DemoInstallation::importMembers()
{
    // The directory and the file in it are deleted when this object goes out of scope, so it has
    // to live until the import has returned.
    QTemporaryDir dir;
    QFile list(dir.filePath(QStringLiteral("mitglieder.csv")));
    // Setting up the QFile above does not touch the disk, so it is early enough to check the
    // directory here, before opening.
    if (!dir.isValid() || !list.open(QIODevice::WriteOnly))
        return false;
    // Eighteen columns, which the field list below must match in number and order. The surname
    // stands before its affix here, the other way round than in Person.
    QByteArray text =
        "Geschlecht;Titel;Vorname;Nachname;Namenszusatz;Straße;Hausnummer;Zusatz;PLZ;Ort;"
        "Telefon privat;Telefon dienstlich;Fax;E-Mail;Geburtsdatum;Geburtsort;Beruf;Mitglied\r\n";
    int serial = 0;
    for (const Area& a : kCouncilAreas)
        for (const Person& p : a.candidates) {
            // Counted before the test below, so skipped people use up a number as they do in
            // fill(). The fourth candidate is no member, yet the fifth still gets 3100 + 5 * 37 =
            // 3285 in both places.
            ++serial;
            // The second condition drops a member whose date would consist of the year alone. Of
            // the 26 council candidates 22 are members, and 21 lines are written.
            if (!p.mitglied || QByteArray(p.gebTagMonat).isEmpty())
                continue;
            // Wrapping the pointer in a QByteArray compares the characters; comparing the bare
            // pointer with the literal would compare addresses.
            const QByteArray gender = QByteArray(p.anrede) == "Frau" ? "W" : "M";
            const QByteArray phone = QByteArray(a.vorwahl) + " " + QByteArray::number(3100 + serial * 37);
            // Values are joined without quoting, so no table text used here may contain a
            // semicolon or a line break. Day and month already end in a full stop and need no
            // separator before the year.
            const QList<QByteArray> fields{
                gender,    p.titel, p.vorname,    p.nachname, p.zusatz,
                p.strasse, p.hsnr,  p.hsnrZusatz, a.plz,      a.ort,
                phone,     "",      "",           "",         QByteArray(p.gebTagMonat) + p.gebJahr,
                p.gebort,  p.beruf, "J"};
            text += fields.join(';') + "\r\n";
        }
    // The size is in bytes, as is the result of write(), so umlauts do not upset the comparison.
    // Flushing brings out errors that buffering would otherwise hide until the file is closed.
    if (list.write(text) != text.size() || !list.flush())
        return false;
    // Closed before the import opens the same file by its name.
    list.close();
    SilentProgress quiet;
    return MemberImport(m_dm)
        .run(list.fileName(), MemberLayout::Format::Neutral, MemberImport::Mode::Rebuild, quiet)
        .ok();
}

// A state election a month later, entered as the office would: the constituency candidate with
// the constituency's trustees, the state list with its trustees, and the constituency assembly.
bool DemoInstallation::addStateElection(int& serial)
{
    // The new election has to be switched to explicitly below, because only the first election of
    // an installation becomes current by being saved.
    const QVariant id = ElectionService(m_dm, m_session, m_prompter)
                            .save({}, ElectionValues::dateColumns(QDate(2027, 10, 10)),
                                  ElectionValues::itemForCode(QStringLiteral("3")));
    // Saving yields the ID while the switch expects the NR, so the record is fetched to get from
    // one to the other. A null ID skips the query and counts as not found.
    const auto election = id.isNull() ? std::nullopt : m_dm.wahlen().first(QStringLiteral("ID = ?"), {id});
    // The order of the two conditions matters: the record is read only once it is known to exist.
    if (!election ||
        !ElectionSwitch(m_dm, m_session, m_prompter).commit(Rows::text(*election, db::wahlen::NR)).isEmpty())
        return false;

    namespace w = db::wahlart;
    ElectionTypeService types(m_dm, m_session, m_prompter);
    const QVariant waNr =
        types.save({}, {{{w::WAHLART_BEZ, QStringLiteral("Landtagswahl")},
                         {w::WAHLGEB_BEZ, QStringLiteral("Niedersachsen")},
                         {w::AMT, QStringLiteral("Landtag")},
                         {w::BEH_BEZ_01, QStringLiteral("Kreiswahlleitung Wahlkreis 45")},
                         {w::BEH_BEZ_02, QStringLiteral("Landkreis Heidemoor")},
                         {w::BEH_BEZ_03, QStringLiteral("Am Kreishaus 2")},
                         {w::BEH_PLZ, QStringLiteral("29401")},
                         {w::BEH_ORT, QStringLiteral("Heidemoor")},
                         {w::BEH_WAHLLEITUNG, QStringLiteral("Kreiswahlleiter Frank Oltmanns")},
                         {w::BEH_TEL, QStringLiteral("05832 61-0")}},
                        false,
                        std::nullopt});
    if (waNr.isNull())
        return false;
    // As in fill(), the type is made current before its areas, candidates and trustees are saved.
    types.choose(waNr);

    AreaService areas(m_dm, m_session, m_prompter);
    const Area& c = kLandtagConstituency;
    // Rank 1, as this is the only area of the type. Saving and reading back are nested because the
    // key is not needed again.
    const auto area = areas.area(areas.save({}, {u(c.number), {}, u(c.name), true, 1}));
    CandidateService constituency(m_dm, m_session, m_prompter, CandidateKind::Municipal);
    // The place is fixed at 1, which fits a table with one candidate; a second row would receive
    // the same place. The running number becomes 42 here, giving 3100 + 1554 = 4654.
    for (const Person& p : c.candidates)
        constituency.save({}, candidateEntry(p, c, 1, ++serial), area);
    TrusteeService(m_dm, m_session, TrusteeService::Form::Constituency)
        .save({}, trusteeEntry(c), u(c.number));

    const Area& l = kStateListTerritory;
    // The state list belongs to the same type as the constituency but to none of its areas, so its
    // candidates are saved without an area and its trustees with an empty area number.
    CandidateService list(m_dm, m_session, m_prompter, CandidateKind::StateList);
    int position = 0;
    // Places start again at 1, while the running number goes on from 43 to 47 and keeps the
    // telephone numbers distinct.
    for (const Person& p : l.candidates)
        list.save({}, candidateEntry(p, l, ++position, ++serial), std::nullopt);
    TrusteeService(m_dm, m_session, TrusteeService::Form::StateList).save({}, trusteeEntry(l), QString());
    // The state election is still the current one at this point; fill() switches back.
    return true;
}

} // namespace orv::core
