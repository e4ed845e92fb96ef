#include "formats/CsvReader.h"
#include "formats/CsvWriter.h"

#include <cstdint>
#include <cstdlib>

using orv::formats::CsvDialect;
using orv::formats::CsvReader;
using orv::formats::CsvWriter;

// Reads any bytes, then checks that what was read survives being written fully quoted and read
// again: the writer and the reader must agree on every value the reader can produce.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CsvDialect trimmed;
    trimmed.trimValues = true;
    CsvReader(trimmed).read(bytes);

    CsvReader reader;
    const QList<QStringList> rows = reader.read(bytes);

    CsvDialect quoted;
    quoted.quoting = CsvDialect::Quoting::All;
    quoted.encoding = CsvDialect::Encoding::Utf8WithBom;
    CsvWriter writer(quoted);
    for (const QStringList& row : rows) {
        QVariantList values;
        for (const QString& value : row)
            values.append(value);
        writer.addRow(values);
    }
    if (CsvReader().read(writer.data()) != rows)
        std::abort();
    return 0;
}
