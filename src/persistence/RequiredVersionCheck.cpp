/*
 * Decides whether the installed app is too old to play by comparing its version with one held in
 * the backend's title data. The coroutine settles the login question first, giving a late login
 * one chance, and then hands over to the request, whose answer arrives after the coroutine has
 * ended. Each path leads to one outcome, and the paths that learn nothing let the player in.
 */
#include "persistence/RequiredVersionCheck.h"

#include <charconv>

#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "platform/BackendClient.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"

using platform::Log;

namespace {

constexpr const char* kPlayingOffline = "ignoring Update requirement, playing offline";

bool HandlerLoggedIn() {
    const PlayFabHandler* handler = PlayFabHandler::instance;
    return handler != nullptr && handler->isLoggedIn;
}

}  // namespace

// The callbacks are taken by value because the coroutine suspends: references to the caller's
// temporaries could dangle after the wait.
engine::Coroutine RequiredVersionCheck::GetRequiredVersion(
    std::function<void()> noUpdateRequiredCallback, std::function<void(const std::string&)> updateRequiredCallback,
    std::function<void()> errorCallback) {
    if (!HandlerLoggedIn()) {
        if (!VyNetwork::InternetReachable) {
            Log::Info(kPlayingOffline);
            if (noUpdateRequiredCallback) noUpdateRequiredCallback();
            co_return;
        }
        // A single fixed wait, not a poll: a login that finishes after 1 second still waits the
        // full 2.5.
        co_await engine::WaitForSeconds(loginWaitSeconds);
        if (!HandlerLoggedIn()) {
            Log::Info(kPlayingOffline);
            if (noUpdateRequiredCallback) noUpdateRequiredCallback();
            co_return;
        }
    }
    RequestTitleData(noUpdateRequiredCallback, updateRequiredCallback, errorCallback);
}

void RequiredVersionCheck::RequestTitleData(const std::function<void()>& noUpdateRequiredCallback,
                                            const std::function<void(const std::string&)>& updateRequiredCallback,
                                            const std::function<void()>& errorCallback) {
    // The lambda copies the callbacks, since the references it was given end with the coroutine.
    auto onError = [noUpdateRequiredCallback, errorCallback](const platform::BackendError& error) {
        Log::Info("Got Error getting titleData:");
        Log::Info(error.Report());
        // A backend in trouble must not lock the player out: the check passes.
        if (errorCallback) {
            errorCallback();
        } else if (noUpdateRequiredCallback) {
            noUpdateRequiredCallback();
        }
    };
    platform::BackendClient* client = platform::BackendClient::Current();
    if (client == nullptr) {
        // A missing client goes through the same handler as a failed request, so the caller still
        // gets its one callback.
        onError(platform::BackendError{platform::BackendError::NetworkFailure, 0, "NoBackend", "no backend client"});
        return;
    }
    client->GetTitleData(
        {},
        [noUpdateRequiredCallback, updateRequiredCallback](const std::map<std::string, std::string>& data) {
            const auto found = data.find(requiredVersionKey);
            if (found == data.end()) {
                Log::Info("No required Version");
                if (noUpdateRequiredCallback) noUpdateRequiredCallback();
                return;
            }
            // The order of the arguments matters: the installed version comes first, the required
            // one second.
            if (CompareVersions(platform::DeviceInfo::AppVersion(), found->second)) {
                if (updateRequiredCallback) updateRequiredCallback(found->second);
                return;
            }
            if (noUpdateRequiredCallback) noUpdateRequiredCallback();
        },
        onError);
}

// "1.2.10" gives {1, 2, 10, -1}.
std::optional<std::array<long long, 4>> RequiredVersionCheck::ParseVersion(std::string_view text) {
    std::array<long long, 4> parts{-1, -1, -1, -1};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view piece = text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        // The count is tested before the write below, so a fifth part is refused and not written
        // past the array. An empty piece refuses "1..2" and "1.2.".
        if (count == parts.size() || piece.empty()) {
            return std::nullopt;
        }
        long long value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops quietly at the first character it can't use, so the end test is what
        // refuses "12b". It also accepts a minus sign, hence the test for negatives.
        if (error != std::errc() || end != piece.data() + piece.size() || value < 0) {
            return std::nullopt;
        }
        parts[count++] = value;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (count < 2) {
        return std::nullopt;
    }
    return parts;
}

bool RequiredVersionCheck::CompareVersions(std::string_view v1, std::string_view v2) {
    const auto a = ParseVersion(v1);
    const auto b = ParseVersion(v2);
    if (!a || !b) {
        Log::Warning("Unreadable version text: \"" + std::string(v1) + "\" / \"" + std::string(v2) + "\"");
        Log::Info("no update required");
        return false;
    }
    // Arrays compare part by part as numbers: 1.9 is older than 1.10, and 1.2 (third part -1) is
    // older than 1.2.0.
    if (*a < *b) {
        Log::Info("Do update");
        return true;
    }
    Log::Info("no update required");
    return false;
}

