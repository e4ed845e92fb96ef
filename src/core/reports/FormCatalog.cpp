/*
 * Holds the fixed catalogue of election forms, with sheets by state and kind of election, built
 * once and then only read. Small builders fill the actions and entries, one function per sheet
 * puts them together, and sheets() keeps the result for the life of the program. screenFor() turns
 * state number, election number and area flag into a screen name, and sheet() finds the sheet of
 * that name. directAction() starts from a template code instead and finds the action that prints
 * it. Nothing is printed here: an action only describes what to print, for whom and with which
 * messages.
 */
#include "core/reports/FormCatalog.h"

namespace orv::core::FormCatalog {

namespace {

using K = FormAction::Kind;
using F = CandidateFilter;
using S = CandidateScope;

const QString kOfficial = QStringLiteral("Amtliche Formulare");
const QString kExtra = QStringLiteral("Zusatzformulare");
const QString kSingle = QStringLiteral("Einzeldruck - Report");
const QString kBatch = QStringLiteral("Stapeldruck - Report");
const QString kNoArea = QStringLiteral("Kein Wahlbereich definiert!");

// Builds an action that prints one template for the candidates of a scope. The short form
// report("052567") means scope Area, no filter and no messages, so a sheet for direct elections
// has to name its scope. Each Report in the catalogue that filters also passes an emptyMessage,
// worded for the case that the filter leaves nobody. To pass noAreaMessage without emptyMessage,
// put {} in its place.
FormAction report(const QString& base, S scope = S::Area, F filter = F::None,
                  const QString& emptyMessage = {}, const QString& noAreaMessage = {})
{
    FormAction a;
    a.kind = K::Report;
    a.code = base;
    a.scope = scope;
    a.filter = filter;
    a.emptyMessage = emptyMessage;
    a.noAreaMessage = noAreaMessage;
    return a;
}

// Builds an action of kind AreaRule. singleAreaTemplate ends up in otherTemplate, the field in
// which of() stores the territory template of other kinds, so what otherTemplate means depends on
// kind. Only "052573" in lsaKw() passes one.
FormAction areaRule(const QString& code, const QString& noAreaMessage, const QString& singleAreaTemplate = {})
{
    FormAction a;
    a.kind = K::AreaRule;
    a.code = code;
    a.noAreaMessage = noAreaMessage;
    a.otherTemplate = singleAreaTemplate;
    return a;
}

// Builds the kinds that report() and areaRule() do not cover. The arguments stand in another order
// than in report(): the message for a missing area comes before scope and filter. It sets neither
// emptyMessage nor directOnlyMessage, so an action that needs one must get it afterwards.
FormAction of(K kind, const QString& code, const QString& noAreaMessage = {}, S scope = S::Area,
              F filter = F::None, const QString& otherTemplate = {})
{
    FormAction a;
    a.kind = kind;
    a.code = code;
    a.noAreaMessage = noAreaMessage;
    a.scope = scope;
    a.filter = filter;
    a.otherTemplate = otherTemplate;
    return a;
}

// Builds one button of a sheet. Without a section of its own the entry is sorted by its caption:
// "4 - Z 72" contains " Z " and goes under Zusatzformulare, "4 - A 59" goes under Amtliche
// Formulare. A caption such as "052/559" has no " Z " and so counts as official too, unless a
// section is passed.
FormEntry entry(const char* control, const QString& caption, const QString& title, const FormAction& action,
                const QString& section = {})
{
    // The values fill FormEntry by position, so their order must follow its members. The last {}
    // leaves the variants empty for menu() to fill.
    return {QLatin1String(control),
            caption,
            title,
            section.isEmpty() ? (caption.contains(QLatin1String(" Z ")) ? kExtra : kOfficial) : section,
            action,
            {}};
}

// Builds a button that offers several variants. Its own action stays a default FormAction; the
// actions that count are in variants.
FormEntry menu(const char* control, const QString& caption, const QString& title,
               std::vector<FormVariant> variants, const QString& section = {})
{
    FormEntry e = entry(control, caption, title, {}, section);
    e.variants = std::move(variants);
    return e;
}

const QString kNkwg = QStringLiteral("Niedersächsisches Kommunalwahlgesetz (NKWG) und Niedersächsische "
                                     "Kommunalwahlordnung (NKWO) in synoptischer "
                                     "Form (zuletzt geändert: Febr. 2014)");

// Local elections in Lower Saxony. Forms for a candidate are menus whose two variants share one
// template code and differ in kind: "052561_bew_kw" is CandidateRule for a single print and
// AreaRule for a batch. Two buttons carry the caption "4 - A 67", one with the data filled in and
// one as a working copy, so a caption does not identify an entry; the control name does, within
// its sheet.
FormSheet ndsKw()
{
    const QString a61 = QStringLiteral("Zustimmungserklärung und Versicherung an Eides statt (Anlage 8)");
    const QString a615 =
        QStringLiteral("Zustimmungserklärung und Versicherung an Eides Statt für Unionsbürger (Anlage 9)");
    const QString a62 = QStringLiteral("Bescheinigung der Wählbarkeit (Anlage 10)");
    const QString a67work = QStringLiteral("Niederschrift über die Versammlung zur Aufstellung der "
                                           "Bewerberinnen/Bewerber (Anlage 11)\r\n(Formblatt "
                                           "ohne Übernahme der Daten - Arbeitsversion für die Versammlung)");
    // FormSheet is filled by position as well. The order of the entries is also the order in which
    // directAction() searches them.
    return {
        QStringLiteral("F_FORM_NDS_KW"),
        QStringLiteral("Kommunalwahlen Niedersachsen - Formblätter"),
        {entry("LMDSpeedButton12", "4 - A 59", QStringLiteral("Wahlvorschlag (Anlage 5)"),
               areaRule("052559_kw", kNoArea)),
         menu("LMDSpeedButton3", "4 - A 61", a61,
              {{"EinzeldruckPDF1", kSingle, of(K::CandidateRule, "052561_bew_kw", kNoArea)},
               {"StapeldruckReport1", kBatch, areaRule("052561_bew_kw", kNoArea)}}),
         menu("LMDSpeedButton4", "4 - A 615", a615,
              {{"MenuItem1", kSingle, of(K::EuSingle, "0525615_bew_kw", kNoArea)},
               {"MenuItem2", kBatch, of(K::EuBatch, "0525615_bew_kw", kNoArea)}}),
         menu("LMDSpeedButton10", "4 - A 62", a62,
              {{"EinzeldruckPDF2", kSingle, of(K::CandidateRule, "052562_bew_kw")},
               {"StapeldruckReport2", kBatch, areaRule("052562_bew_kw", kNoArea)}}),
         entry("LMDSpeedButton11", "4 - A 67",
               QStringLiteral("Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber "
                              "(Anlage 11)\r\n(Formblatt mit Übernahme aller Daten)"),
               report("052567")),
         menu("LMDSpeedButton9", "4 - A 67", a67work,
              {{"DeckundSchlussblatt1", QStringLiteral("Deckblatt und Schlussblatt der Niederschrift"),
                report("052567_work")},
               {"EinlegeblattBewerber1", QStringLiteral("Einlegeblatt - Bewerber"),
                report("052567_einlage")}}),
         entry("LMDSpeedButton1", "4 - A 69", QStringLiteral("Versicherung an Eides statt (Anlage 12)"),
               report("052569")),
         entry("LMDSpeedButton7", "4 - Z 72",
               QStringLiteral("Bescheinigung über den Eingang eines Wahlvorschlags - zur Vorlage bei Ihrer "
                              "Wahlbehörde"),
               areaRule("052572", QStringLiteral("Für diese Wahl wurde noch kein Wahlbereich definiert!"))),
         entry(
             "LMDSpeedButton14", "4 - Z 74",
             QStringLiteral("Bescheinigung des zuständigen Parteiorgans gem. § 32 Abs. 5 Satz 1 NKWO bzw. § "
                            "45 q Abs. 3 NKWG"),
             report("052574")),
         entry("LMDSpeedButton8", "4 - Z 90", kNkwg, of(K::LawText, {}))}};
}

// Direct elections in Lower Saxony. The two declarations of consent split the candidates by
// nationality: a candidate with code "000" passes the filter of "052661", one with another code
// that of "0526615", and the button left with nobody has its message for that case. Template
// "052574" also stands in ndsKw(), there with scope Area, so a search by template needs the right
// screen.
FormSheet ndsDw()
{
    const S t = S::ElectionType;
    return {
        QStringLiteral("F_FORM_NDS_DW"),
        QStringLiteral("Direktwahlen Niedersachsen - Formblätter"),
        {entry("LMDSpeedButton12", "5 - A 59", QStringLiteral("Wahlvorschlag (Anlage 5a)"),
               report("052659", t)),
         entry("LMDSpeedButton3", "5 - A 61",
               QStringLiteral("Zustimmungserklärung und Versicherung an Eides statt (Anlage 8)"),
               report("052661", t, F::German, QStringLiteral("Bewerber ist kein Deutscher Staatsbürger!"))),
         entry("LMDSpeedButton4", "5 - A 615",
               QStringLiteral(
                   "Zustimmungserklärung und Versicherung an Eides statt für Unionsbürger (Anlage 9)"),
               report("0526615", t, F::EuCitizens, QStringLiteral("Bewerber ist kein Unionsbürger!"))),
         entry("LMDSpeedButton10", "5 - A 62", QStringLiteral("Bescheinigung der Wählbarkeit (Anlage 10a)"),
               report("052662", t)),
         entry(
             "LMDSpeedButton11", "5 - A 67",
             QStringLiteral("Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers "
                            "(Anlage 11a)\r\n(Formblatt mit Übernahme aller Daten)"),
             report("052667", t)),
         entry(
             "LMDSpeedButton9", "5 - A 67",
             QStringLiteral("Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers "
                            "(Anlage 11a)\r\n(Formblatt ohne Übernahme der Daten - Arbeitsversion für die "
                            "Versammlung)"),
             report("052667_work", t)),
         entry("LMDSpeedButton1", "5 - A 69", QStringLiteral("Versicherung an Eides statt (Anlage 12)"),
               report("052669", t)),
         entry("LMDSpeedButton7", "5 - Z 72",
               QStringLiteral(
                   "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde"),
               report("052672", t)),
         entry("LMDSpeedButton2", "5 - Z 74",
               QStringLiteral(
                   "Bescheinigung des zuständigen Parteiorgans gem. § 32 Abs. 5 Satz 1 NKWO bzw § 45 q "
                   "Abs. 3 NKWG"),
               report("052574", t)),
         entry("LMDSpeedButton8", "5 - Z 90", kNkwg, of(K::LawText, {}))}};
}

// State election in Lower Saxony, in two sections. They are passed by hand because no caption here
// contains " Z ", and entry() would put them all under Amtliche Formulare. The scope follows the
// section: reports for constituency nominations use Constituencies, candidates with an area, and
// those for the state nomination use StateList, candidates without one.
FormSheet ndsLw()
{
    const QString kreis = QStringLiteral("Kreiswahlvorschlag");
    const QString land = QStringLiteral("Landeswahlvorschlag");
    const S c = S::Constituencies;
    const S l = S::StateList;
    const QString a561 =
        QStringLiteral("Zustimmungserklärung für den Kreiswahlvorschlag (Muster 8 gemäß § 79 NLWO)");
    const QString a562 = QStringLiteral("Bescheinigung der Wählbarkeit (Muster 9 gemäß § 79 NLWO)");
    const QString a5610 =
        QStringLiteral("Zustimmungserklärung für den Landeswahlvorschlag (Muster 15 gemäß § 79 NLWO)");
    // "rep_052562" appears twice in this list, first as the batch over all constituencies and
    // later for the state list. directAction() returns the first match within a sheet, so for this
    // screen it gives the constituency one; changing the order of the entries would change that.
    return {
        QStringLiteral("F_FORM_NDS_LW"),
        QStringLiteral("Formblätter zur Landtagswahl"),
        {entry("LMDSpeedButton12", "052/559", QStringLiteral("Kreiswahlvorschlag (Muster 5 gemäß § 79 NLWO)"),
               areaRule("052559_lw", QStringLiteral("Kein Wahlbereich/Wahlkreis definiert/aktiviert!")),
               kreis),
         menu("LMDSpeedButton3", "052/561", a561,
              {{"EinzeldruckPDF1", kSingle,
                of(K::CandidateRule, "052561_bew_lw", QStringLiteral("Kein Wahlkreis definiert/aktiviert!"))},
               {"StapeldruckReport1", QStringLiteral("Stapeldruck über alle Wahlkreise"),
                report("rep_052561", c, F::None, {}, QStringLiteral("Kein Wahlkreis aktiviert/definiert!"))}},
              kreis),
         menu("LMDSpeedButton10", "052/562", a562,
              {{"EinzeldruckPDF2", kSingle, of(K::CandidateRule, "052562_bew_lw")},
               {"StapeldruckReport2", QStringLiteral("Stapeldruck über alle Wahlkreise"),
                report("rep_052562", c, F::None, {}, kNoArea)}},
              kreis),
         entry(
             "LMDSpeedButton11", "052/567",
             QStringLiteral("Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers "
                            "(Muster 10 gem. § 79 NLWO)"),
             of(K::CandidateRule, "052567_lw"), kreis),
         entry("LMDSpeedButton1", "052/568",
               QStringLiteral("Versicherung an Eides statt (Muster 11 gemäß § 79 NLWO)"),
               of(K::AreaDialog, "052568_lw"), kreis),
         entry("LMDSpeedButton17", "052/5590",
               QStringLiteral("Landeswahlvorschlag (Muster 13 gemäß § 79 NLWO)"), report("rep_0525590", l),
               land),
         menu("LMDSpeedButton13", "052/5610", a5610,
              {{"EinzeldruckReport1", kSingle, of(K::CandidateList, "0525610_bew_lw", {}, l)},
               {"StapeldruckReport3", kBatch, report("rep_0525610", l)}},
              land),
         entry("LMDSpeedButton15", "052/562", a562, report("rep_052562", l), land),
         entry("LMDSpeedButton16", "052/5670",
               QStringLiteral("Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber "
                              "(Muster 16 gem. § 79 NLWO)"),
               report("rep_0525670", l), land),
         entry("LMDSpeedButton5", "052/5680",
               QStringLiteral("Versicherung an Eides statt (Muster 17 gemäß § 79 NLWO)"),
               report("rep_0525680", l), land)}};
}

// Local elections in Saxony-Anhalt. AreaRule codes such as "052559_kw" and "052572" are shared
// with ndsKw(), which does not affect directAction(), as it passes over that kind. Report codes
// can clash: "rep_0525670" also occurs in ndsLw() for another form and with scope StateList, so
// the screen has to decide between them.
FormSheet lsaKw()
{
    const QString a61 = QStringLiteral("Zustimmungserklärung zur Aufnahme in den Wahlvorschlag (Anlage 8 a)");
    const QString a62 = QStringLiteral("Bescheinigung der Wählbarkeit (Anlage 9)");
    const FormAction a59 = areaRule("052559_kw", kNoArea);
    return {
        QStringLiteral("F_FORM_LSA_KW"),
        QStringLiteral("Kommualwahlen Sachsen-Anhalt - Formblätter"),
        {entry("LMDSpeedButton12", "4 - A 59", QStringLiteral("Wahlvorschlag (Anlage 5)"), a59),
         menu("LMDSpeedButton3", "4 - A 61", a61,
              {{"EinzeldruckPDF1", kSingle, of(K::CandidateRule, "052561_bew_kw", kNoArea)},
               {"StapeldruckReport1", kBatch, areaRule("052561_bew_kw", kNoArea)}}),
         menu("LMDSpeedButton10", "4 - A 62", a62,
              {{"EinzeldruckPDF2", kSingle, of(K::CandidateRule, "052562_bew_kw")},
               {"StapeldruckReport2", kBatch, areaRule("052562_bew_kw", kNoArea)}}),
         entry("LMDSpeedButton13", "4 - A 625",
               QStringLiteral("Erklärung nach § 21 Abs.12 (Anlage 9a KWO LSA)"), report("rep_0525625")),
         entry("LMDSpeedButton11", "4 - A 67",
               QStringLiteral("Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber "
                              "(Anlage 10 a)\r\n(Formblatt mit Übernahme aller Daten)"),
               report("rep_052567")),
         menu("LMDSpeedButton9", "4 - A 67",
              QStringLiteral(
                  "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage "
                  "10 a)\r\n(Formblatt ohne Übernahme der Bewerberdaten - Arbeitsversion für die "
                  "Versammlung)"),
              {{"DeckundSchlussblatt1", QStringLiteral("Deckblatt und Schlussblatt der Niederschrift"),
                report("rep_052567_work")},
               {"EinlegeblattBewerber1", QStringLiteral("Einlegeblatt - Bewerber"),
                report("rep_052567_einlage")}}),
         entry("LMDSpeedButton2", "4 - A 670",
               QStringLiteral("Erklärung über die Verbindung von Wahlvorschlägen (Anlage 10 b KWO LSA)"),
               report("rep_0525670")),
         entry("LMDSpeedButton6", "4 - A 71",
               QStringLiteral("Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern"),
               areaRule("052571", kNoArea)),
         entry("LMDSpeedButton7", "4 - A 72",
               QStringLiteral(
                   "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde"),
               areaRule("052572", QStringLiteral("Für diese Wahl wurde noch kein Wahlbereich definiert!"))),
         entry("LMDSpeedButton8", "4 - A 73", QStringLiteral("Erklärung für parteilose Bewerber"),
               areaRule("052573", kNoArea, "rep_052573"))}};
}

// Direct elections in Saxony-Anhalt, with all reports over the whole election type. Two forms
// depend on membership: "J" passes the filter of "rep_052671" and "N" that of "rep_052673". A
// candidate with another text there passes neither, since NonMembers asks for "N" and not just for
// something other than "J".
FormSheet lsaDw()
{
    const S t = S::ElectionType;
    const QString minutes = QStringLiteral(
        "Niederschrift über die Versammlung zur Aufstellung der Bewerberinnen/Bewerber (Anlage 10)");
    FormAction a68 = report("rep_052668", t);
    // No builder takes this message, so it has to be set before the action is copied into its
    // entry.
    a68.directOnlyMessage = QStringLiteral("Aktive Wahlart ist nicht als Direktwahl definiert!");
    return {
        QStringLiteral("F_FORM_LSA_DW"),
        QStringLiteral("Direktwahlen Sachsen-Anhalt - Formblätter"),
        {entry("LMDSpeedButton12", "5 - A 59", QStringLiteral("Wahlvorschlag (Anlage 5)"),
               report("rep_052659", t)),
         entry("LMDSpeedButton3", "5 - A 61",
               QStringLiteral("Zustimmungserklärung zur Aufnahme in den Wahlvorschlag (Anlage 8)"),
               report("rep_052661", t)),
         entry("LMDSpeedButton10", "5 - A 62",
               QStringLiteral("Bescheinigung der Wählbarkeit - ehrenamtliche Funktion (Anlage 9)"),
               report("rep_052662", t)),
         entry("LMDSpeedButton2", "5 - A 620",
               QStringLiteral("Bescheinigung der Wählbarkeit - hauptamtliche Funktion (Anlage 9)"),
               report("rep_0526620", t)),
         entry("LMDSpeedButton11", "5 - A 67",
               minutes + QStringLiteral("\r\n(Formblatt mit Übernahme aller Daten)"),
               report("rep_052667", t)),
         entry(
             "LMDSpeedButton9", "5 - A 670",
             minutes +
                 QStringLiteral(
                     "\r\n(Formblatt ohne Übernahme der Bewerberdaten - Arbeitsversion für die Versammlung)"),
             report("rep_0526670", t)),
         entry("LMDSpeedButton1", "5 - A 68", QStringLiteral("Versicherung für Unionsbürger (Anlage 8 b)"),
               a68),
         entry("LMDSpeedButton6", "5 - A 71",
               QStringLiteral("Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern"),
               report("rep_052671", t, F::Members,
                      QStringLiteral("Bewerber ist nicht als Parteimitglied definiert!"))),
         entry("LMDSpeedButton7", "5 - A 72",
               QStringLiteral("Bescheinigung über den Eingang eines Wahlvorschlags - zur Vorlage bei Ihrer "
                              "Wahlbehörde"),
               report("rep_052672", t)),
         entry("LMDSpeedButton8", "5 - A 73", QStringLiteral("Erklärung für parteilose Bewerber"),
               report("rep_052673", t, F::NonMembers,
                      QStringLiteral("Bewerber wurde nicht als parteilos definiert!")))}};
}

// State election in Saxony-Anhalt, made up of PdfForm actions throughout. directAction() accepts
// only Report and TerritoryMinutes, so it never returns an action from this sheet: asked for
// "052567" with this screen, it gives the Report from ndsKw() instead.
FormSheet lsaLw()
{
    return {
        QStringLiteral("F_FORM_LSA_LW"),
        QStringLiteral("Formulare zur Landtagswahl in Sachsen-Anhalt"),
        {entry("Button21", "3 - A 59", QStringLiteral("Kreiswahlvorschlag  (Anlage 6 LWO)"),
               of(K::PdfForm, "052559",
                  QStringLiteral("Für diese Wahlart wurde noch kein Wahlkreis definiert!"))),
         entry("Button24", "3 - A 65",
               QStringLiteral("Formblatt für eine Unterstützungsunterschrift (Anlage 7  LWO)"),
               of(K::PdfForm, "052565")),
         entry("Button22", "3 - A 61",
               QStringLiteral(
                   "Zustimmungserklärung und Versicherung an Eides statt - Kreiswahlvorschlag (Anlage 9 "
                   "LWO)"),
               of(K::PdfForm, "052561")),
         entry("LMDSpeedButton1", "3 - A 62", QStringLiteral("Bescheinigung der Wählbarkeit (Anlage 10 LWO)"),
               of(K::PdfForm, "052562")),
         entry("Button19", "3 - A 67",
               QStringLiteral("Niederschrift über die Mitglieder- Deligiertenversammlung zur Aufstellung der "
                              "\r\nWahlkreisbewerberin/des Wahlkreisbewerbers (Anlage 11 LWO)"),
               of(K::PdfForm, "052567")),
         entry("Button20", "3 - A 69",
               QStringLiteral("Versicherung an Eides statt zur Aufstellung der Wahlkreisbewerberin/\r\ndes "
                              "Wahlkreisbewerbers  (Anlage 12 LWO)"),
               of(K::PdfForm, "052569")),
         entry("LMDSpeedButton2", "3 - A 610",
               QStringLiteral(
                   "Zustimmungserklärung und Versicherung an Eides statt - Landeswahlvorschlag (Anlage 16 "
                   "LWO)"),
               of(K::PdfForm, "0525610"))}};
}

// Local elections in Brandenburg, where a nomination can also be made for the whole territory. The
// kinds TerritoryOrArea and TerritoryBatch therefore carry two templates, one in code and the one
// for the territory, with "_wg" at its end, in otherTemplate. TerritorySingle and TerritoryMinutes
// name only code.
FormSheet bbKw()
{
    const QString noWk = QStringLiteral("Kein Wahlkreis definiert!");
    const QString a561 = QStringLiteral("Zustimmungserklärung  (Anlage 7a BbgKWahlV)");
    const QString a562 = QStringLiteral("Bescheinigung der Wählbarkeit (Anlage 8a BbgKWahlV)");
    const QString minutes =
        QStringLiteral("Niederschrift über die Bestimmung der Bewerberinnen/Bewerber (Anlage 9a BbgKWahlV)");
    const auto batch = [&](const char* code, const char* territoryTemplate) {
        return of(K::TerritoryBatch, QLatin1String(code),
                  QStringLiteral("Kein Wahlkreis definiert - Druck nicht möglich!"), S::Territory, F::None,
                  QLatin1String(territoryTemplate));
    };
    // Same kind and scope as batch, but with the shorter message and a filter chosen by the
    // caller: Members for the membership certificate, None for the receipt and NonMembers for the
    // declaration of candidates without a party.
    const auto perArea = [&](const char* code, F filter, const char* territoryTemplate) {
        return of(K::TerritoryBatch, QLatin1String(code), noWk, S::Territory, filter,
                  QLatin1String(territoryTemplate));
    };
    // The minutes templates "rep_052567", "rep_052567_work" and "rep_052567_einlage" also occur in
    // lsaKw(), there as Report with scope Area. That sheet comes earlier in sheets(), so
    // directAction() finds the entries here only if it is given F_FORM_BB_KW.
    return {
        QStringLiteral("F_FORM_BB_KW"),
        QStringLiteral("Kommunalwahlen Brandenburg - Formblätter"),
        {entry("LMDSpeedButton12", "052/559", QStringLiteral("Wahlvorschlag (Anlage 5a BbgKWWahlV)"),
               of(K::TerritoryOrArea, "052559_kw_bb", noWk, S::Territory, F::None, "rep_052559_wg")),
         menu("LMDSpeedButton3", "052/561", a561,
              {{"EinzeldruckPDF1", kSingle, of(K::TerritorySingle, "052561_bew_kw_bb", noWk)},
               {"StapeldruckReport1", kBatch, batch("052561_bew_kw_bb", "rep_052561_wg")}}),
         menu("LMDSpeedButton10", "052/562", a562,
              {{"EinzeldruckPDF2", kSingle, of(K::TerritorySingle, "052562_bew_kw", noWk)},
               {"StapeldruckReport2", kBatch, batch("052562_bew_kw", "rep_052562_wg")}}),
         entry("LMDSpeedButton1", "052/564",
               QStringLiteral("Versicherung an Eides statt für Unionsbürger (Anlage 8c BbgKWahlV)"),
               report("rep_052564", S::ElectionType, F::EuCitizens,
                      QStringLiteral("Kein Bewerber als Unionsbürger definiert!"))),
         entry("LMDSpeedButton11", "052/567",
               minutes + QStringLiteral("\r\n(Formblatt mit Übernahme aller Daten)"),
               of(K::TerritoryMinutes, "rep_052567", {}, S::ElectionType)),
         menu(
             "LMDSpeedButton9", "052/567",
             minutes +
                 QStringLiteral(
                     "\r\n(Formblatt ohne Übernahme der Bewerberdaten - Arbeitsversion für die Versammlung)"),
             {{"DeckundSchlussblatt1", QStringLiteral("Deckblatt und Schlussblatt der Niederschrift"),
               of(K::TerritoryMinutes, "rep_052567_work", {}, S::ElectionType)},
              {"EinlegeblattBewerber1", QStringLiteral("Einlegeblatt - Bewerber"),
               report("rep_052567_einlage", S::ElectionType)}}),
         entry("LMDSpeedButton6", "052/571",
               QStringLiteral("Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern"),
               perArea("052571_wk", F::Members, "rep_052571_wg")),
         entry("LMDSpeedButton7", "052/572",
               QStringLiteral(
                   "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde"),
               perArea("052572_wk", F::None, "rep_052572_wg")),
         entry("LMDSpeedButton8", "052/573", QStringLiteral("Erklärung für parteilose Bewerber"),
               perArea("052573_wk", F::NonMembers, "rep_052573_wg"))}};
}

// Direct elections in Brandenburg, laid out much like lsaDw() and with several of the same codes,
// such as "rep_052662" and "rep_052671". If the screen matches neither sheet, directAction()
// returns the lsaDw() action for them, as that sheet comes first. The caption "052/667" stands on
// two buttons: "rep_052667" with the data taken over and "rep_052667_work" for use in the meeting.
FormSheet bbDw()
{
    const S t = S::ElectionType;
    const QString minutes =
        QStringLiteral("Niederschrift über die Bestimmung der Bewerberinnen/Bewerber (Anlage 9b BbgKWahlV)");
    return {
        QStringLiteral("F_FORM_BB_DW"),
        QStringLiteral("Direktwahlen Brandenburg - Formblätter"),
        {entry("LMDSpeedButton12", "052/659", QStringLiteral("Wahlvorschlag (Anlage 5b BbgKWWahlV)"),
               report("rep_052659", t)),
         entry("LMDSpeedButton3", "052/661", QStringLiteral("Zustimmungserklärung  (Anlage 7b BbgKWahlV)"),
               report("rep_052661", t)),
         entry(
             "LMDSpeedButton10", "052/662",
             QStringLiteral("Bescheinigung der Wählbarkeit \"ehrenamtliche Bürgermeister/Ortsbürgermeister\" "
                            "(Anlage 8a BbgKWahlV)"),
             report("rep_052662", t)),
         entry(
             "LMDSpeedButton4", "052/6620",
             QStringLiteral("Bescheinigung der Wählbarkeit \"hauptamtliche Bürgermeister/Oberbürgermeister\" "
                            "(Anlage 8b BbgKWahlV)"),
             report("rep_0526620", t)),
         entry("LMDSpeedButton1", "052/664",
               QStringLiteral("Versicherung an Eides statt für Unionsbürger (Anlage 8c BbgKWahlV)"),
               report("rep_052664", t, F::EuCitizens,
                      QStringLiteral("Bewerber wurde nicht als Unionsbürger definiert!"))),
         entry("LMDSpeedButton11", "052/667",
               minutes + QStringLiteral("\r\n(Formblatt mit Übernahme aller Daten)"),
               report("rep_052667", t)),
         entry(
             "LMDSpeedButton9", "052/667",
             minutes +
                 QStringLiteral(
                     "\r\n(Formblatt ohne Übernahme der Bewerberdaten - Arbeitsversion für die Versammlung)"),
             report("rep_052667_work", t)),
         entry("LMDSpeedButton6", "052/671",
               QStringLiteral("Bescheinigung über die Parteimitgliedschaft von Bewerberinnen/Bewerbern"),
               report("rep_052671", t, F::Members,
                      QStringLiteral("Bewerber ist nicht als Parteimitglied definiert!"))),
         entry("LMDSpeedButton7", "052/672",
               QStringLiteral(
                   "Bescheinigung des Eingangs eines Wahlvorschlags - zur Vorlage bei Ihrer Wahlbehörde"),
               report("rep_052672", t)),
         entry("LMDSpeedButton8", "052/673", QStringLiteral("Erklärung für parteilose Bewerber"),
               report("rep_052673", t, F::NonMembers,
                      QStringLiteral("Bewerber wurde nicht als parteilos definiert!")))}};
}

// Federal election, the one sheet that belongs to no state. "rep_052561" and "rep_052562" are also
// used in ndsLw() with other scopes; here they cover the whole election type, so a search must
// pass F_FORM_BW to get this scope.
FormSheet bw()
{
    const S t = S::ElectionType;
    return {QStringLiteral("F_FORM_BW"),
            QStringLiteral("Formulare zur Bundestagswahl"),
            {entry("LMDSpeedButton12", "5 - A 59", QStringLiteral("Kreiswahlvorschlag (Anlage 13 BWO)"),
                   areaRule("052559_lw", QStringLiteral("Kein Wahlbereich/Wahlkreis definiert/aktiviert!"))),
             entry("LMDSpeedButton9", "5 - A 67",
                   QStringLiteral(
                       "Niederschrift über die Versammlung zur Aufstellung der Bewerberin/des Bewerbers "
                       "(Anlage 17 BWO)"),
                   of(K::CandidateRule, "052567_bw")),
             entry("LMDSpeedButton11", "5 - A 60",
                   QStringLiteral("Bescheinigung des Wahlrechts (Anlage 14 BWO)"), report("rep_052560", t)),
             entry("LMDSpeedButton3", "5 - A 61",
                   QStringLiteral("Zustimmungserklärung für Bewerberinnen/Bewerber (Anlage 15 BWO)"),
                   report("rep_052561", t)),
             entry("LMDSpeedButton10", "5 - A 62",
                   QStringLiteral("Bescheinigung der Wählbarkeit (Anlage 16 BWO)"), report("rep_052562", t)),
             entry("LMDSpeedButton1", "5 - A 69",
                   QStringLiteral("Versicherung an Eides statt (Anlage 18 BWO)"), report("rep_052569", t))}};
}

} // namespace

// Builds the catalogue at the first call and never changes it afterwards, so the pointers that
// sheet() and directAction() return into it stay valid until the program ends. The order counts,
// because directAction() falls back to the first sheet that has the template. The sheets use the
// strings at the top of this file, so the first call must not come from a static initialiser
// elsewhere that may run before they exist.
const std::vector<FormSheet>& sheets()
{
    static const std::vector<FormSheet> all{ndsKw(), ndsDw(), ndsLw(), lsaKw(), lsaDw(),
                                            lsaLw(), bbKw(),  bbDw(),  bw()};
    return all;
}

// Finds a sheet by its exact name, upper and lower case included. Gives nullptr for an unknown
// name and for the empty one screenFor() returns when there are no forms, so callers must check.
const FormSheet* sheet(const QString& screen)
{
    for (const FormSheet& s : sheets())
        if (s.screen == screen)
            return &s;
    return nullptr;
}

// Names the sheet for an election. blNr "2", wahlNr "4" and wahlbereich "J" give the prefix
// "F_FORM_LSA" and so "F_FORM_LSA_KW"; with "N" it is "F_FORM_LSA_DW". Each name it can return is
// the screen of a sheet in sheets(), and both must be kept in step. An empty result means that
// there are no forms for the combination.
QString screenFor(const QString& blNr, const QString& wahlNr, const QString& wahlbereich)
{
    // Comes before the state is looked at, so the federal sheet is found even with an empty or
    // unknown blNr.
    if (wahlNr == QLatin1String("1"))
        return QStringLiteral("F_FORM_BW");
    static const QString states[] = {QStringLiteral("NDS"), QStringLiteral("LSA"), QStringLiteral("BB")};
    // Text that is not a number becomes 0 and fails the range check, which keeps the index into
    // states between 0 and 2. A further state needs a new last element and a higher upper bound.
    const int state = blNr.toInt();
    if (state < 1 || state > 3)
        return {};
    const QString prefix = QStringLiteral("F_FORM_") + states[state - 1];
    // There is no sheet for a state election in Brandenburg, so state 3 gives an empty name
    // instead of one that sheet() would not find.
    if (wahlNr == QLatin1String("3"))
        return state == 3 ? QString() : prefix + QStringLiteral("_LW");
    if (wahlNr == QLatin1String("4") && wahlbereich == QLatin1String("J"))
        return prefix + QStringLiteral("_KW");
    if (wahlNr == QLatin1String("4") && wahlbereich == QLatin1String("N"))
        return prefix + QStringLiteral("_DW");
    return {};
}

// Finds the action that prints a given template. A match on the given screen is returned at once;
// failing that, the first match on another sheet, or nullptr if there is none. For "052574" the
// screen F_FORM_NDS_DW gives the action with scope ElectionType, while F_FORM_BW, which lacks this
// template, gives the one from ndsKw() with scope Area.
const FormAction* directAction(const QString& templateBase, const QString& screen)
{
    // Keeps the first match from another screen while the search goes on, since the wanted sheet
    // may come later.
    const FormAction* found = nullptr;
    for (const FormSheet& s : sheets())
        for (const FormEntry& e : s.entries) {
            // The entry's own action comes first, then its variants in order. The pointers lead
            // into the catalogue and not to copies, so a returned one outlives this vector.
            std::vector<const FormAction*> actions{&e.action};
            for (const FormVariant& v : e.variants)
                actions.push_back(&v.action);
            for (const FormAction* a : actions)
                // The minutes print their template straight away once the nomination kind fits.
                if ((a->kind == K::Report || a->kind == K::TerritoryMinutes) && a->code == templateBase) {
                    if (s.screen == screen)
                        return a;
                    if (!found)
                        found = a;
                }
        }
    return found;
}

} // namespace orv::core::FormCatalog
