/*
 * Downloads, verifies and runs the most recently recorded update, then marks it as installed.
 * run() guards install(), which takes the newest row of update_list, lets fetch() load the file
 * and check its signature, and starts it only if fetch() returns true. The download folder belongs
 * to the object and is deleted with it, so the object must outlive the installer.
 * restartMainProgram() closes the databases and therefore comes last.
 */
#include "core/updates/UpdaterRun.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/platform/Clock.h"
#include "core/platform/Environment.h"
#include "core/platform/Launcher.h"
#include "core/platform/Prompter.h"
#include "core/updates/ProxyApplication.h"
#include "core/updates/SignatureCheck.h"
#include "core/updates/SizeText.h"
#include "core/updates/TransferRate.h"
#include "core/updates/UpdateListFile.h"
#include "core/updates/UpdateSettings.h"
#include "core/updates/UpdaterView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv::core {

namespace {

using Colour = UpdaterView::Colour;

// Limit in bytes for fetching the ".sig" file.
constexpr qint64 kMaxSignatureBytes = 1024;

} // namespace

UpdaterRun::UpdaterRun(DataModule& dm, Platform platform, UpdaterView& view, QString programFolder,
                       int timeoutMs)
    : m_dm(dm), m_platform(platform), m_view(view), m_programFolder(std::move(programFolder)),
      m_timeoutMs(timeoutMs)
{
}

UpdaterRun::~UpdaterRun() = default;

QString UpdaterRun::installationFailed(int exitCode)
{
    // A negative code stands for an installer that could not be run at all, so there is no return
    // value worth showing.
    if (exitCode < 0)
        return QStringLiteral("Die Installation des Updates ist fehlgeschlagen: das Installationsprogramm "
                              "konnte nicht ausgeführt werden.");
    return QStringLiteral("Die Installation des Updates ist fehlgeschlagen (Rückgabewert %1).").arg(exitCode);
}

void UpdaterRun::stampCheckDate()
{
    stampToday();
}

void UpdaterRun::stampToday()
{
    // The election the main program shows is the marked one; an installation without a mark
    // takes the first.
    auto wahlen = m_dm.wahlen();
    // The updater has no session to ask for the current election, so it relies on the mark in the
    // table. If there is no election at all, nothing is stamped.
    auto election = wahlen.marked(QString(db::wahlen::wa_kennz));
    if (!election)
        election = wahlen.first({}, {}, QString(db::rowid));
    if (election)
        wahlen.update(election->value(wahlen.keyColumn()),
                      {{QString(db::wahlen::update_last),
                        m_platform.clock.today().toString(QStringLiteral("dd.MM.yyyy"))}});
}

void UpdaterRun::run()
{
    if (m_ran)
        return;
    // Set before the work starts, so a failed attempt also counts and a call arriving during the
    // installation returns at once.
    m_ran = true;
    m_view.setFinishEnabled(false);
    install();
    // install() reports its own errors, so its result is not needed here. The finish button comes
    // back after success and failure alike.
    m_view.setFinishEnabled(true);
}

bool UpdaterRun::install()
{
    Prompter& prompter = m_platform.prompter;
    // The download goes into a folder of its own inside the temporary folder, so no other user
    // can put a file in its place between the check and the start.
    QString base = m_platform.env.value(QStringLiteral("TMP"));
    if (base.isEmpty())
        base = m_platform.env.value(QStringLiteral("TMPDIR"));
    if (base.isEmpty())
        base = QDir::tempPath();
    m_downloads = std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("orp_updater-XXXXXX")));
    if (!m_downloads->isValid()) {
        prompter.inform(QStringLiteral("Im Ordner %1 kann kein Download-Ordner angelegt werden.")
                            .arg(QDir::toNativeSeparators(base)));
        return false;
    }

    QString error;
    const auto proxy =
        ProxyApplication::proxyFor(UpdateSettings::load(m_dm), m_platform.passwordPrompt, error);
    if (!proxy) {
        prompter.inform(error);
        return false;
    }

    auto list = m_dm.updateList();
    // The highest rowid is the row inserted last, since UpdateCheck::accept() adds each newly
    // chosen update at the end.
    const auto update = list.first({}, {}, QStringLiteral("rowid desc"));
    if (!update) {
        prompter.inform(QStringLiteral("Es wurde kein Update zur Installation ausgewählt."));
        return false;
    }
    const QString url = Rows::text(*update, db::update_list::update_url);
    // Only the last part of the stored path is used, so directories in it do not steer the
    // download elsewhere: "x/setup.exe" becomes "setup.exe", while "x/" yields an empty name and
    // is refused.
    const QString name = QFileInfo(Rows::text(*update, db::update_list::update_datei)).fileName();
    if (name.isEmpty() || name == QLatin1String("..")) {
        prompter.inform(QStringLiteral("Die Update-Datei hat keinen gültigen Namen."));
        return false;
    }
    const QString target = QDir(m_downloads->path()).filePath(name);
    m_view.setFile(QDir::toNativeSeparators(target));

    HttpClient http(*proxy, m_timeoutMs);
    if (!fetch(http, url, target))
        return false;

    m_view.setProcessing(QStringLiteral("INSTALLATION DES UPDATES LÄUFT !"), Colour::Red);
    // On Unix-like systems a downloaded file is not executable by default, so the owner gets that
    // right. This happens only after the signature has been verified.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString home = m_dm.home();
    const int exitCode = m_platform.launcher.runProgram(
        target, {QStringLiteral("/auto"), home + QDir::separator()}, m_downloads->path());
    // On failure the row keeps its state without "J", so the next update check can offer the
    // update again.
    if (exitCode != 0) {
        m_view.setProcessing(QStringLiteral("INSTALLATION DES UPDATES FEHLGESCHLAGEN !"), Colour::Red);
        prompter.inform(installationFailed(exitCode));
        return false;
    }
    m_view.setProcessing(QStringLiteral("INSTALLATION DES UPDATES ABGESCHLOSSEN !"), Colour::Green);
    // This mark is what UpdateCheck::run() counts to leave out installed updates, so it is written
    // only after exit code 0.
    list.update(Rows::value(*update, db::rowid),
                {{QString(db::update_list::up_install), QStringLiteral("J")}});
    stampToday();
    return true;
}

bool UpdaterRun::fetch(HttpClient& http, const QString& url, const QString& target)
{
    Prompter& prompter = m_platform.prompter;
    // Asking for the headers first gives the size before the transfer starts. If this fails,
    // nothing has been written yet, so there is nothing to delete.
    const HttpClient::Result head = http.head(url);
    m_view.setSize(groesse_als_text(head.ok ? head.contentLength : -1));
    if (!head.ok) {
        prompter.inform(head.error);
        return false;
    }
    TransferRate rate;
    const HttpClient::Result got = http.download(url, target, [&](qint64 received, qint64 total) {
        if (const QString text = rate.next(received); !text.isEmpty())
            m_view.setRate(text);
        // The length reported during the download takes precedence, with the one from the HEAD
        // request as a fallback. If neither is known, the bar stays where it is.
        const qint64 length = total > 0 ? total : head.contentLength;
        // Multiplying before dividing keeps the integer result useful: 512 of 2048 bytes gives
        // 51200 / 2048 = 25, whereas dividing first would give 0.
        if (length > 0)
            m_view.setProgress(static_cast<int>(received * 100 / length));
    });
    // Collects the reason for rejecting the file. If it is still empty at the end, the download
    // and signature are both good; otherwise the file is deleted, so a rejected installer is not
    // left behind.
    QString refusal;
    if (!got.ok) {
        refusal = got.error;
    } else {
        QByteArray signature;
        const HttpClient::Result sig =
            http.fetch(url + QStringLiteral(".sig"), signature, kMaxSignatureBytes);
        if (!sig.ok)
            refusal = sig.status == 404
                          ? QStringLiteral("Die Update-Datei ist nicht signiert und wurde gelöscht.")
                          : sig.error;
        else
            switch (
                SignatureCheck(UpdateSettings::publicKeyFile(m_dm.home())).verifyFile(target, signature)) {
            case SignatureCheck::Result::NoKey:
                refusal = UpdateListFile::noKey();
                break;
            case SignatureCheck::Result::Invalid:
                refusal =
                    QStringLiteral("Die Signatur der Update-Datei ist ungültig: die Datei wurde verändert "
                                   "oder stammt nicht vom Hersteller. Sie wurde gelöscht.");
                break;
            case SignatureCheck::Result::Valid:
                break;
            }
    }
    if (refusal.isEmpty())
        return true;
    QFile::remove(target);
    prompter.inform(refusal);
    return false;
}

void UpdaterRun::restartMainProgram()
{
    const QString home = m_dm.home();
    // The databases are released before the main program starts, because it opens the same
    // installation. This object must not use them afterwards.
    for (const auto role : {Connections::or_stamm, Connections::or_dat, Connections::or_update_list,
                            Connections::or_update_net})
        m_dm.connections().close(role);
    const QString program = QDir(m_programFolder).filePath(QStringLiteral("orvanto_p"));
    // Passing the same home folder brings the user back to the installation that was just updated.
    if (!m_platform.launcher.startProgram(program, {QStringLiteral("--home"), home}, home))
        m_platform.prompter.inform(QStringLiteral("Das Programm %1 konnte nicht gestartet werden.")
                                       .arg(QDir::toNativeSeparators(program)));
}

} // namespace orv::core
