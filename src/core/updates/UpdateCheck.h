#pragma once

#include "core/data/Sql.h"
#include "core/session/AppContext.h"
#include "core/updates/HttpClient.h"

#include <QString>
#include <optional>

namespace orv::core {

class ProxyPasswordPrompt;
class UpdateCheckView;

// The update check of the update screen: loads the maker's list of updates, keeps it as
// SV_UPDATES/update_net.s3db once its signature and form are right, offers each update for the
// user's state, election and party edition that is not installed yet, records an accepted one in
// update_list and hands over to the updater, which ends this program.
class UpdateCheck
{
public:
    UpdateCheck(AppContext& ctx, UpdateCheckView& view, ProxyPasswordPrompt& passwordPrompt,
                QString programFolder, int timeoutMs = HttpClient::kDefaultTimeoutMs);

    void run();

    // Whether the URL answers a HEAD request with 200; says so when it does not.
    bool pruefe_url(HttpClient& http, const QString& url);
    // The availability flag that pruefe_url leaves: "J" or "N".
    const QString& verfuegbar() const { return m_verfuegbar; }

    // The party edition of this installation; the check selects the updates meant for it.
    static QString programm_version() { return QStringLiteral("NEUTRAL"); }
    static QString question();

private:
    bool loadList(HttpClient& http, const QString& url);
    void failList(const QString& message);
    bool accept(const Row& update);
    std::optional<Row> currentElection() const;

    AppContext& m_ctx;
    UpdateCheckView& m_view;
    ProxyPasswordPrompt& m_passwordPrompt;
    QString m_programFolder;
    int m_timeoutMs;
    QString m_verfuegbar;
};

} // namespace orv::core
