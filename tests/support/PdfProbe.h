#pragma once

#include <QString>
#include <QStringList>

namespace orv::test {

// What the poppler tools read from a written PDF, as a reader of the document would see it.
namespace PdfProbe {

// The words of all pages (pdftotext), with line breaks and runs of blanks made single blanks:
// lines break where a page is full. The test fails when the tool does.
QString text(const QString& pdf);
// The page count pdfinfo reports; -1 when it reports none.
int pages(const QString& pdf);
// The lines of pdffonts for fonts that are not embedded (and the tool's complaint, if any).
QStringList unembeddedFonts(const QString& pdf);

} // namespace PdfProbe
} // namespace orv::test
