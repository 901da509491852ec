/*
 * Keeps the backend player id and the ban flag in the preference store and holds no copy of
 * either, so each getter sees the latest write. The ban request returns at once, and its answer
 * later writes the flag that IsBanned reads.
 */
#include "persistence/PlayFabUserData.h"

#include "core/PlayerPrefKeys.h"
#include "persistence/BackendGameLink.h"
#include "persistence/VyNetwork.h"
#include "platform/BackendClient.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

std::string PlayFabUserData::PlayFabId() { return platform::PlayerPrefs::GetString(PlayerPrefKeys::UserPlayFabID); }

void PlayFabUserData::SetPlayFabId(const std::string& id) {
    platform::PlayerPrefs::SetString(PlayerPrefKeys::UserPlayFabID, id);
    // Runs after the store write, so PlayFabId() already gives the new id here.
    BackendGameLink::Current().setCrashReporterUserId();
}

bool PlayFabUserData::IsBanned() { return platform::PlayerPrefs::GetInt(PlayerPrefKeys::IS_BANNED) == 1; }

void PlayFabUserData::SetIsBanned(bool banned) { platform::PlayerPrefs::SetInt(PlayerPrefKeys::IS_BANNED, banned ? 1 : 0); }

void PlayFabUserData::GetBanStateFromPlayfab() {
    platform::BackendClient* client = platform::BackendClient::Current();
    if (!VyNetwork::InternetReachable || client == nullptr || !client->IsClientLoggedIn()) {
        return;
    }
    // An answer without the key stores 0, which lifts an earlier ban.
    client->GetUserReadOnlyData(
        {banKey}, [](const platform::BackendUserData& answer) { SetIsBanned(answer.data.count(banKey) > 0); },
        [](const platform::BackendError& error) { platform::Log::Info("Get Ban State Error = " + error.Report()); });
}
