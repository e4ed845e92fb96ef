#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orv::formats {

// Reads the cell values of an Excel 2007+ workbook (.xlsx) through liborcus. A cell becomes a
// QString (shared or inline text), a double, a bool, a QDate or QDateTime (a number whose format
// is a date: the built-in formats 14 to 22 and 27 to 36, 45 to 47 and 50 to 58, or a custom
// format with day, month or year codes), a QTime (a time-only format), or an invalid QVariant when
// empty. Formula cells give their stored result.
class XlsxReader
{
public:
    // False, with errorString(), when the bytes or the file are no readable workbook.
    bool read(const QByteArray& bytes);
    bool readFile(const QString& path);
    QString errorString() const { return m_error; }

    QStringList sheetNames() const { return m_names; }
    // The rows of a sheet from the first row on; each row as long as its last filled cell.
    QList<QVariantList> rows(int sheet = 0) const { return m_sheets.value(sheet); }

    // A cell as text, the way a person typed it: whole numbers without decimals, fractions with a
    // decimal comma, dates as dd.MM.yyyy.
    static QString text(const QVariant& cell);

private:
    QStringList m_names;
    QList<QList<QVariantList>> m_sheets;
    QString m_error;
};

} // namespace orv::formats
