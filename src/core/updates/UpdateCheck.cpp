/*
 * Runs the interactive search for updates and, when the user accepts one, hands control to a
 * separate updater program. run() reads the settings, builds the HTTP client from the proxy, and
 * has loadList() fetch and verify the list before it replaces the local one. Only then are the
 * rows of update_net read and compared with update_list. A yes leads to accept(), which records
 * the choice, starts the updater, closes the databases and ends this program. Failures before the
 * list is in place go through failList(), which makes the screen usable again.
 */
#include "core/updates/UpdateCheck.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/installation/InstanceLock.h"
#include "core/platform/Clock.h"
#include "core/platform/Launcher.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "core/updates/ProxyApplication.h"
#include "core/updates/SignatureCheck.h"
#include "core/updates/TransferRate.h"
#include "core/updates/UpdateCheckView.h"
#include "core/updates/UpdateListFile.h"
#include "core/updates/UpdateSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace orv::core {

namespace {

using Colour = UpdateCheckView::Colour;

// A detached signature is 64 bytes; anything much larger is no signature.
constexpr qint64 kMaxSignatureBytes = 1024;

const QString kNoServer = QStringLiteral("Es ist keine Adresse des Update-Servers eingestellt.\r"
                                         "Bitte tragen Sie sie unter \"Proxy-Einstellungen\" ein.");
const QString kNoData = QStringLiteral("Für diesen Wahlkreis sind (noch) keine Daten vorhanden !");
const QString kListNotLoaded = QStringLiteral("Dateiliste kann nicht geladen werden!");

} // namespace

UpdateCheck::UpdateCheck(AppContext& ctx, UpdateCheckView& view, ProxyPasswordPrompt& passwordPrompt,
                         QString programFolder, int timeoutMs)
    : m_ctx(ctx), m_view(view), m_passwordPrompt(passwordPrompt), m_programFolder(std::move(programFolder)),
      m_timeoutMs(timeoutMs)
{
}

// Asked through warn() once for each update on offer. A yes ends the whole program in accept() if
// the updater starts, which is why the text announces the closing beforehand.
QString UpdateCheck::question()
{
    return QStringLiteral(
        "NEUE UPDATES GEFUNDEN !!!\r\rMöchten sie die aktuelle Update-Datei jetzt downloaden und "
        "installieren ?\rDie Anwendung \"Orvanto\" wird für die Dauer des Updates geschlossen!\rStellen "
        "Sie bitte sicher, dass alle Anwender das Programm geschlossen haben !!!\r\rDer Download und die "
        "Installation wird durch den \"Orvanto-Updater\" ausgeführt.");
}

bool UpdateCheck::pruefe_url(HttpClient& http, const QString& url)
{
    // HEAD transfers headers only, so testing the address does not load the list. m_verfuegbar is
    // empty until the first call and then holds the result of the latest one.
    if (http.head(url).ok) {
        m_verfuegbar = QStringLiteral("J");
        return true;
    }
    m_ctx.prompter.inform(kNoData);
    m_verfuegbar = QStringLiteral("N");
    return false;
}

void UpdateCheck::run()
{
    // Clears what an earlier search left behind, so an old file name or comment cannot stand
    // beside the new status.
    m_view.setStatusDownload({}, Colour::Plain);
    m_view.setUpdateDatei({});
    m_view.setKommentar({}, Colour::Plain);
    const UpdateSettings settings = UpdateSettings::load(m_ctx.dm);
    // Without the maker's address there is nothing to ask; say so instead of trying.
    if (settings.update_server.trimmed().isEmpty()) {
        m_ctx.prompter.inform(kNoServer);
        return;
    }
    // From here on an early return has to go through failList(), otherwise the connecting panel
    // stays visible and the search button stays disabled.
    m_view.setConnecting(true);
    m_view.setSearchEnabled(false);

    QString error;
    // proxyFor() may ask for the proxy password. An empty result means that no client can be
    // built, and error then holds the text for the user.
    const auto proxy = ProxyApplication::proxyFor(settings, m_passwordPrompt, error);
    if (!proxy) {
        failList(error);
        return;
    }
    HttpClient http(*proxy, m_timeoutMs);
    if (!pruefe_url(http, UpdateSettings::listUrl(settings.update_server)))
        m_ctx.prompter.inform(kListNotLoaded);
    m_view.setStatusDownload(QStringLiteral("Dateiliste wird geladen !"), Colour::Red);
    if (!loadList(http, UpdateSettings::listUrl(settings.update_server)))
        return;
    m_view.setConnecting(false);
    m_view.setStatusDownload(QStringLiteral("Dateiliste wurde geladen !"), Colour::Green);

    const QString blNr = m_ctx.session.currentBlNr();
    const auto election = currentElection();
    const QString waNr = election ? Rows::text(*election, db::wahlen::wa_nr) : QString();
    const QString partei = programm_version();
    // The binds must keep the order of the question marks. The count in the loop appends two
    // conditions and two values to the same pair, giving five of each.
    const QString filter = QStringLiteral("bl_nr = ? AND wa_nr = ? AND partei = ?");
    const QVariantList binds{blNr, waNr, partei};

    bool found = false;
    for (const Row& update : m_ctx.dm.updateNet().rows(filter, binds, QString(db::rowid))) {
        found = false;
        const QString datei = Rows::text(update, db::update_net::update_datei);
        // Only rows marked "J" count as installed. An update that was accepted but whose
        // installation failed has no such mark, so it is offered again.
        const qint64 installed =
            m_ctx.dm.updateList().count(filter + QStringLiteral(" AND update_datei = ? AND up_install = ?"),
                                        binds + QVariantList{datei, QStringLiteral("J")});
        if (installed > 0)
            continue;
        m_view.setUpdateDatei(datei);
        m_view.setKommentar(Rows::text(update, db::update_net::update_bez), Colour::Plain);
        found = true;
        m_view.setSearchEnabled(true);
        // A no moves on to the next row in rowid order. A yes ends the search, even if the lock
        // refuses it or accept() fails.
        if (m_ctx.prompter.warn(question())) {
            // The updater replaces files others have open: it waits until nobody else works here.
            const QString refused = InstanceLock::refusal(m_ctx.dm.home(), QStringLiteral("Das Update"));
            if (refused.isEmpty())
                accept(update);
            else
                m_ctx.prompter.inform(refused);
            return;
        }
    }
    if (!found) {
        m_view.setKommentar(QStringLiteral("Zur Zeit sind keine Updates verfügbar !"), Colour::Red);
        // Stored as text in dd.MM.yyyy, the first format that UpdateReminder tries when it works
        // out whether a check is overdue.
        auto wahlen = m_ctx.dm.wahlen();
        if (election)
            wahlen.update(election->value(wahlen.keyColumn()),
                          {{QString(db::wahlen::update_last),
                            m_ctx.clock.today().toString(QStringLiteral("dd.MM.yyyy"))}});
    }
}

bool UpdateCheck::loadList(HttpClient& http, const QString& url)
{
    const QString folder = UpdateSettings::updateFolder(m_ctx.dm.home());
    // The list arrives beside the one in use and replaces it only once it is complete, signed by
    // the maker and an update list: a failed download leaves the previous list as it was.
    QTemporaryFile part(QDir(folder).filePath(QStringLiteral("update_net.XXXXXX.part")));
    if (!part.open()) {
        failList(QStringLiteral("Im Ordner %1 kann keine Datei angelegt werden.")
                     .arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    // open() was needed to create the file under a unique name. The download then writes through
    // that name, so this handle is closed first. The object still owns the file and deletes it on
    // each early return below.
    part.close();
    TransferRate rate;
    const HttpClient::Result got = http.download(url, part.fileName(), [&](qint64 received, qint64) {
        // next() returns an empty text when there is no new rate to show, and the label then keeps
        // its last value.
        if (const QString text = rate.next(received); !text.isEmpty())
            m_view.setRate(text);
    });
    if (!got.ok) {
        failList(got.error);
        return false;
    }
    QByteArray signature;
    // The signature lies beside the list on the server: the list's URL with ".sig" appended.
    const HttpClient::Result sig = http.fetch(url + QStringLiteral(".sig"), signature, kMaxSignatureBytes);
    if (!sig.ok) {
        // A 404 means that the server has no signature for the list, which gets its own message.
        // Other failures pass on the transfer error.
        failList(sig.status == 404 ? UpdateListFile::unsignedList() : sig.error);
        return false;
    }
    // The signature is checked before isUpdateList() lets SQLite open the file, so a database that
    // the maker did not sign is not parsed at all.
    switch (SignatureCheck(UpdateSettings::publicKeyFile(m_ctx.dm.home()))
                .verifyFile(part.fileName(), signature)) {
    case SignatureCheck::Result::NoKey:
        failList(UpdateListFile::noKey());
        return false;
    case SignatureCheck::Result::Invalid:
        failList(UpdateListFile::alteredList());
        return false;
    case SignatureCheck::Result::Valid:
        break;
    }
    if (!UpdateListFile::isUpdateList(part.fileName())) {
        failList(UpdateListFile::notAList());
        return false;
    }
    if (const QString e = UpdateListFile::replace(m_ctx.dm, part.fileName()); !e.isEmpty()) {
        failList(e);
        return false;
    }
    // replace() has renamed the file to update_net.s3db, so the temporary object must no longer
    // try to delete it.
    part.setAutoRemove(false);
    return true;
}

// Callers return right after this. The message comes first, then the screen goes back to a state
// in which the user can search again.
void UpdateCheck::failList(const QString& message)
{
    m_ctx.prompter.inform(message);
    m_view.setConnecting(false);
    m_view.setStatusDownload(QStringLiteral("Dateiliste konnte nicht geladen werden !"), Colour::Red);
    m_view.setSearchEnabled(true);
}

std::optional<Row> UpdateCheck::currentElection() const
{
    // The session's election wins. If none is set, or its row no longer exists, the first row by
    // rowid stands in; the result is empty only when that lookup finds nothing either.
    if (!m_ctx.session.currentWahlId().isNull())
        if (auto election = m_ctx.dm.wahlen().byKey(m_ctx.session.currentWahlId()))
            return election;
    return m_ctx.dm.wahlen().first({}, {}, QString(db::rowid));
}

bool UpdateCheck::accept(const Row& update)
{
    auto list = m_ctx.dm.updateList();
    const QString url = Rows::text(update, db::update_net::update_url);
    // Accepting the same URL again, for instance after a failed installation, adds no second row.
    if (list.count(QStringLiteral("update_url = ?"), {url}) == 0) {
        const auto election = currentElection();
        Row row;
        // These columns have the same names in update_net and update_list, so each value can be
        // copied under its own name.
        for (const QLatin1String& column :
             {db::update_net::bl_nr, db::update_net::wa_nr, db::update_net::update_url,
              db::update_net::update_datei, db::update_net::wahljahr, db::update_net::wahldatum,
              db::update_net::update_bez, db::update_net::update_datum})
            row.insert(QString(column), Rows::value(update, column));
        row.insert(QString(db::update_list::partei), programm_version());
        row.insert(QString(db::update_list::wa_bez),
                   election ? Rows::text(*election, db::wahlen::wa_bez) : QString());
        list.insert(row);
    }
    // A newer updater that came with an update takes precedence over the installed one.
    const QDir programs(m_programFolder);
    QString updater = programs.filePath(QStringLiteral("orp_aktuell"));
    // isExecutable() is also false for a missing file. After the fallback, updater names
    // orp_updater, so that is the path the message shows when neither program can be used.
    if (!QFileInfo(updater).isExecutable())
        updater = programs.filePath(QStringLiteral("orp_updater"));
    if (!QFileInfo(updater).isExecutable()) {
        m_ctx.prompter.inform(QStringLiteral("Das Update-Programm wurde nicht gefunden:\r%1")
                                  .arg(QDir::toNativeSeparators(updater)));
        return false;
    }
    const QString home = m_ctx.dm.home();
    // The updater is started while the databases are still open, so after a failed start this
    // program can carry on as before.
    if (!m_ctx.launcher.startProgram(updater, {QStringLiteral("--home"), home}, home)) {
        m_ctx.prompter.inform(QStringLiteral("Das Update-Programm %1 konnte nicht gestartet werden.")
                                  .arg(QDir::toNativeSeparators(updater)));
        return false;
    }
    // The updater works on the same home folder, so the databases are released before this program
    // ends. Nothing may query these four connections after this point.
    for (const auto role : {Connections::or_stamm, Connections::or_dat, Connections::or_update_list,
                            Connections::or_update_net})
        m_ctx.dm.connections().close(role);
    m_ctx.launcher.endProgram();
    return true;
}

} // namespace orv::core
