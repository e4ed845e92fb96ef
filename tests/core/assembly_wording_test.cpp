/*
 * Fixes the wording offered for the nominating assembly and its participants, for each tested pair
 * of election code and party kind. The table holds the complete expected lists; the test asks
 * forElection() for the same pair, flattens its lookups into text pairs and compares them whole. A
 * missing, extra, reordered or slightly changed entry therefore fails. Wordings that occur in
 * several cases are shared constants, so editing one changes the expectation of each case that
 * uses it. The strings are expected data and have to match character by character, line breaks and
 * full stops included.
 */
#include "core/nominations/AssemblyWording.h"

#include <gtest/gtest.h>

using namespace orv;
using core::AssemblyWording;

namespace {

// An entry shown and stored alike is written once; one whose shown text differs is item -> value.
using Entry = std::pair<std::string, std::string>;
// For entries whose stored key is identical to the text in the list.
Entry same(const char* text)
{
    return {text, text};
}
// The argument order matters, since both are plain strings and a swap would still compile. For
// example, shown("Delegierte", "Delegierte.") expects the list to show the word without the full
// stop and to store it with one.
Entry shown(const char* item, const char* value)
{
    return {item, value};
}

// Turns a lookup into plain pairs that can be compared with the table and printed when they
// differ. The order of the items is kept, so the order of the list is tested too. The key is
// turned into text first, so its original type plays no part in the comparison.
std::vector<Entry> entries(const core::Lookup& lookup)
{
    std::vector<Entry> out;
    for (const auto& item : lookup.items())
        out.push_back({item.text.toStdString(), item.key.toString().toStdString()});
    return out;
}

// One row of the table: the first two fields are the input of forElection(), the other three the
// expected result. Rows are filled by position, so the order of the fields must match the table.
// Both lists have the same type, and swapping them would go unnoticed by the compiler.
struct Case
{
    // The code alone does not settle the result: "14" appears three times in the table and expects
    // different lists for "P", "WG" and "LV".
    const char* landWahl;
    const char* partyKind;
    // False for code "13" and true in the other rows.
    bool areasShown;
    std::vector<Entry> kinds;
    std::vector<Entry> participants;
};

// Shared by codes 14, 15 and 33, in spite of the number in its name. It is shown and stored alike
// wherever it is used, and the WG row of code 14 leaves it out.
const char* kMembers14 =
    "Eine Versammlung der wahlberechtigten Parteimitglieder des Wahlgebiets (Mitgliederversammlung)";
// Shown and stored alike for codes 14 and 15. Under code 33 it is just the stored text, because
// the list there shows a form ending in "(Delegiertenvers.)".
const char* kDelegates14 =
    "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlgebiets in geheimer "
    "Wahl bestimmten Delegierten (Delegiertenversammlung)";
// The stored text for code 14 with both "P" and "LV", though the two lists show it differently.
// "P" shows the same words with a line break before "Wahlgebiets", "LV" shows kBody15Members,
// which names no law. The break belongs to the display and must not get into the stored text.
const char* kNkwg4Members =
    "Eine nach § 24 Abs. 1 Satz 4 des Niedersächsischen Kommunalwahlgesetzes (NKWG) für die "
    "Bestimmung der Bewerberinnen/Bewerber des Wahlgebiets zuständige Mitgliederversammlung "
    "der Partei";
// For "P" this is shown as stored; for "LV" the list shows kBody15Delegates instead. The law is
// abbreviated here, unlike in the members' version above.
const char* kNkwg4Delegates =
    "Eine nach § 24 Abs. 1 Satz 4 NKWG für die Bestimmung der Bewerberinnen/Bewerber des "
    "Wahlgebiets zuständige Delegiertenversammlung der Partei";
// Refers to sentence 5 of the paragraph, where the two texts above refer to sentence 4. The "P"
// list shows it with a line break before "gebildete", the "LV" list shows kBody15Part.
const char* kNkwg5 =
    "Eine nach § 24 Abs. 1 Satz 5 NKWG für die Bestimmung der Bewerberinnen/Bewerber von der "
    "Delegiertenversammlung der Partei gebildete Teilversammlung";
// Used by code 14 for "WG" and "LV" as well as by code 15. Code 33 has a supporters' wording of
// its own, written out in its row.
const char* kSupporters15 = "Eine Versammlung der wahlberechtigten Anhängerinnen/Anhänger der Wählergruppe";
// Goes with kSupporters15 and appears in the same three rows. Together the two make up the whole
// list of kinds for code 14 with "WG".
const char* kSupporterDelegates15 =
    "Eine Versammlung der von den wahlberechtigten Anhängerinnen/Anhängern der "
    "Wählergruppe in geheimer Wahl bestimmten Delegierten (Delegiertenversammlung)";
// Used as list text and never as a stored value. The same visible entry stands for different
// stored wordings: code 14 with "LV" stores kNkwg4Members, codes 15 and 33 store kLaw15Members.
// Comparing the visible text alone would not notice a mix-up of the two.
const char* kBody15Members = "Eine für die Bestimmung der Bewerberin/des Bewerbers des Wahlgebiets "
                             "zuständige Mitgliederversammlung der Partei";
// Also list text only: it leads to kNkwg4Delegates under code 14 with "LV" and to kLaw15Delegates
// under codes 15 and 33.
const char* kBody15Delegates = "Eine für die Bestimmung der Bewerberin/des Bewerbers des Wahlgebiets "
                               "zuständige Delegiertenversammlung der Partei";
// The third of these list texts, leading to kNkwg5 or kLaw15Part by the same split.
const char* kBody15Part =
    "Eine für die Bestimmung der Bewerberin/des Bewerbers von der Delegiertenversammlung der "
    "Partei gebildete Teilversammlung";
// The stored counterpart of kBody15Members for codes 15 and 33. Unlike the code 14 wording it
// cites § 45 a as well and speaks of a single candidate, "der Bewerberin/des Bewerbers".
const char* kLaw15Members = "Eine nach § 45 a in Verbindung mit § 24 Abs. 1 Satz 4 des Niedersächsischen "
                            "Kommunalwahlgesetzes (NKWG) für die Bestimmung der Bewerberin/des Bewerbers des "
                            "Wahlgebiets zuständige Mitgliederversammlung der Partei";
// Stored for kBody15Delegates under codes 15 and 33, with the law abbreviated.
const char* kLaw15Delegates =
    "Eine nach § 45 a in Verbindung mit § 24 Abs. 1 Satz 4 NKWG für die Bestimmung der "
    "Bewerberin/des Bewerbers des Wahlgebiets zuständige Delegiertenversammlung der Partei";
// Stored for kBody15Part under codes 15 and 33. It cites sentence 5, the two before it sentence 4.
const char* kLaw15Part =
    "Eine nach § 45 a in Verbindung mit § 24 Abs. 1 Satz 5 NKWG für die Bestimmung der "
    "Bewerberin/des Bewerbers von der Delegiertenversammlung der Partei gebildete Teilversammlung";

// Shared by code 14 with "LV", code 15 and code 33. It has to stay above kCases: objects in one
// source file are initialised in the order of their definition, and the table copies this vector
// while it is being built.
const std::vector<Entry> kThreeParticipants{
    shown("Parteimitglieder", "Parteimitglieder."),
    shown("Anhängerinnen/Anhänger der Wählergruppe", "Anhängerinnen/Anhänger der Wählergruppe."),
    shown("Delegierte", "Delegierte.")};

// Code 14 is the one whose rows vary by party kind: "P" expects 5 kinds and 2 participants, "WG" 2
// and 2, "LV" 7 and 3, the last combining party and supporter wordings. Codes 13, 24, 34 and 15
// have one row each, with 2, 7, 10 and 7 kinds. Code 33 stands for any code without lists of its
// own. Adjacent string literals are joined without a separator, so the space at a break has to be
// inside the quotes.
const Case kCases[] = {
    {"13",
     "P",
     false,
     {same("Eine Versammlung der wahlberechtigten Parteimitglieder des Wahlkreises (Mitgliederversammlung)"),
      shown(
          "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlkreises in geheimer Wahl "
          "bestimmten Delegierten (Delegiertenvers.)",
          "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlkreises in geheimer Wahl "
          "bestimmten Delegierten (Delegiertenversammlung)")},
     {same("Mitglieder"), same("Delegierte")}},
    {"24",
     "P",
     true,
     {same("Eine Versammlung der wahlberechtigten Parteimitglieder des Wahlgebietes (Mitgliederversammlung)"),
      same("Eine Versammlung der wahlberechtigten Anhänger der Wählergruppe"),
      shown(
          "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlgebietes in geheimer Wahl "
          "gewählten Delegierten (Delegiertenvers.)",
          "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlgebietes in geheimer Wahl "
          "gewählten Delegierten (Delegiertenversammlung)"),
      shown("Eine Versammlung der von den wahlberechtigten Anhängern der Wählergruppe in geheimer Wahl "
            "gewählten "
            "Delegierten (Delegiertenvers.)",
            "Eine Versammlung der von den wahlberechtigten Anhängern der Wählergruppe in geheimer Wahl "
            "gewählten "
            "Delegierten (Delegiertenversammlung)"),
      shown("Eine nach § 24 Abs. 1 Satz 4 des KWG LSA für die Bestimmung der Bewerber des Wahlgebiets "
            "zuständige "
            "Mitgliedervers. der Partei",
            "Eine nach § 24 Abs. 1 Satz 4 des KWG LSA für die Bestimmung der Bewerber des Wahlgebiets "
            "zuständige "
            "Mitgliederversammlung der Partei"),
      shown("Eine nach § 24 Abs. 1 Satz 4 des KWG LSA für die Bestimmung der Bewerber des Wahlgebiets "
            "zuständige "
            "Delegiertenvers. der Partei",
            "Eine nach § 24 Abs. 1 Satz 4 des KWG LSA für die Bestimmung der Bewerber des Wahlgebiets "
            "zuständige "
            "Delegiertenversammlung der Partei"),
      shown("Eine nach § 24 Abs. 1 Satz 5 des KWG LSA für die Bestimmung der Bewerber von der "
            "Delegiertenvers. der "
            "Partei gebildete Teilversammlung",
            "Eine nach § 24 Abs. 1 Satz 5 des KWG LSA für die Bestimmung der Bewerber von der "
            "Delegiertenversammlung der Partei gebildete Teilversammlung")},
     {same("Parteimitglieder"), same("Anhänger der Wählergruppe"), same("Mitglieder"), same("Delegierte")}},
    {"14",
     "P",
     true,
     {same(kMembers14), same(kDelegates14),
      shown("Eine nach § 24 Abs. 1 Satz 4 des Niedersächsischen Kommunalwahlgesetzes (NKWG) für die "
            "Bestimmung der "
            "Bewerberinnen/Bewerber des\nWahlgebiets zuständige Mitgliederversammlung der Partei",
            kNkwg4Members),
      same(kNkwg4Delegates),
      shown("Eine nach § 24 Abs. 1 Satz 5 NKWG für die Bestimmung der Bewerberinnen/Bewerber von der "
            "Delegiertenversammlung der Partei\ngebildete Teilversammlung",
            kNkwg5)},
     {shown("Parteimitglieder", "Parteimitglieder."), shown("Delegierte", "Delegierte.")}},
    {"14",
     "WG",
     true,
     {same(kSupporters15), same(kSupporterDelegates15)},
     {shown("Anhängerinnen/Anhänger der Wählergruppe", "Anhängerinnen/Anhänger der Wählergruppe."),
      shown("Delegierte", "Delegierte.")}},
    {"14",
     "LV",
     true,
     {same(kMembers14), same(kSupporters15), same(kDelegates14), same(kSupporterDelegates15),
      shown(kBody15Members, kNkwg4Members), shown(kBody15Delegates, kNkwg4Delegates),
      shown(kBody15Part, kNkwg5)},
     kThreeParticipants},
    {"34",
     "P",
     true,
     {same("Versammlung der im Wahlgebiet wahlberechtigten Mitglieder des Wahlvorschlagsträgers "
           "(Mitgliederversammlung)."),
      same("Versammlung der im Wahlgebiet wahlberechtigten Anhänger der Wählergruppe (Anhängerversammlung)."),
      same("Versammlung der von den im Wahlgebiet wahlberechtigten Mitgliedern des Wahlvorschlagsträgers "
           "bestimmten "
           "Delegierten (Delegiertenversammlung)."),
      same("Versammlung der von den im Wahlgebiet wahlberechtigten Anhängern der Wählergruppe bestimmten "
           "Delegierten "
           "(Delegiertenversammlung)."),
      shown("nach § 33 Abs 3 Satz 1 des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der "
            "Bewerberin "
            "oder des Bewerbers zuständige Mitgliedervers.",
            "nach § 33 Abs 3 Satz 1 des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der "
            "Bewerberin "
            "oder des Bewerbers zuständige Mitgliederversammlung."),
      shown("nach § 33 Abs 3 Satz 1 des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der "
            "Bewerberin "
            "oder des Bewerbers zuständige Delegiertenvers.",
            "nach § 33 Abs 3 Satz 1 des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der "
            "Bewerberin "
            "oder des Bewerbers zuständige Delegiertenversammlung."),
      shown("nach § 33 Abs 3 Satz 2 des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der "
            "Bewerberin "
            "oder des Bewerbers zuständige Mitgliedervers.",
            "nach § 33 Abs 3 Satz 2 des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der "
            "Bewerberin "
            "oder des Bewerbers zuständige Mitgliederversammlung."),
      shown("nach § 33 Abs 3 Satz 2 des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der "
            "Bewerberin "
            "oder des Bewerbers zuständige Delegiertenvers.",
            "nach § 33 Abs 3 Satz 2 des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der "
            "Bewerberin "
            "oder des Bewerbers zuständige Delegiertenversammlung."),
      shown(
          "nach § 82 f des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der Bewerberin oder des "
          "Bewerbers zuständige Mitgliedervers.",
          "nach § 82 f des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der Bewerberin oder des "
          "Bewerbers zuständige Mitgliederversammlung."),
      shown(
          "nach § 82 f des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der Bewerberin oder des "
          "Bewerbers zuständige Delegiertenvers.",
          "nach § 82 f des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der Bewerberin oder des "
          "Bewerbers zuständige Delegiertenversammlung.")},
     {same("Mitglieder"), same("Anhänger"), same("Delegierte")}},
    {"15",
     "WG",
     true,
     {same(kMembers14), same(kSupporters15), same(kDelegates14), same(kSupporterDelegates15),
      shown(kBody15Members, kLaw15Members), shown(kBody15Delegates, kLaw15Delegates),
      shown(kBody15Part, kLaw15Part)},
     kThreeParticipants},
    // Every other code: the lists as designed.
    {"33",
     "P",
     true,
     {same(kMembers14),
      shown("Eine Versammlung der wahlberechtigten Anhängern der Wählergruppe",
            "Eine Versammlung der wahlberechtigten Anhängerinnen/Anhängern der Wählergruppe"),
      shown(
          "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlgebiets in geheimer Wahl "
          "bestimmten Delegierten (Delegiertenvers.)",
          kDelegates14),
      shown("Eine Versammlung der von den wahlberechtigten Anhängern der Wählergruppe in geheimer Wahl "
            "bestimmten "
            "Delegierten (Delegiertenvers.)",
            "Eine Versammlung der von den wahlberechtigten Anhägerinnen/Anhängern der Wählergruppe in "
            "geheimer Wahl "
            "bestimmten Delegierten (Delegiertenversammlung)"),
      shown(kBody15Members, kLaw15Members), shown(kBody15Delegates, kLaw15Delegates),
      shown(kBody15Part, kLaw15Part)},
     kThreeParticipants},
};

} // namespace

// Runs through the whole table in one test. The checks are EXPECTs, so a wrong list in one row
// does not hide the results of the rows after it.
TEST(AssemblyWording, EachStateAndKindShowsAndStoresItsLegalWording)
{
    for (const Case& c : kCases) {
        // Adds the pair to failure messages, for example "14 LV"; without it a failure would not
        // say which row it came from.
        SCOPED_TRACE(std::string(c.landWahl) + " " + c.partyKind);
        const AssemblyWording w = AssemblyWording::forElection(c.landWahl, c.partyKind);
        EXPECT_EQ(w.areasShown, c.areasShown);
        // Compares shown text and stored key together, so the right wording under the wrong entry
        // fails as well.
        EXPECT_EQ(entries(w.kinds), c.kinds);
        EXPECT_EQ(entries(w.participants), c.participants);
    }
}
