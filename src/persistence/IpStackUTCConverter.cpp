/*
 * Keeps the UTC offset as text in the player prefs and uses it to shift UTC times to local ones.
 * UtcToLocalAsync answers at once when an offset is stored and otherwise goes through IpStackAPI,
 * which stores one.
 */
#include "persistence/IpStackUTCConverter.h"

#include <string>

#include "core/PlayerPrefKeys.h"
#include "persistence/IpStackAPI.h"
#include "platform/PlayerPrefs.h"

namespace IpStack {

platform::TimeSpan IpStackUTCConverter::UtcOffset() {
    const std::string text = platform::PlayerPrefs::GetString(PlayerPrefKeys::UTC_OFFSET);
    return platform::TimeSpan::Parse(text).value_or(platform::TimeSpan::Zero());
}

void IpStackUTCConverter::SetUtcOffset(platform::TimeSpan offset) {
    platform::PlayerPrefs::SetString(PlayerPrefKeys::UTC_OFFSET, offset.ToString());
}

bool IpStackUTCConverter::DidGetFirstServerTime() {
    // Tests only for text, so a stored offset of zero counts as known.
    return !platform::PlayerPrefs::GetString(PlayerPrefKeys::UTC_OFFSET).empty();
}

void IpStackUTCConverter::UtcToLocalAsync(platform::DateTime utcTime,
                                          std::function<void(const ServerTimeResponse&)> onDone) {
    if (!onDone) {
        return;
    }
    if (DidGetFirstServerTime()) {
        onDone(ServerTimeResponse::Success(utcTime + UtcOffset()));
        return;
    }
    IpStackAPI::GetServerTimeAsync([utcTime, done = std::move(onDone)](const ServerTimeResponse& answer) {
        // The offset is read here, after the lookup has stored it; read before the request it
        // would still be zero.
        done(answer.WasSuccess ? ServerTimeResponse::Success(utcTime + UtcOffset()) : answer);
    });
}

}  // namespace IpStack
