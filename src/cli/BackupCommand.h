#pragma once

#include <QStringList>

class QTextStream;

namespace orv::cli {

// orvanto backup --home DIR --out FILE [--password-file FILE]
// orvanto restore --home DIR [--password-file FILE] FILE
// Exit code 0 on success, 1 when the job failed, 2 for a wrong call.
int runBackup(const QStringList& args, QTextStream& out, QTextStream& err);
int runRestore(const QStringList& args, QTextStream& out, QTextStream& err);
QString backupUsage();

} // namespace orv::cli
