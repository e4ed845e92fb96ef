#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace orv::core {

// Deleting what hangs under an election type or an area in one election database: candidates
// (bew), trustees (vtp), areas (wahlbereich) and assembly rows (vers). Keys are compared as text,
// as they are stored; rows of other types are never touched. Each call is one transaction.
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

private:
    void deleteTypeRows(const QString& waNr);
    void deleteNominations(const QString& waNr, const QString& wkNr);

    QSqlDatabase m_db;
};

} // namespace orv::core
