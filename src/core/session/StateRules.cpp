#include "core/session/StateRules.h"

#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/installation/Paths.h"
#include "core/platform/Prompter.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"

#include <QDir>

namespace orv::core {

QString statusLine1(const QString& wahl_auswahl, const QString& user_name)
{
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
    m_session.menu = MenuRule::apply(m_session.menu, m_session.akt_land, m_session.akt_wahl_nr,
                                     m_session.akt_wahlbereich, m_session.akt_wvs_art);
}

void StateRules::probe(const QString& table, const QString& errorPrefix)
{
    const SqlScope scope = table == QLatin1String("vtp")   ? Scope::trustees(m_session)
                           : table == QLatin1String("bew") ? Scope::candidates(m_session)
                                                           : Scope::assemblies(m_session);
    try {
        QString sql = QStringLiteral("select 1 from %1").arg(Sql::ident(table));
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
    const Links before = m_session.links;
    m_session.links = LinkRule::linkTables(before, m_session.akt_wahl_nr, m_session.akt_wahlbereich);
    if (m_session.links == before && m_session.akt_wahlbereich != QLatin1String("N"))
        return;
    if (m_session.akt_wahlbereich == QLatin1String("N")) {
        // Each table is relinked even when the one before failed.
        probe(QStringLiteral("vtp"), QStringLiteral("Exception raised with message Vertrauenspersonen "));
        probe(QStringLiteral("bew"), QStringLiteral("Exception raised with message Bewerber "));
        probe(QStringLiteral("vers"), QStringLiteral("Exception raised with message Versammlungsdaten "));
    } else if (m_session.akt_wahlbereich == QLatin1String("J")) {
        for (const char* table : {"vtp", "bew", "vers"})
            probe(QLatin1String(table), {});
    }
}

void StateRules::wahlbereiche_alle()
{
    m_session.links = LinkRule::allAreas(m_session.links, m_session.akt_wahlbereich);
}

void StateRules::vtp_je_wahlart()
{
    m_session.links = LinkRule::trusteesPerType(m_session.links);
    if (m_session.akt_wahlbereich == QLatin1String("N"))
        probe(QStringLiteral("vtp"), QStringLiteral("Exception raised with message Vertrauenspersonen "));
    else
        probe(QStringLiteral("vtp"), {});
}

void StateRules::applyElection(const Row& w)
{
    const QString home = m_dm.home();
    m_session.pfad_fr_templates = QDir(home).filePath(QStringLiteral("fr_templates"));
    m_session.pfad_std_reports = QDir(home).filePath(QStringLiteral("std_reports"));
    m_session.pfad_daten = Paths::resolve(home, w.value(QStringLiteral("wa_pfad_d")).toString());
    m_session.pfad_pdf = Paths::resolve(home, w.value(QStringLiteral("wa_pfad_p")).toString());
    m_session.pfad_reports = Paths::resolve(home, w.value(QStringLiteral("wa_pfad_r")).toString());
    m_session.pfad_rtf = QDir(m_session.pfad_reports).filePath(QStringLiteral("rtf"));
    m_session.pfad_import = Paths::resolve(home, w.value(QStringLiteral("wa_pfad_im")).toString());
    m_session.pfad_export = Paths::resolve(home, w.value(QStringLiteral("wa_pfad_ex")).toString());
    m_session.akt_land = w.value(QStringLiteral("kz_land")).toString();
    m_session.akt_wahl_nr = w.value(QStringLiteral("wa_nr")).toString();
    m_session.akt_land_wahl = m_session.akt_land + m_session.akt_wahl_nr;
    m_session.currentWahlId = w.value(QStringLiteral("ID"));
    m_session.currentWahlNr = w.value(QStringLiteral("NR")).toString();
}

void StateRules::clearElection()
{
    for (QString* p :
         {&m_session.pfad_daten, &m_session.pfad_pdf, &m_session.pfad_reports, &m_session.pfad_rtf,
          &m_session.pfad_import, &m_session.pfad_export, &m_session.pfad_std_reports,
          &m_session.pfad_fr_templates, &m_session.akt_wahl_nr, &m_session.akt_land_wahl})
        p->clear();
}

QString StateRules::currentUserName() const
{
    // The current user is the row the user list stands on; at start that is the first row.
    const auto user =
        m_session.currentUserId.isNull() ? m_dm.user().first() : m_dm.user().byKey(m_session.currentUserId);
    return user ? user->value(QStringLiteral("USER_NAME")).toString() : QString();
}

void StateRules::refreshStatusLine1()
{
    QString wahl;
    if (!m_session.currentWahlId.isNull())
        if (const auto row = m_dm.wahlen().byKey(m_session.currentWahlId))
            wahl = row->value(QStringLiteral("wahl_auswahl")).toString();
    m_session.statusLine1 = statusLine1(wahl, currentUserName());
}

} // namespace orv::core
