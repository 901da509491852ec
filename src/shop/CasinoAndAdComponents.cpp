/*
 * Connects scene data to the ad, casino, bundle and limited-offer components. Each type name is
 * registered with a reader that copies named properties into the component's public fields, and
 * button presses are registered as handler names that call one member.
 * RegisterCasinoAndAdComponents is the single way in and runs three groups, one per feature area.
 * Optional plain values fall back to what the component already holds, so the defaults set in C++
 * survive scene data that leaves them out. The quoted strings are the contract with that data:
 * changing one cuts the link without a compile error.
 */
#include "shop/CasinoAndAdComponents.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/AdBoostPopup.h"
#include "shop/BundleItem.h"
#include "shop/LimitedOfferManager.h"
#include "shop/GlobalAdHelper.h"
#include "shop/SlotMachine.h"
#include "ui/RewardUI.h"

namespace {

using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;

// An absent key leaves the field as it was. A present key replaces the whole list rather than
// adding to it, so a key that yields no components empties the field.
template <typename T>
void ReadRefs(const Properties& p, const char* key, std::vector<engine::Ref<T>>& field) {
    if (!p.Has(key)) return;
    field.clear();
    for (T* found : p.ComponentRefs<T>(key)) field.emplace_back(found);
}

// Follows the same rule as ReadRefs: a missing key keeps the current list, a present one replaces
// it whole.
void ReadStrings(const Properties& p, const char* key, std::vector<std::string>& field) {
    if (p.Has(key)) field = p.Strings(key);
}

// The keys here match the field names, but only by convention. Renaming a field in C++ is harmless
// as long as its quoted key stays the same.
void ReadAdBoostPopup(AdBoostPopup& popup, const Properties& p) {
    ReadObject(p, "fader", popup.fader);
    ReadObject(p, "holder", popup.holder);
    ReadObject(p, "background", popup.background);
    ReadObject(p, "backgroundNoAds", popup.backgroundNoAds);
    ReadObject(p, "adsRemovedHolder", popup.adsRemovedHolder);
    ReadObject(p, "removeAdsPromoBanner", popup.removeAdsPromoBanner);
    ReadRef(p, "descriptionText", popup.descriptionText);
    ReadRef(p, "bonusAmountText", popup.bonusAmountText);
    ReadRef(p, "timeText", popup.timeText);
    ReadRef(p, "watchButton", popup.watchButton);
    ReadObject(p, "watchButtonDisabled", popup.watchButtonDisabled);
    ReadObject(p, "watchButtonAdUnavailable", popup.watchButtonAdUnavailable);
    ReadObject(p, "bar1", popup.bar1);
    ReadObject(p, "bar2", popup.bar2);
}

// Reads object, component, list and text properties in one pass. No field read here depends on
// another, so new ones can be added at any point.
void ReadSlotMachine(SlotMachine& machine, const Properties& p) {
    ReadObject(p, "fader", machine.fader);
    ReadObject(p, "spinHolder", machine.spinHolder);
    ReadObject(p, "bottomHolder", machine.bottomHolder);
    ReadObject(p, "reel", machine.reel);
    ReadRefs(p, "slotItems", machine.slotItems);
    ReadRefs(p, "arrowsLeft", machine.arrowsLeft);
    ReadRefs(p, "arrowsRight", machine.arrowsRight);
    ReadRefs(p, "lampsScreen", machine.lampsScreen);
    ReadObject(p, "standardSpinButton", machine.standardSpinButton);
    ReadObject(p, "freeSpinButton", machine.freeSpinButton);
    ReadObject(p, "premiumSpinButton", machine.premiumSpinButton);
    ReadObject(p, "backButton", machine.backButton);
    ReadObject(p, "closePopupButton", machine.closePopupButton);
    ReadRef(p, "standardButtonPriceText", machine.standardButtonPriceText);
    ReadRef(p, "premiumButtonPriceText", machine.premiumButtonPriceText);
    ReadObject(p, "rewardGlow", machine.rewardGlow);
    ReadRef(p, "rewardGlowIconImage", machine.rewardGlowIconImage);
    ReadRef(p, "rewardUI", machine.rewardUI);
    ReadRef(p, "casinoUI", machine.casinoUI);
    // The sprites come as lists of strings, not as references to components, which is why they go
    // through ReadStrings instead of ReadRefs.
    ReadStrings(p, "standardItemSprites", machine.standardItemSprites);
    ReadStrings(p, "premiumItemSprites", machine.premiumItemSprites);
    ReadStrings(p, "standardIconSprites", machine.standardIconSprites);
    ReadStrings(p, "premiumIconSprites", machine.premiumIconSprites);
    // Int gives an optional, so scene data without this key keeps the cost the component was built
    // with.
    machine.gemCostsStandardSpin = p.Int("gemCostsStandardSpin").value_or(machine.gemCostsStandardSpin);
}

// The casino screen and its slot machine refer to each other: this reads the casino's side, and
// ReadSlotMachine reads the way back through casinoUI.
void ReadCasino(CasinoUI& casino, const Properties& p) {
    ReadRef(p, "slotMachine", casino.slotMachine);
    ReadObject(p, "freeSpinPriceTag", casino.freeSpinPriceTag);
    ReadObject(p, "freeSpinUnavailableBadge", casino.freeSpinUnavailableBadge);
    ReadObject(p, "basicSpinButton", casino.basicSpinButton);
    ReadObject(p, "freeBasicSpinButton", casino.freeBasicSpinButton);
    ReadObject(p, "freeBasicSpinBackground", casino.freeBasicSpinBackground);
    ReadRef(p, "premiumSpinButtonText", casino.premiumSpinButtonText);
    ReadObject(p, "premiumSpinPriceTag", casino.premiumSpinPriceTag);
}

void RegisterAds(ComponentRegistry& registry) {
    registry.Register<GlobalAdHelper>("GlobalAdHelper",
                                      [](GlobalAdHelper& helper, const Properties& p) { ReadObject(p, "loader", helper.loader); });
    registry.Register<AdBoostPopup>("AdBoostPopup", ReadAdBoostPopup);
    // The name is held once so that the three handlers below attach to the same type name.
    const std::string popup = "AdBoostPopup";
    registry.RegisterHandler<AdBoostPopup>(popup, "WatchButtonPressed", [](AdBoostPopup& a) { a.WatchButtonPressed(); });
    registry.RegisterHandler<AdBoostPopup>(popup, "PromoButtonPressed", [](AdBoostPopup& a) { a.PromoButtonPressed(); });
    registry.RegisterHandler<AdBoostPopup>(popup, "OnCloseButtonPressed", [](AdBoostPopup& a) { a.OnCloseButtonPressed(); });
    registry.Register<WatchAdButton>("WatchAdButton",
                                     [](WatchAdButton& button, const Properties& p) { ReadObject(p, "adIcon", button.adIcon); });
}

void RegisterCasino(ComponentRegistry& registry) {
    registry.Register<SpinLamp>("SpinLamp", [](SpinLamp& lamp, const Properties& p) {
        ReadRef(p, "lampImage", lamp.lampImage);
        // Passing the lamp's own sprite name as the fallback keeps it when the scene gives none.
        lamp.onSprite = p.String("onSprite").value_or(lamp.onSprite);
        lamp.offSprite = p.String("offSprite").value_or(lamp.offSprite);
    });
    registry.Register<SlotMachine>("SlotMachine", ReadSlotMachine);
    const std::string machine = "SlotMachine";
    registry.RegisterHandler<SlotMachine>(machine, "StandardSpinButtonPressed", [](SlotMachine& s) { s.StandardSpinButtonPressed(); });
    registry.RegisterHandler<SlotMachine>(machine, "PremiumSpinButtonPressed", [](SlotMachine& s) { s.PremiumSpinButtonPressed(); });
    registry.RegisterHandler<SlotMachine>(machine, "OnClaimButtonPressed", [](SlotMachine& s) { s.OnClaimButtonPressed(); });
    registry.RegisterHandler<SlotMachine>(machine, "CloseButtonPressed", [](SlotMachine& s) { s.CloseButtonPressed(); });
    registry.Register<CasinoUI>("CasinoUI", ReadCasino);
    // SlotMachine registers handlers under these same two names. The type name given first keeps
    // them apart, so a casino button must name CasinoUI to reach this one.
    registry.RegisterHandler<CasinoUI>("CasinoUI", "StandardSpinButtonPressed", [](CasinoUI& c) { c.StandardSpinButtonPressed(); });
    registry.RegisterHandler<CasinoUI>("CasinoUI", "PremiumSpinButtonPressed", [](CasinoUI& c) { c.PremiumSpinButtonPressed(); });
    // Registered without a reader, so no property is copied into it here.
    registry.Register<PendingSpinPayout>("PendingSpinPayout");
}

// Fills rows by position: keys[i] goes to rows[i]. Both arrays share N, so a key list of the wrong
// length does not compile, but a wrong order does and would put offers in each other's rows.
template <std::size_t N>
void ReadRows(const Properties& p, const std::array<const char*, N>& keys, std::array<engine::Ref<BundleItem>, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) ReadRef(p, keys[i], rows[i]);
}

void RegisterBundles(ComponentRegistry& registry) {
    registry.Register<BundleItem>("BundleItem", [](BundleItem& row, const Properties& p) {
        ReadRef(p, "timerText", row.timerText);
        ReadRef(p, "buyWithMoneyButton", row.buyWithMoneyButton);
        row.storeID = p.String("storeID").value_or(row.storeID);
        row.bundleIcon = p.String("bundleIcon").value_or(row.bundleIcon);
        row.bundleHeadline = p.String("bundleHeadline").value_or(row.bundleHeadline);
        ReadRefs(p, "bundleItems", row.bundleItems);
        ReadRef(p, "gemRewardText", row.gemRewardText);
    });
    registry.RegisterHandler<BundleItem>("BundleItem", "BuyBundleButtonPressed", [](BundleItem& b) { b.BuyBundleButtonPressed(); });
    registry.Register<PermaBundleItem>("PermaBundleItem", [](PermaBundleItem& line, const Properties& p) {
        // The names stand in the order of BundleItemType because the resulting number is cast
        // straight to it: DailyGemsMult is at index 2 here and has the value 2 there. A new kind
        // must take the same position in both. Without a result the line keeps its current type.
        if (const std::optional<int> type = p.Enum("bundleType", {"RemoveAds", "AutoTapper", "DailyGemsMult",
                                                                  "PermaOfflineLevel", "CryptoDoubler", "GemReward"})) {
            line.bundleType = static_cast<BundleItemData::BundleItemType>(*type);
        }
        ReadRef(p, "bundle", line.bundle);
        line.defaultColor = p.ColorOf("defaultColor").value_or(line.defaultColor);
        line.boughtColor = p.ColorOf("boughtColor").value_or(line.boughtColor);
        ReadRefs(p, "bundleIcons", line.bundleIcons);
        // These are plain game objects, while ReadRefs looks up components, so the same
        // replace-if-present rule is written out by hand.
        if (p.Has("bundleIconCheckmarks")) {
            line.bundleIconCheckmarks.clear();
            for (engine::GameObject* mark : p.Objects("bundleIconCheckmarks")) line.bundleIconCheckmarks.emplace_back(mark);
        }
    });
    // Starter, supercharge, expert, jackpot is also the order of the shop rows read further down,
    // so index 1 means the supercharge bundle in the popup and in the shop alike. Change both
    // lists together.
    constexpr std::array<const char*, 4> popupRows = {"starterBundleItem", "superchargeBundleItem", "expertBundleItem",
                                                      "jackpotBundleItem"};
    // The reader is stored by the registry, so it captures the key list by value instead of
    // referring to a local of this function.
    registry.Register<LimitedOfferPopup>("LimitedOfferPopup", [popupRows](LimitedOfferPopup& popup, const Properties& p) {
        ReadObject(p, "fader", popup.fader);
        ReadObject(p, "holder", popup.holder);
        ReadRows(p, popupRows, popup.rows);
    });
    registry.RegisterHandler<LimitedOfferPopup>("LimitedOfferPopup", "OnCloseButtonPressed",
                                                [](LimitedOfferPopup& popup) { popup.OnCloseButtonPressed(); });
    registry.Register<LimitedOfferTimer>("LimitedOfferTimer", [](LimitedOfferTimer& timer, const Properties& p) {
        ReadObject(p, "Visual", timer.Visual);
        ReadRef(p, "timerText", timer.timerText);
    });
    registry.Register<LimitedOfferManager>("LimitedOfferManager", [](LimitedOfferManager& offers, const Properties& p) {
        // Each pair joins a key to the address of the field it fills, so one loop serves them all.
        // The entries must deduce to one pair type, which means a field of another type needs its
        // own line. The starter bundle has a maximum timer here but no cooldown.
        for (auto [key, field] : {std::pair{"maxTimerStarterBundle", &offers.maxTimerStarterBundle},
                                  std::pair{"maxTimerSuperchargeBundle", &offers.maxTimerSuperchargeBundle},
                                  std::pair{"maxTimerExpertBundle", &offers.maxTimerExpertBundle},
                                  std::pair{"maxTimerJackpotBundle", &offers.maxTimerJackpotBundle},
                                  std::pair{"cooldownSuperchargeBundle", &offers.cooldownSuperchargeBundle},
                                  std::pair{"cooldownExpertBundle", &offers.cooldownExpertBundle},
                                  std::pair{"cooldownJackpotBundle", &offers.cooldownJackpotBundle}}) {
            *field = p.Int(key).value_or(*field);
        }
        ReadRef(p, "limitedOfferPopup", offers.limitedOfferPopup);
        ReadRef(p, "limitedOfferTimer", offers.limitedOfferTimer);
        // These are the shop's own rows for the four offers, separate from the rows inside the
        // popup, and they follow the popup's order.
        ReadRows(p, std::array<const char*, 4>{"shopStarterBundle", "shopSuperchargeBundle", "shopExpertBundle", "shopJackpotBundle"},
                 offers.shopRows);
    });
}

}  // namespace

// Within each group a type is registered before its handlers; keep to that when adding one. A new
// component is reached from here once it is registered in one of the groups.
void RegisterCasinoAndAdComponents(ComponentRegistry& registry) {
    RegisterAds(registry);
    RegisterCasino(registry);
    RegisterBundles(registry);
}
