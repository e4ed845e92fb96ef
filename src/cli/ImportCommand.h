#pragma once

#include <QStringList>

class QTextStream;

namespace orv::cli {

// orvanto import --home DIR --kind KIND [--rebuild] [--place NR] FILE
// Runs the same import service as the screens; prints the number of rows imported.
// Exit code 0 on success, 1 when the import failed, 2 for a wrong call.
int runImport(const QStringList& args, QTextStream& out, QTextStream& err);
QString importUsage();

} // namespace orv::cli
