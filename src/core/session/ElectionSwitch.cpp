#include "core/session/ElectionSwitch.h"

#include "core/data/DataModule.h"
#include "core/installation/Paths.h"
#include "core/session/Session.h"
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
    auto wahlen = m_dm.wahlen();
    const auto chosen = wahlen.first(QStringLiteral("NR = ?"), {nr});
    if (!chosen)
        return QStringLiteral("Die gewählte Stammwahl ist nicht mehr vorhanden.");

    const QString dataFolder =
        Paths::resolve(m_dm.home(), chosen->value(QStringLiteral("wa_pfad_d")).toString());
    if (QString error = m_dm.switchElectionDatabase(dataFolder); !error.isEmpty())
        return error;

    StateRules rules(m_dm, m_session, m_prompter);
    m_session.statusLine1 =
        statusLine1(chosen->value(QStringLiteral("wahl_auswahl")).toString(), rules.currentUserName());
    wahlen.setMark(QStringLiteral("wa_kennz"), chosen->value(QStringLiteral("ID")));

    // The text-block folder follows the election, like every other folder of it.
    rules.applyElection(*chosen);

    const auto org = m_dm.mandant().byKey(m_session.currentMdNr);
    if (m_session.akt_wahl_nr == QLatin1String("1") || m_session.akt_wahl_nr == QLatin1String("2") ||
        m_session.akt_wahl_nr == QLatin1String("3"))
        m_session.statusLine2 = org ? org->value(QStringLiteral("AUSWAHL")).toString() : QString();

    // The new election's active type decides the kind of areas and nominations from now on.
    QString where = QStringLiteral("WST_NR = ?");
    QVariantList binds{m_session.currentWahlNr};
    if (!m_session.wahlartMdFilter.isNull()) {
        where += QStringLiteral(" and cast(MD_NR as text) = ?");
        binds << m_session.wahlartMdFilter.toString();
    }
    const auto type = m_dm.wahlart().marked(QStringLiteral("wa_kennz"), where, binds);
    m_session.currentWaNr = type ? type->value(QStringLiteral("WA_NR")) : QVariant();
    m_session.currentWkNr = QString();
    m_session.akt_wahlbereich = type ? type->value(QStringLiteral("WAHLBEREICH")).toString() : QString();
    m_session.akt_wvs_art = type ? type->value(QStringLiteral("wvs_art_kennz")).toString() : QString();
    if (m_session.akt_wahl_nr == QLatin1String("4") || m_session.akt_wahl_nr == QLatin1String("5")) {
        if (type) {
            m_session.statusLine2 =
                statusLine2WithType(org ? org->value(QStringLiteral("BEH_BEZ_01")).toString() : QString(),
                                    type->value(QStringLiteral("WAHLART_BEZ")).toString(),
                                    type->value(QStringLiteral("WAHLGEB_BEZ")).toString());
        } else {
            m_session.statusLine2 =
                statusLine2WithoutType(org ? org->value(QStringLiteral("AUSWAHL")).toString() : QString());
        }
    }
    rules.menues_setzen();
    rules.tabellen_verknuepfen();
    m_session.notifyChanged();
    return {};
}

} // namespace orv::core
