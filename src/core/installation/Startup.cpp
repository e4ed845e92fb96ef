#include "core/installation/Startup.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseCheck.h"
#include "core/data/DatabaseError.h"
#include "core/data/Rows.h"
#include "core/installation/StartupHooks.h"
#include "core/platform/Clock.h"
#include "core/platform/Environment.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"
#include "core/session/StateSwitch.h"
#include "core/updates/UpdateReminder.h"

#include <QDir>

namespace orv::core {

namespace {
// Outside the area screen the areas are listed by rank.
void sortAreasByRank(Session& session)
{
    Links links = session.links();
    links.wahlbereich.sort = db::wahlbereich::WK_RANG;
    SessionWriter(session).setLinks(links);
}

} // namespace

Startup::Startup(DataModule& dm, Session& session, Prompter& prompter, FirstRunAssistant& assistant,
                 const Environment& env)
    : m_dm(dm), m_session(session), m_prompter(prompter), m_assistant(assistant), m_env(env)
{
}

QString Startup::run()
{
    // A database that lacks a table or a column, is locked or broken ends the start with the
    // central message instead of an exception that would take the program down unexplained.
    try {
        return runSteps();
    } catch (const DbException& e) {
        return databaseErrorMessage(e);
    }
}

QString Startup::runSteps()
{
    SessionWriter write(m_session);
    write.set_pfad_temp(m_env.value(QStringLiteral("TEMP")));
    if (m_session.pfad_temp().isEmpty())
        write.set_pfad_temp(m_env.value(QStringLiteral("TMPDIR")));
    write.set_pfad_programm(m_dm.home());
    if (QString error = m_dm.openAll(); !error.isEmpty())
        return error;
    // Nothing can be saved there; the user learns it before the first change, not from it.
    const bool readOnly = m_dm.connections().readOnly();
    if (readOnly)
        m_prompter.inform(readOnlyMessage(m_dm.home()));

    // The state is asked for until it is answered: without it new elections get no folders.
    if (StateSwitch states(m_dm, m_session); states.chosen().isEmpty() && !readOnly)
        if (const QString chosen = m_assistant.chooseState(StateSwitch::names()); !chosen.isEmpty())
            states.choose(chosen);

    const auto stamm = m_dm.stamm().first();
    write.set_vollbild(stamm ? Rows::text(*stamm, db::stamm::bild) : QString());

    // The current rows: a marked row, else the first row, as a table cursor would stand.
    if (const auto firstUser = m_dm.user().first())
        write.setCurrentUserId(Rows::value(*firstUser, db::rowid));
    if (const auto firstOrg = m_dm.mandant().first())
        write.setCurrentMdNr(Rows::value(*firstOrg, db::mandant::MD_NR));
    if (const auto firstElection = m_dm.wahlen().first()) {
        write.setCurrentWahlId(Rows::value(*firstElection, db::wahlen::ID));
        write.setCurrentWahlNr(Rows::text(*firstElection, db::wahlen::NR));
    }

    if (const auto state = m_dm.bundesland().marked(db::bundesland::kennz)) {
        write.setCurrentBlNr(Rows::text(*state, db::bundesland::BL_NR));
        write.set_akt_land(m_session.currentBlNr());
        if (const auto org = m_dm.mandant().marked(db::mandant::md_kennz))
            write.setCurrentMdNr(Rows::value(*org, db::mandant::MD_NR));
        restoreElection();
    }

    StateRules rules(m_dm, m_session, m_prompter);
    rules.refreshStatusLine1();

    // The assistant is there to enter data, which such an installation cannot take.
    if (!readOnly) {
        if (m_dm.stamm().count() == 0)
            m_assistant.show();
        const auto stammNow = m_dm.stamm().first();
        if (m_dm.mandant().count() == 0 || m_dm.wahlen().count() == 0 || !stammNow ||
            Rows::text(*stammNow, db::stamm::P_BEZ).isEmpty())
            m_assistant.show();
    }

    if (m_dm.mandant().count() == 0)
        return {};
    restoreElectionType();
    CurrentSelection::standOnFirstArea(m_dm, m_session);
    return {};
}

void Startup::restoreElection()
{
    StateRules rules(m_dm, m_session, m_prompter);
    const auto election = m_dm.wahlen().marked(db::wahlen::wa_kennz);
    if (!election) {
        rules.clearElection();
        m_prompter.inform(QStringLiteral("Stammwahl nicht gefunden"));
        return;
    }
    // Going on with the default database under this election's name would show and change
    // another election's types and nominations; so no election is current until one is chosen.
    auto leaveNoElectionCurrent = [&](const QString& why) {
        m_prompter.inform(why + QStringLiteral("\n\n") + noElectionOpenMessage());
        rules.clearElection();
        SessionWriter write(m_session);
        write.setCurrentWahlId(QVariant());
        write.setCurrentWahlNr(QString());
        write.setMenu(MenuRule::withoutElection());
    };
    try {
        rules.applyElection(*election);
    } catch (const DbException& e) {
        // A folder value that leads out of the installation: nothing outside is touched.
        if (e.refusalMessage().isEmpty())
            throw;
        leaveNoElectionCurrent(e.refusalMessage());
        return;
    }
    if (QString error = m_dm.switchElectionDatabase(m_session.pfad_daten()); !error.isEmpty()) {
        leaveNoElectionCurrent(error);
        return;
    }
    rules.menues_setzen();
    rules.tabellen_verknuepfen();
    DatabaseCheck(m_dm, rules).run();
    sortAreasByRank(m_session);
}

void Startup::restoreElectionType()
{
    SessionWriter write(m_session);
    StateRules rules(m_dm, m_session, m_prompter);
    const auto org = m_dm.mandant().byKey(m_session.currentMdNr());
    const QString organisation = org ? Rows::text(*org, db::mandant::AUSWAHL) : QString();
    write.setWahlartMdFilter(m_session.currentMdNr());
    if (m_session.akt_wahl_nr() == QLatin1String("1") || m_session.akt_wahl_nr() == QLatin1String("2") ||
        m_session.akt_wahl_nr() == QLatin1String("3"))
        write.setStatusLine2(organisation);

    const SqlScope types = Scope::typesOf(m_session.currentWahlNr(), m_session.currentMdNr());
    const auto type = m_dm.wahlart().marked(db::wahlart::wa_kennz, types.where, types.binds);
    if (!type) {
        // The list stands on its first type, as a table cursor would.
        if (const auto first = m_dm.wahlart().first(types.where, types.binds))
            write.setCurrentWaNr(Rows::value(*first, db::wahlart::WA_NR));
        write.setStatusLine2(statusLine2WithoutType(organisation));
        return;
    }
    write.setCurrentWaNr(Rows::value(*type, db::wahlart::WA_NR));
    write.setStatusLine2(statusLine2WithType(organisation, Rows::text(*type, db::wahlart::WAHLART_BEZ),
                                             Rows::text(*type, db::wahlart::WAHLGEB_BEZ)));
    write.set_akt_wahlbereich(Rows::text(*type, db::wahlart::WAHLBEREICH));
    write.set_akt_wvs_art(Rows::text(*type, db::wahlart::wvs_art_kennz));
    rules.menues_setzen();
    rules.tabellen_verknuepfen();
    sortAreasByRank(m_session);
}

QString Startup::readOnlyMessage(const QString& home)
{
    return QStringLiteral("Die Installation \"%1\" ist schreibgeschützt (zum Beispiel auf einer CD, einem "
                          "schreibgeschützten Speicherstick oder Netzlaufwerk).\n"
                          "Orvanto (P) öffnet sie nur zum Lesen: Änderungen können nicht gespeichert werden.")
        .arg(QDir::toNativeSeparators(home));
}

void Startup::remindOfUpdates(DataModule& dm, Session& session, Prompter& prompter, const Clock& clock,
                              UpdateScreen& updates)
{
    // An update could not be stored in an installation that cannot be written to.
    if (dm.connections().readOnly())
        return;
    const auto stamm = dm.stamm().first();
    if (!stamm)
        return;
    QString last;
    if (!session.currentWahlId().isNull())
        if (const auto election = dm.wahlen().byKey(session.currentWahlId()))
            last = Rows::text(*election, db::wahlen::update_last);
    const int days = Rows::value(*stamm, db::stamm::update_days).toInt();
    const auto decision =
        UpdateReminder::decide(Rows::text(*stamm, db::stamm::update_check), days, last, clock.today());
    if (decision == UpdateReminder::Decision::None)
        return;
    if (prompter.warn(UpdateReminder::question(decision, days)))
        updates.open();
}

} // namespace orv::core
