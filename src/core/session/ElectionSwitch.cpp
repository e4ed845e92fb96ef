#include "core/session/ElectionSwitch.h"

#include "core/data/DataModule.h"
#include "core/installation/Paths.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"

namespace orv::core {

ElectionSwitch::ElectionSwitch(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

std::vector<ElectionSwitch::Choice> ElectionSwitch::choices() const
{
    std::vector<Choice> result;
    for (const Row& row : m_dm.wahlen().rows())
        result.push_back({row.value(QStringLiteral("NR")).toString(),
                          row.value(QStringLiteral("wahl_auswahl")).toString()});
    return result;
}

QString ElectionSwitch::preselected() const
{
    const auto marked = m_dm.wahlen().marked(QStringLiteral("wa_kennz"));
    return marked ? marked->value(QStringLiteral("NR")).toString() : QString();
}

QString ElectionSwitch::commit(const QString& nr)
{
    SessionWriter write(m_session);
    auto wahlen = m_dm.wahlen();
    const auto chosen = wahlen.first(QStringLiteral("NR = ?"), {nr});
    if (!chosen)
        return QStringLiteral("Die gewählte Stammwahl ist nicht mehr vorhanden.");

    const QString dataFolder =
        Paths::resolve(m_dm.home(), chosen->value(QStringLiteral("wa_pfad_d")).toString());
    if (QString error = m_dm.switchElectionDatabase(dataFolder); !error.isEmpty())
        return error;

    // Coming from no current election, the menu starts again from its design.
    if (m_session.currentWahlId().isNull())
        SessionWriter(m_session).setMenu(MenuRule::asDesigned());
    StateRules rules(m_dm, m_session, m_prompter);
    write.setStatusLine1(
        statusLine1(chosen->value(QStringLiteral("wahl_auswahl")).toString(), rules.currentUserName()));
    wahlen.setMark(QStringLiteral("wa_kennz"), chosen->value(QStringLiteral("ID")));

    // The text-block folder follows the election, like every other folder of it.
    rules.applyElection(*chosen);

    const auto org = m_dm.mandant().byKey(m_session.currentMdNr());
    if (m_session.akt_wahl_nr() == QLatin1String("1") || m_session.akt_wahl_nr() == QLatin1String("2") ||
        m_session.akt_wahl_nr() == QLatin1String("3"))
        write.setStatusLine2(org ? org->value(QStringLiteral("AUSWAHL")).toString() : QString());

    // The new election's active type decides the kind of areas and nominations from now on.
    QString where = QStringLiteral("WST_NR = ?");
    QVariantList binds{m_session.currentWahlNr()};
    if (!m_session.wahlartMdFilter().isNull()) {
        where += QStringLiteral(" and cast(MD_NR as text) = ?");
        binds << m_session.wahlartMdFilter().toString();
    }
    const auto type = m_dm.wahlart().marked(QStringLiteral("wa_kennz"), where, binds);
    write.setCurrentWaNr(type ? type->value(QStringLiteral("WA_NR")) : QVariant());
    CurrentSelection::standOnFirstArea(m_dm, m_session);
    write.set_akt_wahlbereich(type ? type->value(QStringLiteral("WAHLBEREICH")).toString() : QString());
    write.set_akt_wvs_art(type ? type->value(QStringLiteral("wvs_art_kennz")).toString() : QString());
    if (m_session.akt_wahl_nr() == QLatin1String("4") || m_session.akt_wahl_nr() == QLatin1String("5")) {
        if (type) {
            write.setStatusLine2(
                statusLine2WithType(org ? org->value(QStringLiteral("BEH_BEZ_01")).toString() : QString(),
                                    type->value(QStringLiteral("WAHLART_BEZ")).toString(),
                                    type->value(QStringLiteral("WAHLGEB_BEZ")).toString()));
        } else {
            write.setStatusLine2(
                statusLine2WithoutType(org ? org->value(QStringLiteral("AUSWAHL")).toString() : QString()));
        }
    }
    rules.menues_setzen();
    rules.tabellen_verknuepfen();
    SessionWriter(m_session).publish();
    return {};
}

} // namespace orv::core
