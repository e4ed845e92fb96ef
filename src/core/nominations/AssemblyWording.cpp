/*
 * Builds the lists of assembly kinds and participants offered for an election, as pairs of a
 * displayed text and a value. One function chooses by a combined state and election code, and for
 * one code also by the kind of party; the helpers above it supply texts that several branches
 * share. Displayed text and value often differ: the display may be shortened or broken into two
 * lines while the value holds the full wording. Changing a shared text or the order in a helper
 * therefore affects more than one branch.
 */
#include "core/nominations/AssemblyWording.h"

#include <vector>

namespace orv::core {

namespace {

using Items = std::vector<Lookup::Item>;

// For entries whose displayed text is already the full wording.
Lookup::Item same(const QString& text)
{
    return {text, text};
}

// For entries whose display differs from the value. Both are plain texts, so swapping the
// arguments would compile and go unnoticed.
Lookup::Item shown(const QString& item, const QString& value)
{
    return {item, value};
}

// Participants written as a sentence's end in the forms that store them with a full stop.
Items withFullStop(const QStringList& texts)
{
    // The stop goes into the value only: "Delegierte" is displayed and "Delegierte." is its value.
    Items items;
    for (const QString& text : texts)
        items.push_back({text, text + QLatin1Char('.')});
    return items;
}

// Niedersachsen's municipal law (§ 24 NKWG) for a party: the last three kinds as stored.
const QString kNkwgMembers = QStringLiteral(
    "Eine nach § 24 Abs. 1 Satz 4 des Niedersächsischen Kommunalwahlgesetzes (NKWG) für die Bestimmung der "
    "Bewerberinnen/Bewerber des Wahlgebiets zuständige Mitgliederversammlung der Partei");
// Unlike its two neighbours, this text serves as both display and value in the "14" list for a
// party.
const QString kNkwgDelegates = QStringLiteral("Eine nach § 24 Abs. 1 Satz 4 NKWG für die Bestimmung der "
                                              "Bewerberinnen/Bewerber des Wahlgebiets zuständige "
                                              "Delegiertenversammlung der Partei");
// Refers to sentence 5 of the paragraph, where the two texts above refer to sentence 4. It is used
// as a value only, never for display.
const QString kNkwgPart = QStringLiteral("Eine nach § 24 Abs. 1 Satz 5 NKWG für die Bestimmung der "
                                         "Bewerberinnen/Bewerber von der Delegiertenversammlung der Partei "
                                         "gebildete Teilversammlung");

// The four general kinds of the direct elections and of every other code.
const QString kMembersOfTerritory = QStringLiteral(
    "Eine Versammlung der wahlberechtigten Parteimitglieder des Wahlgebiets (Mitgliederversammlung)");
// Also the value behind a shortened display, "(Delegiertenvers.)", in the general lists at the end
// of forElection().
const QString kDelegatesOfTerritory = QStringLiteral(
    "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlgebiets in geheimer Wahl "
    "bestimmten Delegierten (Delegiertenversammlung)");

// The last three kinds of the direct election in Niedersachsen (§ 45 a NKWG).
Items directElectionBodies()
{
    // The display leaves out the paragraphs, which only the values name. The order is members,
    // delegates, partial assembly; forElection() relies on it when it replaces values by position.
    return {
        shown(
            QStringLiteral("Eine für die Bestimmung der Bewerberin/des Bewerbers des Wahlgebiets zuständige "
                           "Mitgliederversammlung der Partei"),
            QStringLiteral("Eine nach § 45 a in Verbindung mit § 24 Abs. 1 Satz 4 des Niedersächsischen "
                           "Kommunalwahlgesetzes (NKWG) für die Bestimmung der Bewerberin/des Bewerbers des "
                           "Wahlgebiets zuständige Mitgliederversammlung der Partei")),
        shown(
            QStringLiteral("Eine für die Bestimmung der Bewerberin/des Bewerbers des Wahlgebiets zuständige "
                           "Delegiertenversammlung der Partei"),
            QStringLiteral(
                "Eine nach § 45 a in Verbindung mit § 24 Abs. 1 Satz 4 NKWG für die Bestimmung "
                "der Bewerberin/des Bewerbers des Wahlgebiets zuständige Delegiertenversammlung der "
                "Partei")),
        shown(
            QStringLiteral("Eine für die Bestimmung der Bewerberin/des Bewerbers von der "
                           "Delegiertenversammlung der Partei gebildete Teilversammlung"),
            QStringLiteral("Eine nach § 45 a in Verbindung mit § 24 Abs. 1 Satz 5 NKWG für die Bestimmung "
                           "der Bewerberin/des Bewerbers von der Delegiertenversammlung der Partei gebildete "
                           "Teilversammlung"))};
}

// Gives seven entries: positions 0 to 3 are the general kinds, alternating between party and voter
// group, and 4 to 6 are the bodies. A general kind added or removed here shifts the bodies and
// breaks the replacement for code "14".
Items directElectionKinds()
{
    Items items{
        same(kMembersOfTerritory),
        same(QStringLiteral("Eine Versammlung der wahlberechtigten Anhängerinnen/Anhänger der Wählergruppe")),
        same(kDelegatesOfTerritory),
        same(QStringLiteral("Eine Versammlung der von den wahlberechtigten Anhängerinnen/Anhängern der "
                            "Wählergruppe in geheimer Wahl bestimmten Delegierten "
                            "(Delegiertenversammlung)"))};
    for (const auto& item : directElectionBodies())
        items.push_back(item);
    return items;
}

// Shared by the lists that cover parties and voter groups together and need the full stop in the
// value.
Items threeParticipants()
{
    return withFullStop({QStringLiteral("Parteimitglieder"),
                         QStringLiteral("Anhängerinnen/Anhänger der Wählergruppe"),
                         QStringLiteral("Delegierte")});
}

// Brandenburg's municipal law: the bodies of § 33 and § 82 f, each for members and delegates.
Items brandenburgBodies()
{
    // Three legal bases times two bodies give six entries, members before delegates for each
    // basis.
    Items items;
    // %1 takes the legal basis and %2 the body. "§ 82 f" with "Mitglieder" is displayed ending in
    // "zuständige Mitgliedervers." and has a value ending in "zuständige Mitgliederversammlung.";
    // the stop belongs to both.
    const QString stem =
        QStringLiteral("nach %1 des Brandenburgischen Kommunalwahlgesetzes für die Bestimmung der "
                       "Bewerberin oder des Bewerbers zuständige %2");
    for (const QString& law :
         {QStringLiteral("§ 33 Abs 3 Satz 1"), QStringLiteral("§ 33 Abs 3 Satz 2"), QStringLiteral("§ 82 f")})
        for (const QString& body : {QStringLiteral("Mitglieder"), QStringLiteral("Delegierten")})
            items.push_back(shown(stem.arg(law, body + QStringLiteral("vers.")),
                                  stem.arg(law, body + QStringLiteral("versammlung."))));
    return items;
}

} // namespace

// The branches are tested from top to bottom. Those for "14" with a party kind must stand before
// the plain "14", which would otherwise catch them. In the other branches p_art_kennz has no
// influence. Each branch fills both lists, so no code leaves them empty.
AssemblyWording AssemblyWording::forElection(const QString& akt_land_wahl, const QString& p_art_kennz)
{
    AssemblyWording w;
    if (akt_land_wahl == QLatin1String("13")) {
        // The only branch that switches the areas off; the others keep the initial value.
        w.areasShown = false;
        // These texts speak of the Wahlkreis, not the Wahlgebiet, so the shared constants do not
        // fit here.
        w.kinds = Lookup(
            {same(QStringLiteral("Eine Versammlung der wahlberechtigten Parteimitglieder des Wahlkreises "
                                 "(Mitgliederversammlung)")),
             shown(QStringLiteral(
                       "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlkreises in "
                       "geheimer Wahl bestimmten Delegierten (Delegiertenvers.)"),
                   QStringLiteral(
                       "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlkreises in "
                       "geheimer Wahl bestimmten Delegierten (Delegiertenversammlung)"))});
        // No full stop in these values, unlike those built by withFullStop().
        w.participants = Lookup({same(QStringLiteral("Mitglieder")), same(QStringLiteral("Delegierte"))});
    } else if (akt_land_wahl == QLatin1String("24")) {
        // Puts a sentence together around the fixed " der Partei", so body must not end in a blank
        // and a non-empty tail must start with one. "5", "von der Delegiertenvers." and "
        // gebildete Teilversammlung" give "... der Bewerber von der Delegiertenvers. der Partei
        // gebildete Teilversammlung". Body and tail are read as UTF-8 because they may contain
        // umlauts; the sentence number is plain ASCII.
        auto kwg = [](const char* satz, const char* body, const char* tail) {
            return QStringLiteral("Eine nach § 24 Abs. 1 Satz ") + QLatin1String(satz) +
                   QStringLiteral(" des KWG LSA für die Bestimmung der Bewerber ") + QString::fromUtf8(body) +
                   QStringLiteral(" der Partei") + QString::fromUtf8(tail);
        };
        // Seven kinds, four general and three built by kwg(). Each of those three calls it twice,
        // for the short display and the full value, and both calls must name the same sentence
        // number.
        w.kinds = Lookup(
            {same(QStringLiteral("Eine Versammlung der wahlberechtigten Parteimitglieder des Wahlgebietes "
                                 "(Mitgliederversammlung)")),
             same(QStringLiteral("Eine Versammlung der wahlberechtigten Anhänger der Wählergruppe")),
             shown(QStringLiteral(
                       "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlgebietes in "
                       "geheimer Wahl gewählten Delegierten (Delegiertenvers.)"),
                   QStringLiteral(
                       "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlgebietes in "
                       "geheimer Wahl gewählten Delegierten (Delegiertenversammlung)")),
             shown(QStringLiteral(
                       "Eine Versammlung der von den wahlberechtigten Anhängern der Wählergruppe in geheimer "
                       "Wahl gewählten Delegierten (Delegiertenvers.)"),
                   QStringLiteral(
                       "Eine Versammlung der von den wahlberechtigten Anhängern der Wählergruppe in geheimer "
                       "Wahl gewählten Delegierten (Delegiertenversammlung)")),
             shown(kwg("4", "des Wahlgebiets zuständige Mitgliedervers.", ""),
                   kwg("4", "des Wahlgebiets zuständige Mitgliederversammlung", "")),
             shown(kwg("4", "des Wahlgebiets zuständige Delegiertenvers.", ""),
                   kwg("4", "des Wahlgebiets zuständige Delegiertenversammlung", "")),
             shown(kwg("5", "von der Delegiertenvers.", " gebildete Teilversammlung"),
                   kwg("5", "von der Delegiertenversammlung", " gebildete Teilversammlung"))});
        w.participants = Lookup({same(QStringLiteral("Parteimitglieder")),
                                 same(QStringLiteral("Anhänger der Wählergruppe")),
                                 same(QStringLiteral("Mitglieder")), same(QStringLiteral("Delegierte"))});
    } else if (akt_land_wahl == QLatin1String("14") && p_art_kennz == QLatin1String("P")) {
        // Only party kinds, none for voter groups. The displays of the third and fifth entry
        // contain a line break, which their values do not, so display and value must not be
        // compared with each other.
        w.kinds = Lookup(
            {same(kMembersOfTerritory), same(kDelegatesOfTerritory),
             shown(QStringLiteral(
                       "Eine nach § 24 Abs. 1 Satz 4 des Niedersächsischen Kommunalwahlgesetzes (NKWG) für "
                       "die Bestimmung der Bewerberinnen/Bewerber des\nWahlgebiets zuständige "
                       "Mitgliederversammlung der Partei"),
                   kNkwgMembers),
             same(kNkwgDelegates),
             shown(QStringLiteral(
                       "Eine nach § 24 Abs. 1 Satz 5 NKWG für die Bestimmung der Bewerberinnen/Bewerber von "
                       "der Delegiertenversammlung der Partei\ngebildete Teilversammlung"),
                   kNkwgPart)});
        w.participants =
            Lookup(withFullStop({QStringLiteral("Parteimitglieder"), QStringLiteral("Delegierte")}));
    } else if (akt_land_wahl == QLatin1String("14") && p_art_kennz == QLatin1String("WG")) {
        // The counterpart for a voter group: two kinds, with display and value alike, and none of
        // the bodies that the law names for a party.
        w.kinds =
            Lookup({same(QStringLiteral(
                        "Eine Versammlung der wahlberechtigten Anhängerinnen/Anhänger der Wählergruppe")),
                    same(QStringLiteral(
                        "Eine Versammlung der von den wahlberechtigten Anhängerinnen/Anhängern der "
                        "Wählergruppe in geheimer Wahl bestimmten Delegierten (Delegiertenversammlung)"))});
        w.participants = Lookup(withFullStop(
            {QStringLiteral("Anhängerinnen/Anhänger der Wählergruppe"), QStringLiteral("Delegierte")}));
    } else if (akt_land_wahl == QLatin1String("14")) {
        // Reached for "14" with a kind other than "P" or "WG", an empty one included, so the list
        // offers party and voter group kinds together.
        Items items = directElectionKinds();
        // Must follow the order of directElectionBodies(): members, delegates, partial assembly.
        const QString values[] = {kNkwgMembers, kNkwgDelegates, kNkwgPart};
        // Replaces the values that cite § 45 a with those citing § 24 alone and leaves the
        // displays as they are. i = 0 hits position 4, the first after the four general kinds, and
        // i = 2 hits position 6, the last.
        for (int i = 0; i < 3; ++i)
            items[4 + i].key = values[i];
        w.kinds = Lookup(std::move(items));
        w.participants = Lookup(threeParticipants());
    } else if (akt_land_wahl == QLatin1String("34")) {
        // Here the full stop is part of the kinds themselves, in display and value. The six bodies
        // are added behind these four, which makes ten entries.
        Items items{
            same(QStringLiteral("Versammlung der im Wahlgebiet wahlberechtigten Mitglieder des "
                                "Wahlvorschlagsträgers (Mitgliederversammlung).")),
            same(QStringLiteral("Versammlung der im Wahlgebiet wahlberechtigten Anhänger der Wählergruppe "
                                "(Anhängerversammlung).")),
            same(QStringLiteral("Versammlung der von den im Wahlgebiet wahlberechtigten Mitgliedern des "
                                "Wahlvorschlagsträgers bestimmten Delegierten (Delegiertenversammlung).")),
            same(QStringLiteral(
                "Versammlung der von den im Wahlgebiet wahlberechtigten Anhängern der Wählergruppe "
                "bestimmten Delegierten (Delegiertenversammlung)."))};
        for (const auto& item : brandenburgBodies())
            items.push_back(item);
        w.kinds = Lookup(std::move(items));
        // The participants carry no stop.
        w.participants = Lookup({same(QStringLiteral("Mitglieder")), same(QStringLiteral("Anhänger")),
                                 same(QStringLiteral("Delegierte"))});
    } else if (akt_land_wahl == QLatin1String("15")) {
        // Takes the shared list unchanged, so the last three values keep citing § 45 a, unlike the
        // "14" branch that starts from the same list.
        w.kinds = Lookup(directElectionKinds());
        w.participants = Lookup(threeParticipants());
    } else {
        // The lists as the screen was designed, for every other state and kind.
        Items items{
            same(kMembersOfTerritory),
            shown(QStringLiteral("Eine Versammlung der wahlberechtigten Anhängern der Wählergruppe"),
                  QStringLiteral(
                      "Eine Versammlung der wahlberechtigten Anhängerinnen/Anhängern der Wählergruppe")),
            shown(QStringLiteral(
                      "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlgebiets in "
                      "geheimer Wahl bestimmten Delegierten (Delegiertenvers.)"),
                  kDelegatesOfTerritory),
            shown(QStringLiteral(
                      "Eine Versammlung der von den wahlberechtigten Anhängern der Wählergruppe in geheimer "
                      "Wahl bestimmten Delegierten (Delegiertenvers.)"),
                  QStringLiteral(
                      "Eine Versammlung der von den wahlberechtigten Anhägerinnen/Anhängern der "
                      "Wählergruppe in geheimer Wahl bestimmten Delegierten (Delegiertenversammlung)"))};
        // The three bodies follow the four general kinds, as in directElectionKinds(), but that
        // helper cannot be used because the displays of the general kinds differ here.
        for (const auto& item : directElectionBodies())
            items.push_back(item);
        w.kinds = Lookup(std::move(items));
        w.participants = Lookup(threeParticipants());
    }
    return w;
}

} // namespace orv::core
