/*
 * Turns a snapshot of the game into up to six timed notifications. CurrentState collects the
 * snapshot, and ScheduleFrom works from it, asking only for the API level besides. Each run first
 * cancels ids 1 to 6 and then schedules those that apply: five counted from the moment offline
 * earnings are full, and one for the end of the ad boost.
 */
#include "norvane/EngageNotifications.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/GlobalSettings.h"
#include "core/IFirstRunTutorial.h"
#include "core/PlayerData.h"
#include "norvane/NotificationManager.h"
#include "norvane/ServiceFiles.h"
#include "persistence/SaveGameManager.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace {

// The extraDelay is in seconds and, for the return entries, comes on top of the offline-full
// delay; the API level decides between the two texts.
struct Entry {
    int id;
    int extraDelay;
    const char* plain;
    const char* withEmoji;
};

// The extra delays are 0, 1, 2, 4 and 11 days, for example 950400 / 86400 = 11. Ids must stay
// within the range CancelNotifications walks through, or an old notification would outlive a
// rescheduling.
constexpr std::array<Entry, 5> kReturnEntries{{
    {1, 0, "Offline earnings of your miners has maxed out. Collect your cash to reset the timer.",
     "Offline earnings of your miners has maxed out. Collect your cash to reset the timer. \U0001F4B0"},
    {2, 86400, "You\u2019re not earning any MONEY! Your offline earnings have maxed out... Come back to reset the timer!",
     "You\u2019re not earning any MONEY! Your offline earnings have maxed out... Come back to reset the timer! \u26CF \U0001F525"},
    {3, 172800, "There is a huge pile of cash waiting for you! Invest and let it grow!",
     "There is a huge pile of cash waiting for you! Invest and let it grow! \U0001F911"},
    {4, 345600, "Your daily free gems are waiting! Claim them now!",
     "Your daily free gems are waiting! Claim them now! \U0001F69A \U0001F48E \U0001F48E \U0001F48E"},
    {5, 950400, "Long time no see! Come back and continue your success story!",
     "Long time no see! Come back and continue your success story! \U0001F60E \U0001F4B0"},
}};
constexpr Entry kAdBoostEntry{6, 0, "Your Ad Boost just finished. Refresh it now!",
                              "Your Ad Boost just finished. Refresh it now! \U0001F4C8"};

// The warning in GetSDKInt spells this number out, so change both together.
constexpr int kDefaultApiLevel = 33;

}  // namespace

int EmojiHandler::GetSDKInt() {
    const nlohmann::json section = Norvane::ServiceFiles::Section("notifications");
    const nlohmann::json* member = platform::Json::Find(section, "androidApiLevel");
    // A missing setting falls back silently; a value that is present but no integer from 1 to 100
    // is warned about.
    if (member == nullptr) return kDefaultApiLevel;
    const std::optional<int> level = platform::Json::As<int>(*member);
    if (!level || *level < 1 || *level > 100) {
        platform::Log::Warning("services.json: notifications.androidApiLevel is no API level; 33 is used");
        return kDefaultApiLevel;
    }
    return *level;
}

EngageNotifications::State EngageNotifications::CurrentState() {
    State state;
    state.notificationsOn = GlobalSettings::IsNotificationsOn();
    state.adBoostRemainingSeconds = SaveGameManager::GetAdBoostRemainingSeconds();
    const GameCore* core = GameCore::instance.Get();
    // Without a core the defaults stand: tutorialCompleted stays false, so the five return
    // notifications are left out.
    if (core == nullptr) return state;
    const std::shared_ptr<IFirstRunTutorial> tutorial = core->tutorialManager.lock();
    // A tutorial manager that no longer exists counts as a completed tutorial.
    state.tutorialCompleted = tutorial == nullptr || tutorial->IsTutorialCompleted();
    if (const GeneratorManager* miners = core->GetGeneratorManager()) {
        for (const auto& miner : miners->generators()) state.offlineHours.push_back(miner->GetOfflineHours());
    }
    if (const PlayerData* player = core->GetPlayerData()) state.permaRemoveAds = player->permaRemoveAds;
    return state;
}

int EngageNotifications::OfflineFullDelay(const std::vector<float>& offlineHours) {
    int delay = 0;
    for (const float hours : offlineHours) {
        // NaN would pass through the clamp below, and casting it to int is undefined.
        if (!std::isfinite(hours)) continue;
        // Fractions are cut before the comparison: 2.9 and 5.5 hours give 5 * 3600 = 18000
        // seconds. The cap of 8760 hours keeps the result within int, at most 31536000, and still
        // 32486400 with the longest extra delay added.
        const double whole = std::clamp(std::trunc(static_cast<double>(hours)), 0.0, 24.0 * 365.0);
        delay = std::max(delay, static_cast<int>(whole) * 3600);
    }
    return delay;
}

void EngageNotifications::CancelNotifications() {
    auto& notifications = Norvane::Notifications::NotificationManager::Instance();
    for (int id = 1; id <= 6; ++id) notifications.CancelNotification(id);
}

void EngageNotifications::ScheduleNotifications() { ScheduleFrom(CurrentState()); }

void EngageNotifications::ScheduleFrom(const State& state) {
    // Cancelling comes before the notificationsOn test, so a run with notifications off still
    // clears what was scheduled earlier.
    CancelNotifications();
    const int delay = OfflineFullDelay(state.offlineHours);
    if (!state.notificationsOn) return;
    const bool emoji = EmojiHandler::GetSDKInt() >= 23;
    auto& notifications = Norvane::Notifications::NotificationManager::Instance();
    if (state.tutorialCompleted) {
        for (const Entry& entry : kReturnEntries) {
            notifications.ScheduleNotification(gameName, emoji ? entry.withEmoji : entry.plain, entry.id,
                                               delay + entry.extraDelay);
        }
    }
    // This one does not depend on the tutorial or the offline delay; it is due when the remaining
    // boost seconds have run out.
    if (state.adBoostRemainingSeconds != 0 && state.permaRemoveAds != 1) {
        notifications.ScheduleNotification(gameName, emoji ? kAdBoostEntry.withEmoji : kAdBoostEntry.plain,
                                           kAdBoostEntry.id, state.adBoostRemainingSeconds);
    }
}
