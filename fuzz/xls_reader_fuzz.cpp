#include "formats/XlsContainer.h"
#include "formats/XlsReader.h"

#include <cstddef>
#include <cstdint>

// libgsf leaks the directory entries of some damaged containers inside gsf_infile_msole_new.
// Its frames are lost in the quick stack walk, which ends in GLib's allocator, so the
// suppression names GLib: our own code allocates nothing through it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n";
}

// Feeds arbitrary bytes to the .xls reader. Input that is not a compound file is taken as the
// workbook stream and wrapped, so that most runs reach the BIFF records instead of ending at
// the container. A workbook that reads must also give every cell.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!bytes.startsWith("\xD0\xCF\x11\xE0")) {
        QString error;
        bytes = orv::formats::XlsContainer::wrapWorkbookStream({bytes}, &error);
    }
    const auto reader = orv::formats::XlsReader::fromData(bytes, QStringLiteral("fuzz.xls"));
    if (!reader.isOk())
        return 0;
    for (int sheet = 0; sheet < reader.sheetCount(); ++sheet) {
        // A single cell far out makes a sheet of millions of empty cells: fine, but slow to walk.
        if (qint64(reader.rowCount(sheet)) * reader.columnCount(sheet) > 100'000)
            continue;
        const QList<QStringList> rows = reader.rows(sheet);
        for (int r = 0; r < reader.rowCount(sheet); ++r)
            for (int c = 0; c < reader.columnCount(sheet); ++c)
                if (reader.cell(r, c, sheet).text() != rows.at(r).at(c))
                    __builtin_trap();
    }
    return 0;
}
