#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace orv::core {

class Clock;
class DataModule;
class Launcher;
class Session;

// Fills one of the authority's own fillable PDF forms with the current selection: writes the
// form data file "import.fdf" next to the blank forms in the election's PDF folder, fills the
// blank form itself into "import.pdf" there (most viewers on this desktop do not import form
// data) and opens that PDF with the desktop's program for PDF files.
class PdfFormExport
{
public:
    using Fields = QList<QPair<QString, QString>>;

    struct Result
    {
        bool ok = false;
        // On failure: the German message to show, naming the file and what is wrong.
        QString message;
        QString fdfPath;
        QString pdfPath;
    };

    PdfFormExport(const DataModule& dm, const Session& session, const Clock& clock, Launcher& launcher);

    // The blank form a purpose code fills ("052561" -> "052561.pdf"); empty for a code that
    // names no form.
    static QString blankFormName(const QString& purposeCode);

    // The 57 fields in file order, from the current rows; the candidate is the one with the given
    // key (bew.nr), or the first of the current candidate set when none is given.
    Fields fields(const QVariant& candidateNr = {}) const;

    // Writes both files and opens the filled form. Nothing is opened when anything fails.
    Result run(const QString& purposeCode, const QVariant& candidateNr = {});
    // Writes the form data file beside the blank forms and the filled form to `pdfPath`, without
    // opening anything (the headless command writes where it is told).
    Result write(const QString& purposeCode, const QString& pdfPath, const QVariant& candidateNr = {}) const;

private:
    const DataModule& m_dm;
    const Session& m_session;
    const Clock& m_clock;
    Launcher& m_launcher;
};

} // namespace orv::core
