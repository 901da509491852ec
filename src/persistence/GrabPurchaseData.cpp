/*
 * Parses a grant, tests whether the game can pay it, and pays it through the hooks of
 * BackendGameLink. FirstUnpayableItem has to be asked before RewardAll, which pays each key
 * without testing it again.
 */
#include "persistence/GrabPurchaseData.h"

#include "core/PlayerPrefKeys.h"
#include "persistence/BackendGameLink.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

std::optional<GrabPurchaseData> GrabPurchaseData::FromJson(std::string_view text) {
    const std::optional<nlohmann::json> parsed = platform::Json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    GrabPurchaseData data;
    data.gems = platform::Json::GetOr<int>(*parsed, "gems", 0);
    if (const nlohmann::json* list = platform::Json::Find(*parsed, "purchaseList"); list && list->is_array()) {
        for (const nlohmann::json& key : *list) {
            // Entries that are not strings are skipped; the rest of the list still counts.
            if (key.is_string()) {
                data.purchaseList.push_back(key.get<std::string>());
            }
        }
    }
    return data;
}

std::string GrabPurchaseData::FirstUnpayableItem() const {
    const BackendGameLink& game = BackendGameLink::Current();
    for (const std::string& key : purchaseList) {
        // With no canRewardItem hook the first product counts as unpayable, while a grant of gems
        // alone still passes.
        if (!game.canRewardItem || !game.canRewardItem(key)) {
            return key;
        }
    }
    return {};
}

void GrabPurchaseData::RewardAll() {
    if (isRewarded) {
        return;
    }
    BackendGameLink& game = BackendGameLink::Current();
    // When addGems returns false, the gems go straight into the stored balance: 20 stored and 50
    // granted make 70.
    if (!game.addGems(gems)) {
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::GEMS, platform::PlayerPrefs::GetInt(PlayerPrefKeys::GEMS) + gems);
    }
    bool queued = false;
    game.setIgnoreGemsInPacks(true);
    for (const std::string& key : purchaseList) {
        platform::Log::Info("Reward: " + key);
        game.rewardItem(key);
        game.addToPurchaseQueue(key);
        queued = true;
    }
    if (gems > 0) {
        game.addToPurchaseQueue("OnlyGems");
        game.setPurchaseGemReward(gems);
        queued = true;
    }
    // Must follow the loop on every path, or the setting would stay on for later purchases.
    game.setIgnoreGemsInPacks(false);
    // A grant with neither gems nor products opens no popup.
    if (queued) {
        game.showGrantQueue();
    }
    isRewarded = true;
}
