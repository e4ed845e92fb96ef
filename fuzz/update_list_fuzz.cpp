#include "core/data/Columns.h"
#include "core/data/Connections.h"
#include "core/data/Rows.h"
#include "core/data/Schema.h"
#include "core/data/TableRepository.h"
#include "core/updates/UpdateListFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

// Takes any bytes as a downloaded list of updates: the check whether it is one, then opening it
// and reading its rows as the update check does (every column, in the order of the updates).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace orv::core;
    const QString file = folder->filePath(QStringLiteral("update_net.s3db"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    if (!UpdateListFile::isUpdateList(file))
        return 0;
    Connections connections;
    if (!connections.open(Connections::or_update_net, file).isEmpty())
        return 0;
    try {
        const TableRepository list(connections.db(Connections::or_update_net), Schema::updateNet());
        for (const Row& update : list.rows({}, {}, QString(db::rowid))) {
            Rows::text(update, db::update_net::update_datei);
            Rows::text(update, db::update_net::update_url);
            Rows::value(update, db::update_net::update_bez);
        }
    } catch (const DbException&) {
        // A damaged file may fail part-way; the update check shows that as a database error.
    }
    connections.close(Connections::or_update_net);
    return 0;
}
