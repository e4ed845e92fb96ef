#include "cli/AuthorityImportCommand.h"

#include "cli/NoAssistant.h"
#include "cli/PrintingPrompter.h"

#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/imports/AuthorityImport.h"
#include "core/installation/Home.h"
#include "core/installation/Startup.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/Session.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace orv::cli {

int importAuthority(const QString& home, const QString& file, QTextStream& out, QTextStream& err)
{
    const QString dir = QDir(home).absolutePath();
    const core::Home::Inspection inspection = core::Home::inspect(dir);
    if (inspection.state != core::Home::State::Complete && inspection.state != core::Home::State::Unmarked) {
        err << (inspection.problem.isEmpty() ? QStringLiteral("In „%1“ liegt keine fertige Installation.")
                                                   .arg(QDir::toNativeSeparators(dir))
                                             : inspection.problem)
            << '\n';
        return 1;
    }
    core::DataModule dm(dir);
    core::Session session;
    PrintingPrompter prompter(err);
    NoAssistant assistant;
    const core::SystemEnvironment env;
    const core::SystemClock clock;
    if (const QString error = core::Startup(dm, session, prompter, assistant, env).run(); !error.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    core::AuthorityImport::Staged staged;
    const bool done = core::guarded(prompter, [&] {
        staged = core::AuthorityImport(dm, session, clock).stage(QFileInfo(file).absoluteFilePath());
    });
    if (!done)
        return 1;
    if (!staged.ok) {
        err << staged.error << '\n';
        return 1;
    }
    out << staged.rows << '\n';
    return 0;
}

} // namespace orv::cli
