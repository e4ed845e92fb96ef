#pragma once

#include <QString>

namespace orv::core {

class Clock;
class DataModule;

// The table `export` as the record of the last transfer export: dropped and created anew by
// every export, so it holds exactly one row naming the file and its kind.
class ExportLog
{
public:
    static const QString& createStatement();

    static void record(DataModule& dm, const Clock& clock, const QString& datei_name,
                       const QString& datei_typ);
};

} // namespace orv::core
