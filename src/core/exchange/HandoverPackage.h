#pragma once

#include "core/platform/MailClient.h"
#include "core/reports/ReportRenderer.h"

#include <QString>
#include <QStringList>

namespace orv::core {

class Clock;
class DataModule;
class Session;

// The hand-over of the nomination to the election authority: the workbook of candidates and
// trustees in the export folder, enciphered with a password the user types into a package
// ".enc" that is mailed to the authority; the password goes to the authority by telephone.
//
// The cipher is the byte-wise one the authority's software reads. It hides the data from casual
// view, nothing more: it is no protection against anyone who sets out to read the file.
class HandoverPackage
{
public:
    static inline const QString kCreated = QStringLiteral("EXPORTDATEI  ERSTELLT !");
    static inline const QString kCipherFailed = QStringLiteral("Verschlüsselung fehlgeschlagen!");
    static inline const QString kRenameFailed = QStringLiteral("Umbenennung fehlgeschlagen mit Fehler: ");
    static inline const QString kOtherFailure = QStringLiteral("Verschlüsselung fehlgeschlagen!!!");
    static inline const QString kSubject =
        QStringLiteral("Orvanto (P) - Übermittlung der Wahlvorschlagsdaten");

    struct Prepared
    {
        bool written = false;
        QString message; // the notice or the refusal
        int rows = 0;
    };

    HandoverPackage(DataModule& dm, const Session& session, const Clock& clock);

    // Only a municipal election held in areas with no nomination kind set has a handover file.
    bool applies() const;
    // The export folder's <party>_<type>_<territory>_<election date>.xls, and the same ".enc".
    QString workbookPath() const;
    QString packagePath() const;

    // Writes the workbook anew (the screen does it on opening).
    Prepared prepare();
    // Enciphers the workbook with the password and renames it to the package, replacing an
    // older one. Returns the failure messages in the order they arose; empty when all went well.
    // The password is used for the key and forgotten.
    QStringList encipher(const QString& password);

    // The handover protocol: the prepared rows of the current area by position, for the
    // standard report "rep_exp_bew_kw_sv".
    ReportRequest protocol() const;

    // The prepared mail to the authority with the package attached.
    Mail mail() const;
    // "Letzter Mail-Versand am: ..." as the screen shows it; empty before the first.
    QString lastEmail() const;
    // Records the hand-over to the mail client: today's date " um " the time.
    void stampLastEmail();

private:
    DataModule& m_dm;
    const Session& m_session;
    const Clock& m_clock;
};

} // namespace orv::core
