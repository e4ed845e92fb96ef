#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace orv::core {

class Clock;
class DataModule;
class Session;

// One document to produce: the template file, its main data `frx_export` and the report
// variables (`rep_id`, `rtf_body_1`, ...), given as the program keeps them.
struct ReportRequest
{
    QString templatePath;
    QVariantList mainRows;
    QVariantMap variables;
    // Datasets that stand in for the current rows or join them (`frx_bew` as filtered for this
    // report, `frx_q_bew`, `frx_export_vtp`, ...), each a list of rows.
    QVariantMap datasets;
};

// Fills a report template with the current selection's datasets and writes it as PDF. Every
// failure leaves a German message naming the file and what is wrong with it. Besides the report
// variables a template reads `heute` (the day of printing as dd.mm.yyyy, from the clock),
// `ort_datum` ("<town of the organisation>, den <heute>", or the date alone without a town) and,
// since Mustache cannot compare texts, `rep_bewerber` and `rep_vtp`, true when `rep_id` names a
// letter to candidates or to trustees.
class ReportRenderer
{
public:
    ReportRenderer(const DataModule& dm, const Session& session, const Clock& clock);

    // Where a template of the given literal ("\052559.fr3", "\rep_052561.qr2") lives in a folder:
    // the same base name with ".html". Empty when the literal is no plain file name.
    static QString templatePath(const QString& folder, const QString& literal);

    // The filled HTML; empty with errorString() on failure.
    QString html(const ReportRequest& request);
    // Fills the template and writes the PDF; false with errorString() on failure, and then no
    // file is left under `pdfPath`.
    // `progress` is told after each page and cancels the writing by answering false.
    bool writePdf(const ReportRequest& request, const QString& pdfPath,
                  const std::function<bool(int, int)>& progress = {});
    bool cancelled() const { return m_cancelled; }
    int pageCount() const { return m_pageCount; }
    // The HTML of the last filled template, for exports made from the same document.
    const QString& filledHtml() const { return m_html; }
    const QString& errorString() const { return m_error; }

private:
    bool addTextBlocks(QVariantMap& data, const QVariantMap& variables);

    const DataModule& m_dm;
    const Session& m_session;
    const Clock& m_clock;
    QString m_error;
    QString m_html;
    int m_pageCount = 0;
    bool m_cancelled = false;
};

} // namespace orv::core
