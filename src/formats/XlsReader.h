#pragma once

#include "formats/FormatError.h"
#include "formats/XlsCell.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace orv::formats {

struct XlsWorkbookData;

// Reads an Excel 97-2003 workbook (.xls, BIFF8) whole into memory:
//
//   XlsReader book = XlsReader::open(path);
//   if (!book.isOk()) report(book.error());          // names the file and the reason
//   for (int r = 1; r < book.rowCount(); ++r) book.cell(r, u"AM").text();
//
// A workbook that cannot be read completely gives an error and no sheets at all, never a part.
class XlsReader
{
public:
    XlsReader();
    static XlsReader open(const QString& path);
    // The same from bytes in memory; name is what error messages call the file.
    static XlsReader fromData(const QByteArray& data, const QString& name);

    bool isOk() const { return m_error.isEmpty(); }
    // The German message; formatError() has its parts.
    QString error() const { return m_error.message(); }
    const FormatError& formatError() const { return m_error; }

    QStringList sheetNames() const;
    int sheetCount() const;
    // Rows and columns up to the last one that holds a value; 0 for an unknown sheet.
    int rowCount(int sheet = 0) const;
    int columnCount(int sheet = 0) const;

    // Empty outside the sheet. Rows and columns count from 0.
    XlsCell cell(int row, int column, int sheet = 0) const;
    XlsCell cell(int row, QStringView columnLetters, int sheet = 0) const;

    // The fast way to import a whole sheet: calls f(row, texts) for every row from the first to
    // rowCount() - 1, texts holding columnCount() cell texts. texts is reused for the next row.
    void forEachRow(int sheet, const std::function<void(int row, const QStringList& texts)>& f) const;
    // Every row at once, as forEachRow gives them.
    QList<QStringList> rows(int sheet = 0) const;

    // "A" is 0, "Z" 25, "AA" 26, "AM" 38; -1 for anything that is not a column name.
    static int columnIndex(QStringView letters);

private:
    std::shared_ptr<const XlsWorkbookData> m_data;
    FormatError m_error;
};

} // namespace orv::formats
