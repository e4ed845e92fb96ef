#pragma once

#include "core/imports/ImportProgress.h"
#include "core/imports/ImportResult.h"
#include "core/imports/MemberLayout.h"

namespace orv::core {

class DataModule;

// Imports a member list exported by a member administration into `mitglieder`: the file's
// columns by the layout's map (heading row skipped), then the layout's conversions of gender,
// membership, country and date of birth, and the list text "surname, first name".
//
// The whole import is one transaction. "Datei neu aufbauen" drops and creates the table inside
// it, so the old list goes only together with the complete new one: a file that breaks off, a
// cancel or a crash leaves the table exactly as it was.
class MemberImport
{
public:
    enum class Mode { Add, Rebuild };

    explicit MemberImport(DataModule& dm);

    ImportResult run(const QString& path, MemberLayout::Format format, Mode mode,
                     ImportProgress& progress) const;

    // What the running count says; the conversions are made as each row is read.
    static QString readingText() { return QStringLiteral("Import Datensatz:  "); }

private:
    DataModule& m_dm;
};

} // namespace orv::core
