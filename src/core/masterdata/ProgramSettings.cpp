/*
 * Reads and writes the program-wide settings in the shared master record, and carries the stored
 * full-screen value over into the session.
 */
#include "core/masterdata/ProgramSettings.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/masterdata/MasterRecord.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"

namespace orv::core {

ProgramSettings::ProgramSettings(const DataModule& dm, Session& session) : m_dm(dm), m_session(session) {}

Row ProgramSettings::load() const
{
    return MasterRecord::load(m_dm);
}

// A missing, null or empty flag is treated alike; any other value stays.
void ProgramSettings::beginEdit(Row& values)
{
    if (values.value(db::stamm::STR_VERZ).toString().isEmpty())
        values.insert(db::stamm::STR_VERZ, QStringLiteral("N"));
}

void ProgramSettings::save(const Row& values) const
{
    Row columns;
    // Only these columns are passed on, and only if the row contains them, so a full row from
    // load() may be handed in without touching the party's columns.
    for (const QLatin1String name :
         {db::stamm::STR_VERZ, db::stamm::bild, db::stamm::update_check, db::stamm::update_days,
          db::stamm::AGS_LAND, db::stamm::AGS_REGBEZ, db::stamm::AGS_KREIS})
        if (values.contains(name))
            columns.insert(name, values.value(name));
    MasterRecord::save(m_dm, columns);
}

void ProgramSettings::applyVollbild() const
{
    // The value is read afresh from the record, so unsaved edits have no effect; it is set before
    // publish().
    SessionWriter write(m_session);
    write.set_vollbild(MasterRecord::load(m_dm).value(db::stamm::bild).toString());
    write.publish();
}

} // namespace orv::core
