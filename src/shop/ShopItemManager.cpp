/*
 * Sells the shop's gem-priced items, passes store rows on to the store and picks the daily deal.
 * StartPurchase takes a row and either asks GlobalStoreHelper for its product or calls GetItem,
 * which sends the item type to the boost, crypto or character branch. Those branches charge
 * through TakeGems before they grant. Purchases already paid for elsewhere, the daily deal and
 * store products, enter GetItem with price 0 so that no gems are taken again. selectedShopItem
 * links StartPurchase with the later ProductPurchased, and characterID must be set before a
 * character row is bought.
 */
#include "shop/ShopItemManager.h"

#include <array>
#include <map>

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "persistence/SaveGameManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/RewardManager.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/PurchaseCompletePopup.h"
#include "shop/ShopItem.h"
#include "shop/ShopUi.h"
#include "util/AudioIDs.h"

namespace {

using ItemType = ShopItemManager::ItemType;
using BoostType = BoostManager::BoostType;

// The premium characters' ids among all characters.
constexpr int kFirstPremiumCharacterId = 23;

// Ties a boost type to its two tracking names: one for AnalyticsManager, one for the "type"
// parameter of the Firebase purchase event.
struct BoostSale {
    ItemType type;
    const char* attributionEvent;
    const char* purchaseType;
};
// Being listed here is what makes GetItem treat a type as a boost. A new entry also needs its own
// case in BuyBoost, or it ends in the default branch and starts a gift fiesta.
constexpr std::array<BoostSale, 4> kBoostSales = {{{ItemType::InstantCash, "INSTA_MONEY_PURCHASED", "insta_money"},
                                                   {ItemType::TapBoost, "GOLDFINGER_PURCHASED", "goldfinger"},
                                                   {ItemType::GenBoost, "MINER_OVERLOAD_PURCHASED", "miner_overload"},
                                                   {ItemType::Gifts, "FAST_AND_FURIOUS_PURCHASED", "fast_and_furious"}}};

// Null means "not a boost", so the lookup doubles as the test that GetItem makes before it calls
// BuyBoost.
const BoostSale* BoostSaleOf(ItemType type) {
    for (const BoostSale& sale : kBoostSales) {
        if (sale.type == type) return &sale;
    }
    return nullptr;
}

void TrackPurchase(const char* attributionEvent, const std::string& purchaseType) {
    if (attributionEvent != nullptr) Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(attributionEvent);
    FirebaseEventCreator::LogEvent("purchase", FirebaseEventCreator::Parameter{"type", purchaseType});
}

// Takes the price first, so that nothing is granted that was not paid for.
bool TakeGems(int price) {
    GameCore* core = GameCore::instance.Get();
    if (core == nullptr) return false;
    // A free item passes without touching the balance. Daily deals and store products depend on
    // this, as they arrive with price 0.
    if (price <= 0) return true;
    return core->RemoveGems(price);
}

// The item types that carry a store id: every type but gem packs and characters.
const std::map<ItemType, std::string>& StoreIds() {
    // Built once on first use and read in both directions, by GetStoreID and
    // GetItemTypeFromStoreID. The ids must stay distinct, because the reverse search returns the
    // first match.
    static const std::map<ItemType, std::string> ids = {
        {ItemType::InstantCash, "InstantCash"},
        {ItemType::TapBoost, "TapBoost"},
        {ItemType::GenBoost, "GenBoost"},
        {ItemType::AutoMining, "AutoMining"},
        {ItemType::Gifts, "Gifts"},
        {ItemType::PermaAutoMining, "PermaAutoMining"},
        {ItemType::PermaOfflineLevel, "PermaOfflineLevel"},
        {ItemType::PermaCoinBoostWithCash, "PermaCoinBoostWithCash"},
        {ItemType::PermaCoinBoostWithGems, "PermaCoinBoostWithGems"},
        {ItemType::MaxFreeGems, "MaxFreeGems"},
        {ItemType::PermaRemoveAds, "PermaRemoveAds"},
    };
    return ids;
}

}  // namespace

const char* ShopItemManager::TypeName(ItemType type) {
    // Indexed by the enum's value, so the order must follow ItemType: index 5 is Gems, index 12
    // PermaRemoveAds.
    static constexpr std::array<const char*, 13> names = {
        "InstantCash",       "TapBoost",       "GenBoost",    "AutoMining",    "Gifts",
        "Gems",              "PermaAutoMining", "PermaOfflineLevel", "PermaCoinBoostWithCash",
        "PermaCoinBoostWithGems", "MaxFreeGems", "Character", "PermaRemoveAds"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : "unknown";
}

// Gems and Character have no entry, so asking for them logs an error and gives "missing".
std::string ShopItemManager::GetStoreID(ItemType type) {
    const auto it = StoreIds().find(type);
    if (it != StoreIds().end()) return it->second;
    platform::Log::Error(std::string("not all storeIDs are set, missing => ") + TypeName(type));
    return "missing";
}

// Searches the map by value. An unknown id is logged and gives InstantCash.
ShopItemManager::ItemType ShopItemManager::GetItemTypeFromStoreID(const std::string& storeID) {
    for (const auto& [type, id] : StoreIds()) {
        if (id == storeID) return type;
    }
    platform::Log::Error("not all storeIDs are set");
    return ItemType::InstantCash;
}

// Ownership is stored under this text, for example PREMIUM_CHAR_3_UNLOCKED for id 3. Changing the
// format would make stored characters count as not owned.
std::string ShopItemManager::PremiumCharacterKey(int id) {
    if (id < 0 || id >= PremiumCharacterCount) return {};
    return "PREMIUM_CHAR_" + std::to_string(id) + "_UNLOCKED";
}

// The empty key of an id out of range is ruled out before the read. Just the value 1, which
// BuyCharacter writes, counts as owned.
bool ShopItemManager::OwnsPremiumCharacter(int id) {
    const std::string key = PremiumCharacterKey(id);
    return !key.empty() && platform::PlayerPrefs::GetInt(key) == 1;
}

bool ShopItemManager::GetItem(ItemType itemType, int boostLevel, int priceInGems) {
    GameCore* core = GameCore::instance.Get();
    if (core == nullptr) return false;
    // Boosts must be caught before the switch, which has no case for them: they would reach the
    // default and report success without a grant.
    if (BoostSaleOf(itemType) != nullptr) return BuyBoost(itemType, boostLevel, priceInGems);
    switch (itemType) {
        case ItemType::Gems:
            // Zero leaves the balance alone; bought gems are credited by
            // GlobalStoreHelper::RewardItem.
            core->AddGems(0);
            return true;
        case ItemType::PermaCoinBoostWithGems:
            return BuyCryptoBoost(priceInGems);
        case ItemType::MaxFreeGems:
            core->RefreshFreeGems();
            return true;
        case ItemType::Character:
            return BuyCharacter(priceInGems);
        default:
            return true;
    }
}

bool ShopItemManager::BuyBoost(ItemType itemType, int boostLevel, int priceInGems) {
    if (!TakeGems(priceInGems)) return false;
    // The dereference relies on GetItem having found the type in kBoostSales before calling.
    const BoostSale& sale = *BoostSaleOf(itemType);
    TrackPurchase(sale.attributionEvent, sale.purchaseType);
    BoostManager* boosts = BoostManager::instance.Get();
    switch (itemType) {
        case ItemType::InstantCash:
            if (boosts) boosts->ActivateBoost(BoostType::InstantCash, RewardManager::CalcReward("CASH", boostLevel), boostLevel, false, false);
            break;
        case ItemType::TapBoost:
            if (boosts) boosts->ActivateBoost(BoostType::TapValue, RewardManager::CalcReward("TAP", boostLevel), boostLevel, false, true);
            break;
        case ItemType::GenBoost:
            if (boosts) boosts->ActivateBoost(BoostType::Production, RewardManager::CalcReward("GEN", boostLevel), boostLevel, false, false);
            break;
        // Gifts is the one listed type left for this branch. Its reward list is checked for
        // emptiness because front() on an empty vector is undefined.
        default: {
            const std::vector<int> fiesta = RewardManager::CalcReward("FIESTA", boostLevel);
            if (!fiesta.empty()) GameCore::instance->StartGiftFiesta(fiesta.front(), boostLevel);
            break;
        }
    }
    // Whoever has bought a boost needs no hint towards them.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::BUY_BOOST_TUTORIAL_CANT_BE_SHOWN, 1);
    return true;
}

// The level cap is tested before the gems are taken, so a player at the top level pays nothing. At
// level 4 the fifth is sold; at 5 the call returns false.
bool ShopItemManager::BuyCryptoBoost(int priceInGems) {
    PlayerData* player = GameCore::instance->GetPlayerData();
    if (player == nullptr) return false;
    // The value table ends at level 5; a sixth level would read 0 and zero all income.
    if (player->permaBoostCoinWithGems >= MaxCryptoBoostWithGems) {
        platform::Log::Warning("Crypto boost already at its highest level; nothing sold");
        return false;
    }
    if (!TakeGems(priceInGems)) return false;
    const int level = player->permaBoostCoinWithGems + 1;
    player->SetPermaBoostCoinWithGems(level, false);
    // Names the level just reached: going from 2 to 3 sends CRYPTO_BOOST_3_PURCHASED. The
    // temporary string behind c_str() lives until TrackPurchase returns.
    TrackPurchase(("CRYPTO_BOOST_" + std::to_string(level) + "_PURCHASED").c_str(), "crypto_boost_" + std::to_string(level));
    return true;
}

bool ShopItemManager::BuyCharacter(int priceInGems) {
    const int id = characterID;
    const std::string key = PremiumCharacterKey(id);
    if (key.empty()) return true;
    // Must be read before the key is set to 1 below, or a first purchase would look like an owned
    // character and cost nothing.
    const bool ownedBefore = OwnsPremiumCharacter(id);
    // For an owned character the call merely selects it, free of charge.
    if (!ownedBefore && !TakeGems(priceInGems)) return false;
    platform::PlayerPrefs::SetInt(key, 1);
    // Premium ids start at 0 but the selection counts all characters, so premium 2 is stored as
    // 25.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::SelectedCharacterID, kFirstPremiumCharacterId + id);
    if (!ownedBefore) {
        engine::Audio::Play(AudioIDs::newCoinUnlock);
        if (id > 0) FirebaseEventCreator::LogEvent("purchase", FirebaseEventCreator::Parameter{"type", "premium_character_" + std::to_string(id)});
    }
    return true;
}

void ShopItemManager::StartPurchase(ShopItem& item) {
    selectedShopItem = &item;
    // A store row whose character is already owned skips the store and goes on to GetItem, where
    // BuyCharacter selects it without a charge.
    if (item.isPurchaseItem && !item.OffersOwnedCharacter()) {
        GlobalStoreHelper::PurchaseItem(item.storeID);
        return;
    }
    if (item.itemType == ItemType::PermaCoinBoostWithGems) engine::Audio::Play(AudioIDs::newCoinUnlock);
    // The grant comes first, so that the row, the gem display and the save below work with the new
    // state.
    GetItem(item.itemType, item.boostLevel, item.priceInGems);
    item.RefreshAfterPurchase();
    if (ShopUi::instance != nullptr) ShopUi::instance->RefreshGemAmount();
    if (GameCore* core = GameCore::instance.Get()) core->SaveGame(true, true);
}

void ShopItemManager::ProductPurchased() {
    ShopItem* item = selectedShopItem.Get();
    if (item == nullptr) return;
    if (PurchaseCompletePopup* popup = PurchaseCompletePopup::Find()) {
        popup->SetItem(*item);
        popup->Show();
    }
    // The store has taken the payment, so price 0 keeps TakeGems from charging gems as well.
    GetItem(item->itemType, 0, 0);
}

// Charges the deal's price here and then grants at price 0, so GetItem does not charge a second
// time. A boost bought this way is tracked as a daily deal here and under its own name in
// BuyBoost.
bool ShopItemManager::StartDailyDealPurchase(ItemType itemType, int priceInGems) {
    if (!TakeGems(priceInGems)) return false;
    TrackPurchase("DAILY_DEAL_BOOST_PURCHASED", "daily_deal_boost");
    if (itemType == ItemType::PermaCoinBoostWithGems) engine::Audio::Play(AudioIDs::newCoinUnlock);
    GetItem(itemType, 3, 0);
    GameCore::instance->AddGems(0);
    return true;
}

void ShopItemManager::CreateDailyDeal() {
    // A deal bought today is stored as 0 with the bought one kept as the last deal.
    int previous = SaveGameManager::LoadDailyDeal();
    if (previous == 0) previous = SaveGameManager::LoadLastDailyDeal();
    const bool hadDeal = previous >= 1 && previous <= DailyDealCount;
    if (!hadDeal) {
        // The upper bound is exclusive, hence the + 1 to reach deal 4. This first draw has no
        // previous deal to avoid.
        SaveGameManager::SaveDailyDeal(engine::Random::Range(1, DailyDealCount + 1));
        return;
    }
    // Draw from the three deals that are not the previous one, so no retry loop is needed.
    int deal = engine::Random::Range(1, DailyDealCount);
    // Shifts the draw past the previous deal. With previous 2, the draws 1, 2 and 3 become 1, 3
    // and 4, each equally likely.
    if (deal >= previous) {
        ++deal;
    }
    SaveGameManager::SaveDailyDeal(deal);
}
