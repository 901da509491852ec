#pragma once

#include <array>
#include <string>
#include <utility>

// The coin being mined: every fifth tap level unlocks the next of 34 named coins, each worth
// more cash per coin; after the 34th the names start again with a version suffix.
// The coin pictures are picked by the screen hub from its scene tables (GameUIManager::CoinSprite):
// the rules here hold no pictures.
class CryptoManager {
public:
    static constexpr int CoinsPerVersion = 34;
    static constexpr double baseCosts = 5;
    static constexpr double costGrowthRate = 1;
    static constexpr double baseValue = 1;
    static constexpr double productionGrowthRate = 1.9;

    // (name, tagline) by coin level within its version.
    static const std::array<std::pair<std::string, std::string>, CoinsPerVersion> cryptoNames;

    static int GetCryptoLevel();
    static int GetCryptoVersion(int coinLevel);
    static std::string GetCurrentCryptoName();
    static std::string GetNextCryptoName();
    static std::string GetCryptoName(int coinLevel);
    static std::string GetCryptoTagline(int coinLevel);
    static double GetCurrentCoinValue();
    static double GetNextCoinValue();
    static double GetCoinValue(int coinLevel);
    static double GetLevelForCurrentCrypto();
    static double GetLevelForNextCrypto();
    static double GetBaseCosts() { return baseCosts; }

    CryptoManager() = delete;
};
