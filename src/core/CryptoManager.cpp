/*
 * Turns the player's tap level into a coin level, and from that works out the coin's name,
 * tagline, cash value and the tap levels where it starts and ends. Nothing is cached:
 * GetCryptoLevel asks the running GameCore afresh, and the Current and Next methods pass its
 * result, or that plus one, to the lookup by level. No set-up call is needed, since a missing core
 * counts as tap level 0.
 */
#include "core/CryptoManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/GameCore.h"

namespace {

constexpr int kTapLevelsPerCoin = 5;

int PlayerTapLevel() { return GameCore::instance != nullptr ? GameCore::instance->GetTapLevel() : 0; }

// A damaged negative level reads as the first coin rather than indexing before the table.
std::size_t NameIndex(int coinLevel) {
    // Level 36 is in version 2, so its index is 36 - 34 = 2. Clamping first keeps the index within
    // 0..33.
    const int level = std::max(0, coinLevel);
    const int version = CryptoManager::GetCryptoVersion(level);
    return static_cast<std::size_t>(level - CryptoManager::CoinsPerVersion * (version - 1));
}

}  // namespace

// The position here is the coin level within a version, so moving an entry changes the name and
// tagline shown for that level.
const std::array<std::pair<std::string, std::string>, CryptoManager::CoinsPerVersion> CryptoManager::cryptoNames{{
    {"Bite Coin", "Warning! It bites back!"},
    {"All-See-Reum", "Illuminati confirmed."},
    {"Binary Coin", "01010111 01101111 01110111"},
    {"Interstellar", "To the moon!"},
    {"Bitcoin Flash", "The fastest Crypto alive!"},
    {"Blockchainsaw Coin", "Decentralized logging. Truly the future."},
    {"Megabyte Coin", "A million bytes in every coin!"},
    {"Gigabyte Coin", "That's like 1,000 Megabyte Coins!"},
    {"Nuka Coin", "The currency of the future. The post-apocalyptic future."},
    {"Rick Coin", "Look Morty, I turned myself into a coin!"},
    {"Cat Coin", "I can haz coin?"},
    {"Fit Coin", "My crypto portfolio is buffed out!"},
    {"Garlic Bread Coin", "Great value, legendary taste."},
    {"Royal Coin", "Your highness!"},
    {"Hypno Coin", "Your eyelids are getting heavy..."},
    {"Pixel Coin", "So retro! I wonder if it will work in arcades?"},
    {"Cryptech", "The new new thing in silicon valley!"},
    {"Pirate Coin", "Yo Ho! A Pirate's life for me!"},
    {"Ninja Coin", "It sneaks into my wallet."},
    {"The Deepest Onion", "Epiphany for everyone!"},
    {"Pizza Coin", "Mining the new coin makes me hungry!"},
    {"Dice Coin", "Roll for wealth... It's a critical hit!"},
    {"Underworld Coin", "I feel like beeing watched!"},
    {"Game Coin", "Wahoo!"},
    {"Bitcoin Cash Royal With Cheese", "They don't call it Quarter Pounder Cash with Cheese?"},
    {"Ancient Coin", "A coin from a time long forgotten..."},
    {"Time Coin", "Time is money!"},
    {"Lucky Coin", "It's my lucky day!"},
    {"Balance Coin", "Perfectly balanced, as all things should be."},
    {"Ultra Coin", "What's next? A Mega Super Ultra Coin?"},
    {"Franken Coin", "It's alive!"},
    {"Veggie Coin", "The healthy option!"},
    {"Super Sonic Coin", "Gotta go soooooo fast!"},
    {"Cake Coin", "This cake isn't a lie!"},
}};

// Floor division in wide arithmetic: negating the lowest int overflows.
int CryptoManager::GetCryptoLevel() {
    const std::int64_t tapLevel = PlayerTapLevel();
    // Plain division would round -1 to 0. Here tap level 12 gives 2, -1 gives -1 and -6 gives -2.
    const std::int64_t level =
        tapLevel >= 0 ? tapLevel / kTapLevelsPerCoin : -((-tapLevel + kTapLevelsPerCoin - 1) / kTapLevelsPerCoin);
    return static_cast<int>(level);
}

// Counts from 1: levels 0 to 33 give 1, level 34 gives 2. Division truncates toward zero, so the
// name lookups clamp negative levels first.
int CryptoManager::GetCryptoVersion(int coinLevel) { return coinLevel / CoinsPerVersion + 1; }

std::string CryptoManager::GetCryptoName(int coinLevel) {
    const int version = GetCryptoVersion(std::max(0, coinLevel));
    const std::string& name = cryptoNames[NameIndex(coinLevel)].first;
    // Level 34 reads "Bite Coin v2"; the first round carries no suffix.
    return version > 1 ? name + " v" + std::to_string(version) : name;
}

std::string CryptoManager::GetCryptoTagline(int coinLevel) { return cryptoNames[NameIndex(coinLevel)].second; }

std::string CryptoManager::GetCurrentCryptoName() { return GetCryptoName(GetCryptoLevel()); }

std::string CryptoManager::GetNextCryptoName() { return GetCryptoName(GetCryptoLevel() + 1); }

// Rounded up to whole cash: levels 0 to 3 give 1, 2, 4 and 7. A negative level gives 1, because
// the power then lies between 0 and 1.
double CryptoManager::GetCoinValue(int coinLevel) { return std::ceil(baseValue * std::pow(productionGrowthRate, coinLevel)); }

double CryptoManager::GetCurrentCoinValue() { return GetCoinValue(GetCryptoLevel()); }

double CryptoManager::GetNextCoinValue() { return GetCoinValue(GetCryptoLevel() + 1); }

// At tap level 12 the coin level is 2, so this gives 10 and GetLevelForNextCrypto gives 15.
double CryptoManager::GetLevelForCurrentCrypto() { return kTapLevelsPerCoin * static_cast<double>(GetCryptoLevel()); }

double CryptoManager::GetLevelForNextCrypto() {
    return kTapLevelsPerCoin * (static_cast<double>(GetCryptoLevel()) + 1.0);
}
