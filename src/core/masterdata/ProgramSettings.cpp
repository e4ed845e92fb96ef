#include "core/masterdata/ProgramSettings.h"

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

void ProgramSettings::beginEdit(Row& values)
{
    if (values.value(QStringLiteral("STR_VERZ")).toString().isEmpty())
        values.insert(QStringLiteral("STR_VERZ"), QStringLiteral("N"));
}

void ProgramSettings::save(const Row& values) const
{
    Row columns;
    for (const char* name :
         {"STR_VERZ", "bild", "update_check", "update_days", "AGS_LAND", "AGS_REGBEZ", "AGS_KREIS"})
        if (values.contains(QLatin1String(name)))
            columns.insert(QLatin1String(name), values.value(QLatin1String(name)));
    MasterRecord::save(m_dm, columns);
}

void ProgramSettings::applyVollbild() const
{
    SessionWriter write(m_session);
    write.set_vollbild(MasterRecord::load(m_dm).value(QStringLiteral("bild")).toString());
    write.publish();
}

} // namespace orv::core
