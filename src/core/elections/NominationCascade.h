#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace orv::core {

// Deleting what hangs under an election type, an area or an organisation in one election database:
// candidates (bew), trustees (vtp), areas (wahlbereich) and assembly rows (vers). Keys are compared
// as text, as they are stored; rows of other types are never touched. Each call is one transaction.
class NominationCascade
{
public:
    explicit NominationCascade(QSqlDatabase db);

    // The type's nominations (per area; by the type alone for a direct election), its areas,
    // its assembly rows and the type itself.
    void deleteType(const QVariant& waNr);
    // deleteType for every type of the election.
    void deleteTypesOfElection(const QString& wstNr);
    // The area's candidates, then its trustees, then the area.
    void deleteArea(const QVariant& areaKey);
    // An organisation's share of one election: for each of its types of the election, the type's
    // areas that belong to the organisation (areas of other organisations stay), the type's
    // trustees and assembly rows and the type itself; and, when it had a type there, every
    // candidate of the organisation, of whichever election.
    void deleteOrganisation(const QString& wstNr, const QVariant& mdNr);

private:
    void deleteTypeRows(const QString& waNr);
    void deleteNominations(const QString& waNr, const QString& wkNr);

    QSqlDatabase m_db;
};

} // namespace orv::core
