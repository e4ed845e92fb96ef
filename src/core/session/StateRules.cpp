/*
 * Derives session state from the current selection and writes it through short-lived SessionWriter
 * objects. The menu and link methods hand the codes held in Session to MenuRule and LinkRule and
 * store the result; relinked tables are then tried with a one-row query. applyElection fills
 * folders and codes from an election row, and clearElection empties most of them again. Only
 * refreshStatusLine1 publishes, so changes made by the other methods stay unannounced until it or
 * the caller does so.
 */
#include "core/session/StateRules.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/data/Rows.h"
#include "core/installation/Paths.h"
#include "core/platform/Prompter.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"

#include <QDir>

namespace orv::core {

QString statusLine1(const QString& wahl_auswahl, const QString& user_name)
{
    // Election "A" and user "B" give "A / Benutzer: B"; the separator stays even when both parts
    // are empty.
    return wahl_auswahl + QStringLiteral(" / Benutzer: ") + user_name;
}

QString statusLine2WithType(const QString& organisation, const QString& wahlart_bez,
                            const QString& wahlgeb_bez)
{
    return organisation + QStringLiteral(" - ") + wahlart_bez + QStringLiteral("/") + wahlgeb_bez;
}

QString statusLine2WithoutType(const QString& organisation)
{
    return organisation + QStringLiteral(" -  K E I N E   W A H L A R T   D E F I N I E R T  !");
}

StateRules::StateRules(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

void StateRules::menues_setzen()
{
    SessionWriter(m_session).setMenu(MenuRule::apply(m_session.menu(), m_session.akt_land(),
                                                     m_session.akt_wahl_nr(), m_session.akt_wahlbereich(),
                                                     m_session.akt_wvs_art()));
}

// Runs a one-row select under the table's scope and discards the row, because only a failure
// matters here. A DbException ends in this method: an empty prefix sends it to showDatabaseError,
// any other prefix is put before the driver's text. The caller can therefore go on to its next
// table.
void StateRules::probe(const QString& table, const QString& errorPrefix)
{
    // Every table other than vtp and bew gets the assemblies scope, so probing a further table
    // needs its own branch here.
    const SqlScope scope = table == db::vtp::table   ? Scope::trustees(m_session)
                           : table == db::bew::table ? Scope::candidates(m_session)
                                                     : Scope::assemblies(m_session);
    try {
        QString sql = QStringLiteral("select 1 from %1").arg(Sql::ident(table));
        // The condition must go in before the limit clause, and an empty scope must leave out the
        // word "where" for the statement to stay valid.
        if (!scope.where.isEmpty())
            sql += QStringLiteral(" where ") + scope.where;
        Sql::exec(m_dm.datDb(), sql + QStringLiteral(" limit 1"), scope.binds);
    } catch (const DbException& e) {
        if (errorPrefix.isEmpty())
            showDatabaseError(m_prompter, e);
        else
            m_prompter.inform(errorPrefix + e.driverText());
    }
}

void StateRules::tabellen_verknuepfen()
{
    // This has to be a copy: setLinks overwrites the session's links, and the comparison below
    // needs the old ones.
    const Links before = m_session.links();
    SessionWriter(m_session).setLinks(
        LinkRule::linkTables(before, m_session.akt_wahl_nr(), m_session.akt_wahlbereich()));
    // Unchanged links need no new probe, except under area code "N", where the three tables are
    // probed on every call.
    if (m_session.links() == before && m_session.akt_wahlbereich() != QLatin1String("N"))
        return;
    if (m_session.akt_wahlbereich() == QLatin1String("N")) {
        // Each table is relinked even when the one before failed.
        probe(db::vtp::table, QStringLiteral("Exception raised with message Vertrauenspersonen "));
        probe(db::bew::table, QStringLiteral("Exception raised with message Bewerber "));
        probe(db::vers::table, QStringLiteral("Exception raised with message Versammlungsdaten "));
    } else if (m_session.akt_wahlbereich() == QLatin1String("J")) {
        // These names must equal the db:: table constants, since probe picks the scope by
        // comparing with them. The empty prefix selects the general database message. With an area
        // code other than "N" or "J" the links are stored but nothing is probed.
        for (const char* table : {"vtp", "bew", "vers"})
            probe(QLatin1String(table), {});
    }
}

void StateRules::wahlbereiche_alle()
{
    SessionWriter(m_session).setLinks(LinkRule::allAreas(m_session.links(), m_session.akt_wahlbereich()));
}

void StateRules::vtp_je_wahlart()
{
    SessionWriter(m_session).setLinks(LinkRule::trusteesPerType(m_session.links()));
    // Unlike tabellen_verknuepfen, this probes even when the links came out the same; the area
    // code only decides how a failure is worded.
    if (m_session.akt_wahlbereich() == QLatin1String("N"))
        probe(db::vtp::table, QStringLiteral("Exception raised with message Vertrauenspersonen "));
    else
        probe(db::vtp::table, {});
}

// The order of the calls matters, because some values are built from ones read back out of the
// session. The writer works on that same session, so each value can be read as soon as it is set.
void StateRules::applyElection(const Row& w)
{
    SessionWriter write(m_session);
    const QString home = m_dm.home();
    write.set_pfad_fr_templates(QDir(home).filePath(QStringLiteral("fr_templates")));
    write.set_pfad_std_reports(QDir(home).filePath(QStringLiteral("std_reports")));
    write.set_pfad_daten(Paths::resolve(home, Rows::text(w, db::wahlen::wa_pfad_d)));
    write.set_pfad_pdf(Paths::resolve(home, Rows::text(w, db::wahlen::wa_pfad_p)));
    write.set_pfad_reports(Paths::resolve(home, Rows::text(w, db::wahlen::wa_pfad_r)));
    // Needs the reports folder set just above; called earlier, it would build on the previous
    // election's folder. With an empty reports column and the home "/h" the result is "/h/rtf".
    write.set_pfad_rtf(QDir(m_session.pfad_reports()).filePath(QStringLiteral("rtf")));
    write.set_pfad_import(Paths::resolve(home, Rows::text(w, db::wahlen::wa_pfad_im)));
    write.set_pfad_export(Paths::resolve(home, Rows::text(w, db::wahlen::wa_pfad_ex)));
    write.set_akt_land(Rows::text(w, db::wahlen::kz_land));
    write.set_akt_wahl_nr(Rows::text(w, db::wahlen::wa_nr));
    // Joins the two codes set just before without a separator: "03" and "12" become "0312".
    write.set_akt_land_wahl(m_session.akt_land() + m_session.akt_wahl_nr());
    write.setCurrentWahlId(Rows::value(w, db::wahlen::ID));
    write.setCurrentWahlNr(Rows::text(w, db::wahlen::NR));
}

void StateRules::clearElection()
{
    // akt_land, currentWahlId and currentWahlNr keep their values here. refreshStatusLine1 goes by
    // currentWahlId, so that has to be reset separately before the line can stop naming the
    // election.
    SessionWriter write(m_session);
    // The list holds member function pointers of one type, so only setters taking a const QString&
    // can be added to it.
    for (auto set :
         {&SessionWriter::set_pfad_daten, &SessionWriter::set_pfad_pdf, &SessionWriter::set_pfad_reports,
          &SessionWriter::set_pfad_rtf, &SessionWriter::set_pfad_import, &SessionWriter::set_pfad_export,
          &SessionWriter::set_pfad_std_reports, &SessionWriter::set_pfad_fr_templates,
          &SessionWriter::set_akt_wahl_nr, &SessionWriter::set_akt_land_wahl})
        (write.*set)(QString());
}

QString StateRules::currentUserName() const
{
    // The current user is the row the user list stands on; at start that is the first row.
    const auto user = m_session.currentUserId().isNull() ? m_dm.user().first()
                                                         : m_dm.user().byKey(m_session.currentUserId());
    // Empty when the user table has no rows or the stored id matches none of them.
    return user ? Rows::text(*user, db::user::USER_NAME) : QString();
}

void StateRules::refreshStatusLine1()
{
    // With elections entered but none open, the line says so; before the first one it stays empty.
    QString wahl = m_dm.wahlen().count() > 0 ? noElectionText() : QString();
    // An id without a matching row leaves the text chosen above in place.
    if (!m_session.currentWahlId().isNull())
        if (const auto row = m_dm.wahlen().byKey(m_session.currentWahlId()))
            wahl = Rows::text(*row, db::wahlen::wahl_auswahl);
    SessionWriter write(m_session);
    write.setStatusLine1(statusLine1(wahl, currentUserName()));
    write.publish();
}

} // namespace orv::core
