/*
 * Takes a workbook from bytes to finished lists: it is parsed, a hook lets the subclass add cells,
 * and only then are names, values and texts taken over. After a failure the lists are empty and
 * the error is set.
 */
#include "formats/OrcusReader.h"

#include <QFile>

#include <exception>

namespace orv::formats {

void OrcusReader::addMissedCells(const QByteArray&, OrcusWorkbook*) const {}

bool OrcusReader::read(const QByteArray& bytes, const QString& name)
{
    m_names.clear();
    m_values.clear();
    m_texts.clear();
    m_error = {};
    OrcusWorkbook book;
    QString reason;
    if (!book.read(m_format, bytes, &reason)) {
        m_error = FormatError(name, reason);
        return false;
    }
    try {
        // Has to come before resolve, which works with the values and formats present by then.
        addMissedCells(bytes, &book);
    } catch (const std::exception& e) {
        m_error = FormatError(name, QStringLiteral("Die Arbeitsmappe ist beschädigt oder abgeschnitten (%1).")
                                        .arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
    m_names = book.sheetNames();
    book.resolve(&m_values, &m_texts);
    return true;
}

bool OrcusReader::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // read() is not reached on this path, so the former results are dropped here.
        m_names.clear();
        m_values.clear();
        m_texts.clear();
        m_error = FormatError::cannotOpen(path);
        return false;
    }
    return read(file.readAll(), path);
}

} // namespace orv::formats
