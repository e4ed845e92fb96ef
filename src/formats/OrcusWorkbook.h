#pragma once

#include "formats/NumberFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <string_view>

namespace orv::formats {

// A workbook read through liborcus, which understands both .xlsx and .ods: the readers of the
// two formats share what they take from it, so that both turn cells into values and texts alike.
// Number cells whose format is a date become dates; each cell's text follows CellText with the
// cell's number format, so 00000 keeps leading zeros.
class OrcusWorkbook
{
public:
    enum class Format { Xlsx, Ods };

    OrcusWorkbook();
    ~OrcusWorkbook();
    OrcusWorkbook(const OrcusWorkbook&) = delete;
    OrcusWorkbook& operator=(const OrcusWorkbook&) = delete;

    // Whether the bytes look like a workbook of the format; false for a damaged ZIP archive too.
    static bool detect(Format format, const QByteArray& bytes);

    // False with a German reason when the bytes are no readable workbook of the format.
    bool read(Format format, const QByteArray& bytes, QString* reason);
    // Sets a cell value, or the number format of a cell, that liborcus passed over.
    void put(int sheet, int row, int column, const QVariant& value);
    void setFormat(int sheet, int row, int column, const NumberFormat& format);

    QStringList sheetNames() const;
    // Per sheet, the rows from the first on, each as long as its last filled cell.
    void resolve(QList<QList<QVariantList>>* values, QList<QList<QStringList>>* texts) const;

    // The reading itself, without the trial in a child process that read() makes first.
    bool readUnchecked(Format format, std::string_view stream, QString* reason);

private:
    class Factory;
    std::unique_ptr<Factory> m_factory;
};

} // namespace orv::formats
