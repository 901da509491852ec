/*
 * Carries a purchase from request to reward. PurchaseItem binds the current callbacks to the
 * transaction id, the store's listener only queues answers, and Update polls the store and works
 * through the queue in order. A success is checked against a ledger of transaction ids in the
 * preferences, granted and saved if new, reported to its callbacks, and only then finished with
 * the store. Grants go to the loaded player, or into the stored values when none is loaded. The
 * queue, the bound callbacks and the loader flag are static state shared by helper components.
 */
#include "shop/GlobalStoreHelper.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "shop/BundleItemData.h"
#include "shop/PurchaseCompletePopup.h"
#include "shop/ShopUi.h"

namespace {

using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;
using platform::PurchaseOutcome;
using platform::PurchaseResult;

constexpr float kGreyedAlpha = 0.45f;

struct GemPack {
    const char* key;
    int gems;
};
// Holds the fixed gem amounts, including the gem part of the four limited bundles. The perma
// bundles are absent because their gems depend on what the player owns.
constexpr std::array<GemPack, 10> kGemAmounts = {{{"Gems1", 50},
                                                  {"Gems2", 150},
                                                  {"Gems3", 350},
                                                  {"Gems4", 1000},
                                                  {"Gems5", 2200},
                                                  {"Gems6", 5000},
                                                  {"StarterBundle", 75},
                                                  {"SuperchargeBundle", 75},
                                                  {"ExpertBundle", 1200},
                                                  {"JackpotBundle", 250}}};

// In this list and the next two, position is the level: DailyGemsQuadrupler at index 2 grants
// level 3. Inserting or reordering keys changes what existing products give.
constexpr std::array<const char*, 5> kDailyGemKeys = {"DailyGemsDoubler", "DailyGemsTripler", "DailyGemsQuadrupler",
                                                      "DailyGemsSextupler", "DailyGemsOctupler"};
constexpr std::array<const char*, 3> kCryptoKeys = {"CryptoDoubler", "CryptoTripler", "CryptoQuadrupler"};
constexpr std::array<const char*, 6> kAutoTapperKeys = {"AutoTapper1", "AutoTapper2", "AutoTapper3",
                                                        "AutoTapper4", "AutoTapper5", "AutoTapper6"};
// These keys have no level by position. GrantByKey handles them by name, and the list serves only
// IsCatalogueKey.
constexpr std::array<const char*, 6> kOtherKeys = {"PermaOfflineLevels", "RemoveAds",    "PremiumSpin",
                                                   "PermaBundle1",       "PermaBundle2", "PermaBundle3"};

// The level (1-based) of KEY in KEYS, if it is one of them.
template <std::size_t N>
std::optional<int> LevelOf(const std::array<const char*, N>& keys, const std::string& key) {
    for (std::size_t i = 0; i < N; ++i) {
        if (key == keys[i]) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

// Null both without a running game and with one whose player data is not there yet; either way the
// grant goes to the stored values.
PlayerData* LoadedPlayer() {
    GameCore* core = GameCore::instance.Get();
    return core != nullptr ? core->GetPlayerData() : nullptr;
}

// Grants through the running game when there is one, else straight into the stored values
// (a grant that arrives before the game state is loaded).
struct Grant {
    // Looked up once when the grant is created, so the parts of one bundle all go to the same
    // place.
    PlayerData* player = LoadedPlayer();

    static void RaiseStored(const char* key, int level) {
        // Raises but does not lower: a stored level 4 stays 4 when a product of level 2 is
        // granted.
        if (PlayerPrefs::GetInt(key) < level) PlayerPrefs::SetInt(key, level);
    }
    void AutoTapper(int level) const {
        player ? player->SetPermaBoostAutoMiner(level, false) : RaiseStored(Keys::PERMA_BOOST_AUTO_MINER, level);
    }
    void OfflineLevel(int level) const {
        player ? player->SetPermaBoostOfflineLevel(level, false) : RaiseStored(Keys::PERMA_BOOST_OFFLINE_LEVEL, level);
    }
    void CryptoDoubler(int level) const {
        player ? player->SetPermaBoostCoinWithCash(level, false) : RaiseStored(Keys::PERMA_BOOST_COINS_WITH_CASH, level);
    }
    void DailyGems(int level) const {
        player ? player->SetMaxFreeGems(level, false) : RaiseStored(Keys::MAX_FREE_GEMS, level);
    }
    void RemoveAds() const {
        // Without a player only the flag is stored; the achievement progress below needs the
        // running game.
        if (player == nullptr) {
            PlayerPrefs::SetInt(Keys::PERMA_REMOVE_ADS, 1);
            return;
        }
        player->SetPermaRemoveAds(1);
        // A player that is not null came from GameCore, so the instance needs no check of its own
        // here.
        if (AchievementManager* achievements = GameCore::instance->achievementManager) {
            achievements->SetAchievementProgress(AchievementKeys::AD_BOOST, 10, false);
        }
    }
    void Gems(double amount) const {
        // The fraction is dropped, so 149.9 gives 149 gems, and anything below 1 gives none.
        const int whole = static_cast<int>(amount);
        if (whole <= 0) return;
        if (player != nullptr) {
            // RewardItem saves once after the whole grant.
            GameCore::instance->AddGems(whole, false);
        } else {
            PlayerPrefs::SetInt(Keys::GEMS, PlayerPrefs::GetInt(Keys::GEMS) + whole);
        }
    }
    // Collects the levels that decide the gem compensation, so it has to run before the bundle
    // raises them.
    BundleItemData::OwnedLevels Owned() const {
        BundleItemData::OwnedLevels owned;
        owned.removeAds = PlayerPrefs::GetInt(Keys::PERMA_REMOVE_ADS);
        owned.offlineLevel = PlayerPrefs::GetInt(Keys::PERMA_BOOST_OFFLINE_LEVEL);
        owned.autoTapper = player ? player->permaBoostAutoMiner : PlayerPrefs::GetInt(Keys::PERMA_BOOST_AUTO_MINER);
        owned.dailyGems = player ? player->maxFreeGems : PlayerPrefs::GetInt(Keys::MAX_FREE_GEMS);
        owned.cryptoDoubler = player ? player->permaBoostCoinWithCash : PlayerPrefs::GetInt(Keys::PERMA_BOOST_COINS_WITH_CASH);
        if (player != nullptr) {
            // For these two the higher of the stored and the loaded value counts: stored 1 and
            // loaded 0 gives 1, so the upgrade is treated as owned.
            owned.removeAds = std::max(owned.removeAds, player->permaRemoveAds);
            owned.offlineLevel = std::max(owned.offlineLevel, player->permaBoostOfflineLevel);
        }
        return owned;
    }
};

// The perma bundles' flags: buying a bigger one marks the smaller ones bought too.
bool TakePermaBundleFlags(const std::string& key) {
    static const std::array<const char*, 3> flags = {Keys::HAS_PURCHASED_PERMA_BUNDLE_SMALL,
                                                     Keys::HAS_PURCHASED_PERMA_BUNDLE_MEDIUM,
                                                     Keys::HAS_PURCHASED_PERMA_BUNDLE_BIG};
    const int tier = BundleItemData::BundleIdToIndex(key);
    // Only the tier's own flag is tested. After PermaBundle2 (tier 1) flags 0 and 1 are set, so
    // PermaBundle1 is refused while PermaBundle3 still goes through.
    if (PlayerPrefs::GetInt(flags[tier]) == 1) return false;
    for (int i = 0; i <= tier; ++i) PlayerPrefs::SetInt(flags[i], 1);
    return true;
}

void GrantPermaBundle(const Grant& grant, const std::string& key) {
    // Worked out from what the player owns before this grant, never from a figure a screen
    // cached earlier, which may be stale or missing.
    const double gems = BundleItemData::GemReward(key, grant.Owned());
    if (!TakePermaBundleFlags(key)) return;
    const int tier = BundleItemData::BundleIdToIndex(key);
    if (tier == 2) grant.RemoveAds();
    // PermaBundle3 is tier 2 and gives auto tapper level 4 and, on the next line, daily gems level
    // 5, the level DailyGemsOctupler gives on its own. These levels have to agree with the key
    // lists above.
    grant.AutoTapper(tier == 0 ? 1 : tier == 1 ? 2 : 4);
    grant.DailyGems(tier == 0 ? 1 : tier == 1 ? 2 : 5);
    grant.OfflineLevel(1);
    if (tier > 0) grant.CryptoDoubler(1);
    // The flag drops only the gems; the upgrades above are granted either way.
    if (!GlobalStoreHelper::ignoreGemsInPacks.Get()) grant.Gems(gems);
}

// Maps a product key to its grant. A key that matches no branch grants nothing, so a new product
// needs a branch here as well as an entry in the key tables.
void GrantByKey(const std::string& key) {
    const Grant grant;
    // Length 5 admits one character after the prefix, as in Gems1. A key such as Gems9 also gets
    // in, but GetGemAmount logs it and returns 0, so no gems are added.
    if (key.rfind("Gems", 0) == 0 && key.size() == 5) {
        grant.Gems(GlobalStoreHelper::GetGemAmount(key));
    } else if (key == "PermaOfflineLevels") {
        grant.OfflineLevel(1);
    } else if (key == "RemoveAds") {
        grant.RemoveAds();
    } else if (auto daily = LevelOf(kDailyGemKeys, key)) {
        // The optional tells whether the key was found, and the value inside is the level to
        // grant.
        grant.DailyGems(*daily);
    } else if (auto crypto = LevelOf(kCryptoKeys, key)) {
        grant.CryptoDoubler(*crypto);
    } else if (auto tapper = LevelOf(kAutoTapperKeys, key)) {
        grant.AutoTapper(*tapper);
    } else if (key == "PremiumSpin") {
        // A count, not a flag: two spins bought before either is used are stored as 2.
        PlayerPrefs::SetInt(Keys::Has_Unused_Premium_Spin, PlayerPrefs::GetInt(Keys::Has_Unused_Premium_Spin) + 1);
    } else if (key == "StarterBundle") {
        if (PlayerPrefs::GetInt(Keys::PERMA_BOOST_AUTO_MINER) > 0) return;
        grant.AutoTapper(1);
        grant.Gems(GlobalStoreHelper::GetGemAmount(key));
    } else if (key == "SuperchargeBundle") {
        if (PlayerPrefs::GetInt(Keys::PERMA_BOOST_OFFLINE_LEVEL) == 1) return;
        grant.OfflineLevel(1);
        grant.Gems(GlobalStoreHelper::GetGemAmount(key));
    } else if (key == "ExpertBundle") {
        grant.Gems(GlobalStoreHelper::GetGemAmount(key));
    } else if (key == "JackpotBundle") {
        grant.Gems(GlobalStoreHelper::GetGemAmount(key));
        PlayerPrefs::SetInt(Keys::Has_Unused_Premium_Spin, PlayerPrefs::GetInt(Keys::Has_Unused_Premium_Spin) + 1);
    } else if (key.rfind("PermaBundle", 0) == 0 && key.size() == 12 && key[11] >= '1' && key[11] <= '3') {
        // The length and digit tests matter because BundleIdToIndex turns an unknown id into 0,
        // which would grant the smallest bundle. PermaBundle has 11 characters, so the digit sits
        // at index 11.
        GrantPermaBundle(grant, key);
    }
}

// Text that does not parse, or is not a list, counts as an empty ledger, and elements that are not
// strings are left out.
std::vector<std::string> LedgerEntries() {
    std::vector<std::string> ids;
    const std::optional<nlohmann::json> parsed = platform::Json::Parse(PlayerPrefs::GetString(GlobalStoreHelper::LedgerKey));
    if (!parsed) return ids;
    if (!parsed->is_array()) {
        platform::Log::Warning(std::string("Stored ") + GlobalStoreHelper::LedgerKey + " is not a list; starting it afresh");
        return ids;
    }
    for (const nlohmann::json& id : *parsed) {
        if (id.is_string()) ids.push_back(id.get<std::string>());
    }
    return ids;
}

bool LedgerHas(const std::string& id) {
    const std::vector<std::string> ids = LedgerEntries();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Writes the whole list back with the new id at the end. It does not look for duplicates, since
// Handle asks LedgerHas before granting.
void LedgerAdd(const std::string& id) {
    std::vector<std::string> ids = LedgerEntries();
    ids.push_back(id);
    PlayerPrefs::SetString(GlobalStoreHelper::LedgerKey, platform::Json::Dump(nlohmann::json(ids)));
}

// A running game that cannot save yet (before the tutorial's end) would lose the grant at the
// next kill; the answer waits until it can.
bool GrantsMustWait() {
    GameCore* core = GameCore::instance.Get();
    // With no player loaded there is nothing to wait for: the grant goes into the preferences,
    // which RewardItem commits directly.
    return core != nullptr && core->GetPlayerData() != nullptr && !core->CanSaveNow();
}

}  // namespace

engine::Ref<GlobalStoreHelper> GlobalStoreHelper::instance;
engine::EngineStatic<bool> GlobalStoreHelper::ignoreGemsInPacks{false};
engine::EngineStatic<GlobalStoreHelper::State> GlobalStoreHelper::state_;

GlobalStoreHelper::~GlobalStoreHelper() {
    if (instance == this) instance = nullptr;
}

void GlobalStoreHelper::Awake() {
    // A later helper leaves the first one registered and, unlike the shop handler, is not
    // destroyed.
    if (instance == nullptr) instance = this;
}

void GlobalStoreHelper::Start() {
    afterPurchase_ = PurchaseCompletePopup::OnCloseButtonTriggered.Listen([] { AfterPurchaseHandling(); });
    // Applies the flag kept in the shared state, so a purchase still open when this helper starts
    // shows its loader again.
    SetLoader(state_->loaderShown);
    // Asks the store for purchases that were never finished, for example because the game was
    // closed between payment and grant.
    DeliverUnfinished();
}

void GlobalStoreHelper::Update() { ProcessStoreAnswers(); }

// Affects later purchases only; one already under way keeps the copy bound to its transaction id.
void GlobalStoreHelper::Init(StoreCallbacks callbacks) { state_->current = std::move(callbacks); }

// The other callbacks are left empty, so those of the previous placement do not stay behind.
void GlobalStoreHelper::Init(ProductPurchased productPurchased) {
    StoreCallbacks callbacks;
    callbacks.productPurchased = std::move(productPurchased);
    Init(std::move(callbacks));
}

bool GlobalStoreHelper::IsStoreAvailable() { return platform::IPurchaseService::Current() != nullptr; }

void GlobalStoreHelper::Listen() {
    platform::IPurchaseService* service = platform::IPurchaseService::Current();
    // Remembers which service has the listener, so repeated calls cost nothing and a replaced
    // service gets a listener of its own.
    if (service == nullptr || state_->listenedTo == service) return;
    state_->listenedTo = service;
    // Only queues the answer. The granting runs later from Update, outside the store's own call.
    service->SetListener([](const PurchaseResult& result) { state_->inbox.push_back(result); });
}

bool GlobalStoreHelper::PurchaseItem(const std::string& key) {
    platform::IPurchaseService* service = platform::IPurchaseService::Current();
    if (service == nullptr) {
        platform::Log::Info("Store not available: \"" + key + "\" cannot be bought");
        return false;
    }
    // The listener has to be in place before the purchase starts, or an early answer would find
    // nobody to take it.
    Listen();
    SetLoader(true);
    const std::string id = service->Purchase(key);
    // The id is known only after Purchase returns. An answer that arrives during that call waits
    // in the queue, so it is handled after this binding exists.
    state_->bound[id] = state_->current;
    return true;
}

void GlobalStoreHelper::DeliverUnfinished() {
    platform::IPurchaseService* service = platform::IPurchaseService::Current();
    if (service == nullptr) return;
    Listen();
    service->DeliverUnfinished();
}

void GlobalStoreHelper::ProcessStoreAnswers() {
    platform::IPurchaseService* service = platform::IPurchaseService::Current();
    if (service == nullptr) return;
    Listen();
    // Polling can add answers to the queue, so it comes before the loop and they are handled in
    // the same frame.
    service->Poll();
    std::vector<PurchaseResult>& inbox = state_->inbox;
    // Handled in arrival order; a grant that must wait keeps itself and everything after it.
    std::size_t handled = 0;
    while (handled < inbox.size() && Handle(inbox[handled])) ++handled;
    // Removes just the handled front part. With three answers of which the second must wait, one
    // is removed and two stay for the next frame.
    inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(handled));
}

bool GlobalStoreHelper::Handle(const PurchaseResult& result) {
    // Returns before the bound callbacks are touched, so the retry still finds them. Only
    // successes are held back here, as the other outcomes grant nothing.
    if (result.outcome == PurchaseOutcome::Succeeded && GrantsMustWait()) return false;
    StoreCallbacks callbacks;
    // A purchase delivered from an earlier run has no binding. Its callbacks stay empty, and it is
    // granted all the same.
    if (auto it = state_->bound.find(result.transactionId); it != state_->bound.end()) {
        callbacks = it->second;
        // Pending is not final: the binding stays for the answer that follows under the same id.
        if (result.outcome != PurchaseOutcome::Pending) state_->bound.erase(it);
    }
    switch (result.outcome) {
        case PurchaseOutcome::Succeeded: {
            // A transaction already in the ledger is neither granted nor reported again, but it is
            // still finished with the store below.
            const bool granted = !LedgerHas(result.transactionId);
            if (granted) GrantOnce(result);
            SetLoader(false);
            if (granted && callbacks.productPurchased) callbacks.productPurchased(result.key);
            // Must come after the grant is saved. If the game stops before this line, the store
            // still holds the purchase as unfinished, and the ledger prevents a second grant when
            // it is delivered again.
            platform::IPurchaseService::Current()->Finish(result.transactionId);
            break;
        }
        case PurchaseOutcome::Pending:
            platform::Log::Info("Purchase of " + result.key + " is pending");
            SetLoader(false);
            if (callbacks.purchasePending) callbacks.purchasePending(result.key);
            break;
        case PurchaseOutcome::Cancelled:
            platform::Log::Info("Purchase of " + result.key + " was cancelled");
            SetLoader(false);
            if (callbacks.purchaseCancelled) callbacks.purchaseCancelled(result.key);
            break;
        case PurchaseOutcome::Failed:
            platform::Log::Info("Purchase of " + result.key + " failed: " + result.reason);
            SetLoader(false);
            if (callbacks.purchaseFailed) callbacks.purchaseFailed(result.key, result.reason);
            break;
    }
    // Each outcome that gets this far counts as handled and leaves the queue, a pending one
    // included.
    return true;
}

void GlobalStoreHelper::GrantOnce(const PurchaseResult& result) {
    // The ledger entry sits in memory beside the grant until RewardItem's save writes both in
    // one transaction of the preference store.
    LedgerAdd(result.transactionId);
    RewardItem(result.key);
}

void GlobalStoreHelper::RewardItem(const std::string& key) {
    platform::Log::Info("RewardItem: " + key);
    // Set before the save below so that it is written together with the grant.
    PlayerPrefs::SetInt(Keys::HasMadePurchase, 1);
    GrantByKey(key);
    // One save carries the whole grant (and the ledger entry beside it); the store's own commit
    // only when the game cannot save yet.
    GameCore* core = GameCore::instance.Get();
    if (core != nullptr && core->CanSaveNow()) {
        core->SaveGame(true, true);
    } else {
        PlayerPrefs::Save();
    }
    platform::Log::Info("save game");
}

// An unknown key is logged and gives 0, which Grant::Gems treats as nothing to add.
int GlobalStoreHelper::GetGemAmount(const std::string& key) {
    for (const GemPack& pack : kGemAmounts) {
        if (key == pack.key) return pack.gems;
    }
    platform::Log::Error("Gem ID '" + key + "' does not exist.");
    return 0;
}

bool GlobalStoreHelper::IsCatalogueKey(const std::string& key) {
    // A generic lambda, because the key arrays differ in length and so in type.
    const auto in = [&key](const auto& keys) {
        return std::any_of(keys.begin(), keys.end(), [&key](const char* k) { return key == k; });
    };
    // The four limited bundles are recognised through the gem table, which is why they are missing
    // from kOtherKeys.
    const bool gemPack = std::any_of(kGemAmounts.begin(), kGemAmounts.end(), [&key](const GemPack& p) { return key == p.key; });
    return gemPack || in(kDailyGemKeys) || in(kCryptoKeys) || in(kAutoTapperKeys) || in(kOtherKeys);
}

void GlobalStoreHelper::AfterPurchaseHandling() {
    // A closed shop is left alone; the refresh is only for items on screen.
    if (ShopUi* shop = ShopUi::instance.Get(); shop != nullptr && shop->IsOpen()) shop->RefreshItems();
}

bool GlobalStoreHelper::LoaderShown() { return state_->loaderShown; }

void GlobalStoreHelper::SetLoader(bool shown) {
    // Recorded even when no helper exists, so that the next one can apply it in Start.
    state_->loaderShown = shown;
    if (instance == nullptr) return;
    if (engine::GameObject* object = instance->loader.Get()) object->SetActive(shown);
}

void GlobalStoreHelper::MarkBuyButton(engine::GameObject* button) {
    if (button == nullptr) {
        return;
    }
    const bool available = IsStoreAvailable();
    // Button and image are handled separately, so an object with only one of them still gets that
    // half of the marking.
    if (auto* press = button->GetComponent<engine::ui::Button>()) {
        press->SetInteractable(available);
    }
    if (auto* image = button->GetComponent<engine::ui::Image>()) {
        image->SetAlpha(available ? 1.0f : kGreyedAlpha);
    }
}
