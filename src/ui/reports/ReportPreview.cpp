/*
 * Shows a finished PDF in a modal window and lets the user page, zoom, search, print and export
 * it. Viewing, searching and printing work on one loaded document, whereas the exports other than
 * PDF are made from the HTML handed in with it. Saving as PDF reads the original file again, so
 * that file must stay in place as long as the dialog is open. Searches remember their last hit,
 * which lets repeated calls move on through the document.
 */
#include "ui/reports/ReportPreview.h"

#include "core/platform/Prompter.h"
#include "formats/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStyle>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

// The format serves as file suffix, as part of the menu item's object name and as the key by which
// saveAs() finds the row again.
struct ExportKind
{
    const char* format;
    const char* label;
    const char* filter;
};

// The menu follows this order. A new row also needs its own branch in saveAs(), where a format
// without one is written as plain text.
constexpr ExportKind kExports[] = {
    {"pdf", "Als PDF speichern ...", "PDF-Dokument (*.pdf)"},
    {"odt", "Als ODT-Dokument exportieren ...", "OpenDocument-Text (*.odt)"},
    {"rtf", "Als RTF-Dokument exportieren ...", "Rich Text Format (*.rtf)"},
    {"html", "Als HTML-Datei exportieren ...", "HTML-Datei (*.html)"},
    {"txt", "Als Textdatei exportieren ...", "Textdatei (*.txt)"},
};

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed export
// leaves an existing file as it was. A short write counts as a failure too; error is set only when
// the result is false.
bool writeBytes(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

ReportPreview::ReportPreview(const QString& pdfPath, const QString& html, const QString& title,
                             const QString& saveFolder, core::Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_pdfPath(pdfPath), m_html(html), m_title(title), m_saveFolder(saveFolder),
      m_prompter(prompter), m_doc(new QPdfDocument(this)), m_view(new QPdfView(this)),
      m_find(new QLineEdit(this)), m_position(new QLabel(this))
{
    setObjectName(QStringLiteral("F_FASTREPORT"));
    setWindowTitle(QStringLiteral("Vorschau - %1").arg(title));
    setModal(true);
    // The default question for a target path. saveAs() goes through m_ask alone, so setSaveAsker()
    // can replace the file dialog completely.
    m_ask = [this](const QString& caption, const QString& proposed, const QString& filter) {
        return QFileDialog::getSaveFileName(this, caption, proposed, filter);
    };

    m_doc->load(pdfPath);
    m_view->setDocument(m_doc);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);

    // Printing and saving carry their words; paging and zoom are small buttons with tips, so the
    // whole bar with the find field fits a normal window at any scale.
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QStyle* st = style();
    auto* printAction = bar->addAction(
        QIcon::fromTheme(QStringLiteral("document-print"), st->standardIcon(QStyle::SP_DialogSaveButton)),
        QStringLiteral("Drucken ..."), this, &ReportPreview::print);
    printAction->setObjectName(QStringLiteral("print"));
    // The bar is set to icons only, so the button it made for this action has to be given its
    // words separately.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(printAction)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* exportMenu = new QMenu(this);
    // Each handler copies its row; the pointers inside refer to string literals and stay valid for
    // the whole run of the program.
    for (const ExportKind& kind : kExports) {
        exportMenu
            ->addAction(QString::fromUtf8(kind.label), this,
                        [this, kind] { saveAs(QLatin1String(kind.format)); })
            ->setObjectName(QStringLiteral("export_") + QLatin1String(kind.format));
    }
    auto* exportButton = new QToolButton(bar);
    exportButton->setText(QStringLiteral("Speichern/Exportieren"));
    exportButton->setIcon(
        QIcon::fromTheme(QStringLiteral("document-save-as"), st->standardIcon(QStyle::SP_DialogSaveButton)));
    exportButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    exportButton->setPopupMode(QToolButton::InstantPopup);
    exportButton->setMenu(exportMenu);
    bar->addWidget(exportButton);
    bar->addSeparator();
    bar->addAction(st->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Vorige Seite"), this,
                   [this] { goToPage(currentPage() - 1); })
        ->setObjectName(QStringLiteral("previous_page"));
    bar->addWidget(m_position);
    bar->addAction(st->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Nächste Seite"), this,
                   [this] { goToPage(currentPage() + 1); })
        ->setObjectName(QStringLiteral("next_page"));
    bar->addSeparator();
    // Without an icon a tool button shows its text: a minus and a plus, with the words as tips.
    bar->addAction(QStringLiteral("−"), this, [this] { zoomBy(1 / 1.25); })
        ->setToolTip(QStringLiteral("Verkleinern"));
    bar->addAction(QStringLiteral("+"), this, [this] { zoomBy(1.25); })
        ->setToolTip(QStringLiteral("Vergrößern"));
    bar->addAction(QStringLiteral("Seitenbreite"), this, &ReportPreview::fitWidth);
    bar->addSeparator();
    m_find->setObjectName(QStringLiteral("find"));
    m_find->setPlaceholderText(QStringLiteral("Suchen"));
    m_find->setClearButtonEnabled(true);
    m_find->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
    bar->addWidget(m_find);
    connect(m_find, &QLineEdit::returnPressed, this, &ReportPreview::findNext);
    // A changed text starts the search afresh. Resetting the page is enough, since findNext()
    // ignores m_hitIndex while m_hitPage is negative.
    connect(m_find, &QLineEdit::textChanged, this, [this] { m_hitPage = -1; });
    bar->addAction(QStringLiteral("Weitersuchen"), this, &ReportPreview::findNext);

    // Scrolling changes the page as well, without passing through goToPage(), so the label follows
    // the navigator's signal.
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &ReportPreview::showPosition);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);
    showPosition();
    resize(900, 1000);
}

ReportPreview::~ReportPreview() = default;

int ReportPreview::pageCount() const
{
    return m_doc->pageCount();
}

int ReportPreview::currentPage() const
{
    return m_view->pageNavigator()->currentPage();
}

// Pages count from 0 inside and from 1 on screen: page 0 of 5 reads "Seite 1 von 5".
void ReportPreview::showPosition()
{
    m_position->setText(QStringLiteral(" Seite %1 von %2 ").arg(currentPage() + 1).arg(pageCount()));
}

void ReportPreview::goToPage(int page)
{
    // Because a page out of range is ignored, the previous and next buttons can ask for one
    // without checking and simply do nothing at either end.
    if (page < 0 || page >= pageCount())
        return;
    m_view->pageNavigator()->jump(page, {}, m_view->zoomFactor());
    showPosition();
}

void ReportPreview::zoomBy(qreal factor)
{
    // Read before the mode is switched, or the test would always find Custom. Outside custom mode
    // the count starts at 1.0, so two presses of plus give 1.25 and then 1.5625; the result stays
    // between 0.2 and 5.0.
    const qreal current = m_view->zoomMode() == QPdfView::ZoomMode::Custom ? m_view->zoomFactor() : 1.0;
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(std::clamp(current * factor, 0.2, 5.0));
}

void ReportPreview::fitWidth()
{
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
}

void ReportPreview::findNext()
{
    const QString text = m_find->text().trimmed();
    if (text.isEmpty())
        return;
    // From just after the last hit through every page once, wrapping round at the end.
    const int pages = pageCount();
    // The loop runs one step past the page count so that the starting page comes up again, now
    // from its beginning. With 3 pages and the last hit on page 1 at index 40, it searches page 1
    // from 41, then pages 2 and 0, then page 1 from 0. A sole occurrence is thus found again.
    for (int step = 0; step <= pages; ++step) {
        // Before the first hit the search starts on page 0, not on the page in view. The lower
        // limit of 1 keeps the remainder from dividing by zero when there are no pages.
        const int page = (std::max(m_hitPage, 0) + step) % std::max(pages, 1);
        const int from = step == 0 && m_hitPage >= 0 ? m_hitIndex + 1 : 0;
        const int at =
            static_cast<int>(m_doc->getAllText(page).text().indexOf(text, from, Qt::CaseInsensitive));
        if (at < 0)
            continue;
        m_hitPage = page;
        m_hitIndex = at;
        const QPdfSelection found = m_doc->getSelectionAtIndex(page, at, static_cast<int>(text.size()));
        m_view->pageNavigator()->jump(page, found.boundingRectangle().topLeft(), m_view->zoomFactor());
        showPosition();
        return;
    }
    // The last hit is left unchanged here, as only a find moves it.
    m_prompter.inform(QStringLiteral("Der Text \"%1\" kommt im Dokument nicht vor.").arg(text));
}

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_title);
    printer.setFromTo(1, pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The printer counts pages from 1 and reports 0 when no range is set. A range of 2 to 4
    // becomes 1 to 3 here, and 0 stands for the first or the last page of the document.
    int from = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    int to = printer.toPage() > 0 ? printer.toPage() - 1 : pageCount() - 1;
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_prompter.inform(
            QStringLiteral("Der Drucker \"%1\" kann nicht angesprochen werden.").arg(printer.printerName()));
        return;
    }
    const QRect target = painter.viewport();
    for (int page = from; page <= to; ++page) {
        // begin() has already opened the first sheet, so a new one is started only between pages;
        // otherwise the printout would begin with a blank sheet.
        if (page > from)
            printer.newPage();
        const QSizeF points = m_doc->pagePointSize(page);
        // PDF sizes are in points of 1/72 inch. At 600 dpi a page of 595 by 842 points comes to
        // 4958 by 7017 pixels before it is limited to the printable area.
        const QSize pixels = (points * printer.resolution() / 72.0).toSize().boundedTo(target.size());
        const QImage image = m_doc->render(page, pixels);
        painter.drawImage(QRect(target.topLeft(), pixels), image);
    }
    painter.end();
}

void ReportPreview::saveAs(const QString& format)
{
    const auto kind = std::find_if(std::begin(kExports), std::end(kExports),
                                   [&](const ExportKind& k) { return format == QLatin1String(k.format); });
    // A format that isn't in the table is dropped without a message, before any path is asked for.
    if (kind == std::end(kExports))
        return;
    const QString proposed = QDir(m_saveFolder).filePath(m_title + QLatin1Char('.') + format);
    const QString path = m_ask(QString::fromUtf8(kind->label).remove(QStringLiteral(" ...")), proposed,
                               QString::fromUtf8(kind->filter));
    if (path.isEmpty())
        return;
    QString error;
    bool ok = false;
    if (format == QLatin1String("pdf")) {
        QFile source(m_pdfPath);
        // The PDF is copied byte for byte, so the saved file matches the one in the preview.
        ok = source.open(QIODevice::ReadOnly) ? writeBytes(path, source.readAll(), error) : false;
        // writeBytes() fills in the error when writing fails; an empty one therefore points to the
        // source file.
        if (!ok && error.isEmpty())
            error = source.errorString();
    } else {
        QTextDocument doc;
        doc.setHtml(m_html);
        if (format == QLatin1String("odt")) {
            QTextDocumentWriter writer(path, "odf");
            ok = writer.write(&doc);
            if (!ok)
                error = writer.device() ? writer.device()->errorString() : QString();
        } else if (format == QLatin1String("rtf")) {
            ok = writeBytes(path, formats::RtfWriter().write(doc), error);
        } else if (format == QLatin1String("html")) {
            // The HTML goes out exactly as it was handed in, not as QTextDocument would write it
            // back.
            ok = writeBytes(path, m_html.toUtf8(), error);
        } else {
            ok = writeBytes(path, doc.toPlainText().toUtf8(), error);
        }
    }
    // All formats share this one report, so each branch above only has to set ok and error.
    if (!ok)
        m_prompter.inform(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                              .arg(QDir::toNativeSeparators(path), error));
}

} // namespace orv::ui
