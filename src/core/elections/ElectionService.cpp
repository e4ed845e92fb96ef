#include "core/elections/ElectionService.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/data/ScratchDb.h"
#include "core/elections/NominationCascade.h"
#include "core/installation/Paths.h"
#include "core/platform/Prompter.h"
#include "core/session/ElectionSwitch.h"
#include "core/session/Session.h"

#include <QDir>
#include <QFileInfo>

namespace orv::core {

namespace {

const QString kDatabaseFile = QStringLiteral("dat.s3db");

} // namespace

ElectionService::ElectionService(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

std::vector<Row> ElectionService::elections() const
{
    return m_dm.wahlen().rows();
}

QVariant ElectionService::save(const QVariant& id, const ElectionValues::DateColumns& date, int kindItem)
{
    const auto& kinds = ElectionValues::kinds();
    const bool hasKind = kindItem >= 0 && kindItem < static_cast<int>(kinds.size());
    const QString caption = hasKind ? kinds[static_cast<std::size_t>(kindItem)].caption : QString();
    const QString code = hasKind ? kinds[static_cast<std::size_t>(kindItem)].code : QString();
    // The folders follow the state marked current, which is what the program works in.
    const auto state = m_dm.bundesland().marked(db::bundesland::kennz);
    if (!state) {
        m_prompter.inform(noStateMessage());
        return {};
    }
    const QStringList folders = ElectionValues::folders(kindItem, Rows::text(*state, db::bundesland::BL_NR));

    Row values{{db::wahlen::wahl_bez, caption},
               {db::wahlen::wa_bez, caption},
               {db::wahlen::wahl_auswahl, caption + QStringLiteral(" - ") + date.wahldatum_dat},
               {db::wahlen::kz_land, m_session.akt_land()},
               {db::wahlen::wa_nr, code},
               {db::wahlen::wahldatum, date.wahldatum},
               {db::wahlen::wahldatum_dat, date.wahldatum_dat},
               {db::wahlen::wahljahr, date.wahljahr},
               {db::wahlen::wa_pfad_d, folders[0]},
               {db::wahlen::wa_pfad_p, folders[1]},
               {db::wahlen::wa_pfad_r, folders[2]},
               {db::wahlen::wa_pfad_im, folders[3]},
               {db::wahlen::wa_pfad_ex, folders[4]},
               {db::wahlen::wa_aktiv, QStringLiteral("J")}};
    auto wahlen = m_dm.wahlen();
    QVariant key = id;
    if (key.isNull())
        key = wahlen.insert(values);
    else
        wahlen.update(key, values);
    // NR is the text copy of the key that election types refer to.
    const QString nr = key.toString();
    wahlen.update(key, {{db::wahlen::NR, nr}});

    {
        // The repository holds the open election database, which the switch below may replace.
        auto types = m_dm.wahlart();
        for (const Row& type : types.rows(QStringLiteral("cast(WST_NR as text) = ?"), {nr}))
            types.update(Rows::value(type, db::wahlart::WA_NR),
                         {{db::wahlart::wahljahr, date.wahljahr},
                          {db::wahlart::wahldatum, date.wahldatum},
                          {db::wahlart::wahldatum_dat, date.wahldatum_dat}});
    }

    // The first election of an installation is the one everything entered next belongs to.
    if (!wahlen.marked(db::wahlen::wa_kennz))
        if (const QString error = ElectionSwitch(m_dm, m_session, m_prompter).commit(nr); !error.isEmpty())
            m_prompter.inform(error);
    return key;
}

void ElectionService::remove(const QVariant& id)
{
    auto wahlen = m_dm.wahlen();
    const auto election = wahlen.byKey(id);
    if (!election)
        return;
    const QString nr = Rows::text(*election, db::wahlen::NR);
    const QString stored = Rows::text(*election, db::wahlen::wa_pfad_d);
    const QString ownFile = QDir(Paths::resolve(m_dm.home(), stored)).filePath(kDatabaseFile);
    const QString openFile = QFileInfo(m_dm.datDb().databaseName()).canonicalFilePath();

    // An election without folders keeps its types in whatever database was open when they were
    // entered; an election with folders keeps them in its own database, which need not be open.
    if (stored.isEmpty() || QFileInfo(ownFile).canonicalFilePath() == openFile) {
        NominationCascade(m_dm.datDb()).deleteTypesOfElection(nr);
    } else if (QFileInfo::exists(ownFile)) {
        const ScratchDb own(ownFile);
        if (!own.error().isEmpty())
            throw DbException(own.error(), ownFile);
        NominationCascade(own.db()).deleteTypesOfElection(nr);
    }
    wahlen.remove(id);
}

} // namespace orv::core
