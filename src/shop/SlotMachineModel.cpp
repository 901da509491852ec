/*
 * Turns a roll of 1 to 100 into one of six outcomes, looks up what that outcome is worth and hands
 * it to BoostManager or GameCore. The outcome is an index shared by the tables below and the
 * switch in Pay, so they must change together. What has to outlast a call lives in PlayerPrefs:
 * TakePremiumSpin lowers the count of spins, RecordPendingPremium stores the outcome and saves,
 * and PayPendingPremium clears it and pays.
 */
#include "shop/SlotMachineModel.h"

#include <algorithm>
#include <utility>

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RewardManager.h"

namespace {

using platform::PlayerPrefs;
using BoostType = BoostManager::BoostType;

// Inclusive upper bound of each outcome, rising to 100: a roll of 85 is outcome 2, a roll of 86 is
// outcome 3.
constexpr std::array<int, SlotMachineModel::Outcomes> kUpperRoll = {32, 65, 85, 95, 98, 100};
constexpr std::array<int, SlotMachineModel::Outcomes> kPremiumGems = {25, 35, 50, 80, 250, 500};
// The standard machine's reward keys and levels by outcome.
const std::array<std::pair<const char*, int>, SlotMachineModel::Outcomes> kStandard = {
    {{"CASH", 3}, {"FIESTA", 3}, {"GEN", 3}, {"TAP", 3}, {"CASH", 4}, {"GEMS", 3}}};

bool ValidOutcome(int outcome) { return outcome >= 0 && outcome < SlotMachineModel::Outcomes; }

void Boost(BoostType type, const std::vector<int>& values, int level) {
    if (BoostManager* boosts = BoostManager::instance.Get()) boosts->ActivateBoost(type, values, level, false, false);
}

void SaveNow() {
    if (GameCore* core = GameCore::instance.Get()) core->SaveGame(true, false);
    PlayerPrefs::Save();
}

}  // namespace

int SlotMachineModel::OutcomeOfRoll(int roll) {
    for (int outcome = 0; outcome < Outcomes; ++outcome) {
        if (roll <= kUpperRoll[outcome]) return outcome;
    }
    // Reached only by a roll above 100; a roll below 1 has already matched outcome 0.
    return Outcomes - 1;
}

int SlotMachineModel::Roll(engine::IRandomSource& random) { return OutcomeOfRoll(random.Range(1, 101)); }

std::array<int, SlotMachineModel::ReelItems> SlotMachineModel::DressReel(engine::IRandomSource& random) {
    std::array<int, ReelItems> items = {0, 0, 0, 1, 1, 1, 2, 2, 3, 4};
    // Shuffles in place: slot i swaps with a random slot from i to 9, so the set of three 0s,
    // three 1s, two 2s, one 3 and one 4 changes only its order.
    for (int i = 0; i < ReelItems; ++i) std::swap(items[i], items[random.Range(i, ReelItems)]);
    return items;
}

SlotMachineModel::Reward SlotMachineModel::RewardOf(Machine machine, int outcome) {
    if (!ValidOutcome(outcome)) return {};
    if (machine == Machine::Premium) return {"PREMIUMGEMS", {PremiumGems(outcome)}, outcome};
    const auto& [key, level] = kStandard[outcome];
    return {key, RewardManager::CalcReward(key, level), level};
}

int SlotMachineModel::PremiumGems(int outcome) { return ValidOutcome(outcome) ? kPremiumGems[outcome] : 0; }

void SlotMachineModel::Pay(Machine machine, int outcome) {
    if (!ValidOutcome(outcome)) return;
    if (machine == Machine::Premium) {
        Boost(BoostType::Gems, {PremiumGems(outcome)}, 0);
        return;
    }
    const Reward reward = RewardOf(machine, outcome);
    // Guards the values[0] reads below against an empty CalcReward result.
    if (reward.values.empty()) return;
    switch (outcome) {
        case 0:
        case 4: Boost(BoostType::InstantCash, {reward.values[0]}, 0); break;
        case 1:
            if (GameCore* core = GameCore::instance.Get()) core->StartGiftFiesta(reward.values[0], reward.level);
            break;
        case 2: Boost(BoostType::Production, reward.values, reward.level); break;
        case 3: Boost(BoostType::TapValue, reward.values, reward.level); break;
        // Only outcome 5 gets here, as ValidOutcome has turned away anything outside 0 to 5.
        default: Boost(BoostType::Gems, {reward.values[0]}, 0); break;
    }
}

int SlotMachineModel::PremiumSpinsInHand() { return std::max(0, PlayerPrefs::GetInt(PlayerPrefKeys::Has_Unused_Premium_Spin)); }

// A stored count of 0 or less is written back as 0. The change is not saved here; the save in
// RecordPendingPremium, when it follows, commits it.
bool SlotMachineModel::TakePremiumSpin() {
    const int inHand = PremiumSpinsInHand();
    PlayerPrefs::SetInt(PlayerPrefKeys::Has_Unused_Premium_Spin, std::max(0, inHand - 1));
    return inHand > 0;
}

void SlotMachineModel::RecordPendingPremium(int outcome) {
    PlayerPrefs::SetInt(PendingPremiumRewardKey, outcome + 1);
    SaveNow();
}

// Reading can also write: a stored 6 gives outcome 5, while a 7 or a negative number is deleted
// with a warning.
std::optional<int> SlotMachineModel::PendingPremium() {
    const int stored = PlayerPrefs::GetInt(PendingPremiumRewardKey);
    if (stored == 0) return std::nullopt;
    if (!ValidOutcome(stored - 1)) {
        platform::Log::Warning(std::string(PendingPremiumRewardKey) + " holds no outcome; it is dropped");
        ClearPendingPremium();
        return std::nullopt;
    }
    return stored - 1;
}

void SlotMachineModel::ClearPendingPremium() { PlayerPrefs::DeleteKey(PendingPremiumRewardKey); }

bool SlotMachineModel::PayPendingPremium() {
    const std::optional<int> outcome = PendingPremium();
    if (!outcome) return false;
    // The store commits its changes in one transaction at a save: cleared first, the clearing
    // lands with the payment in whichever save comes first, so a crash cannot pay it twice.
    ClearPendingPremium();
    Pay(Machine::Premium, *outcome);
    SaveNow();
    return true;
}
