#include "core/elections/ElectionTypeService.h"

#include "core/data/DataModule.h"
#include "core/elections/NominationCascade.h"
#include "core/platform/Prompter.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"

namespace orv::core {

namespace {

const QString kWaNr = QStringLiteral("WA_NR");
const QStringList kKeyParts{QStringLiteral("AGS_LAND"), QStringLiteral("AGS_REGBEZ"),
                            QStringLiteral("AGS_KREIS"), QStringLiteral("AGS_VERB"),
                            QStringLiteral("AGS_GEM")};
const QStringList kAuthority{QStringLiteral("BEH_BEZ_01"),      QStringLiteral("BEH_BEZ_02"),
                             QStringLiteral("BEH_BEZ_03"),      QStringLiteral("BEH_PLZ"),
                             QStringLiteral("BEH_ORT"),         QStringLiteral("BEH_LANDKREIS"),
                             QStringLiteral("BEH_WAHLLEITUNG"), QStringLiteral("BEH_SACHBEARBEITER"),
                             QStringLiteral("BEH_TEL"),         QStringLiteral("BEH_FAX"),
                             QStringLiteral("BEH_MAIL")};

QString text(const Row& row, const QString& column)
{
    return row.value(column).toString();
}

qint64 countIn(const TableRepository& table, const SqlScope& scope)
{
    return table.count(scope.where, scope.binds);
}

} // namespace

ElectionTypeService::ElectionTypeService(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

QString ElectionTypeService::scopeWhere() const
{
    return QStringLiteral("cast(WST_NR as text) = ? and cast(MD_NR as text) = ?");
}

QVariantList ElectionTypeService::scopeBinds() const
{
    return {m_session.currentWahlNr(), m_session.currentMdNr().toString()};
}

std::vector<Row> ElectionTypeService::types() const
{
    return m_dm.wahlart().rows(scopeWhere(), scopeBinds());
}

std::optional<Row> ElectionTypeService::type(const QVariant& waNr) const
{
    if (waNr.isNull())
        return std::nullopt;
    return m_dm.wahlart().byKey(waNr);
}

Row ElectionTypeService::electionDates() const
{
    const auto election =
        m_dm.wahlen().first(QStringLiteral("cast(NR as text) = ?"), {m_session.currentWahlNr()});
    Row dates;
    for (const char* column : {"wahljahr", "wahldatum", "wahldatum_dat"})
        dates.insert(QLatin1String(column), election ? election->value(QLatin1String(column)) : QVariant());
    return dates;
}

void ElectionTypeService::choose(const QVariant& waNr)
{
    SessionWriter write(m_session);
    const auto row = type(waNr);
    write.setCurrentWaNr(row ? row->value(kWaNr) : QVariant());
    write.set_akt_wahlbereich(row ? text(*row, QStringLiteral("WAHLBEREICH")) : QString());
    write.set_akt_wvs_art(row ? text(*row, QStringLiteral("wvs_art_kennz")) : QString());
    CurrentSelection::standOnFirstArea(m_dm, m_session);
    StateRules(m_dm, m_session, m_prompter).tabellen_verknuepfen();
}

ElectionTypeService::Status ElectionTypeService::status() const
{
    Status s;
    if (m_session.currentWaNr().isNull())
        return s;
    const QString waNr = m_session.currentWaNr().toString();
    s.areas = m_dm.wahlbereich().count(QStringLiteral("cast(WA_NR as text) = ?"), {waNr});
    s.trustees = countIn(m_dm.vtp(), Scope::trustees(m_session));
    s.candidates = countIn(m_dm.bew(), Scope::candidates(m_session));
    s.assemblies = m_dm.vers().count(QStringLiteral("cast(wa_nr as text) = ?"), {waNr});
    return s;
}

Row ElectionTypeService::keyColumns(const Row& stored)
{
    QString ags;
    for (const QString& part : kKeyParts)
        ags += text(stored, part);
    return {{QStringLiteral("wa_nr_txt"), text(stored, kWaNr)},
            {QStringLiteral("wa_ags"), ags},
            {QStringLiteral("wa_id"),
             ags + QLatin1Char('_') + text(stored, QStringLiteral("WA_NR_K")) + QStringLiteral("_K")}};
}

QVariant ElectionTypeService::save(const QVariant& waNr, const Input& input)
{
    if (m_session.currentWahlNr().isEmpty()) {
        m_prompter.inform(noElectionMessage());
        return {};
    }
    if (!CurrentSelection::organisation(m_dm, m_session)) {
        m_prompter.inform(noOrganisationMessage());
        return {};
    }
    SessionWriter write(m_session);
    Row values = input.fields;
    values.insert(QStringLiteral("wahlart_ausw"), text(input.fields, QStringLiteral("WAHLART_BEZ")) +
                                                      QStringLiteral(" - ") +
                                                      text(input.fields, QStringLiteral("WAHLGEB_BEZ")));
    values.insert(QStringLiteral("MD_NR"), m_session.currentMdNr().toString());
    values.insert(QStringLiteral("WST_NR"), m_session.currentWahlNr());
    values.insert(electionDates());
    const QString areas = input.direct ? QStringLiteral("N") : QStringLiteral("J");
    values.insert(QStringLiteral("WAHLBEREICH"), areas);
    values.insert(QStringLiteral("wa_mit_wk"), areas);
    if (input.direct) {
        values.insert(QStringLiteral("wvs_art_kennz"), QString());
        values.insert(QStringLiteral("wvs_art"), QString());
    }
    if (input.takeover)
        values.insert(*input.takeover);

    auto wahlart = m_dm.wahlart();
    QVariant key = waNr;
    if (key.isNull())
        key = wahlart.insert(values);
    else
        wahlart.update(key, values);
    const auto stored = wahlart.byKey(key);
    if (!stored)
        return key;
    write.set_akt_wahlbereich(text(*stored, QStringLiteral("WAHLBEREICH")));
    write.set_akt_wvs_art(text(*stored, QStringLiteral("wvs_art_kennz")));
    wahlart.update(key, keyColumns(*stored));
    return key;
}

bool ElectionTypeService::askForFirstArea(const QVariant& waNr)
{
    const auto row = type(waNr);
    if (!row || text(*row, QStringLiteral("WAHLBEREICH")) != QLatin1String("J") ||
        text(*row, QStringLiteral("wvs_art_kennz")) == QLatin1String("WG"))
        return false;
    if (m_dm.wahlbereich().count(QStringLiteral("cast(WA_NR as text) = ?"), {waNr.toString()}) > 0)
        return false;
    return m_prompter.warn(QStringLiteral("Für diese Wahlart ist noch kein Wahlbereich definiert!\n"
                                          "Möchten Sie jetzt einen Wahlbereich anlegen ? "));
}

bool ElectionTypeService::remove(const QVariant& waNr)
{
    if (!type(waNr)) {
        m_prompter.inform(QStringLiteral("Keine Datensätze vorhanden!"));
        return false;
    }
    if (!m_prompter.warn(QStringLiteral("Datensatz wirklich löschen ?\n"
                                        "Alle Daten für diese Wahlart werden gelöscht !'")))
        return false;
    if (!m_prompter.warn(
            QStringLiteral("Bestätigen Sie nochmals die Löschung aller Daten für diese Wahlart!\n"
                           "Folgende Daten werden entfernt !\n"
                           "Erfasste Wahlbereiche, Daten zur Mitgliederversammlung sowie \n"
                           "alle erfassten Bewerber und Vertrauenspersonen !")))
        return false;
    NominationCascade(m_dm.datDb()).deleteType(waNr);
    return true;
}

bool ElectionTypeService::waNrKFree(const QVariant& waNr, const Row& keyParts, const QString& waNrK)
{
    QString where = QStringLiteral("cast(WST_NR as text) = ? and cast(WA_NR as text) <> ? and "
                                   "coalesce(WA_NR_K, '') = coalesce(?, '')");
    QVariantList binds{m_session.currentWahlNr(), waNr.toString(), waNrK};
    for (const QString& part : kKeyParts) {
        where += QStringLiteral(" and coalesce(%1, '') = coalesce(?, '')").arg(part);
        binds << text(keyParts, part);
    }
    if (m_dm.wahlart().count(where, binds) == 0)
        return true;
    m_prompter.inform(QStringLiteral("Wahlart \"ID\" ist bereits vergeben - Speicherung nicht möglich!"));
    return false;
}

Row ElectionTypeService::authorityValues(const Row& type)
{
    Row values;
    for (const QString& column : kKeyParts + kAuthority)
        values.insert(column, text(type, column));
    return values;
}

QVariant ElectionTypeService::copyType(const QVariant& sourceWaNr)
{
    const auto source = type(sourceWaNr);
    if (!source)
        return {};
    Row values = authorityValues(*source);
    for (const char* column :
         {"WST_NR", "wa_mit_wk", "WAHLART_BEZ", "AMT", "wahlart_ausw", "WAHLBEREICH", "wahljahr", "wahldatum",
          "wahldatum_dat", "stichwahldatum", "stichwahldatum_dat"})
        values.insert(QLatin1String(column), source->value(QLatin1String(column)));
    values.insert(QStringLiteral("MD_NR"), m_session.currentMdNr().toString());
    values.insert(QStringLiteral("WAHLGEB_BEZ"), QString());
    return m_dm.wahlart().insert(values);
}

void ElectionTypeService::close(const QVariant& openedWaNr, const QVariant& cursorWaNr)
{
    SessionWriter write(m_session);
    const auto all = types();
    const auto org = m_dm.mandant().byKey(m_session.currentMdNr());
    QVariant current = type(openedWaNr) ? openedWaNr : cursorWaNr;
    if (all.size() == 1) {
        // A single type is the one the program works with; marking it saves choosing it.
        current = all.front().value(kWaNr);
        m_dm.wahlart().setMark(QStringLiteral("wa_kennz"), current, scopeWhere(), scopeBinds());
    }
    if (all.empty()) {
        write.setStatusLine2(statusLine2WithoutType(org ? text(*org, QStringLiteral("AUSWAHL")) : QString()));
        current = QVariant();
    }
    choose(current);
    if (const auto shown = type(current))
        write.setStatusLine2(statusLine2WithType(org ? text(*org, QStringLiteral("BEH_BEZ_01")) : QString(),
                                                 text(*shown, QStringLiteral("WAHLART_BEZ")),
                                                 text(*shown, QStringLiteral("WAHLGEB_BEZ"))));
    StateRules(m_dm, m_session, m_prompter).menues_setzen();
    SessionWriter(m_session).publish();
}

} // namespace orv::core
