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

} // namespace Home
} // namespace orv::core
