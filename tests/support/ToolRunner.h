#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orv::test {

// Runs an independent program with an argument list (no shell) and collects what it wrote.
class ToolRunner
{
public:
    struct Output
    {
        bool finished = false;
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    static Output run(const QString& program, const QStringList& arguments);
};

} // namespace orv::test
