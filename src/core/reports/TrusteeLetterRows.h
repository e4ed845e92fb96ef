#pragma once

#include "core/data/Sql.h"

namespace orv::core {

class DataModule;

// The rows of the trustee letters: one per named trustee of an election type, with the
// salutation and the two name forms the letter prints, kept in the scratch table `export_vtp`.
namespace TrusteeLetterRows {

struct NameForms
{
    QString name_1; // salutation name: title, name affix, surname
    QString name_2; // address name: title, first name, name affix, surname
};

NameForms nameForms(const QString& titel, const QString& name_zusatz, const QString& vorname,
                    const QString& nachname);
// "Sehr geehrte Frau" / "Sehr geehrter Herr" / empty.
QString salutation(const QString& anrede);
// The export_vtp rows one trustee row (up to four trustees) gives.
std::vector<Row> fromTrusteeRow(const Row& vtp);
// Creates export_vtp anew in the election database and fills it from every trustee row of the
// election type, in one transaction. Returns the rows written.
std::vector<Row> rebuild(DataModule& dm, const QVariant& waNr);

} // namespace TrusteeLetterRows
} // namespace orv::core
