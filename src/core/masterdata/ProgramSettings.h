#pragma once

#include "core/data/Sql.h"

namespace orv::core {

class DataModule;
class Session;

// The installation-wide settings beside the party data in the stamm row: street directory,
// full-screen main window, update reminder and the district's regional key.
class ProgramSettings
{
public:
    ProgramSettings(const DataModule& dm, Session& session);

    Row load() const;
    // When editing starts: an unset street-directory flag becomes an explicit "N".
    static void beginEdit(Row& values);
    void save(const Row& values) const;
    // The full-screen value on record decides how the main window is shown, whether or not the
    // last change was saved.
    void applyVollbild() const;

private:
    const DataModule& m_dm;
    Session& m_session;
};

} // namespace orv::core
