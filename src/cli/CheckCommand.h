#pragma once

#include <QStringList>

class QTextStream;

namespace orv::cli {

// orvanto check --home DIR [--area WK_NR]
// Runs the completeness check of the candidate data on the marked election type, as the menu item
// does, and prints one line per faulty candidate. Exit code 0 when the data is complete, 1 when
// faulty candidates were found, 2 for a wrong call or when the check cannot run.
int runCheck(const QStringList& args, QTextStream& out, QTextStream& err);
QString checkUsage();

} // namespace orv::cli
