/*
 * Works out how a shop row looks from the levels the player owns, without touching the scene.
 * ShopOwnedLevels::Current gathers the levels, and ShopRowLook::For hands them to one helper per
 * item type, which fills in title, text, icon and button state. An offer row shows the next level
 * to buy, while its purchased twin shows the level already held; the helpers get both from one
 * formula by subtracting an owned flag of 0 or 1. StoreIdForPack uses the same levels to choose
 * the product key to ask the store for.
 */
#include "shop/ShopRowLook.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "shop/PermaBoostValues.h"

namespace {

using ItemType = ShopItemManager::ItemType;
using platform::PlayerPrefs;

// Rich-text tags; whatever opens with this must close with kHighlightEnd, in the reverse order of
// the tags.
constexpr const char* kHighlight = "<color=#00FFFF><b>";
constexpr const char* kHighlightEnd = "</b></color>";

// Indexed by tier, counted from 0, so the entry at 0 names the product that leads to level 1.
constexpr std::array<const char*, 6> kAutoTapperTitles = {"AUTO TAPPER",  "MEGA AUTO TAPPER",   "GIGA AUTO TAPPER",
                                                          "ULTRA AUTO TAPPER", "DELUXE AUTO TAPPER", "PRIME AUTO TAPPER"};
constexpr std::array<const char*, 5> kDailyGemTitles = {"DAILY GEMS DOUBLER", "DAILY GEMS TRIPLER", "DAILY GEMS QUADRUPLER",
                                                        "DAILY GEMS SEXTUPLER", "DAILY GEMS OCTUPLER"};
struct CryptoTier {
    const char* title;
    const char* word;
};
constexpr std::array<CryptoTier, 3> kCryptoTiers = {
    {{"CRYPTO DOUBLER", "doubled"}, {"CRYPTO TRIPLER", "tripled"}, {"CRYPTO QUADRUPLER", "quadrupled"}}};

// The array is passed just so that N can be deduced; its contents are not read. A negative tier,
// as a purchased twin has at level 0, fails the test.
template <std::size_t N>
bool InTable(const std::array<const char*, N>&, int tier) {
    return tier >= 0 && tier < static_cast<int>(N);
}

std::string Number(ItemType type, int level) { return ShopNumberText(PermaBoostValues::GetVal(type, level)); }

std::string AutoTapperText(int level) {
    return std::string("Tap and hold to automatically tap ") + kHighlight + Number(ItemType::PermaAutoMining, level) +
           " times" + kHighlightEnd + " a second.";
}

std::string CryptoText(const CryptoTier& tier) {
    return std::string("Your overall income gets ") + kHighlight + tier.word + kHighlightEnd + " forever.";
}

// Turns an income multiplier into the gain shown: 1.2 becomes 20, and 2 becomes 100.
std::string CryptoBoostPercent(int level) {
    return ShopNumberText(PermaBoostValues::GetVal(ItemType::PermaCoinBoostWithGems, level) * 100 - 100);
}

std::string CryptoBoostText(const std::string& percent) {
    return std::string("Increase your overall income forever. Crypto value ") + kHighlight + "+" + percent + "%" +
           kHighlightEnd + ".";
}

std::string DailyGemsText(int level) {
    return std::string("Maximum of collectible Free Gems per day raised to ") + kHighlight +
           Number(ItemType::MaxFreeGems, level) + kHighlightEnd + ".";
}

// At level 2 the offer row has tier 2: GIGA AUTO TAPPER, icon 2, with the value of level 3. Its
// purchased twin has tier 1: MEGA AUTO TAPPER, icon 1, with the value of level 2.
void AutoTapper(ShopRowLook& look, int level, int owned) {
    const int tier = level - owned;
    // The twin has nothing to show at level 0, and at level 4 the offer row itself turns into the
    // sold-out row, so a twin would repeat it.
    look.hidden = owned == 1 && (level == 0 || level == 4);
    look.buttonEnabled = level < 4;
    look.iconTable = ShopIconTable::AutoTapper;
    if (!look.buttonEnabled) {
        // Level 4 is the last one sold, so the row stays on the fourth title and icon instead of
        // moving on to a fifth.
        look.title = "ULTRA AUTO TAPPER";
        look.icon = 3;
        look.text = AutoTapperText(tier);
        look.soldOut = true;
        return;
    }
    if (!InTable(kAutoTapperTitles, tier)) return;
    look.title = kAutoTapperTitles[tier];
    look.icon = tier;
    // Titles and icons count from 0 but values go by level, hence the + 1.
    look.text = AutoTapperText(tier + 1);
}

void CryptoDoubler(ShopRowLook& look, int level, int owned) {
    const int tier = level - owned;
    // There is a single level to buy, and both of its states, 0 and 1, are shown by the offer row,
    // so the twin is hidden in both.
    look.hidden = owned == 1 && (level == 0 || level == 1);
    look.buttonEnabled = level < 1;
    look.iconTable = ShopIconTable::CryptoDoubler;
    // Once bought, the row stays on the first tier; using the level as index would move it on to
    // CRYPTO TRIPLER.
    const int shown = look.buttonEnabled ? tier : 0;
    if (shown < 0 || shown >= static_cast<int>(kCryptoTiers.size())) return;
    look.title = kCryptoTiers[shown].title;
    look.text = CryptoText(kCryptoTiers[shown]);
    look.icon = shown;
    look.soldOut = !look.buttonEnabled;
}

// Five levels with the percentage in the title. At level 3 the offer row shows the gain of level 4
// with icon 3, and the twin that of level 3 with icon 2.
void CryptoBoost(ShopRowLook& look, int level, int owned) {
    const int tier = level - owned;
    look.hidden = owned == 1 && (level == 0 || level == 5);
    look.buttonEnabled = level < 5;
    look.iconTable = ShopIconTable::CryptoValue;
    if (!look.buttonEnabled) {
        const std::string percent = CryptoBoostPercent(level);
        look.title = "CRYPTO BOOST +" + percent + "% (MAX)";
        look.text = CryptoBoostText(percent);
        look.icon = 4;
        look.soldOut = true;
        return;
    }
    if (tier < 0 || tier > 4) return;
    // Level 0 on a twin has already returned above with tier -1, so the level asked for here is at
    // least 1.
    const std::string percent = CryptoBoostPercent(level + 1 - owned);
    look.title = "CRYPTO BOOST +" + percent + "%";
    look.text = CryptoBoostText(percent);
    look.icon = tier;
}

// Follows the same scheme with five levels: at level 1 the offer is DAILY GEMS TRIPLER with the
// value of level 2. At level 5 the last title and icon stay, with the value of level 5.
void DailyGems(ShopRowLook& look, int level, int owned) {
    const int tier = level - owned;
    look.hidden = owned == 1 && (level == 0 || level == 5);
    look.buttonEnabled = level < 5;
    look.iconTable = ShopIconTable::DailyGems;
    if (!look.buttonEnabled) {
        look.title = kDailyGemTitles[4];
        look.icon = 4;
        look.text = DailyGemsText(level);
        look.soldOut = true;
        return;
    }
    if (!InTable(kDailyGemTitles, tier)) return;
    look.title = kDailyGemTitles[tier];
    look.icon = tier;
    look.text = DailyGemsText(level + 1 - owned);
}

void Character(ShopRowLook& look, const ShopOwnedLevels& owned, int id) {
    static constexpr std::array<const char*, 9> titles = {"DELUXE", "SUPREME", "LIT", "SWAG", "EVIL GENIUS",
                                                          "SPOOKY", "",        "-",   "SAVAGE"};
    look.iconTable = ShopIconTable::Characters;
    look.buttonEnabled = true;
    look.select = owned.OwnsCharacter(id);
    // An id outside the table leaves title, text and icon unset, and the row can be neither SELECT
    // nor sold out through this function.
    if (id < 0 || id >= static_cast<int>(titles.size())) return;
    look.icon = id;
    // Character 6 is named by the player's gender, so its place in the table is left empty.
    look.title = id == 6 ? (owned.female ? "LA CRYPTO LOCA" : "EL CRYPTO LOCO") : titles[id];
    look.text = "A shiny new character to represent your wealth.";
}

}  // namespace

ShopOwnedLevels ShopOwnedLevels::Current() {
    ShopOwnedLevels owned;
    const GameCore* core = GameCore::instance.Get();
    // The running game's player data is preferred; stored preferences stand in when there is no
    // game or it has no player.
    if (const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr) {
        owned.autoTapper = player->permaBoostAutoMiner;
        owned.offlineLevel = player->permaBoostOfflineLevel;
        owned.cryptoDoubler = player->permaBoostCoinWithCash;
        owned.cryptoBoost = player->permaBoostCoinWithGems;
        owned.dailyGems = player->maxFreeGems;
        owned.removeAds = player->permaRemoveAds;
    } else {
        owned.autoTapper = PlayerPrefs::GetInt(PlayerPrefKeys::PERMA_BOOST_AUTO_MINER);
        owned.offlineLevel = PlayerPrefs::GetInt(PlayerPrefKeys::PERMA_BOOST_OFFLINE_LEVEL);
        owned.cryptoDoubler = PlayerPrefs::GetInt(PlayerPrefKeys::PERMA_BOOST_COINS_WITH_CASH);
        owned.dailyGems = PlayerPrefs::GetInt(PlayerPrefKeys::MAX_FREE_GEMS);
        owned.removeAds = PlayerPrefs::GetInt(PlayerPrefKeys::PERMA_REMOVE_ADS);
    }
    // Gender and premium characters come from the preferences in either case, as BuyCharacter
    // stores its unlocks there.
    owned.female = PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterGender) == 2;
    for (int id = 0; id < ShopItemManager::PremiumCharacterCount; ++id) {
        owned.characters[id] = ShopItemManager::OwnsPremiumCharacter(id);
    }
    return owned;
}

ShopRowLook ShopRowLook::For(ItemType type, const ShopOwnedLevels& owned, bool isPurchasedItem, int characterID) {
    ShopRowLook look;
    // The amount subtracted from the level: 1 makes a row describe the level held, 0 the next one.
    const int o = isPurchasedItem ? 1 : 0;
    switch (type) {
        case ItemType::PermaAutoMining: AutoTapper(look, owned.autoTapper, o); break;
        case ItemType::PermaOfflineLevel:
            look.buttonEnabled = owned.offlineLevel == 0;
            look.soldOut = !look.buttonEnabled;
            break;
        case ItemType::PermaCoinBoostWithCash: CryptoDoubler(look, owned.cryptoDoubler, o); break;
        case ItemType::PermaCoinBoostWithGems: CryptoBoost(look, owned.cryptoBoost, o); break;
        case ItemType::MaxFreeGems: DailyGems(look, owned.dailyGems, o); break;
        case ItemType::PermaRemoveAds:
            look.buttonEnabled = owned.removeAds == 0;
            look.soldOut = !look.buttonEnabled;
            break;
        case ItemType::Character: Character(look, owned, characterID); break;
        default: break;
    }
    // Must come after the switch, since the helpers enable the button by level alone. Without it a
    // twin below the top level would look like something to buy.
    if (isPurchasedItem) {
        look.soldOut = true;
        look.buttonEnabled = false;
    }
    return look;
}

// For packs with several levels, the owned level is the index of the next product: auto tapper
// level 0 asks for AutoTapper1, level 3 for AutoTapper4. At level 4 the table has ended and the
// previous key stays.
std::string StoreIdForPack(const std::string& packId, const ShopOwnedLevels& owned, const std::string& previous) {
    static constexpr std::array<const char*, 4> tappers = {"AutoTapper1", "AutoTapper2", "AutoTapper3", "AutoTapper4"};
    static constexpr std::array<const char*, 5> dailyGems = {"DailyGemsDoubler", "DailyGemsTripler", "DailyGemsQuadrupler",
                                                             "DailyGemsSextupler", "DailyGemsOctupler"};
    if (packId == "7") return InTable(tappers, owned.autoTapper) ? tappers[owned.autoTapper] : previous;
    if (packId == "8") return "PermaOfflineLevels";
    if (packId == "9") return "CryptoDoubler";
    if (packId == "10") return InTable(dailyGems, owned.dailyGems) ? dailyGems[owned.dailyGems] : previous;
    if (packId == "11") return "RemoveAds";
    return previous;
}

// Six decimals are enough to drop binary noise while keeping real fractions such as 1.5.
std::string ShopNumberText(double value) {
    // Rounded first: 1.2 × 100 − 100 is 20.000000000000004 in binary and reads 20.
    return platform::TextFormat::RoundTrip(platform::TextFormat::RoundHalfEven(value, 6));
}
