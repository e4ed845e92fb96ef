#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPdfDocument;
class QPdfView;

namespace orv::core {
class Prompter;
}

namespace orv::ui {

// The modal preview of a finished report: the PDF as it will print, with printing, saving as PDF,
// export to ODT, RTF, HTML and plain text (made from the filled template), zoom, paging and find.
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    // Asks where to write an export: caption and filter in, chosen path out (empty: cancelled).
    using SaveAsker =
        std::function<QString(const QString& caption, const QString& proposed, const QString& filter)>;

    ReportPreview(const QString& pdfPath, const QString& html, const QString& title,
                  const QString& saveFolder, core::Prompter& prompter, QWidget* parent = nullptr);
    ~ReportPreview() override;

    void setSaveAsker(SaveAsker asker) { m_ask = std::move(asker); }
    int pageCount() const;
    int currentPage() const;

    void goToPage(int page);
    void zoomBy(qreal factor);
    void fitWidth();
    // Jumps to the next place where the find field's text occurs; says so when there is none.
    void findNext();
    void print();
    void saveAs(const QString& format); // "pdf", "odt", "rtf", "html", "txt"

private:
    void showPosition();

    QString m_pdfPath;
    QString m_html;
    QString m_title;
    QString m_saveFolder;
    core::Prompter& m_prompter;
    SaveAsker m_ask;
    QPdfDocument* m_doc = nullptr;
    QPdfView* m_view = nullptr;
    QLineEdit* m_find = nullptr;
    QLabel* m_position = nullptr;
    int m_hitPage = -1; // where the last find stopped
    int m_hitIndex = -1;
};

} // namespace orv::ui
