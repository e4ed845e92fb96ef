#pragma once

#include <QString>

namespace orv::core {

class Environment
{
public:
    virtual ~Environment() = default;
    // The value of an environment variable, empty when it is not set.
    virtual QString value(const QString& name) const = 0;
    // Full path of a program found on the search path or in the given extra folders, empty when
    // there is none.
    virtual QString findProgram(const QString& name, const QStringList& extraFolders) const = 0;
};

} // namespace orv::core
