#pragma once

#include "formats/FormatError.h"
#include "formats/OrcusWorkbook.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orv::formats {

// What the .xlsx and the .ods reader have in common: both read through liborcus and keep every
// sheet as values and as texts. A cell value is a QString, a double, a bool, a QDate or QDateTime
// (a number whose format is a date, or a date cell), a QTime (a time-only format), or an invalid
// QVariant when empty; formula cells give their stored result. The texts follow CellText.
class OrcusReader
{
public:
    virtual ~OrcusReader() = default;

    // False, with error(), when the bytes or the file are no readable workbook; name is what the
    // message calls the file.
    bool read(const QByteArray& bytes, const QString& name = {});
    bool readFile(const QString& path);
    const FormatError& error() const { return m_error; }
    QString errorString() const { return m_error.message(); }

    QStringList sheetNames() const { return m_names; }
    // The rows of a sheet from the first row on; each row as long as its last filled cell.
    QList<QVariantList> rows(int sheet = 0) const { return m_values.value(sheet); }
    // The same rows as the texts an import stores.
    QList<QStringList> textRows(int sheet = 0) const { return m_texts.value(sheet); }

protected:
    explicit OrcusReader(OrcusWorkbook::Format format) : m_format(format) {}
    // Adds the cells liborcus passes over in this format.
    virtual void addMissedCells(const QByteArray& bytes, OrcusWorkbook* book) const;

private:
    OrcusWorkbook::Format m_format;
    QStringList m_names;
    QList<QList<QVariantList>> m_values;
    QList<QList<QStringList>> m_texts;
    FormatError m_error;
};

} // namespace orv::formats
