#include "core/nominations/CandidateNames.h"

#include <QStringList>

namespace orv::core {

namespace {

// The parts that are set, joined by one blank.
QString joined(std::initializer_list<QString> parts)
{
    QStringList set;
    for (const QString& part : parts)
        if (!part.isEmpty())
            set << part;
    return set.join(QLatin1Char(' '));
}

// "N, T" or "N" alone when the part after the comma is empty.
QString withComma(const QString& before, const QString& after)
{
    return after.isEmpty() ? before : before + QStringLiteral(", ") + after;
}

} // namespace

QString CandidateNames::auswahl(const QString& nachname, const QString& vorname)
{
    return nachname + QStringLiteral(", ") + vorname;
}

CandidateNames::Forms CandidateNames::forms(const QString& titel, const QString& zusatz,
                                            const QString& nachname, const QString& vorname,
                                            AffixInFourth affix)
{
    const QString t = titel.trimmed();
    const QString z = zusatz.trimmed();
    const QString n = nachname.trimmed();
    const QString v = vorname.trimmed();
    Forms f;
    f.name_1 = withComma(joined({z, n}), t);
    f.name_2 = withComma(joined({t, z, n}), v);
    f.name_3 = joined({t, z, n});
    f.name_4 = affix == AffixInFourth::BeforeSurname ? joined({t, v, z, n}) : joined({t, z, v, n});
    return f;
}

} // namespace orv::core
