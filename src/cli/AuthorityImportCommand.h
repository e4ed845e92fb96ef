#pragma once

#include <QString>

class QTextStream;

namespace orv::cli {

// "orvanto import --home DIR --kind authority FILE": stages the election authority's master data
// of the current election as the import screen's first step does, and prints the rows read.
// 0 on success, 1 when the file or the installation was refused.
int importAuthority(const QString& home, const QString& file, QTextStream& out, QTextStream& err);

} // namespace orv::cli
