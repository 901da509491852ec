/*
 * Connects the shop's screen, rows and popups to scene data. RegisterShopComponents gives the
 * registry a type name and a reader for each component, plus the button methods that scene data
 * may call by name. The readers copy named properties into public fields, and the helpers above
 * them leave a field as it was when its key is absent. Property, type and method names here are
 * therefore part of the scene format: a rename has to be made in the scenes too.
 */
#include "shop/ShopComponents.h"

#include <string>
#include <vector>

#include "engine/scene/SceneData.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shop/PurchaseCompletePopup.h"
#include "shop/ShopBoostTutorial.h"
#include "shop/ShopItem.h"
#include "shop/ShopScroller.h"
#include "shop/ShopUi.h"
#include "shop/StoreConfirmDialog.h"
#include "shop/UpsellPopups.h"
#include "ui/HomeUIManager.h"
#include "ui/TutorialCharacter.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;
using engine::ui::Sprite;
using ItemType = ShopItemManager::ItemType;

// A present key replaces the whole list, so an empty one clears it; an absent key keeps the old
// sprites. List order matters, since rows pick their icon by index.
void ReadSprites(const Properties& p, const char* key, std::vector<Sprite>& field) {
    if (!p.Has(key)) return;
    field.clear();
    for (const std::string& id : p.Strings(key)) field.push_back(Sprite{id});
}

// N comes from the field itself. A wrong count is reported and nothing is written, so the array is
// not left half filled: with N = 3, two or four names both leave it untouched.
template <std::size_t N>
void ReadObjects(const Properties& p, const char* key, std::array<Ref<GameObject>, N>& field) {
    if (!p.Has(key)) return;
    const std::vector<GameObject*> objects = p.Objects(key);
    if (objects.size() != N) {
        p.Error(key, std::string("\"") + key + "\" should name " + std::to_string(N) + " objects");
        return;
    }
    for (std::size_t i = 0; i < N; ++i) field[i] = objects[i];
}

// An item type by number (as stored) or by name.
void ReadItemType(const Properties& p, ItemType& field) {
    // The position in this list is cast straight to ItemType, so "TapBoost" at index 1 becomes the
    // type numbered 1. A type added, removed or moved in the enum needs the same change here, or
    // later names select the wrong type.
    static const std::vector<std::string_view> names = {
        "InstantCash", "TapBoost", "GenBoost", "AutoMining", "Gifts", "Gems", "PermaAutoMining", "PermaOfflineLevel",
        "PermaCoinBoostWithCash", "PermaCoinBoostWithGems", "MaxFreeGems", "Character", "PermaRemoveAds"};
    if (!p.Has("itemType")) return;
    // Without a usable value the field keeps its default, InstantCash for a new row.
    if (const auto index = p.Enum("itemType", names)) {
        field = static_cast<ItemType>(*index);
    }
}

// Takes the StandardPopup base, so that each popup reader can fill the shared fields before its
// own.
void ReadPopupBase(StandardPopup& popup, const Properties& p) {
    ReadObject(p, "fader", popup.fader);
    ReadObject(p, "holder", popup.holder);
}

void ReadShop(ShopUi& s, const Properties& p) {
    // Registered as the scene loads: the tab starts inactive, and the game core's gem counter
    // and daily deal reach it before its first opening.
    ShopUi::instance = &s;
    ReadRef(p, "gemAmountText", s.gemAmountText);
    ReadObject(p, "gemCounterObject", s.gemCounterObject);
    ReadRef(p, "homeUI", s.homeUI);
    ReadObject(p, "activeState", s.activeState);
    ReadRef(p, "purchaseCompletePopup", s.purchaseCompletePopup);
    ReadObject(p, "navIcon", s.navIcon);
    ReadRef(p, "shopNavigationButtonUI", s.shopNavigationButtonUI);
    // The key has a capital S, unlike the field, and must match the scene data exactly.
    ReadRef(p, "ShopScroller", s.shopScroller);
    ReadObject(p, "casinoUI", s.casinoUI);
    ReadSprites(p, "IconsDailyGemsSprites", s.IconsDailyGemsSprites);
    ReadSprites(p, "IconsAutoTapperSprites", s.IconsAutoTapperSprites);
    ReadSprites(p, "IconsCryptoDoublerSprites", s.IconsCryptoDoublerSprites);
    ReadSprites(p, "IconsCryptoValueSprites", s.IconsCryptoValueSprites);
    // ShopItem chooses between these two lists by the player's gender but uses the same index in
    // either, so both need the same characters in the same order.
    ReadSprites(p, "IconsCharacters_w", s.IconsCharacters_w);
    ReadSprites(p, "IconsCharacters_m", s.IconsCharacters_m);
    ReadObjects(p, "dailyDealObjects", s.dailyDealObjects);
    ReadObjects(p, "boostObjects", s.boostObjects);
    ReadObject(p, "starterBundleItem", s.starterBundleItem);
    ReadObject(p, "superchargeBundleItem", s.superchargeBundleItem);
    ReadObject(p, "expertBundleItem", s.expertBundleItem);
    ReadObject(p, "jackpotBundleItem", s.jackpotBundleItem);
    if (p.Has("permaShopBundles")) {
        for (GameObject* bundle : p.Objects("permaShopBundles")) s.permaShopBundles.emplace_back(bundle);
    }
    if (p.Has("permaShopItems")) {
        for (ShopItem* item : p.ComponentRefs<ShopItem>("permaShopItems")) s.permaShopItems.emplace_back(item);
    }
}

void ReadScroller(ShopScroller& s, const Properties& p) {
    ReadRef(p, "ScrollRect", s.ScrollRect);
    // Each key fills the section at its own index: "Bundle" goes to sections[0] and "Casino" to
    // sections[6]. If ShopSectionCount grows without a new name here, the last entries become null
    // pointers that ReadObject would be given as keys.
    static constexpr std::array<const char*, ShopSectionCount> keys = {"Bundle", "Gems", "Addons", "Permanents",
                                                                       "Characters", "Boosts", "Casino"};
    for (std::size_t i = 0; i < keys.size(); ++i) ReadObject(p, keys[i], s.sections[i]);
}

void ReadNavigation(ShopNavigationButtonUI& n, const Properties& p) {
    ReadObject(p, "SwitchToGemsButton", n.SwitchToGemsButton);
    ReadObject(p, "SwitchToPermaBoostsButton", n.SwitchToPermaBoostsButton);
    ReadObject(p, "SwitchToBoostsButton", n.SwitchToBoostsButton);
    ReadObject(p, "SwitchToAddonsButton", n.SwitchToAddonsButton);
    ReadObject(p, "SwitchToCasinoButton", n.SwitchToCasinoButton);
    ReadObject(p, "SwitchToBundlesButton", n.SwitchToBundlesButton);
    ReadRef(p, "ShopScroller", n.shopScroller);
}

// Each value_or falls back to the field's present value, so the defaults in the class stand for
// whatever the scene leaves out.
void ReadItem(ShopItem& i, const Properties& p) {
    i.packId = p.String("packId").value_or(i.packId);
    i.isPurchaseItem = p.Bool("isPurchaseItem").value_or(i.isPurchaseItem);
    i.priceInGems = p.Int("priceInGems").value_or(i.priceInGems);
    ReadItemType(p, i.itemType);
    // For a store row with a packId this is a starting value: RefreshItem passes it to
    // StoreIdForPack and overwrites it with the result.
    i.storeID = p.String("storeID").value_or(i.storeID);
    i.boostLevel = p.Int("boostLevel").value_or(i.boostLevel);
    i.characterID = p.Int("characterID").value_or(i.characterID);
    i.isPurchasedItem = p.Bool("isPurchasedItem").value_or(i.isPurchasedItem);
    // Both buttons are read whatever the row's kind, because RefreshItem shows one and hides the
    // other, and an owned character switches to the money button.
    ReadObject(p, "buyWithMoneyButton", i.buyWithMoneyButton);
    ReadObject(p, "buyWithGemsButton", i.buyWithGemsButton);
    ReadRef(p, "headline", i.headline);
    ReadRef(p, "gemPriceText", i.gemPriceText);
    ReadRef(p, "realMoneyPriceText", i.realMoneyPriceText);
    ReadObject(p, "purchasedImage", i.purchasedImage);
    ReadRef(p, "iconImage", i.iconImage);
    ReadRef(p, "itemText", i.itemText);
    // Links the offer row with its owned-level twin, so a purchase on one refreshes the other. A
    // row without a twin leaves it out.
    ReadRef(p, "purchasedUISibling", i.purchasedUISibling);
}

// The tile displays priceText but is charged at priceInGems. Nothing ties the two together, so a
// price change in the scene has to be made in both.
void ReadDeal(DailyBoostDealItem& d, const Properties& p) {
    d.packId = p.String("packId").value_or(d.packId);
    d.isPurchaseItem = p.Bool("isPurchaseItem").value_or(d.isPurchaseItem);
    d.priceText = p.String("priceText").value_or(d.priceText);
    d.priceInGems = p.Int("priceInGems").value_or(d.priceInGems);
    ReadItemType(p, d.itemType);
    d.storeID = p.String("storeID").value_or(d.storeID);
    ReadRef(p, "gemPriceText", d.gemPriceText);
}

void ReadHint(ShopBoostTutorial& t, const Properties& p) {
    ReadRef(p, "TutorialCharacter", t.TutorialCharacter);
    // The text has a second use: EndHint hides the speaker if it still shows exactly this message.
    t.ShopBoostTutorialMessage = p.String("ShopBoostTutorialMessage").value_or(t.ShopBoostTutorialMessage);
    ReadObject(p, "OpenShopTutorialArrow", t.OpenShopTutorialArrow);
}

// "shopItemSets": [{"storeID": "Gems4", "itemName": "1000 GEMS", "icon": "reward_gems_3"}, ...]
void ReadShopSets(const Properties& p, std::vector<ShopSet>& sets) {
    if (!p.Has("shopItemSets")) return;
    // Read after the Has test, since the const operator[] of nlohmann::json must not be used with
    // a missing key.
    const nlohmann::json& list = p.Data()["shopItemSets"];
    if (!list.is_array()) {
        p.Error("shopItemSets", "\"shopItemSets\" should be a list of sets");
        return;
    }
    for (const nlohmann::json& entry : list) {
        // A faulty entry is reported and skipped, and the entries after it are still read.
        if (!entry.is_object() || !entry.contains("storeID") || !entry["storeID"].is_string()) {
            p.ErrorIn(entry, "a set needs a \"storeID\" text");
            continue;
        }
        ShopSet set;
        set.storeID = entry["storeID"].get<std::string>();
        // Name and icon are optional. The type is tested first because get<std::string> throws on
        // a value that is not a string; such a value leaves the field empty without a report.
        if (entry.contains("itemName") && entry["itemName"].is_string()) set.itemName = entry["itemName"].get<std::string>();
        if (entry.contains("icon") && entry["icon"].is_string()) set.icon = Sprite{entry["icon"].get<std::string>()};
        // Sets keep the order of the scene, which decides between duplicates, as the popup's
        // search stops at the first matching storeID.
        sets.push_back(std::move(set));
    }
}

void ReadPurchaseComplete(PurchaseCompletePopup& c, const Properties& p) {
    ReadPopupBase(c, p);
    ReadRef(p, "itemNameText", c.itemNameText);
    ReadRef(p, "iconImage", c.iconImage);
    ReadRef(p, "titleText", c.titleText);
    ReadShopSets(p, c.shopItemSets);
}

void ReadFreeGems(FreeGemsReachedPopup& f, const Properties& p) {
    ReadPopupBase(f, p);
    // Keys count from 1 and the arrays from 0: level 1 reads "dailyGems1Headline" and
    // "dailyGems1Icon" into slot 0. Each key is optional by itself, so a level may set its icon
    // and keep its headline.
    for (int level = 1; level <= FreeGemsReachedPopup::Levels; ++level) {
        const std::string n = std::to_string(level);
        if (const auto headline = p.String("dailyGems" + n + "Headline")) f.dailyGemsHeadlines[level - 1] = *headline;
        if (const auto icon = p.String("dailyGems" + n + "Icon")) f.dailyGemsIcons[level - 1] = Sprite{*icon};
    }
    ReadRef(p, "gemAmountText", f.gemAmountText);
    ReadRef(p, "buyButtonText", f.buyButtonText);
}

void ReadConfirm(StoreConfirmDialog& d, const Properties& p) {
    ReadPopupBase(d, p);
    ReadRef(p, "productText", d.productText);
    ReadRef(p, "priceText", d.priceText);
}

// Wraps a method without arguments or result as a named handler. Callers name T explicitly because
// a method inherited from a base has the base's pointer type, which converts to T's but would not
// let T be deduced. A virtual method called through the pointer still reaches the override.
template <typename T>
void Handler(ComponentRegistry& registry, const std::string& type, const std::string& method, void (T::*call)()) {
    registry.RegisterHandler<T>(type, method, [call](T& component) { (component.*call)(); });
}

// The type name given to a handler has to repeat the one given to Register, since the registry
// receives both as plain text and the compiler cannot compare them.
void RegisterShopScreen(ComponentRegistry& registry) {
    registry.Register<ShopUi>("ShopUi", ReadShop);
    Handler<ShopUi>(registry, "ShopUi", "OnHideButtonPressed", &ShopUi::OnHideButtonPressed);
    Handler<ShopUi>(registry, "ShopUi", "DailyRewardButtonPressed", &ShopUi::DailyRewardButtonPressed);
    registry.Register<ShopScroller>("ShopScroller", ReadScroller);
    registry.Register<ShopNavigationButtonUI>("ShopNavigationButtonUI", ReadNavigation);
    using Nav = ShopNavigationButtonUI;
    Handler<Nav>(registry, "ShopNavigationButtonUI", "SwitchToGemsPressed", &Nav::SwitchToGemsPressed);
    Handler<Nav>(registry, "ShopNavigationButtonUI", "SwitchToPermaBoostsPressed", &Nav::SwitchToPermaBoostsPressed);
    Handler<Nav>(registry, "ShopNavigationButtonUI", "SwitchToBoostsPressed", &Nav::SwitchToBoostsPressed);
    // This name is spelled differently from its neighbours ("Switched", "AddOns"), and scene data
    // has to use it as it stands.
    Handler<Nav>(registry, "ShopNavigationButtonUI", "SwitchedToAddOnsPressed", &Nav::SwitchedToAddOnsPressed);
    Handler<Nav>(registry, "ShopNavigationButtonUI", "SwitchToCasinoPressed", &Nav::SwitchToCasinoPressed);
    Handler<Nav>(registry, "ShopNavigationButtonUI", "SwitchToBundlesPressed", &Nav::SwitchToBundlesPressed);
    registry.Register<ShopItem>("ShopItem", ReadItem);
    Handler<ShopItem>(registry, "ShopItem", "OnBuyButtonPressed", &ShopItem::OnBuyButtonPressed);
    registry.Register<DailyBoostDealItem>("DailyBoostDealItem", ReadDeal);
    // The same method name as for ShopItem; the type name tells the two apart.
    Handler<DailyBoostDealItem>(registry, "DailyBoostDealItem", "OnBuyButtonPressed", &DailyBoostDealItem::OnBuyButtonPressed);
    // No handler is needed, as the hint subscribes to its events in code.
    registry.Register<ShopBoostTutorial>("ShopBoostTutorial", ReadHint);
}

void RegisterShopPopups(ComponentRegistry& registry) {
    registry.Register<PurchaseCompletePopup>("PurchaseCompletePopup", ReadPurchaseComplete);
    Handler<PurchaseCompletePopup>(registry, "PurchaseCompletePopup", "OnCloseButtonPressed",
                                   &PurchaseCompletePopup::OnCloseButtonPressed);
    // This popup has no scene fields beyond the shared ones, so a lambda around ReadPopupBase is
    // enough.
    registry.Register<NotEnoughGemsPopup>("NotEnoughGemsPopup",
                                          [](NotEnoughGemsPopup& n, const Properties& p) { ReadPopupBase(n, p); });
    Handler<NotEnoughGemsPopup>(registry, "NotEnoughGemsPopup", "OnOpenShop", &NotEnoughGemsPopup::OnOpenShop);
    Handler<NotEnoughGemsPopup>(registry, "NotEnoughGemsPopup", "OnCloseButtonPressed", &NotEnoughGemsPopup::OnCloseButtonPressed);
    registry.Register<FreeGemsReachedPopup>("FreeGemsReachedPopup", ReadFreeGems);
    Handler<FreeGemsReachedPopup>(registry, "FreeGemsReachedPopup", "Hide", &FreeGemsReachedPopup::Hide);
    Handler<FreeGemsReachedPopup>(registry, "FreeGemsReachedPopup", "OnOpenShop", &FreeGemsReachedPopup::OnOpenShop);
    registry.Register<StoreConfirmDialog>("StoreConfirmDialog", ReadConfirm);
    Handler<StoreConfirmDialog>(registry, "StoreConfirmDialog", "OnConfirmPressed", &StoreConfirmDialog::OnConfirmPressed);
    Handler<StoreConfirmDialog>(registry, "StoreConfirmDialog", "OnCloseButtonPressed", &StoreConfirmDialog::OnCloseButtonPressed);
}

}  // namespace

// Scene data can use the shop's type and method names once this has run on the registry that reads
// it.
void RegisterShopComponents(ComponentRegistry& registry) {
    RegisterShopScreen(registry);
    RegisterShopPopups(registry);
}
