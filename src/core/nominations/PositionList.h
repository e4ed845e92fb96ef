#pragma once

#include "core/data/Sql.h"

#include <optional>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// Takes a party member over into the candidates (bew) of the current election type and area,
// with a list position: the derived columns are written here because a candidate taken over
// never passes through the candidate screen's save.
class PositionList
{
public:
    struct Birth
    {
        QString dayMonth; // "05.11."
        QString year;     // "1967"
    };
    struct AreaKeys
    {
        QString wk_nr;
        QString wk_bez;
    };

    // A member's birth date "dd.mm.yyyy" as the candidate's day-and-month and year.
    static Birth splitBirth(const QString& gebdat);
    // The area a candidate is filed under: the chosen area, the whole territory ("WG") or the
    // direct election ("DW"), by the kind of the current type.
    static AreaKeys areaKeys(const QString& akt_wahlbereich, const QString& akt_wvs_art,
                             const QString& areaWkNr, const QString& areaWkBez);
    // The typed position without blanks as a whole number; empty when nothing was typed.
    static std::optional<int> position(const QString& typed);

    PositionList(DataModule& dm, Session& session, Prompter& prompter);

    // "Übernahme in Bewerberdatei": appends the member (a mitglieder row) as a candidate of the
    // area (a wahlbereich row, empty for a type without areas). A position already given in the
    // area is only left out after the user agreed. True when the candidate was stored.
    bool takeOver(const Row& member, const Row& area, const QString& typedPosition);

    static QString positionTakenQuestion()
    {
        return QStringLiteral("Listenposition ist bereits vergeben!\n"
                              "Soll der Bewerber ohne Listenposition übernommen werden?\n");
    }
    static QString takenMessage() { return QStringLiteral("Datensatz in die Bewerberliste übernommen!"); }

private:
    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
};

} // namespace orv::core
