/*
 * Rolls, describes and pays single rewards. For the list kinds Init picks a level and fills the
 * values from RewardManager's table, and both payment methods check the held values against the
 * table again before paying. ValueListGift holds that shared check and leaves only Pay to each
 * kind, while the fiesta keeps a single count and starts through GameCore. Boosts, cash and gems
 * go out through BoostManager, and components are added straight to the preference store. A level
 * has to be rolled or set before paying, since the initial -1 pays nothing.
 */
#include "rewards/Gifts.h"

#include <climits>

#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "core/UnitNameUtil.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RewardManager.h"

namespace {

// The street gifts roll on a die of ten (and the cash gift once more on a die of 25).
int RollTen() { return engine::Random::Range(1, 11); }

// The limits are tested before multiplying because signed overflow is undefined. 1073741823 still
// doubles to 2147483646, and one more gives INT_MAX.
int Doubled(int value) {
    if (value > INT_MAX / 2) return INT_MAX;
    if (value < INT_MIN / 2) return INT_MIN;
    return value * 2;
}

int SaturatingAdd(int a, int b) {
    // Adding in long long keeps the sum exact until it is clamped: 2147483640 plus 10 ends at
    // 2147483647 instead of wrapping to a negative count.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

// Number and unit are joined without a gap, so the callers' unit strings carry their own leading
// space.
std::string CountWithUnit(int count, const char* unit, const char* units) {
    return std::to_string(count) + UnitNameUtil::ChooseUnit(unit, units, count);
}

}  // namespace

void PayThroughBoostManager(BoostManager::BoostType type, const std::vector<int>& values, int level) {
    BoostManager* boosts = BoostManager::instance;
    if (boosts == nullptr) {
        platform::Log::Warning("A gift was paid without a boost manager; nothing was paid");
        return;
    }
    boosts->ActivateBoost(type, values, level, false, false);
}

std::vector<int> GiftBase::RowOrWarn() const {
    std::vector<int> row = RewardManager::CalcReward(key_, level);
    if (row.empty()) {
        platform::Log::Warning("A " + key_ + " gift at level " + std::to_string(level) +
                               " lies outside the reward table; nothing was paid");
    }
    return row;
}

bool ValueListGift::CanPay() const {
    // The row serves only to prove the level and give the needed length; what gets paid is
    // values_, which SetValues may have replaced.
    const std::vector<int> row = RowOrWarn();
    if (row.empty()) {
        return false;
    }
    // Doubling and some Pay methods index the list directly, so a short one has to stop here.
    // Extra values are accepted.
    if (values_.size() < row.size()) {
        platform::Log::Warning("A " + GetRewardType() + " gift holds " + std::to_string(values_.size()) +
                               " values where its reward needs " + std::to_string(row.size()) +
                               "; nothing was paid");
        return false;
    }
    return true;
}

void ValueListGift::GetReward() {
    if (CanPay()) {
        Pay(values_);
    }
}

void ValueListGift::GetDoubleReward() {
    if (!CanPay()) {
        return;
    }
    // Index doubledIndex_ is all that changes: {4, 60} is paid as {4, 120} for a GEN gift, which
    // doubles index 1, and as {8, 60} for a TAP gift, which doubles index 0.
    std::vector<int> doubled = values_;
    doubled[doubledIndex_] = Doubled(doubled[doubledIndex_]);
    Pay(doubled);
}

void ValueListGift::CalcReward() { values_ = RewardManager::CalcReward(GetRewardType(), level); }

// The recalculation overwrites anything given through SetValues, so custom values have to be set
// after the level.
void ValueListGift::SetLevel(int newLevel) {
    level = newLevel;
    CalcReward();
}

void GiftCash::Init() {
    // Both draws always happen, so the second die keeps the same share of every first roll:
    // level 2 in 4 %, level 1 in 19.2 %, level 0 in 76.8 % of gifts.
    level = RollTen() > 8 ? 1 : 0;
    // A 1 on this die replaces the first result. The 19.2 % for level 1 is the 20 % of rolls 9 and
    // 10 taken from the remaining 96 %.
    if (engine::Random::Range(1, 26) == 1) {
        level = 2;
    }
    CalcReward();
}

std::string GiftCash::Unbox() const { return "cash boost X" + std::to_string(ValueAt(0)); }

void GiftCash::Pay(const std::vector<int>& values) {
    PayThroughBoostManager(BoostManager::BoostType::InstantCash, values, level);
}

void GiftGems::Init() {
    level = RollTen() > 8 ? 1 : 0;
    CalcReward();
}

std::string GiftGems::Unbox() const { return CountWithUnit(ValueAt(0), " Gem", " Gems"); }

void GiftGems::Pay(const std::vector<int>& values) {
    PayThroughBoostManager(BoostManager::BoostType::Gems, values, level);
}

void GiftProd::Init() {
    // Rolls 1 to 5 give level 1 and 6 to 10 give level 2, an even split in which level 0 is never
    // rolled.
    level = RollTen() < 6 ? 1 : 2;
    CalcReward();
}

std::string GiftProd::Unbox() const {
    return "x" + std::to_string(ValueAt(0)) + " Prod-Boost for " + std::to_string(ValueAt(1)) + " seconds";
}

void GiftProd::Pay(const std::vector<int>& values) {
    PayThroughBoostManager(BoostManager::BoostType::Production, values, level);
}

void GiftTap::Init() {
    level = RollTen() > 8 ? 1 : 0;
    CalcReward();
}

std::string GiftTap::Unbox() const {
    return "X" + std::to_string(ValueAt(0)) + " Tap-Boost for " + std::to_string(ValueAt(1)) + " seconds";
}

void GiftTap::Pay(const std::vector<int>& values) {
    PayThroughBoostManager(BoostManager::BoostType::TapValue, values, level);
}

void GiftComponents::Init() {
    level = 0;
    CalcReward();
}

std::string GiftComponents::Unbox() const { return CountWithUnit(ValueAt(0), " Component", " Components"); }

void GiftComponents::GetReward(int amount) {
    const char* key = PlayerPrefKeys::ADDONS_COMPONENTS_COUNT;
    // The count is stored whether or not a game core exists; the core is needed only to show the
    // gain.
    platform::PlayerPrefs::SetInt(key, SaturatingAdd(platform::PlayerPrefs::GetInt(key), amount));
    if (GameCore* core = GameCore::instance) core->ShowComponentsReceived(amount);
}

// Index 0 exists because CanPay has required at least as many values as a non-empty row.
void GiftComponents::Pay(const std::vector<int>& values) { GetReward(values[0]); }

// Only the level is rolled. giftBoost starts at 0, so CalcReward or SetValues has to supply the
// count before paying.
void GiftGiftFiesta::Init() { level = RollTen() < 6 ? 1 : 2; }

std::string GiftGiftFiesta::Unbox() const { return "gift fiesta x" + std::to_string(giftBoost); }

void GiftGiftFiesta::GetReward() {
    // The table only vouches for the level here; the amount paid is giftBoost, even where it
    // differs from the row.
    if (!RowOrWarn().empty()) {
        StartFiesta(giftBoost);
    }
}

void GiftGiftFiesta::GetDoubleReward() {
    if (!RowOrWarn().empty()) {
        StartFiesta(Doubled(giftBoost));
    }
}

void GiftGiftFiesta::SetValues(const std::vector<int>& values) {
    // An empty list keeps the present count, whereas CalcReward resets it to 0 when the level has
    // no row.
    if (!values.empty()) {
        giftBoost = values[0];
    }
}

void GiftGiftFiesta::CalcReward() {
    const std::vector<int> row = RewardManager::CalcReward(GetRewardType(), level);
    giftBoost = row.empty() ? 0 : row[0];
}

void GiftGiftFiesta::StartFiesta(int amount) const {
    GameCore* core = GameCore::instance;
    if (core == nullptr) {
        platform::Log::Warning("A gift fiesta was paid without a game core; nothing was paid");
        return;
    }
    core->StartGiftFiesta(amount, level);
}
