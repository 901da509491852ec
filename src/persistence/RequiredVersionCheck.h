#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Coroutine.h"

// The forced-update check: the backend's title data names the lowest version that may still
// play. Offline, without a login after a short wait, or when the title data cannot be read, the
// game plays on. The update popup carries these as its own; the game core runs them without
// reaching the popup.
struct RequiredVersionCheck {
    static constexpr const char* requiredVersionKey = "RequiredVersion";
    static constexpr float loginWaitSeconds = 2.5f;

    // The check as a deferred step the caller starts; exactly one callback runs. A failed
    // title-data read runs errorCallback when given, else noUpdateRequiredCallback.
    static engine::Coroutine GetRequiredVersion(std::function<void()> noUpdateRequiredCallback,
                                                std::function<void(const std::string&)> updateRequiredCallback,
                                                std::function<void()> errorCallback = {});
    // True when v1 is older than v2. A text that is not two to four dot-separated whole numbers
    // never asks for an update.
    static bool CompareVersions(std::string_view v1, std::string_view v2);
    // Up to four components; a missing one reads -1 so that it counts lower than any present one.
    static std::optional<std::array<long long, 4>> ParseVersion(std::string_view text);

private:
    static void RequestTitleData(const std::function<void()>& noUpdateRequiredCallback,
                                 const std::function<void(const std::string&)>& updateRequiredCallback,
                                 const std::function<void()>& errorCallback);
};
