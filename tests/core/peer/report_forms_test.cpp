/*
 * Prints each HTML template of the installation to PDF and inspects the result with pdftotext and
 * pdffonts. The table from forms() says what each template should show; rowsFor() turns its kind
 * of data into rows, and printedFor() assigns it to one of the elections, each of which runs in an
 * app of its own. Three sets of file names tie this together: the table must equal what lies on
 * disk, and what was printed must equal the table. A new template therefore fails the test until
 * it has an entry.
 */
#include "core/data/DataModule.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/TrusteeLetterRows.h"
#include "support/ReportFixture.h"
#include "support/ToolRunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace orv;
using namespace orv::core;
using test::ToolRunner;

namespace {

// What a form's main data is, as the printing code binds it.
enum class Rows {
    // The set the four filters below start from; it is bound as it comes, without a condition.
    Area,       // the candidates of the area
    Germans,    // bew_staat_schl = '000'
    Union,      // the other EU citizens
    Members,    // bew_partei_mitgl = 'J'
    NonMembers, // bew_partei_mitgl = 'N'
    None,       // nothing bound: the form reads the current rows only
    Trustees,   // the trustee letter's rows, one per named trustee
};

// How the document is paged.
enum class Pages {
    // No page count is checked for these, as their length follows from the layout and not from the
    // number of rows alone.
    Document, // a form or list over all rows
    // The page count must equal the number of bound rows, so this goes with a kind of data that
    // binds some. Together with None the expected count would be 0.
    PerRow,   // one page per row of the main data
    // Goes with Rows::None in the table. The number of bound rows is then 0 and says nothing about
    // the sheets, so the test compares with the fixture's three candidates instead.
    PerBlank, // one sheet to fill in by hand per candidate of the area, without their data
};

struct Form
{
    // Identifies the form in the sets of file names, so it must be spelled as a path relative to
    // the home with forward slashes. Two entries may share a file, as the two uses of
    // temp_serie_1.html do; the sets then count it once.
    QString file; // below the installation home
    // The part after "Formblatt " on the page. An empty string means the document carries no form
    // number, and the check is skipped.
    const char* number;
    // Looked for with its whitespace collapsed, so the doubled blank in "Zustimmungserklärung
    // (Anlage 7a BbgKWahlV)" does no harm.
    const char* title;
    Rows rows;
    Pages pages = Pages::Document;
    // Handed to the renderer beside the rows. Text values bring their own single quotes, as
    // letterBlocks() builds them, while a number such as v_id is given bare.
    QVariantMap variables = {};
};

// Builds the variables that turn a general letter template into a particular letter. Only the id
// and the body file differ from letter to letter; the three other blocks are the same files each
// time.
QVariantMap letterBlocks(const QString& rtf, const char* repId, const char* body)
{
    // The single quotes are part of the value: with the folder /x/rtf, gruss.rtf becomes
    // '/x/rtf/gruss.rtf'. Passing both arguments to one arg() call replaces them in a single pass,
    // so a percent sign in the folder's path is not taken for a placeholder.
    const auto quoted = [&](const QString& file) { return QString("'%1/%2'").arg(rtf, file); };
    return {{"rep_id", QString("'%1'").arg(repId)},
            {"rtf_body_1", quoted(body)},
            {"rtf_gruss_1", quoted("gruss.rtf")},
            {"rtf_unter_1", quoted("unterschrift.rtf")},
            {"rtf_sachb_1", quoted("sachb_01.rtf")}};
}

// Built anew on each call because the letters' variables contain the RTF folder of the running
// app. A caller that needs only the file names can pass an empty folder, as the test does for its
// list of expected files.
std::vector<Form> forms(const QString& rtf)
{
    // Folders below the installation home. Each begins with the folder of one entry in kElections,
    // and this is how printedFor() finds the election for a form.
    const QString kw = "NDS/KW/0/REP/", lw = "NDS/LW/0/REP/", bw = "BW/0/REP/", bb = "BB/KW/0/REP/",
                  lsa = "LSA/KW/0/REP/";
    // Neither number nor title is unique: "5 - A 67" stands for a Niedersachsen form and a federal
    // one, and the _wk and _wg variants share both. Only the file tells such entries apart, so
    // failures are traced by file. For temp_serie_1.html even the file is not enough: its title
    // depends on the rows and variables that come with it, which is why it is listed once for
    // candidates and once for trustees.
    return {
        // Niedersachsen, municipal election
        {kw + "052559.html", "4 - A 59", "Wahlvorschlag (Anlage 5)", Rows::Area},
        {kw + "052561.html",
         "4 - A 61",
         "Zustimmungserklärung und Versicherung an Eides statt (Anlage 8)",
         Rows::Germans,
         Pages::PerRow,
         {{"v_id", "1"}}},
        {kw + "0525615.html", "4 - A 615",
         "Zustimmungserklärung und Versicherung an Eides Statt für Unionsbürger (Anlage 9)", Rows::Union,
         Pages::PerRow},
        {kw + "052562.html", "4 - A 62", "Bescheinigung der Wählbarkeit (Anlage 10)", Rows::Area,
         Pages::PerRow},
        {kw + "052567.html", "4 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 11)",
         Rows::Area},
        {kw + "052567_work.html", "4 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 11)",
         Rows::None},
        {kw + "052567_einlage.html", "4 - A 67", "Einlegeblatt - Bewerber", Rows::None, Pages::PerBlank},
        {kw + "052569.html", "4 - A 69", "Versicherung an Eides statt (Anlage 12)", Rows::Area},
        {kw + "052572.html", "4 - Z 72",
         "Bescheinigung über den Eingang eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde",
         Rows::Area},
        {kw + "052574.html", "4 - Z 74",
         "Bescheinigung des zuständigen Parteiorgans gem. § 32 Abs. 5 Satz 1 NKWO bzw. § 45 q Abs. 3 NKWG",
         Rows::None},
        // Niedersachsen, direct election
        {kw + "052659.html", "5 - A 59", "Wahlvorschlag (Anlage 5a)", Rows::Area, Pages::PerRow},
        {kw + "052661.html", "5 - A 61", "Zustimmungserklärung und Versicherung an Eides statt (Anlage 8)",
         Rows::Germans, Pages::PerRow},
        {kw + "0526615.html", "5 - A 615",
         "Zustimmungserklärung und Versicherung an Eides statt für Unionsbürger (Anlage 9)", Rows::Union,
         Pages::PerRow},
        {kw + "052662.html", "5 - A 62", "Bescheinigung der Wählbarkeit (Anlage 10a)", Rows::Area,
         Pages::PerRow},
        {kw + "052667.html", "5 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers (Anlage 11a)",
         Rows::Area},
        {kw + "052667_work.html", "5 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers (Anlage 11a)",
         Rows::None},
        {kw + "052669.html", "5 - A 69", "Versicherung an Eides statt (Anlage 12)", Rows::Area},
        {kw + "052672.html", "5 - Z 72",
         "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", Rows::Area},
        // Niedersachsen, state parliament
        {lw + "rep_052559.html", "052/559", "Kreiswahlvorschlag (Muster 5 gemäß § 79 NLWO)", Rows::Area},
        {lw + "rep_052561.html", "052/561",
         "Zustimmungserklärung für den Kreiswahlvorschlag (Muster 8 gemäß § 79 NLWO)", Rows::Area,
         Pages::PerRow},
        {lw + "rep_052562.html", "052/562", "Bescheinigung der Wählbarkeit (Muster 9 gemäß § 79 NLWO)",
         Rows::Area, Pages::PerRow},
        {lw + "rep_052567_bew.html", "052/567",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers (Muster 10 gem. § "
         "79 NLWO)",
         Rows::Area},
        {lw + "rep_052568.html", "052/568", "Versicherung an Eides statt (Muster 11 gemäß § 79 NLWO)",
         Rows::Area},
        {lw + "rep_0525590.html", "052/5590", "Landeswahlvorschlag (Muster 13 gemäß § 79 NLWO)", Rows::Area},
        {lw + "rep_0525610.html", "052/5610",
         "Zustimmungserklärung für den Landeswahlvorschlag (Muster 15 gemäß § 79 NLWO)", Rows::Area,
         Pages::PerRow},
        {lw + "rep_0525670.html", "052/5670",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Muster 16 gem. § 79 "
         "NLWO)",
         Rows::Area},
        {lw + "rep_0525680.html", "052/5680", "Versicherung an Eides statt (Muster 17 gemäß § 79 NLWO)",
         Rows::Area},
        // Federal parliament
        {bw + "rep_052559.html", "5 - A 59", "Kreiswahlvorschlag (Anlage 13 BWO)", Rows::Area},
        {bw + "rep_052567_bew.html", "5 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers (Anlage 17 BWO)",
         Rows::Area},
        {bw + "rep_052560.html", "5 - A 60", "Bescheinigung des Wahlrechts (Anlage 14 BWO)", Rows::Area,
         Pages::PerRow},
        {bw + "rep_052561.html", "5 - A 61",
         "Zustimmungserklärung für Bewerberinnen/Bewerber (Anlage 15 BWO)", Rows::Area, Pages::PerRow},
        {bw + "rep_052562.html", "5 - A 62", "Bescheinigung der Wählbarkeit (Anlage 16 BWO)", Rows::Area,
         Pages::PerRow},
        {bw + "rep_052569.html", "5 - A 69", "Versicherung an Eides statt (Anlage 18 BWO)", Rows::Area},
        // Brandenburg, municipal and direct elections
        {bb + "rep_052559_wk.html", "052/559", "Wahlvorschlag (Anlage 5a BbgKWWahlV)", Rows::Area},
        {bb + "rep_052559_wg.html", "052/559", "Wahlvorschlag (Anlage 5a BbgKWWahlV)", Rows::Area},
        {bb + "rep_052561_wk.html", "052/561", "Zustimmungserklärung  (Anlage 7a BbgKWahlV)", Rows::Area,
         Pages::PerRow},
        {bb + "rep_052561_wg.html", "052/561", "Zustimmungserklärung  (Anlage 7a BbgKWahlV)", Rows::Area,
         Pages::PerRow},
        {bb + "052562.html", "052/562", "Bescheinigung der Wählbarkeit (Anlage 8a BbgKWahlV)", Rows::Area,
         Pages::PerRow},
        {bb + "rep_052562_wg.html", "052/562", "Bescheinigung der Wählbarkeit (Anlage 8a BbgKWahlV)",
         Rows::Area, Pages::PerRow},
        {bb + "rep_052564.html", "052/564",
         "Versicherung an Eides statt für Unionsbürger (Anlage 8c BbgKWahlV)", Rows::Union, Pages::PerRow},
        {bb + "rep_052567.html", "052/567",
         "Niederschrift über die Bestimmung der Bewerberinnen/Bewerber (Anlage 9a BbgKWahlV)", Rows::Area},
        {bb + "rep_052567_work.html", "052/567",
         "Niederschrift über die Bestimmung der Bewerberinnen/Bewerber (Anlage 9a BbgKWahlV)", Rows::None},
        {bb + "rep_052567_einlage.html", "052/567", "Einlegeblatt - Bewerber", Rows::None, Pages::PerBlank},
        {bb + "rep_052571_wk.html", "052/571",
         "Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern", Rows::Members},
        {bb + "rep_052572_wk.html", "052/572",
         "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", Rows::Area},
        {bb + "rep_052573_wk.html", "052/573", "Erklärung für parteilose Bewerber", Rows::NonMembers,
         Pages::PerRow},
        {bb + "rep_052571_wg.html", "052/571",
         "Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern", Rows::Members},
        {bb + "rep_052572_wg.html", "052/572",
         "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", Rows::Area},
        {bb + "rep_052573_wg.html", "052/573", "Erklärung für parteilose Bewerber", Rows::NonMembers,
         Pages::PerRow},
        {bb + "rep_052659.html", "052/659", "Wahlvorschlag (Anlage 5b BbgKWWahlV)", Rows::Area,
         Pages::PerRow},
        {bb + "rep_052661.html", "052/661", "Zustimmungserklärung  (Anlage 7b BbgKWahlV)", Rows::Area,
         Pages::PerRow},
        {bb + "rep_052662.html", "052/662",
         "Bescheinigung der Wählbarkeit \"ehrenamtliche Bürgermeister/Ortsbürgermeister\" (Anlage 8a "
         "BbgKWahlV)",
         Rows::Area, Pages::PerRow},
        {bb + "rep_0526620.html", "052/6620",
         "Bescheinigung der Wählbarkeit \"hauptamtliche Bürgermeister/Oberbürgermeister\" (Anlage 8b "
         "BbgKWahlV)",
         Rows::Area, Pages::PerRow},
        {bb + "rep_052664.html", "052/664",
         "Versicherung an Eides statt für Unionsbürger (Anlage 8c BbgKWahlV)", Rows::Union, Pages::PerRow},
        {bb + "rep_052667.html", "052/667",
         "Niederschrift über die Bestimmung der Bewerberinnen/Bewerber (Anlage 9b BbgKWahlV)", Rows::Area},
        {bb + "rep_052667_work.html", "052/667",
         "Niederschrift über die Bestimmung der Bewerberinnen/Bewerber (Anlage 9b BbgKWahlV)", Rows::None},
        {bb + "rep_052671.html", "052/671",
         "Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern", Rows::Members},
        {bb + "rep_052672.html", "052/672",
         "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", Rows::Area},
        {bb + "rep_052673.html", "052/673", "Erklärung für parteilose Bewerber", Rows::NonMembers,
         Pages::PerRow},
        // Sachsen-Anhalt, municipal and direct elections
        {lsa + "052559.html", "4 - A 59", "Wahlvorschlag (Anlage 5)", Rows::Area},
        {lsa + "052561.html", "4 - A 61",
         "Zustimmungserklärung zur Aufnahme in den Wahlvorschlag (Anlage 8 a)", Rows::Germans, Pages::PerRow},
        {lsa + "052562.html", "4 - A 62", "Bescheinigung der Wählbarkeit (Anlage 9)", Rows::Area,
         Pages::PerRow},
        {lsa + "rep_0525625.html", "4 - A 625", "Erklärung nach § 21 Abs.12 (Anlage 9a KWO LSA)", Rows::Area,
         Pages::PerRow},
        {lsa + "rep_052567.html", "4 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 10 a)",
         Rows::Area},
        {lsa + "rep_052567_work.html", "4 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 10 a)",
         Rows::None},
        {lsa + "rep_052567_einlage.html", "4 - A 67", "Einlegeblatt - Bewerber", Rows::None, Pages::PerBlank},
        {lsa + "rep_0525670.html", "4 - A 670",
         "Erklärung über die Verbindung von Wahlvorschlägen (Anlage 10 b KWO LSA)", Rows::None},
        {lsa + "052571.html", "4 - A 71",
         "Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern", Rows::Members},
        {lsa + "052572.html", "4 - A 72",
         "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde", Rows::Area},
        {lsa + "rep_052573.html", "4 - A 73", "Erklärung für parteilose Bewerber", Rows::NonMembers,
         Pages::PerRow},
        {lsa + "rep_052659.html", "5 - A 59", "Wahlvorschlag (Anlage 5)", Rows::Area, Pages::PerRow},
        {lsa + "rep_052661.html", "5 - A 61",
         "Zustimmungserklärung zur Aufnahme in den Wahlvorschlag (Anlage 8)", Rows::Germans, Pages::PerRow},
        {lsa + "rep_052662.html", "5 - A 62",
         "Bescheinigung der Wählbarkeit - ehrenamtliche Funktion (Anlage 9)", Rows::Area, Pages::PerRow},
        {lsa + "rep_0526620.html", "5 - A 620",
         "Bescheinigung der Wählbarkeit - hauptamtliche Funktion (Anlage 9)", Rows::Area, Pages::PerRow},
        {lsa + "rep_052667.html", "5 - A 67",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 10)",
         Rows::Area},
        {lsa + "rep_0526670.html", "5 - A 670",
         "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 10)",
         Rows::None},
        {lsa + "rep_052668.html", "5 - A 68", "Versicherung für Unionsbürger (Anlage 8 b)", Rows::Union,
         Pages::PerRow},
        {lsa + "rep_052671.html", "5 - A 71",
         "Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern", Rows::Members},
        {lsa + "rep_052672.html", "5 - A 72",
         "Bescheinigung über den Eingang eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde",
         Rows::Area},
        {lsa + "rep_052673.html", "5 - A 73", "Erklärung für parteilose Bewerber", Rows::NonMembers,
         Pages::PerRow},
        // Every election: lists, letters and the handover protocol
        {kw + "rep_list_bew_kw.html", "", "Bewerberliste", Rows::Area},
        {kw + "rep_prot_fehler_bew.html", "", "Prüfprotokoll – fehlerhafte Bewerberdaten", Rows::Area},
        {kw + "rep_serie_fehler_bew.html", "", "Kontrolle Ihrer Angaben", Rows::Area, Pages::PerRow,
         letterBlocks(rtf, "kontrolle_bew", "serie_bew_01.rtf")},
        {kw + "rep_serie_vtp_dw_01.html", "", "Ihre Benennung als Vertrauensperson", Rows::Trustees,
         Pages::PerRow, letterBlocks(rtf, "serie_vtp", "serie_vtp_01.rtf")},
        {kw + "rep_serie_vtp_dw_02.html", "", "Hinweise für Ihre Arbeit als Vertrauensperson", Rows::Trustees,
         Pages::PerRow, letterBlocks(rtf, "serie_vtp", "serie_vtp_02.rtf")},
        {kw + "rep_serie_vtp_dw_03.html", "", "Die Zulassung unseres Wahlvorschlags", Rows::Trustees,
         Pages::PerRow, letterBlocks(rtf, "serie_vtp", "serie_vtp_03.rtf")},
        {"fr_templates/temp_serie_1.html", "", "Ihre Bewerbung im Wahlvorschlag der Bürgerpartei", Rows::Area,
         Pages::PerRow, letterBlocks(rtf, "serie_bew", "serie_bew_02.rtf")},
        {"fr_templates/temp_serie_1.html", "", "Ihre Benennung als Vertrauensperson", Rows::Trustees,
         Pages::PerRow, letterBlocks(rtf, "serie_vtp", "serie_vtp_01.rtf")},
        {"std_reports/rep_exp_bew_kw_sv.html", "", "Übergabeprotokoll der Wahlvorschlagsdaten", Rows::Area,
         Pages::Document, letterBlocks(rtf, "kontrolle_bew", "serie_bew_01.rtf")},
    };
}

// Turns an entry's kind of data into the list the renderer binds. The candidates of the area are
// the common source, so the filtered kinds are subsets of Area in the same order.
QVariantList rowsFor(Rows rows, test::TestApp& app)
{
    const std::vector<Row> area = ReportData::candidateSet(app.inst.dm(), app.session);
    // Keeps the rows where the outcome of the comparison equals the flag, so one lambda serves
    // both "is" and "is not". With "000" and true a row holding "000" stays; with false it goes
    // and a row holding "123" stays. A missing column reads as an empty string.
    const auto where = [&](const char* column, bool equal, const char* value) {
        std::vector<Row> out;
        for (const Row& r : area)
            if ((r.value(column).toString() == value) == equal)
                out.push_back(r);
        return ReportData::list(out);
    };
    // There is no default branch, so a compiler that checks enum switches can point out a kind
    // added later without a case here.
    switch (rows) {
    case Rows::Area:
        return ReportData::list(area);
    case Rows::Germans:
        // Germans and Union split the area completely: they test the same value with opposite
        // flags, so each candidate falls into exactly one of them. A candidate without a
        // nationality code counts under Union.
        return where("bew_staat_schl", true, "000");
    case Rows::Union:
        return where("bew_staat_schl", false, "000");
    case Rows::Members:
        // Members and NonMembers each ask for a fixed letter. Unlike the nationality pair they
        // need not cover the area: a candidate with neither J nor N appears in neither list.
        return where("bew_partei_mitgl", true, "J");
    case Rows::NonMembers:
        return where("bew_partei_mitgl", true, "N");
    case Rows::None:
        // An empty list also means that the test looks for no surname in the printed text.
        return {};
    case Rows::Trustees:
        // Trustees are not drawn from the candidates of the area, so this case leaves the switch
        // for the return below, which also gives the function a result on its last path.
        break;
    }
    // The named trustees of the election type, as the letter to trustees prepares them.
    return ReportData::list(TrusteeLetterRows::rebuild(app.inst.dm(), app.session.currentWaNr()));
}

QString pdfText(const QString& pdf)
{
    // The "-" sends the text to standard output. A failed run is recorded without stopping, since
    // a fatal gtest assertion cannot be used in a function that returns a value; the missing text
    // then makes the caller's own checks fail too.
    const auto out = ToolRunner::run("pdftotext", {pdf, "-"});
    EXPECT_TRUE(out.finished && out.exitCode == 0) << out.err.toStdString();
    // Lines break where the page is full; the words are what the reader sees.
    return QString::fromUtf8(out.out).simplified();
}

// Returns the offending lines themselves and not a yes or no, so that the comparison with an empty
// list prints the fonts concerned when it fails.
QStringList unembeddedFonts(const QString& pdf)
{
    const auto out = ToolRunner::run("pdffonts", {pdf});
    QStringList bad;
    // The tool's output starts with two heading lines, the column names and a row of dashes, which
    // mid(2) drops. Each line after them is one font with yes and no columns; a line without a yes
    // is reported. Skipping empty parts removes the piece after the last line break.
    for (const QString& line : QString::fromUtf8(out.out).split('\n', Qt::SkipEmptyParts).mid(2))
        if (!line.contains(" yes "))
            bad << line;
    // A failed run would otherwise give no font lines and pass as a document without findings.
    // Even an empty error text adds an entry, so the list is not empty in that case.
    if (out.exitCode != 0)
        bad << QString::fromUtf8(out.err);
    return bad;
}

// The election each report folder serves, as the fixture marks it; the letter folders are
// printed with the first.
struct Election
{
    // Compared with the start of Form::file, so it ends in a slash. With "0/REP" added it is also
    // the folder the session must point to: "BW/" becomes "BW/0/REP".
    const char* folder;
    // Fields not named in the table below keep the fixture's defaults, and the first entry takes
    // all of them.
    test::ElectionKind kind;
};

// No folder here is the beginning of another, so a form matches one entry at most. The first place
// has a meaning of its own: that election also prints the forms outside these folders, and the
// comparison with the files on disk runs in its pass. Keep the Niedersachsen municipal election
// there when adding entries.
const Election kElections[] = {
    {"NDS/KW/", {}},
    {"NDS/LW/", {.wahlNr = "3", .stem = "NDS\\LW\\0", .bez = "LANDTAGSWAHL", .type = "Landtagswahl"}},
    {"LSA/KW/", {.state = "2", .stem = "LSA\\KW\\0"}},
    {"BB/KW/", {.state = "3", .stem = "BB\\KW\\0", .type = "Wahl der Gemeindevertretung"}},
    {"BW/", {.wahlNr = "1", .stem = "BW\\0", .bez = "BUNDESTAGSWAHL", .type = "Bundestagswahl"}},
};

bool printedFor(const Form& form, const Election& election)
{
    if (form.file.startsWith(election.folder))
        return true;
    // Needed to tell "belongs to another election" from "belongs to none". Without it the first
    // election would print all the forms of the others as well.
    const bool ownFolder = std::any_of(std::begin(kElections), std::end(kElections),
                                       [&](const Election& e) { return form.file.startsWith(e.folder); });
    // Compares addresses, not contents, so the argument must be a reference to an element of
    // kElections. A copy of the first entry would never match, and the letters would go unprinted.
    return !ownFolder && &election == &kElections[0];
}

} // namespace

// Every template the installation ships is filled for the nomination of area 1 of an election of
// its state and kind, and printed: the reader finds the form's number and title, the party and
// the surnames of the candidates it was given, a form per person has a page per person, and every
// font travels with the document.
TEST(ReportForms, EveryShippedTemplatePrintsItsFormForTheNomination)
{
    // listed holds what the table names, printed what the loop really handled. Being sets, they
    // ignore order and the double entry of temp_serie_1.html.
    std::set<QString> listed, printed;
    // Only the file names are read here, so no app and no RTF folder are needed yet.
    for (const Form& form : forms({}))
        listed.insert(form.file);
    // Optional: names a folder that receives a copy of each PDF for viewing. If the variable is
    // not set the string is empty and nothing is copied.
    const QString gallery = qEnvironmentVariable("ORV_FORM_GALLERY");
    for (const Election& election : kElections) {
        SCOPED_TRACE(election.folder);
        // A fresh app for each election, because the nomination is prepared for one state and kind
        // and decides which report folder the session uses.
        test::TestApp app;
        test::prepareNominationElection(app, election.kind);
        const QString home = app.inst.home();
        // Makes sure the fixture's stem really led to the folder this pass is meant for; otherwise
        // the forms would be filled for the wrong election, so the check is fatal. Canonical paths
        // are compared because the two sides may spell the same folder differently, through links
        // or dots.
        ASSERT_EQ(QFileInfo(app.session.pfad_reports()).canonicalFilePath(),
                  QFileInfo(QDir(home).filePath(QString(election.folder) + "0/REP")).canonicalFilePath());

        // Once is enough: the comparison of table and disk does not depend on the election being
        // printed.
        if (&election == &kElections[0]) {
            // No template is left out of the table, and the table names no file the installation lacks.
            std::set<QString> shipped;
            // These names are counted for NDS/KW/ only, where the table lists them. In the other
            // folders a file with one of these names is passed over; otherwise each copy would
            // need an entry of its own.
            const QStringList everyElection{"rep_list_bew_kw.html",      "rep_prot_fehler_bew.html",
                                            "rep_serie_fehler_bew.html", "rep_serie_vtp_dw_01.html",
                                            "rep_serie_vtp_dw_02.html",  "rep_serie_vtp_dw_03.html"};
            // BB/LW and LSA/LW have no entry in kElections but are searched all the same. A
            // template placed there under a new name makes the comparison fail until the table
            // lists it.
            for (const char* folder :
                 {"NDS/KW/0/REP", "NDS/LW/0/REP", "BW/0/REP", "BB/KW/0/REP", "BB/LW/0/REP", "LSA/KW/0/REP",
                  "LSA/LW/0/REP", "std_reports", "fr_templates"}) {
                // Looks at the folder itself and not at its subfolders, and only at HTML files.
                QDirIterator it(QDir(home).filePath(folder), {"*.html"}, QDir::Files);
                while (it.hasNext()) {
                    // Brings the path into the form the table uses, such as
                    // "NDS/KW/0/REP/052559.html".
                    const QString file = QDir(home).relativeFilePath(it.next());
                    // The lists and letters of every election are the same file in each report folder.
                    if (!file.startsWith("NDS/KW/") && everyElection.contains(QFileInfo(file).fileName()))
                        continue;
                    shipped.insert(file);
                }
            }
            // Equality works in both directions: a template on disk without an entry fails, and so
            // does an entry without a file.
            EXPECT_EQ(shipped, listed);
        }

        // The table is built a second time, now with this app's RTF folder, so that the letters'
        // variables point to files of the running installation.
        for (const Form& form : forms(app.session.pfad_rtf())) {
            if (!printedFor(form, election))
                continue;
            SCOPED_TRACE(form.file.toStdString());
            // Noted before printing, so the set tells which forms were assigned to an election;
            // whether they printed well is up to the checks that follow.
            printed.insert(form.file);
            const QVariantList rows = rowsFor(form.rows, app);
            // One renderer per form, so the page count and error text read below can only belong
            // to this document.
            ReportRenderer renderer(app.inst.dm(), app.session, app.clock);
            // Only the base name is kept, so NDS/KW/0/REP/052559.html is written to 052559.pdf in
            // the home. A later form of the same name may replace the file, which does not matter
            // because each is examined right after it is written.
            const QString pdf = QDir(home).filePath(QFileInfo(form.file).completeBaseName() + ".pdf");
            // Fatal, since all further checks read the written file.
            ASSERT_TRUE(renderer.writePdf({QDir(home).filePath(form.file), rows, form.variables}, pdf))
                << renderer.errorString().toStdString();
            // Here the folders go into the name, as in NDS_KW_0_REP_052559.pdf, because the same
            // base name occurs in several states. The replacement works on a copy of the name; the
            // entry itself is const.
            if (!gallery.isEmpty())
                QFile::copy(pdf, QDir(gallery).filePath(
                                     QString(form.file).replace('/', '_').replace(".html", ".pdf")));

            const QString text = pdfText(pdf);
            EXPECT_TRUE(text.contains(QString::fromUtf8(form.title).simplified())) << text.toStdString();
            // True unless the number is the empty string of the lists and letters.
            if (*form.number) {
                EXPECT_TRUE(text.contains(QString("Formblatt ") + form.number)) << text.toStdString();
            }
            EXPECT_TRUE(text.contains("Bürgerpartei"));
            // Two opening braces start a tag in the templates, so one left in the text shows a tag
            // the renderer did not replace.
            EXPECT_FALSE(text.contains("{{")) << "a tag left unfilled";
            // Does nothing for forms with no bound rows. For the others each row given to the form
            // must be found on paper, filtered rows included.
            for (const QVariant& row : rows) {
                const QVariantMap r = row.toMap();
                // Trustee rows bring a vtp_nachname column and candidate rows do not, so the
                // column present decides which surname is looked for. This spares the test a look
                // at form.rows.
                const QString surname =
                    r.value(r.contains("vtp_nachname") ? "vtp_nachname" : "bew_nachname").toString();
                EXPECT_TRUE(text.contains(surname)) << surname.toStdString();
            }
            // With three rows bound, for example, the document must have three pages: a second
            // page for one person is as wrong as two people sharing one.
            if (form.pages == Pages::PerRow) {
                EXPECT_EQ(renderer.pageCount(), rows.size());
            }
            if (form.pages == Pages::PerBlank) {
                EXPECT_EQ(renderer.pageCount(), 3) << "the three candidates of area 1";
            }
            // Compared with an empty list, so a failure shows the lines of the fonts that are not
            // embedded.
            EXPECT_EQ(unembeddedFonts(pdf), QStringList());
        }
    }
    // Closes the circle after all elections have run: an entry that printedFor() gave to none of
    // them would otherwise be skipped without notice.
    EXPECT_EQ(printed, listed);
}
