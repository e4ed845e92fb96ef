/*
 * Produces the enciphered file handed to the election authority, with its control report and
 * covering mail. prepare() writes the workbook, encipher() enciphers it and renames it to the
 * package, and mail() attaches that package. No path is stored: each step works it out again from
 * the master data and the session, so the current type and export folder must stay the same from
 * prepare() to mail(). stampLastEmail() records the time on the type, where lastEmail() reads it.
 */
#include "core/exchange/HandoverPackage.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/exchange/TransferExport.h"
#include "core/exchange/TransferFileName.h"
#include "core/platform/Clock.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "formats/VigenereCipher.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>

namespace orv::core {

HandoverPackage::HandoverPackage(DataModule& dm, const Session& session, const Clock& clock)
    : m_dm(dm), m_session(session), m_clock(clock)
{
}

// All three conditions must hold: election number 4, a type held in areas, and no scope set.
bool HandoverPackage::applies() const
{
    return m_session.akt_wahl_nr() == QLatin1String("4") &&
           m_session.akt_wahlbereich() == QLatin1String("J") && m_session.akt_wvs_art().isEmpty();
}

QString HandoverPackage::workbookPath() const
{
    // Without master data the party stays an empty first part; without a current type the name is
    // built from the party alone.
    QString party;
    if (const auto stamm = m_dm.stamm().first())
        party = Rows::text(*stamm, db::stamm::P_BEZ_KURZ);
    QStringList parts{party};
    if (const auto type = CurrentSelection::electionType(m_dm, m_session))
        parts << Rows::text(*type, db::wahlart::WAHLART_BEZ) << Rows::text(*type, db::wahlart::WAHLGEB_BEZ)
              << Rows::text(*type, db::wahlart::wahldatum_dat);
    return QDir(m_session.pfad_export()).filePath(TransferFileName::join(parts, QStringLiteral(".xls")));
}

QString HandoverPackage::packagePath() const
{
    // Cuts the four characters of .xls, so x.xls becomes x.enc. The suffix given in workbookPath()
    // must keep that length.
    QString path = workbookPath();
    path.chop(4);
    return path + QStringLiteral(".enc");
}

HandoverPackage::Prepared HandoverPackage::prepare()
{
    TransferExport exporter(m_dm, m_session, m_clock);
    // The exporter's own refusal is asked first, so its reason is shown in preference to the
    // general one below. Nothing is written until both checks have passed.
    const QString why = exporter.refusal(TransferExport::Kind::W);
    if (!why.isEmpty())
        return {false, why, 0};
    if (!applies())
        return {false, QStringLiteral("Für diese Wahlart wird keine Übergabedatei erstellt."), 0};
    const TransferExport::Outcome outcome = exporter.writeHandover(workbookPath());
    if (!outcome.ok)
        return {false, outcome.message, 0};
    return {true, kCreated, outcome.rows};
}

// An empty list means success. A successful call renames the workbook away, so calling again
// without prepare() returns kOtherFailure.
QStringList HandoverPackage::encipher(const QString& password)
{
    QStringList failures;
    const QString workbook = workbookPath();
    if (!QFile::exists(workbook))
        return {kOtherFailure};
    // The cipher reports trouble as a non-empty text. It works on the workbook's own path, which
    // is why the rename below needs no second file.
    if (!formats::VigenereCipher::encodeFile(workbook, password).isEmpty()) {
        // A workbook that could not be enciphered must never travel under the package's name.
        return {kCipherFailed};
    }
    // rename() replaces an older package in one step, so there is always either the old or the
    // new package, never none.
    if (std::rename(QFile::encodeName(workbook).constData(), QFile::encodeName(packagePath()).constData()) !=
        0)
        failures << kRenameFailed + QString::number(errno);
    return failures;
}

ReportRequest HandoverPackage::protocol() const
{
    ReportRequest request;
    request.templatePath =
        ReportRenderer::templatePath(m_session.pfad_std_reports(), QStringLiteral("rep_exp_bew_kw_sv.fr3"));
    // Only candidates of the current type and area are listed, in the order of their numbers.
    for (const Row& row :
         Sql::rows(m_dm.datDb(),
                   QStringLiteral(
                       "select * from export_bew where cast(wa_nr as text) = ? and cast(wk_nr as text) = ? "
                       "order by bew_nr"),
                   {m_session.currentWaNr().toString(), m_session.currentWkNr()}))
        request.mainRows << row;
    // Values reach the report with their own single quotes, as in 'kontrolle_bew', so file paths
    // are wrapped the same way.
    const auto quoted = [&](const char* file) {
        return QStringLiteral("'%1'").arg(QDir(m_session.pfad_rtf()).filePath(QLatin1String(file)));
    };
    request.variables = {{QStringLiteral("rep_id"), QStringLiteral("'kontrolle_bew'")},
                         {QStringLiteral("rtf_body_1"), quoted("serie_bew_01.rtf")},
                         {QStringLiteral("rtf_gruss_1"), quoted("gruss.rtf")},
                         {QStringLiteral("rtf_unter_1"), quoted("unterschrift.rtf")},
                         {QStringLiteral("rtf_sachb_1"), quoted("sachb_01.rtf")}};
    return request;
}

Mail HandoverPackage::mail() const
{
    Mail mail;
    mail.subject = kSubject;
    // This is only the path; the file stands there once encipher() has succeeded.
    mail.attachment = packagePath();
    QString wahlart_bez, wahlgeb_bez, wahldatum;
    // Without a current type the recipient and the three election lines stay empty, and the mail
    // is still built.
    if (const auto type = CurrentSelection::electionType(m_dm, m_session)) {
        mail.recipient = Rows::text(*type, db::wahlart::BEH_MAIL);
        wahlart_bez = Rows::text(*type, db::wahlart::WAHLART_BEZ);
        wahlgeb_bez = Rows::text(*type, db::wahlart::WAHLGEB_BEZ);
        wahldatum = Rows::text(*type, db::wahlart::wahldatum);
    }
    // An empty row stands in for a missing organisation, so the sender lines come out blank.
    Row org;
    if (const auto row = CurrentSelection::organisation(m_dm, m_session))
        org = *row;
    auto o = [&](QLatin1String column) { return org.value(column).toString(); };
    const QString telefon = o(db::mandant::TELEFON);
    // The password itself is not part of the text; the reader is told to ask for it at the
    // organisation's telephone number, which appears here and again in the signature.
    const QStringList lines{
        QStringLiteral("Wahlart:    ") + wahlart_bez,
        QStringLiteral("Wahlgebiet: ") + wahlgeb_bez,
        QStringLiteral("Wahldatum:  ") + wahldatum,
        QString(),
        QStringLiteral("Sehr geehrte Damen und Herren der Wahlleitung,"),
        QString(),
        QStringLiteral("im der Anlage übermitteln wir Ihnen unsere Daten zu den Bewerbern"),
        QStringLiteral("und zu den Vertrauenspersonen."),
        QString(),
        QStringLiteral("Das Kennwort zum Entschlüsseln der Datei erfragen sie bitte telefonisch unter: ") +
            telefon + QLatin1Char('.'),
        QString(),
        QString(),
        QStringLiteral("Mit freundlichen Grüßen"),
        QString(),
        o(db::mandant::BEH_BEZ_01),
        o(db::mandant::BEH_BEZ_02),
        o(db::mandant::BEH_STR),
        o(db::mandant::BEH_PLZ) + QLatin1Char(' ') + o(db::mandant::BEH_ORT),
        QString(),
        QStringLiteral("Telefon: ") + telefon,
        QStringLiteral("Telefax: ") + o(db::mandant::TELEFAX),
        QStringLiteral("E-Mail: ") + o(db::mandant::EMAIL)};
    mail.body = lines.join(QLatin1Char('\n'));
    return mail;
}

// Empty when there is no current type or none of its mails has been stamped.
QString HandoverPackage::lastEmail() const
{
    if (const auto type = CurrentSelection::electionType(m_dm, m_session))
        return Rows::text(*type, db::wahlart::last_email);
    return {};
}

// Sends nothing itself; the caller decides when a mail counts as sent.
void HandoverPackage::stampLastEmail()
{
    if (m_session.currentWaNr().isNull())
        return;
    // One reading serves both halves of the text, for example 05.03.2023 um 14:07:09. It replaces
    // the previous stamp.
    const QDateTime now = m_clock.now();
    m_dm.wahlart().update(m_session.currentWaNr(),
                          {{QString(db::wahlart::last_email),
                            now.date().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" um ") +
                                now.time().toString(QStringLiteral("hh:mm:ss"))}});
}

} // namespace orv::core
