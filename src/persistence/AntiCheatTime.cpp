/*
 * Supplies the current time and keeps two correction spans as text in the preferences. Plain reads
 * go straight to VyTime, while a request for the server's time picks its route by ban, network and
 * login state and answers through a callback. That callback may run before the request returns, so
 * callers must be ready for both.
 */
#include "persistence/AntiCheatTime.h"

#include <memory>
#include <string>

#include "core/PlayerPrefKeys.h"
#include "persistence/IpStackAPI.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/PlayFabUserData.h"
#include "persistence/VyNetwork.h"
#include "persistence/VyTime.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

TimeSpan LoadSpan(const char* key) {
    const std::string text = platform::PlayerPrefs::GetString(key);
    if (text.empty()) {
        return TimeSpan::Zero();
    }
    if (std::optional<TimeSpan> span = TimeSpan::Parse(text)) {
        return *span;
    }
    platform::Log::Warning(std::string("Unreadable time span under ") + key + ", reading it as zero");
    return TimeSpan::Zero();
}

}  // namespace

DateTime AntiCheatTime::Now() { return VyTime::Now(); }

DateTime AntiCheatTime::NowCachedServerTime() {
    return PlayFabUserData::IsBanned() ? UnbiasedTimeNow() : VyTime::Now();
}

DateTime AntiCheatTime::UnbiasedTimeNow() { return VyTime::UptimeNow(); }

TimeSpan AntiCheatTime::ServerTimeOffset() { return LoadSpan(PlayerPrefKeys::SERVERTIME_OFFSET); }

void AntiCheatTime::SetServerTimeOffset(TimeSpan value) {
    platform::PlayerPrefs::SetString(PlayerPrefKeys::SERVERTIME_OFFSET, value.ToString());
}

TimeSpan AntiCheatTime::UnbiasTimeOffsetToPlayfabTime() { return LoadSpan(PlayerPrefKeys::PLAYFAB_UNBIAS_OFFSET); }

void AntiCheatTime::SetUnbiasTimeOffsetToPlayfabTime(TimeSpan value) {
    platform::PlayerPrefs::SetString(PlayerPrefKeys::PLAYFAB_UNBIAS_OFFSET, value.ToString());
}

void AntiCheatTime::NowFromServer(std::function<void(const ServerTimeResponse&)> onRequestFinished) {
    if (!onRequestFinished) {
        return;
    }
    // The ban is tested before the network, so a banned player gets the uptime clock as a success
    // even when offline, and no request goes out.
    if (PlayFabUserData::IsBanned()) {
        onRequestFinished(ServerTimeResponse::Success(UnbiasedTimeNow()));
        return;
    }
    if (!VyNetwork::InternetReachable) {
        onRequestFinished(ServerTimeResponse::Failiure());
        return;
    }
    const PlayFabHandler* backend = PlayFabHandler::instance;
    if (backend != nullptr && backend->IsClientLoggedIn()) {
        // The check hands over no time itself; the answer is read from VyTime once the check has
        // called back.
        VyTime::CheckServerTime(
            [done = std::move(onRequestFinished)] { done(ServerTimeResponse::Success(VyTime::Now())); });
        return;
    }
    IpStack::IpStackAPI::GetServerTimeAsync([done = std::move(onRequestFinished)](const ServerTimeResponse& answer) {
        if (answer.WasSuccess) {
            // Stored before the caller is told, so a callback that reads the spans already sees
            // the new ones. A failed answer leaves the old ones in place.
            StoreTimeFromServer(answer.DateTime);
        }
        done(answer);
    });
}

void AntiCheatTime::StoreTimeFromServer(DateTime serverTime) {
    const DateTime deviceNow = VyTime::NowOffline();
    SetServerTimeOffset(serverTime - deviceNow);
    // Reads back the span stored just above, so the order matters. With the device at 12:00, the
    // server at 12:05 and the uptime clock at 12:02, the first span is 5 minutes and this one 5 -
    // 2 = 3 minutes: what the uptime clock lacks to reach server time.
    SetUnbiasTimeOffsetToPlayfabTime(ServerTimeOffset() - (UnbiasedTimeNow() - deviceNow));
}
