#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace orv::formats {

// The compound-file container around an Excel 97-2003 workbook: one stream named "Workbook" that
// holds the BIFF8 records. libgsf does the container; everything inside the stream is ours.
class XlsContainer
{
public:
    // Opens the container in bytes, which must stay alive and unchanged as long as this object.
    explicit XlsContainer(const QByteArray& bytes);
    ~XlsContainer();
    XlsContainer(const XlsContainer&) = delete;
    XlsContainer& operator=(const XlsContainer&) = delete;

    bool isOk() const { return m_error.isEmpty(); }
    // Why the workbook stream could not be found, in words for the user.
    const QString& error() const { return m_error; }
    // The BIFF8 records, valid as long as this object. When the stream lies in one piece in the
    // file, as most writers put it, this is a view of the file's bytes and nothing is copied.
    const QByteArray& workbookStream() const { return m_stream; }

    // Wraps a BIFF8 record stream, given in pieces that follow one another, in a new container
    // and returns its bytes (empty on failure, with the reason in *error).
    static QByteArray wrapWorkbookStream(const QList<QByteArray>& pieces, QString* error);
    // The same straight into a file, without the whole file in memory once more.
    static bool writeWorkbookStream(const QList<QByteArray>& pieces, const QString& path, QString* error);

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
    QByteArray m_stream;
    QString m_error;
};

} // namespace orv::formats
