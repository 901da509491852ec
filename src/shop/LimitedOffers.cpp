/*
 * Decides when an offer may start, how long it still runs and whether it is shown. The object
 * holds only durations and cooldowns; progress is kept as dates and flags in the preference store,
 * so separately built objects see the same state. Activate writes the dates, Remaining turns them
 * into seconds left, and Refresh joins these with the bought flags and the player's boosts.
 */
#include "shop/LimitedOffers.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerPrefKeys.h"
#include "persistence/AntiCheatTime.h"
#include "persistence/VyTime.h"
#include "platform/PlayerPrefs.h"

namespace {

using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;
using Offer = LimitedOffers::Offer;

// This table and the three below are indexed by the value of Offer, so a new or moved offer must
// change the enum and all four alike.
constexpr std::array<const char*, LimitedOffers::Count> kStoreIds = {"StarterBundle", "SuperchargeBundle", "ExpertBundle",
                                                                     "JackpotBundle"};
constexpr std::array<const char*, LimitedOffers::Count> kTimerKeys = {Keys::TIMER_STARTER_BUNDLE, Keys::TIMER_SUPERCHARGE_BUNDLE,
                                                                      Keys::TIMER_EXPERT_BUNDLE, Keys::TIMER_JACKPOT_BUNDLE};
// The Starter entry only keeps the positions aligned; Activate returns before it would be read.
constexpr std::array<const char*, LimitedOffers::Count> kCooldownKeys = {"", Keys::COOLDOWN_SUPERCHARGE_BUNDLE,
                                                                         Keys::COOLDOWN_EXPERT_BUNDLE, Keys::COOLDOWN_JACKPOT_BUNDLE};
constexpr std::array<const char*, LimitedOffers::Count> kPurchasedKeys = {
    Keys::HAS_PURCHASED_STARTER_BUNDLE, Keys::HAS_PURCHASED_SUPERCHARGE_BUNDLE, Keys::HAS_PURCHASED_EXPERT_BUNDLE,
    Keys::HAS_PURCHASED_JACKPOT_BUNDLE};

std::size_t Index(Offer offer) { return static_cast<std::size_t>(offer); }

void StoreNow(const char* key) { PlayerPrefs::SetString(key, VyTime::Serialize(AntiCheatTime::Now())); }

}  // namespace

LimitedOffers::LimitedOffers() : settings_(Settings{}) {}
LimitedOffers::LimitedOffers(Settings settings) : settings_(settings) {}

const char* LimitedOffers::StoreId(Offer offer) { return kStoreIds[Index(offer)]; }
const char* LimitedOffers::TimerKey(Offer offer) { return kTimerKeys[Index(offer)]; }
const char* LimitedOffers::PurchasedKey(Offer offer) { return kPurchasedKeys[Index(offer)]; }

// On false, the output argument is left as the caller set it.
bool LimitedOffers::OfferOfStoreId(const std::string& storeId, Offer& offer) {
    for (int i = 0; i < Count; ++i) {
        if (storeId == kStoreIds[static_cast<std::size_t>(i)]) {
            offer = static_cast<Offer>(i);
            return true;
        }
    }
    return false;
}

// Whole seconds from a stored date to the trusted now, taken in single precision as the offers
// always have been.
int LimitedOffers::ElapsedSeconds(const std::string& storedDate) {
    const platform::DateTime start = VyTime::Parse(storedDate);
    const auto seconds = static_cast<float>((AntiCheatTime::Now() - start).TotalSeconds());
    // Floor also rounds down for dates ahead of now: a start half a second in the future gives -1,
    // not 0.
    return static_cast<int>(std::floor(seconds));
}

bool LimitedOffers::Activate(Offer offer, const Player& player) const {
    if (offer == Offer::Starter) {
        // The seen flag is never cleared here, which makes this offer start once. Owning the auto
        // tapper refuses it without using up that one start.
        if (PlayerPrefs::GetInt(Keys::HAS_SEEN_STARTER_BUNDLE) != 0 || player.autoTapper != 0) return false;
        PlayerPrefs::SetInt(Keys::HAS_SEEN_STARTER_BUNDLE, 1);
        StoreNow(Keys::TIMER_STARTER_BUNDLE);
        return true;
    }
    const char* cooldownKey = kCooldownKeys[Index(offer)];
    const std::string lastStart = PlayerPrefs::GetString(cooldownKey);
    // The cooldown counts from the last start, not from the end of the run. With the default
    // settings, Supercharge runs 43,200 of its 604,800 seconds, leaving 561,600 between its end
    // and the next possible start. An offer that never started has nothing to wait for.
    const int left = lastStart.empty() ? 0 : settings_.cooldown[Index(offer)] - ElapsedSeconds(lastStart);
    if (left > 0) return false;
    // Refused before anything is written, so a refusal does not begin a new cooldown.
    if (offer == Offer::Supercharge && player.offlineLevel != 0) return false;
    StoreNow(cooldownKey);
    StoreNow(TimerKey(offer));
    return true;
}

int LimitedOffers::Remaining(int duration, const char* key) const {
    const std::string stored = PlayerPrefs::GetString(key);
    if (stored.empty()) return 0;
    // For a duration of 43,200, a start 5 seconds ahead gives 43,205 and is tolerated; one 30
    // seconds ahead gives 43,230, above the limit of 43,210, and is rewritten.
    const int remaining = duration - ElapsedSeconds(stored);
    if (remaining > duration + FutureToleranceSeconds) {
        // A start in the future is a clock that was wound back: the run restarts from now, so it
        // never lasts longer than its duration and the fix cannot fire again on its own result.
        StoreNow(key);
    }
    return std::max(0, remaining);
}

int LimitedOffers::RemainingSeconds(Offer offer) const { return Remaining(settings_.duration[Index(offer)], TimerKey(offer)); }

LimitedOffers::Shown LimitedOffers::Refresh(const Player& player) const {
    Shown shown;
    for (int i = 0; i < Count; ++i) {
        const auto offer = static_cast<Offer>(i);
        shown.remaining[static_cast<std::size_t>(i)] = RemainingSeconds(offer);
        const bool running = shown.remaining[static_cast<std::size_t>(i)] > 0;
        const bool bought = PlayerPrefs::GetInt(PurchasedKey(offer)) != 0;
        bool allowed = true;
        if (offer == Offer::Starter) allowed = player.autoTapper == 0;
        if (offer == Offer::Supercharge) allowed = player.offlineLevel == 0;
        // A purchase hides the offer but leaves its run and remaining time as they are.
        shown.offer[static_cast<std::size_t>(i)] = running && !bought && allowed;
    }
    shown.homeCountdown = std::any_of(shown.offer.begin(), shown.offer.end(), [](bool b) { return b; });
    // Stays at this value when no run is left, so homeSeconds is to be used only with
    // homeCountdown. Remaining times of 0, 5000, 1200 and 0 give 1200.
    int smallest = 999'999'999;
    for (const int remaining : shown.remaining) {
        if (remaining > 0) smallest = std::min(smallest, remaining);
    }
    shown.homeSeconds = smallest;
    return shown;
}

void LimitedOffers::MarkPurchased(Offer offer) {
    PlayerPrefs::SetInt(PurchasedKey(offer), 1);
    // Saved at once so the flag does not depend on a later save.
    PlayerPrefs::Save();
}
