#pragma once

#include "formats/FormatError.h"

#include <QString>
#include <QStringList>
#include <QVariant>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace orv::formats {

// Writes a workbook with one sheet, row after row, in libxlsxwriter's constant-memory mode, so
// that 100,000 rows of 90 columns need neither much memory nor much time. A QString value becomes
// a text cell (Excel holds up to 32,767 characters), a number a number cell, a bool a boolean cell, a QDate a
// date cell shown dd.mm.yyyy (before 01.03.1900, which Excel cannot show, as that text), an invalid QVariant
// an empty cell. The file appears under its name only when it was written completely.
class XlsxWriter
{
public:
    XlsxWriter() = default;
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    bool open(const QString& path, const QString& sheetName);
    // A row of column names in bold.
    void writeHeader(const QStringList& names);
    void writeRow(const QVariantList& values);
    // Finishes the file; false when open() or any write failed, with errorString().
    bool close();
    QString errorString() const { return error().message(); }
    FormatError error() const;

    static constexpr int kMaxTextLength = 32767;

private:
    void writeCell(int column, const QVariant& value, lxw_format* format);
    void fail(const QString& message);
    void discard();

    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_bold = nullptr;
    lxw_format* m_date = nullptr;
    QString m_path;
    QString m_partPath;
    quint32 m_row = 0;
    QString m_error;
};

} // namespace orv::formats
