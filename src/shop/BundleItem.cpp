/*
 * Lays out a bundle row, works out its gem reward and decides whether it still shows. Enabling the
 * row runs SetupBundleRows, which clears the two counters, has each PermaBundleItem draw its icons
 * and raise those counters through its reference to the row, and sums the gems they return. The
 * result goes to the text and to a map shared by all rows under the store id. From then on Update
 * only rechecks the network for the buy button, about once a second.
 */
#include "shop/BundleItem.h"

#include <cmath>
#include <cstdio>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/VyNetwork.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "shop/LimitedOfferManager.h"
#include "util/UiRefs.h"

engine::EngineStatic<std::map<std::string, double>> BundleItem::calculatedGemReward;

namespace {

using Type = BundleItemData::BundleItemType;

const PlayerData* Player() {
    const GameCore* core = GameCore::instance.Get();
    return core != nullptr ? core->playerData.get() : nullptr;
}

std::string TwoDigits(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02.0f", value);
    return buffer;
}

}  // namespace

// ---- PermaBundleItem ----

int PermaBundleItem::CurrentLevel(Type type) {
    const PlayerData* player = Player();
    // Ad removal and the offline level are read from the player prefs, the other upgrades from the
    // player data. Without player data those read as level 0, so nothing of them counts as owned.
    switch (type) {
        case Type::RemoveAds: return platform::PlayerPrefs::GetInt(PlayerPrefKeys::PERMA_REMOVE_ADS);
        case Type::AutoTapper: return player != nullptr ? player->permaBoostAutoMiner : 0;
        case Type::DailyGemsMult: return player != nullptr ? player->maxFreeGems : 0;
        case Type::PermaOfflineLevel: return platform::PlayerPrefs::GetInt(PlayerPrefKeys::PERMA_BOOST_OFFLINE_LEVEL);
        case Type::CryptoDoubler: return player != nullptr ? player->permaBoostCoinWithCash : 0;
        case Type::GemReward: return 0;
    }
    return 0;
}

// Gems are counted for the icons marked as bought, not for the raw level. Auto tapper level 3 in
// tier 1, which has two icons, gives 50 + 125 = 175.
double PermaBundleItem::Init(int bundleTier) {
    localBundleTier = bundleTier;
    const int max = BundleItemData::MaxItems(bundleTier, bundleType);
    const int bought = SetIcons(CurrentLevel(bundleType), max);
    return BundleItemData::GemsForOwned(bundleTier, bundleType, bought);
}

// Walks all five slots even where no icon is assigned, so the counts follow the levels and not the
// wiring. With current 2 and max 4, two slots are bought, two are buyable and the fifth is hidden.
int PermaBundleItem::SetIcons(int current, int max) {
    int bought = 0;
    BundleItem* row = bundle.Get();
    for (int index = 0; index < MaxIcons; ++index) {
        engine::ui::Image* icon = index < static_cast<int>(bundleIcons.size()) ? bundleIcons[index].Get() : nullptr;
        engine::GameObject* check =
            index < static_cast<int>(bundleIconCheckmarks.size()) ? bundleIconCheckmarks[index].Get() : nullptr;
        if (index >= max) {
            if (icon != nullptr) ui_refs::SetActive(&icon->gameObject(), false);
            continue;
        }
        if (icon != nullptr) ui_refs::SetActive(&icon->gameObject(), true);
        if (index < current) {
            if (icon != nullptr) {
                icon->SetColor(boughtColor);
                icon->SetTintEffect(true, boughtColor);
            }
            ui_refs::SetActive(check, true);
            ++bought;
            if (row != nullptr) ++row->boughtItems;
            continue;
        }
        if (icon != nullptr) {
            // The plain icon shows through its own picture under the row's artwork.
            icon->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
            icon->SetTintEffect(false, defaultColor);
        }
        ui_refs::SetActive(check, false);
        // The gem line has level 0 and is left out here too, so it never weighs on the share of
        // items owned.
        if (row != nullptr && bundleType != Type::GemReward) ++row->buyableItems;
    }
    return bought;
}

// ---- BundleItem ----

std::string BundleItem::FormatTime(double seconds) {
    // NaN and negative values become zero; 3,725 seconds gives 01:02:05.
    if (!(seconds > 0)) seconds = 0;
    return TwoDigits(std::floor(seconds / 3600)) + ":" + TwoDigits(std::floor(std::fmod(seconds / 60, 60))) + ":" +
           TwoDigits(std::floor(std::fmod(seconds, 60)));
}

std::string BundleItem::FormatGems(double gems) {
    std::string digits = std::to_string(static_cast<long long>(std::llround(gems)));
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    // Goes from right to left so an inserted comma doesn't shift the places still to come: 1234567
    // gets one at 4, then at 1. The sign is taken off first, or -123456 would end up as -,123,456.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return negative ? "-" + digits : digits;
}

std::string BundleItem::GemRewardText(double owned, int base) {
    if (owned <= 0) return FormatGems(base);
    return "<size=80%><color=green>" + FormatGems(owned) + " + </color></size>" + FormatGems(base);
}

void BundleItem::SetupBundleRows() {
    // The lines add to these counters, so they must start from zero each time the row is enabled,
    // or the items would be counted again.
    boughtItems = buyableItems = 0;
    const int tier = bundleIDtoIndex(storeID);
    double sum = 0;
    for (const engine::Ref<PermaBundleItem>& line : bundleItems) {
        if (PermaBundleItem* item = line.Get()) sum += item->Init(tier);
    }
    const int base = BundleItemData::BaseGemReward(tier);
    ui_refs::SetText(gemRewardText, GemRewardText(sum, base));
    calulatedGemReward = base + sum;
    calculatedGemReward.Get()[storeID] = calulatedGemReward;
    const int total = TotalItems();
    // The test for zero avoids a division by zero and keeps a row without counted items visible.
    // With six items, four owned (0.67) leave the row up and five (0.83) hide it.
    const bool owned = total > 0 && static_cast<float>(boughtItems) / static_cast<float>(total) >= HideShare;
    bundleActive = !owned;
    if (ui_refs::IsAttached(*this)) ui_refs::SetActive(&gameObject(), bundleActive);
}

void BundleItem::UpdateTimer(int seconds) { ui_refs::SetText(timerText, FormatTime(seconds)); }

void BundleItem::BuyBundleButtonPressed() {
    platform::Log::Info("buy bundle button pressed.");
    if (LimitedOfferManager* offers = LimitedOfferManager::Instance()) {
        offers->CallBundlePurchase(bundleHeadline, bundleIcon, storeID);
    }
}

void BundleItem::OnEnable() {
    SetupBundleRows();
    timeCounter = 0.0f;
    // Refreshed right away, so the button doesn't wait a second for its first network check.
    RefreshBuyButton();
}

void BundleItem::Update() {
    timeCounter += engine::Time::DeltaTime();
    if (timeCounter < 1.0f) return;
    timeCounter = 0.0f;
    RefreshBuyButton();
}

void BundleItem::RefreshBuyButton() {
    if (engine::ui::Button* button = buyWithMoneyButton.Get()) button->SetInteractable(VyNetwork::InternetReachable);
}
