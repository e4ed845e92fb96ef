#pragma once

#include <QString>

namespace orv::core {

class Environment;

// Finds the installation home: --home DIR, else ORVANTO_HOME, else the executable's folder when
// it holds an installation, else the per-user data folder.
namespace Home {

QString resolve(const QString& commandLineHome, const Environment& env, const QString& executableFolder);
bool isInstallation(const QString& home);
QString masterDatabase(const QString& home);
// Whether the installation cannot be written to as a whole: it lies on a medium that cannot be
// written to (a CD, a write-protected stick, a read-only share), or its folder was made read-only
// on purpose. Such an installation is opened for reading only.
bool onReadOnlyMedium(const QString& home);

// Creating an installation leaves a marker of its start first and one of its end last, so a
// creation cut short is never taken for a finished one.
QString begunMarker(const QString& home);
QString completeMarker(const QString& home);

enum class State {
    Empty,      // absent or empty: a new installation may be made here
    Unfinished, // a creation began and did not end: it is to be finished
    Complete,   // marked complete
    Unmarked,   // made before the marker existed: a sound master database and no marker
    Refused     // anything else; the inspection's problem says what is wrong
};

struct Inspection
{
    State state = State::Empty;
    QString problem; // German, naming the folder or file; only with State::Refused
};

// Looks at a home without changing it.
Inspection inspect(const QString& home);
// Writes the marker of a complete installation (used for an unmarked one). Empty on success,
// else a message.
QString markComplete(const QString& home);

} // namespace Home
} // namespace orv::core
