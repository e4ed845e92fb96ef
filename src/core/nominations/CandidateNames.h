#pragma once

#include <QString>

namespace orv::core {

// The name forms stored with a candidate so that forms, letters and exports print them as they
// are: the list text and the four name forms built from title, name affix, surname and first
// names. The candidate screens put the affix between the first names and the surname in the
// fourth form; the position list taken from the members puts it before the first names.
class CandidateNames
{
public:
    enum class AffixInFourth { BeforeSurname, BeforeFirstNames };

    struct Forms
    {
        QString name_1; // surname with affix, then ", " and the title
        QString name_2; // title, affix, surname, then ", " and the first names
        QString name_3; // title, affix, surname
        QString name_4; // the name as spoken
    };

    // "Kaiser, Anna Maria": the text the candidate lists show.
    static QString auswahl(const QString& nachname, const QString& vorname);
    static Forms forms(const QString& titel, const QString& zusatz, const QString& nachname,
                       const QString& vorname, AffixInFourth affix = AffixInFourth::BeforeSurname);
};

} // namespace orv::core
