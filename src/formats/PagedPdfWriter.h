#pragma once

#include <QMarginsF>
#include <QString>
#include <QUrl>

#include <functional>

namespace orv::formats {

// Lays out an HTML document (the subset QTextDocument renders) on A4 pages and writes it as PDF
// with embedded fonts. Table header rows (<thead>) repeat on every page a table runs over,
// "page-break-before/after" start new pages, and every page carries "Seite x von y" at its foot.
class PagedPdfWriter
{
public:
    struct Options
    {
        QMarginsF marginsMm{20, 15, 15, 15}; // left, top, right, bottom
        QUrl baseUrl;                        // where relative picture names are looked up
        QString title;                       // the PDF's document title
        // Told after each page (pages done, pages in all); answering false cancels the writing.
        std::function<bool(int, int)> progress;
    };

    // Writes to a temporary file beside `path` and renames it only when complete, so a failure
    // never leaves half a document under the final name. False with errorString() on failure.
    bool write(const QString& html, const QString& path, const Options& options);
    int pageCount() const { return m_pageCount; }
    const QString& errorString() const { return m_error; }
    bool cancelled() const { return m_cancelled; }

private:
    QString m_error;
    int m_pageCount = 0;
    bool m_cancelled = false;
};

} // namespace orv::formats
