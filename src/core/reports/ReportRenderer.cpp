/*
 * Fills a Mustache template with data and turns the result into a PDF. html() reads and parses the
 * template, then builds one data map in layers: current rows, whole tables, the request's
 * datasets, the main rows, the dates, the variables and the converted text blocks. A later layer
 * replaces an equal key of an earlier one, so the order of the inserts decides which value is
 * printed. writePdf() calls html() first and passes its result to the page writer. Both report
 * through the shared error text, which each html() call clears.
 */
#include "core/reports/ReportRenderer.h"

#include "core/platform/Clock.h"
#include "core/reports/ReportData.h"
#include "formats/MustacheTemplate.h"
#include "formats/PagedPdfWriter.h"
#include "formats/RtfReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

namespace orv::core {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The report variables hold text values the way report expressions want them: in single quotes.
QString unquoted(const QString& value)
{
    // The length check keeps a lone quote from counting as both opening and closing. "'serie_bew'"
    // becomes serie_bew; text without a pair of quotes is returned unchanged.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))
        return value.mid(1, value.size() - 2);
    return value;
}

// The inner part of the HTML that QTextDocument writes, so a text block can stand inside a page.
QString bodyOf(const QString& html)
{
    // The dot must match line breaks too, as the body spans many lines. HTML without a body
    // element is returned whole.
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto m = body.match(html);
    return m.hasMatch() ? m.captured(1) : html;
}

} // namespace

ReportRenderer::ReportRenderer(const DataModule& dm, const Session& session, const Clock& clock)
    : m_dm(dm), m_session(session), m_clock(clock)
{
}

QString ReportRenderer::templatePath(const QString& folder, const QString& literal)
{
    QString name = literal;
    // Literals may begin with a separator, which is not meant as a root: "\rep_052561.qr2" becomes
    // rep_052561.html in the given folder.
    while (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    const QString base = QFileInfo(name).completeBaseName();
    // Any separator left inside the name, or two dots in its base, would allow a path outside the
    // folder, so the result is empty.
    if (base.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        base.contains(QLatin1String("..")))
        return {};
    return QDir(folder).filePath(base + QStringLiteral(".html"));
}

bool ReportRenderer::addTextBlocks(QVariantMap& data, const QVariantMap& variables)
{
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
        // Both the key and the value decide: the key must start with "rtf_" and the unquoted value
        // must end in ".rtf". Other variables are skipped without an error.
        const QString path = unquoted(it.value().toString());
        if (!it.key().startsWith(QLatin1String("rtf_")) ||
            !path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
            continue;
        // The first text block that is missing or unreadable stops the whole document, so no
        // letter goes out with a gap.
        if (!QFileInfo::exists(path)) {
            m_error = QStringLiteral("Der Textbaustein \"%1\" ist nicht vorhanden.").arg(native(path));
            return false;
        }
        QTextDocument block;
        formats::RtfReader reader;
        if (!reader.readFile(path, &block)) {
            m_error = QStringLiteral("Der Textbaustein \"%1\" kann nicht gelesen werden: %2")
                          .arg(native(path), reader.errorString());
            return false;
        }
        // The HTML goes in under a new key, `rtf_body_1_html` for `rtf_body_1`, and the variable
        // itself keeps the file path.
        data.insert(it.key() + QStringLiteral("_html"), bodyOf(block.toHtml()));
    }
    return true;
}

QString ReportRenderer::html(const ReportRequest& request)
{
    // Cleared first because an empty error text is how writePdf() recognises success, and because
    // a failed run must not leave the previous document in filledHtml().
    m_error.clear();
    m_html.clear();
    const QString& path = request.templatePath;
    QFile file(path);
    if (!file.exists()) {
        m_error = QStringLiteral("Die Vorlage \"%1\" ist nicht vorhanden.").arg(native(path));
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("Die Vorlage \"%1\" kann nicht gelesen werden: %2")
                      .arg(native(path), file.errorString());
        return {};
    }
    const QString text = QString::fromUtf8(file.readAll());
    const formats::MustacheTemplate tmpl(text);
    // A template with a syntax error is reported with its line before any data is gathered.
    if (!tmpl.isValid()) {
        m_error = QStringLiteral("Die Vorlage \"%1\" enthält in Zeile %2 einen Fehler:\n%3")
                      .arg(native(path))
                      .arg(tmpl.errorLine())
                      .arg(tmpl.errorString());
        return {};
    }
    QVariantMap data = ReportData::currentRows(m_dm, m_session);
    ReportData::addWholeTables(m_dm, text, data);
    for (auto it = request.datasets.cbegin(); it != request.datasets.cend(); ++it) {
        // The request is const, so the end marks are set on a copy of the rows.
        QVariantList rows = it.value().toList();
        ReportData::markEnds(rows);
        data.insert(it.key(), rows);
    }
    QVariantList mainRows = request.mainRows;
    ReportData::markEnds(mainRows);
    data.insert(QStringLiteral("frx_export"), mainRows);
    // A letter is dated the day it is printed, beside the organisation's town where it is known.
    const QString today = m_clock.today().toString(QStringLiteral("dd.MM.yyyy"));
    const QString town =
        data.value(QStringLiteral("frx_mandant")).toMap().value(QStringLiteral("BEH_ORT")).toString();
    data.insert(QStringLiteral("heute"), today);
    data.insert(QStringLiteral("ort_datum"),
                town.trimmed().isEmpty() ? today : town.trimmed() + QStringLiteral(", den ") + today);
    // Variables come after the data and the dates, so a variable with the same name as a dataset
    // or `heute` wins.
    for (auto it = request.variables.cbegin(); it != request.variables.cend(); ++it)
        data.insert(it.key(), unquoted(it.value().toString()));
    // Read from the map only after the variables are in it, since `rep_id` arrives as one of them.
    // A control list, "kontrolle_bew", counts as a candidate document too.
    const QString repId = data.value(QStringLiteral("rep_id")).toString();
    data.insert(QStringLiteral("rep_bewerber"),
                repId == QLatin1String("serie_bew") || repId == QLatin1String("kontrolle_bew"));
    data.insert(QStringLiteral("rep_vtp"), repId == QLatin1String("serie_vtp"));
    if (!addTextBlocks(data, request.variables))
        return {};
    m_html = tmpl.render(data);
    return m_html;
}

bool ReportRenderer::writePdf(const ReportRequest& request, const QString& pdfPath,
                              const std::function<bool(int, int)>& progress)
{
    // Reset before filling, so a failure in the template does not leave the page count or cancel
    // flag of an earlier run.
    m_pageCount = 0;
    m_cancelled = false;
    const QString filled = html(request);
    // The error text is tested and not the HTML, because a template may validly render to nothing.
    if (!m_error.isEmpty())
        return false;
    formats::PagedPdfWriter writer;
    formats::PagedPdfWriter::Options options;
    // The trailing slash marks the path as a folder. Without it, relative links in the template
    // would resolve against the parent folder.
    options.baseUrl = QUrl::fromLocalFile(QFileInfo(request.templatePath).absolutePath() + QLatin1Char('/'));
    options.title = QFileInfo(request.templatePath).completeBaseName();
    options.progress = progress;
    if (!writer.write(filled, pdfPath, options)) {
        m_error = writer.errorString();
        // Cancelling also returns false; cancelled() lets the caller tell it from a real failure.
        m_cancelled = writer.cancelled();
        return false;
    }
    m_pageCount = writer.pageCount();
    return true;
}

} // namespace orv::core
