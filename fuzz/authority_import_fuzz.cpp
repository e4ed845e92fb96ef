#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/imports/AuthorityImport.h"
#include "core/installation/Installer.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/Session.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

namespace {

struct Installation
{
    QTemporaryDir folder;
    std::unique_ptr<orv::core::DataModule> dm;
    orv::core::Session session;
    orv::core::SystemClock clock;
};
Installation* inst = nullptr;

} // namespace

// One installation for the whole run, made as a user's is.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A new installation prints its manual, which needs the GUI side of Qt, as the command does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    inst = new Installation;
    const QString home = inst->folder.filePath(QStringLiteral("home"));
    const orv::core::Installer installer(
        orv::core::Installer::findTemplateDir(QCoreApplication::applicationDirPath()));
    if (!installer.create(home).isEmpty())
        __builtin_trap();
    inst->dm = std::make_unique<orv::core::DataModule>(home);
    if (!inst->dm->openAll().isEmpty())
        __builtin_trap();
    return 0;
}

// Takes any bytes as the election authority's workbook (an .xls, .xlsx or .ods by its first
// bytes, else a CSV file) through the whole import: reading, checking the layout, staging, and
// taking every importable election type over with its areas. The types taken over are removed
// again so that the database stays small over millions of runs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace orv::core;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString suffix = QStringLiteral("csv");
    if (bytes.startsWith("\xD0\xCF\x11\xE0"))
        suffix = QStringLiteral("xls");
    else if (bytes.startsWith("PK\x03\x04"))
        suffix = bytes.contains("opendocument") ? QStringLiteral("ods") : QStringLiteral("xlsx");
    const QString file = inst->folder.filePath(QStringLiteral("wahlen.") + suffix);
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        out.write(bytes);
    }
    AuthorityImport import(*inst->dm, inst->session, inst->clock);
    try {
        const AuthorityImport::Staged staged = import.stage(file);
        if (staged.ok != staged.error.isEmpty())
            __builtin_trap();
        if (staged.ok)
            for (const Row& type : import.importableTypes())
                import.takeOver(type.value(QStringLiteral("id")), 1);
    } catch (const DbException&) {
        // A value the database refuses is shown to the user as a database error.
    }
    Sql::exec(inst->dm->datDb(), QStringLiteral("delete from wahlbereich"));
    Sql::exec(inst->dm->datDb(), QStringLiteral("delete from wahlart"));
    QFile::remove(file);
    return 0;
}
