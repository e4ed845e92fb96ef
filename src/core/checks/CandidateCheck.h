#pragma once

#include "core/data/Sql.h"
#include "core/reports/ReportRenderer.h"

#include <functional>
#include <vector>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// The two checks of the candidates' personal data before the nominations are handed in: the
// completeness check (only faulty candidates, a list and reminder letters) and the serial-letter
// data control (a control letter to every candidate of a municipal election). Both rebuild the
// staging table `export` with one row per listed candidate in which missing or malformed values
// are replaced by marker texts; the table stays until something else rebuilds it.
class CandidateCheck
{
public:
    // Shows a finished report (the preview in the program); false when nothing was shown.
    using ReportShower = std::function<bool(const ReportRequest& request, const QString& title)>;

    CandidateCheck(DataModule& dm, Session& session, Prompter& prompter, ReportShower showReport);

    // "Vollständigkeitsprüfung - Bewerberdaten".
    void completeness();
    // The completeness check as the mail dispatch runs it before sending: the number of faulty
    // candidates it left in `export`, 0 when the data is complete.
    qint64 completenessBeforeMail();
    // "Serienbrief - Datenkontrolle".
    void letterControl();

    // The rows the last check left in `export`.
    static qint64 exportRowCount(const DataModule& dm);
    // Those rows by area and candidate number, each number in its numeric order.
    static std::vector<Row> exportRows(const DataModule& dm);
    // What a row of `export` says is wrong with the candidate, one German phrase per fault
    // ("Geburtsort fehlt", "doppelt erfasst", ...), read from the markers the check wrote.
    static QStringList faults(const Row& exportRow);

private:
    enum class Run { Completeness, CompletenessForMail, LetterControl };
    void run(Run run);
    void showList();
    void printLetters();

    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
    ReportShower m_showReport;
};

} // namespace orv::core
