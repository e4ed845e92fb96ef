#include "formats/XlsxReader.h"

#include <cstdint>

// Feeds arbitrary bytes to the .xlsx reader: the zip package, liborcus and our own pass for the
// inline strings liborcus skips. A sheet that reads must give one text for every value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    orv::formats::XlsxReader reader;
    if (!reader.read(bytes, QStringLiteral("fuzz.xlsx")))
        return 0;
    for (int sheet = 0; sheet < reader.sheetNames().size(); ++sheet) {
        const QList<QVariantList> values = reader.rows(sheet);
        const QList<QStringList> texts = reader.textRows(sheet);
        if (values.size() != texts.size())
            __builtin_trap();
        for (qsizetype r = 0; r < values.size(); ++r)
            if (values.at(r).size() != texts.at(r).size())
                __builtin_trap();
    }
    return 0;
}
