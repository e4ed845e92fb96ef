/*
 * Turns the current selection into a list of named text values and puts them into a blank PDF
 * form, leaving a filled PDF and a form data file. run() calls write(), which looks up the blank
 * with blankFormName(), collects the values with fields() and produces both files; only after that
 * succeeds does run() hand the PDF to the launcher. The values are gathered again through
 * ReportData::currentRows() for each form, so they follow the session as it stands at that moment.
 * Failures come back in Result with a German message, never as a half-set success.
 */
#include "core/reports/PdfFormExport.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/platform/Clock.h"
#include "core/platform/DesktopOpener.h"
#include "core/platform/Launcher.h"
#include "core/reports/ReportData.h"
#include "core/session/Session.h"
#include "formats/FdfWriter.h"
#include "formats/PdfFormFiller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv::core {

namespace {

// Used only for paths quoted in messages; the paths stored in Result keep Qt's separators.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A column of a current row, by its name in lower case (the rows answer in every case).
QString col(const QVariantMap& row, const char* name)
{
    return row.value(QLatin1String(name)).toString();
}

// Parts joined by exactly one blank, also around empty parts.
QString joined(const QStringList& parts)
{
    return parts.join(QLatin1Char(' '));
}

// The number picks the column group: n = 2 reads vt2_titel, vt2_vorname, vt2_name_zusatz and
// vt2_nachname from the one trustee row. Without a row the result is three blanks, not an empty
// string.
QString trusteeName(const QVariantMap& vtp, int n)
{
    const QString p = QStringLiteral("vt%1_").arg(n);
    auto c = [&](const char* suffix) { return vtp.value(p + QLatin1String(suffix)).toString(); };
    return joined({c("titel"), c("vorname"), c("name_zusatz"), c("nachname")});
}

// Street "Ringweg", number "5", suffix "a", "12345", "Ort" and phone "678" give "Ringweg 5 a;
// 12345 Ort  - Tel.: 678". The separators and the phone label are fixed text and appear even when
// there is no trustee.
QString trusteeAddress(const QVariantMap& vtp, int n)
{
    const QString p = QStringLiteral("vt%1_").arg(n);
    auto c = [&](const char* suffix) { return vtp.value(p + QLatin1String(suffix)).toString(); };
    return joined({c("strasse"), c("hsnr"), c("hsnr_zusatz")}) + QStringLiteral("; ") +
           joined({c("plz"), c("ort")}) + QStringLiteral("  - Tel.: ") + c("tel");
}

} // namespace

// All four arguments are kept as references, so they must outlive this object.
PdfFormExport::PdfFormExport(const DataModule& dm, const Session& session, const Clock& clock,
                             Launcher& launcher)
    : m_dm(dm), m_session(session), m_clock(clock), m_launcher(launcher)
{
}

// Codes are compared as exact text: "0525610" gives "0525610.pdf", while "525610" without its
// leading zero gives an empty string, which write() treats as an error.
QString PdfFormExport::blankFormName(const QString& purposeCode)
{
    static const QStringList codes{QStringLiteral("052559"), QStringLiteral("052561"),
                                   QStringLiteral("052562"), QStringLiteral("052565"),
                                   QStringLiteral("052567"), QStringLiteral("052569"),
                                   QStringLiteral("0525610")};
    return codes.contains(purposeCode) ? purposeCode + QStringLiteral(".pdf") : QString();
}

// A dataset without a current row is an empty map here, so its columns read as empty text and the
// list keeps its full length. write() relies on that when it compares the number of missing fields
// with the number of values.
PdfFormExport::Fields PdfFormExport::fields(const QVariant& candidateNr) const
{
    const QVariantMap data = ReportData::currentRows(m_dm, m_session);
    const QVariantMap stamm = data.value(QStringLiteral("frx_stamm")).toMap();
    const QVariantMap mandant = data.value(QStringLiteral("frx_mandant")).toMap();
    const QVariantMap wahlart = data.value(QStringLiteral("frx_wahlart")).toMap();
    const QVariantMap area = data.value(QStringLiteral("frx_wahlbereich")).toMap();
    const QVariantMap vtp = data.value(QStringLiteral("frx_vtp")).toMap();
    const QVariantMap vers = data.value(QStringLiteral("frx_vers")).toMap();
    const QVariantMap user = data.value(QStringLiteral("frx_user")).toMap();
    // Stays empty when the candidate set is empty or the key is not in it; the form is then filled
    // with blank candidate fields and no error is raised.
    QVariantMap bew;
    for (const QVariant& row : data.value(QStringLiteral("frx_bew")).toList()) {
        const QVariantMap r = row.toMap();
        // Keys are compared as text, so a numeric 17 and the string "17" match. Only the current
        // candidate set is searched, and with a null key its first row, in list order, wins.
        if (candidateNr.isNull() || r.value(QStringLiteral("nr")).toString() == candidateNr.toString()) {
            bew = r;
            break;
        }
    }
    // currentRows() has no dataset for the federal state, so it is read here, and only when the
    // session names one; otherwise "bundesland" is left empty.
    QVariantMap state;
    if (!m_session.currentBlNr().isEmpty())
        state = ReportData::object(
            m_dm.bundesland().first(QStringLiteral("cast(BL_NR as text) = ?"), {m_session.currentBlNr()}));

    // The place of the signature: the organisation's town.
    const QString place = col(mandant, "beh_ort");
    // Taken from the injected clock so that the caller decides what today is; 5 March 2024 becomes
    // "05.03.2024".
    const QString today = m_clock.today().toString(QStringLiteral("dd.MM.yyyy"));
    // Watch the source row of similar names: beh_bez_01 to beh_bez_04 and beh_landkreis come from
    // the election type, whereas beh_ort and the partei_bez_ fields come from the organisation.
    // Only ort_datum trims the town, so " Ort " gives "Ort, den 05.03.2024" there but keeps its
    // blanks in beh_ort.
    return {
        {QStringLiteral("partei_name"), col(stamm, "p_bez")},
        {QStringLiteral("partei_name_kurz"), col(stamm, "p_bez_kurz")},
        {QStringLiteral("partei_bezeichnung"),
         col(stamm, "p_bez") + QStringLiteral(" - ") + col(stamm, "p_bez_kurz")},
        {QStringLiteral("partei_bez_01"), col(mandant, "beh_bez_01")},
        {QStringLiteral("partei_bez_02"), col(mandant, "beh_bez_02")},
        {QStringLiteral("partei_bez_03"), col(mandant, "beh_str")},
        {QStringLiteral("partei_bez_04"), joined({col(mandant, "beh_plz"), col(mandant, "beh_ort")})},
        {QStringLiteral("beh_bez_01"), col(wahlart, "beh_bez_01")},
        {QStringLiteral("beh_bez_02"), col(wahlart, "beh_bez_02")},
        {QStringLiteral("beh_bez_03"), col(wahlart, "beh_bez_03")},
        {QStringLiteral("beh_bez_04"), joined({col(wahlart, "beh_plz"), col(wahlart, "beh_ort")})},
        {QStringLiteral("beh_landkreis"), col(wahlart, "beh_landkreis")},
        {QStringLiteral("vtp1_name"), trusteeName(vtp, 1)},
        {QStringLiteral("vtp1_anschrift"), trusteeAddress(vtp, 1)},
        {QStringLiteral("vtp2_name"), trusteeName(vtp, 2)},
        {QStringLiteral("vtp2_anschrift"), trusteeAddress(vtp, 2)},
        {QStringLiteral("bew_anrede"), col(bew, "bew_anrede")},
        {QStringLiteral("bew_nachname"), joined({col(bew, "bew_name_zusatz"), col(bew, "bew_nachname")})},
        {QStringLiteral("bew_vorname"), col(bew, "bew_vorname")},
        {QStringLiteral("bew_name"),
         joined({col(bew, "bew_vorname"), col(bew, "bew_name_zusatz"), col(bew, "bew_nachname")})},
        {QStringLiteral("bew_strasse"),
         joined({col(bew, "bew_strasse"), col(bew, "bew_hsnr"), col(bew, "bew_hsnr_zusatz")})},
        {QStringLiteral("bew_ort"), joined({col(bew, "bew_plz"), col(bew, "bew_ort")})},
        {QStringLiteral("bew_gebdat"), col(bew, "bew_gebdat")},
        {QStringLiteral("bew_gebort"), col(bew, "bew_gebort")},
        {QStringLiteral("bew_beruf"), col(bew, "bew_beruf")},
        {QStringLiteral("bew_staat"), col(bew, "bew_staat")},
        {QStringLiteral("vers_wber"), col(vers, "vers_wber")},
        {QStringLiteral("vers_datum"), col(vers, "vers_datum")},
        {QStringLiteral("vers_uhrzeit"), col(vers, "vers_uhrzeit")},
        {QStringLiteral("vers_anschr_bez"), col(vers, "vers_anschr_bez")},
        {QStringLiteral("vers_anschr_str"), col(vers, "vers_anschr_str")},
        {QStringLiteral("vers_anschr_ort"), col(vers, "vers_anschr_ort")},
        {QStringLiteral("vers_anschrift"), col(vers, "vers_anschr_bez") + QStringLiteral("; ") +
                                               col(vers, "vers_anschr_str") + QStringLiteral("; ") +
                                               col(vers, "vers_anschr_ort")},
        {QStringLiteral("vers_einl_form"), col(vers, "vers_einl_form")},
        {QStringLiteral("vers_zahl_teiln"), col(vers, "vers_zahl_teiln")},
        {QStringLiteral("vers_leiter"), col(vers, "vers_leiter")},
        {QStringLiteral("vers_schriftfuehrer"), col(vers, "vers_schriftfuehrer")},
        {QStringLiteral("vers_teiln_01"), col(vers, "vers_teiln_01")},
        {QStringLiteral("vers_teiln_02"), col(vers, "vers_teiln_02")},
        {QStringLiteral("beh_ort"), place},
        {QStringLiteral("datum"), today},
        {QStringLiteral("sachbearbeiter"), col(user, "user_name")},
        {QStringLiteral("telefon"), col(user, "user_tel")},
        {QStringLiteral("telefax"), col(user, "user_fax")},
        {QStringLiteral("email"), col(user, "user_mail")},
        {QStringLiteral("ort_datum"), place.trimmed() + QStringLiteral(", den ") + today},
        {QStringLiteral("wahldatum"), col(wahlart, "wahldatum")},
        {QStringLiteral("stichwahldatum"), col(wahlart, "stichwahldatum")},
        {QStringLiteral("landkreis"), col(mandant, "landkreis")},
        {QStringLiteral("wahlart"), col(wahlart, "wahlart_bez")},
        {QStringLiteral("wahlart_amt"), col(wahlart, "amt")},
        {QStringLiteral("wahlgebiet"), col(wahlart, "wahlgeb_bez")},
        {QStringLiteral("wahlbereich_ausw"), col(area, "auswahl")},
        {QStringLiteral("wahlbereich_nr"), col(area, "wk_nr")},
        {QStringLiteral("wahlbereich_bez"), col(area, "wk_bez")},
        {QStringLiteral("bundesland"), col(state, "bundesland")},
        {QStringLiteral("amt_dw"), col(wahlart, "amt")},
    };
}

PdfFormExport::Result PdfFormExport::run(const QString& purposeCode, const QVariant& candidateNr)
{
    // The target name is fixed, so every run for the same folder aims at the same import.pdf.
    Result result =
        write(purposeCode, QDir(m_session.pfad_pdf()).filePath(QStringLiteral("import.pdf")), candidateNr);
    if (!result.ok)
        return result;
    // Both files are already written at this point; a failed start turns the result into a failure
    // but leaves them on disk, and the message names the PDF.
    if (!m_launcher.openFile(result.pdfPath)) {
        result.ok = false;
        result.message = DesktopOpener::noProgramForFile(result.pdfPath);
    }
    return result;
}

// Result starts with ok false, so each early return below is a failure that only needs its
// message.
PdfFormExport::Result PdfFormExport::write(const QString& purposeCode, const QString& pdfPath,
                                           const QVariant& candidateNr) const
{
    Result result;
    const QString formName = blankFormName(purposeCode);
    if (formName.isEmpty()) {
        result.message = QStringLiteral("Für \"%1\" ist kein Formular vorgesehen.").arg(purposeCode);
        return result;
    }
    const QDir folder(m_session.pfad_pdf());
    const QString blank = folder.filePath(formName);
    // The data file goes beside the blanks even when pdfPath points elsewhere. Both paths are set
    // before anything is written, so a failed Result may name files that do not exist; check ok
    // first.
    result.fdfPath = folder.filePath(QStringLiteral("import.fdf"));
    result.pdfPath = pdfPath;
    // Tested ahead of filling so that an absent blank gets its own message, apart from one that
    // exists but cannot be filled.
    if (!QFileInfo::exists(blank)) {
        result.message = QStringLiteral("Das leere Formular \"%1\" ist nicht vorhanden.").arg(native(blank));
        return result;
    }
    const Fields values = fields(candidateNr);
    const formats::PdfFormFiller::Result filled = formats::PdfFormFiller::fill(blank, result.pdfPath, values);
    if (!filled.ok) {
        result.message = QStringLiteral("Das leere Formular \"%1\" kann nicht ausgefüllt werden:\n%2")
                             .arg(native(blank), filled.error);
        return result;
    }
    // With 57 values, 57 missing names mean that nothing was entered, so the output is removed and
    // the call fails. A single matching field is enough to go on, since a form need not use every
    // value.
    if (filled.missingFields.size() == values.size()) {
        QFile::remove(result.pdfPath);
        result.message = QStringLiteral("Das leere Formular \"%1\" enthält keines der auszufüllenden Felder.")
                             .arg(native(blank));
        return result;
    }
    // Written last, so a blank that cannot be filled or has no matching field leaves an earlier
    // import.fdf untouched. The form is passed by its bare name because the data file lies in the
    // same folder. A non-empty return value is the error text.
    const QString fdfError = formats::FdfWriter::write(result.fdfPath, formName, values);
    if (!fdfError.isEmpty()) {
        result.message = QStringLiteral("Die Formulardaten \"%1\" können nicht geschrieben werden:\n%2")
                             .arg(native(result.fdfPath), fdfError);
        return result;
    }
    // The only place that reports success, reached once both files are written.
    result.ok = true;
    return result;
}

} // namespace orv::core
