#pragma once

#include <QStringList>

class QTextStream;

namespace orv::cli {

// orvanto export --home DIR --kind A|W|P|N|L [--area WK_NR] --out FILE
// Writes a transfer file for the marked election and election type with the same checks as the
// export screen. Exit code 0 when the file was written, 1 when the export refused or failed (the
// reason printed in German), 2 for a wrong call.
int runExport(const QStringList& args, QTextStream& out, QTextStream& err);
QString exportUsage();

} // namespace orv::cli
