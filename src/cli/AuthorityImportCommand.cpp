/*
 * Runs one import without a window: it refuses an unfinished installation, opens it, runs start-up
 * and then stages the file. The steps build on each other, so the first failure returns 1. Only
 * the row count goes to out, while refusals and errors go to err.
 */
#include "cli/AuthorityImportCommand.h"

#include "cli/FinishedInstallation.h"
#include "cli/HeadlessPrompter.h"
#include "cli/NoAssistant.h"

#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/imports/AuthorityImport.h"
#include "core/installation/InstanceLock.h"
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
    if (const QString refused = notAFinishedInstallation(dir); !refused.isEmpty()) {
        err << refused << '\n';
        return 1;
    }
    core::DataModule dm(dir);
    // Needs a name: a temporary would be gone after this statement, not at the end of the import.
    const core::InstanceLock open(dir);
    core::Session session;
    HeadlessPrompter prompter(err);
    NoAssistant assistant;
    const core::SystemEnvironment env;
    const core::SystemClock clock;
    if (const QString error = core::Startup(dm, session, prompter, assistant, env).run(); !error.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    core::AuthorityImport::Staged staged;
    // The result lives outside the lambda and is looked at only after guarded has returned true.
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
