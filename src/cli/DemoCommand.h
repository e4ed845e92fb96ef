#pragma once

#include <QStringList>

class QTextStream;

namespace orv::cli {

// orvanto demo DIR
// Creates a new installation in DIR that holds the sample data of the program. Exit code 0 when
// the installation was made, 1 when it could not be made (DIR holds an installation or anything
// else, or a step failed), 2 for a wrong call.
int runDemo(const QStringList& args, QTextStream& out, QTextStream& err);
QString demoUsage();

} // namespace orv::cli
