#pragma once

#include <QStringList>

class QTextStream;

namespace orv::cli {

// orvanto render --home DIR --code CODE [--area WK_NR] [--candidate NR] --out FILE.pdf
// Prepares a document exactly as its button does, for the marked election and election type of
// the installation, and writes it as PDF without a preview. Exit code 0 only when the file was
// written, 1 when the document could not be made, 2 for a wrong call.
int runRender(const QStringList& args, QTextStream& out, QTextStream& err);
QString renderUsage();

} // namespace orv::cli
