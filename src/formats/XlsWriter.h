#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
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
    // A cell as a database hands it out: a text in UTF-8 (looked at, not copied), a number, or
    // nothing.
    struct Cell
    {
        enum class Kind { Empty, Text, Number };
        Kind kind = Kind::Empty;
        QByteArrayView utf8;
        double number = 0;
    };
    // The same for cells, without a QString for every text: for long lists straight from a query.
    bool addCells(const std::vector<Cell>& cells);
    int rowCount() const { return m_rows; }

    bool save(const QString& path);
    // The whole file as bytes; empty on failure.
    QByteArray toData();
    // Why the last step failed; after a failed save() naming the file.
    QString error() const;
    // The same without the file.
    const QString& reason() const { return m_error; }

private:
    // lengthOf(i): the characters of the text in column i, 0 for other values.
    bool checkRow(int columns, const std::function<qsizetype(int)>& lengthOf);
    void addText(int column, const QString& text, quint16 xf);
    void addText(int column, QByteArrayView utf8, quint16 xf);
    void addNumber(int column, double value, quint16 xf);
    quint32 sharedString(QByteArrayView utf8);
    QByteArrayView keyOf(quint32 number) const;
    void encodeString(QByteArrayView utf8);
    QList<QByteArray> workbookStream() const;
    QByteArray sharedStringRecords() const;

    QString m_sheetName;
    QByteArray m_cells; // the sheet's cell records, written as rows come in
    struct Slot
    {
        quint32 hash = 0;
        quint32 numberPlusOne = 0; // 0: free
    };
    QByteArray m_stringData;          // the shared strings, each encoded as the table holds it
    QByteArray m_keys;                // the same strings in UTF-8, one after the other
    std::vector<quint32> m_keyStarts; // where each of them begins in m_keys
    std::vector<Slot> m_slots;        // the look-up table over them; a power of two long
    QList<QChar> m_chars;             // room for decoding a new text
    quint32 m_stringRefs = 0;
    int m_rows = 0;
    int m_columns = 0;
    QString m_error;
    QString m_failedPath; // the file a failed save() was to write
};

} // namespace orv::formats
