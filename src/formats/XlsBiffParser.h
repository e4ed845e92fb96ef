#pragma once

#include "formats/XlsWorkbookData.h"

#include <QByteArray>
#include <QString>

namespace orv::formats {

// Reads the BIFF8 records of a workbook stream: the globals (shared strings, formats, sheet list)
// and the cell records of every worksheet. Anything that does not add up is an error; a workbook
// is either read whole or not at all.
class XlsBiffParser
{
public:
    explicit XlsBiffParser(const QByteArray& stream);

    bool parse(XlsWorkbookData* out);
    const QString& error() const { return m_error; }

private:
    struct Record
    {
        quint16 type = 0;
        qsizetype offset = 0; // of the record body in the stream
        quint16 size = 0;
    };

    bool readRecord(qsizetype pos, Record* record);
    bool fail(const QString& reason);
    bool parseGlobals(XlsWorkbookData* out, std::vector<std::pair<QString, quint32>>* sheets);
    // *end is where the sheet's records end.
    bool parseSheet(quint32 offset, XlsWorkbookData* out, XlsWorkbookData::Sheet* sheet, qsizetype* end);
    bool parseSharedStrings(qsizetype* pos, const Record& sst, QStringList* strings);
    bool readStringRecord(qsizetype* pos, const Record& record, QString* text);
    static void finishSheet(XlsWorkbookData::Sheet* sheet);

    const uchar* m_data;
    qsizetype m_size;
    quint32 m_sharedCount = 0; // strings of the shared table; cell texts follow them
    QString m_error;
};

} // namespace orv::formats
