#pragma once

#include "core/data/Sql.h"
#include "core/nominations/AssemblyWording.h"

#include <optional>

namespace orv::core {

class DataModule;
class Session;

// The record of the members' assembly (table vers) of the current election type: one row for a
// municipal or direct election, one for a state-parliament constituency and one for the state
// list, whose row has no area.
class AssemblyService
{
public:
    // `aufruf` "lwvs": the state list's assembly.
    AssemblyService(DataModule& dm, Session& session, const QString& aufruf = {});

    // The wording lists for the current state, election kind and party kind.
    AssemblyWording wording() const;
    static QString invitationPreset() { return QStringLiteral("schriftliche Einladung"); }
    static QStringList copiedColumns();

    std::optional<Row> assembly() const;
    // Saves a new (key null) or changed record with its keys; returns its key.
    QVariant save(const QVariant& key, Row values);
    void remove(const QVariant& key);
    // The numbers of the current type's areas, first to last, as the areas field takes them.
    QString areaNumbers() const;

    // Copies the assembly record of another election type into a new record of the target type,
    // in one transaction; the new record's key, or null when the source has none.
    QVariant copy(const QVariant& sourceWaNr, const QVariant& targetWaNr);

private:
    bool stateList() const;

    DataModule& m_dm;
    Session& m_session;
    QString m_aufruf;
};

} // namespace orv::core
