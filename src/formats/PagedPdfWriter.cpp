/*
 * Lays an HTML text out as one tall column, cuts it into A4 slices and paints each slice onto its
 * own PDF page above a strip kept for the page number. The PDF goes into a QSaveFile, and only the
 * commit after the last page puts it under the final name. The page layout has to be fixed before
 * the text is measured, and the page count has to be known before the first footer is drawn.
 */
#include "formats/PagedPdfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace orv::formats {

namespace {

constexpr int kResolution = 300;
constexpr qreal kFooterMm = 8;

// At 300 dots per inch the 8 mm footer is 8 / 25.4 * 300, about 94.5 dots.
qreal mmToDots(qreal mm)
{
    return mm / 25.4 * kResolution;
}

} // namespace

bool PagedPdfWriter::write(const QString& html, const QString& path, const Options& options)
{
    m_error.clear();
    m_pageCount = 0;
    m_cancelled = false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    {
        // Writer and painter live in a block of their own, so that the PDF is finished before the
        // file is committed or cancelled.
        QPdfWriter writer(&file);
        writer.setResolution(kResolution);
        writer.setCreator(QStringLiteral("Orvanto (P)"));
        writer.setTitle(options.title);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, options.marginsMm,
                                         QPageLayout::Millimeter));

        QTextDocument doc;
        // Fonts are measured at the writer's resolution; with the screen's, the text would come
        // out far too small on the page.
        doc.documentLayout()->setPaintDevice(&writer);
        if (options.baseUrl.isValid())
            doc.setBaseUrl(options.baseUrl);
        doc.setHtml(html);
        // A document margin of its own would shift every page against the writer's margins.
        doc.setDocumentMargin(0);

        // With margins of 20, 15, 15 and 15 mm, 175 by 267 mm remain, about 2067 by 3154 dots; the
        // footer leaves about 3059 dots of height for the text.
        const QRectF paint = writer.pageLayout().paintRectPixels(kResolution);
        const qreal footer = mmToDots(kFooterMm);
        const QSizeF body(paint.width(), paint.height() - footer);
        doc.setPageSize(body);
        m_pageCount = doc.pageCount();

        QPainter painter;
        if (!painter.begin(&writer)) {
            m_error = QStringLiteral("Die Datei \"%1\" kann nicht als PDF angelegt werden.")
                          .arg(QDir::toNativeSeparators(path));
            return false;
        }
        QFont footerFont = doc.defaultFont();
        footerFont.setPointSizeF(8);
        for (int page = 0; page < m_pageCount; ++page) {
            if (page > 0)
                writer.newPage();
            // Page index 2 shows the column from twice the body height on. Shifting the painter up
            // by that much brings the slice to the top, and the clip keeps the next slice's lines
            // out of the footer strip.
            const QRectF pageRect(0, page * body.height(), body.width(), body.height());
            painter.save();
            painter.translate(0, -pageRect.top());
            painter.setClipRect(pageRect);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = pageRect;
            doc.documentLayout()->draw(&painter, context);
            painter.restore();

            painter.setFont(footerFont);
            painter.drawText(QRectF(0, body.height(), body.width(), footer), Qt::AlignRight | Qt::AlignBottom,
                             QStringLiteral("Seite %1 von %2").arg(page + 1).arg(m_pageCount));
            // Answering false after the last page still cancels, although all pages are drawn by
            // then.
            if (options.progress && !options.progress(page + 1, m_pageCount)) {
                m_cancelled = true;
                break;
            }
        }
        painter.end();
    }
    if (m_cancelled) {
        file.cancelWriting();
        m_error = QStringLiteral("Die Ausgabe wurde abgebrochen.");
        return false;
    }
    if (!file.commit()) {
        m_error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace orv::formats
