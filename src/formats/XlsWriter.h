#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace orv::formats {

// Writes a workbook with one sheet in the Excel 97-2003 format (.xls, BIFF8):
//
//   XlsWriter writer;
//   writer.setSheetName("Sheet 1");
//   writer.setHeader({"MD_NR", "WA_NR", ...});     // first row, bold
//   writer.addRow({1, "Müller", QVariant()});      // text, number, bool; null stays empty
//   if (!writer.save(path)) report(writer.error());
//
// Texts go into the shared string table, numbers as numbers, a QDate as a date cell shown
// DD.MM.YYYY (before 01.03.1900, which Excel cannot show, as that text).
class XlsWriter
{
public:
    // What one .xls sheet can hold.
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxTextLength = 32767;

    XlsWriter();

    // Characters Excel forbids in sheet names ([]:*?/\) become "_", and the name is cut to 31.
    void setSheetName(const QString& name);
    // Must come before the first addRow.
    bool setHeader(const QStringList& captions);
    // False when the row does not fit (too many rows or columns, a text too long); the row is then
    // not written and error() says why.
    bool addRow(const QVariantList& values);
    int rowCount() const { return m_rows; }

    bool save(const QString& path);
    // The whole file as bytes; empty on failure.
    QByteArray toData();
    // Why the last step failed; after a failed save() naming the file.
    QString error() const;
    // The same without the file.
    const QString& reason() const { return m_error; }

private:
    bool checkRow(int columns, const QVariantList* values, const QStringList* texts);
    void addText(int column, const QString& text, quint16 xf);
    void addNumber(int column, double value, quint16 xf);
    quint32 sharedString(const QString& text);
    bool holdsText(quint32 number, const QString& text) const;
    QList<QByteArray> workbookStream() const;
    QByteArray sharedStringRecords() const;

    QString m_sheetName;
    QByteArray m_cells; // the sheet's cell records, written as rows come in
    struct Slot
    {
        quint32 hash = 0;
        quint32 numberPlusOne = 0; // 0: free
    };
    QByteArray m_stringData;             // the shared strings, each encoded as the table holds it
    std::vector<quint32> m_stringStarts; // where each of them begins in m_stringData
    std::vector<Slot> m_slots;           // the look-up table over them; a power of two long
    quint32 m_stringRefs = 0;
    int m_rows = 0;
    int m_columns = 0;
    QString m_error;
    QString m_failedPath; // the file a failed save() was to write
};

} // namespace orv::formats
