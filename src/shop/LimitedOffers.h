#pragma once

#include <array>
#include <string>

// The four timed bundle offers: Starter (once per player), Supercharge, Expert and Jackpot (again
// after their cooldowns). Start times and cooldowns are dates of the trusted clock in the store,
// so an offer runs on while the game is closed. A bought offer's flag is set when the store's
// notification arrives, never later, so a quit right after the purchase keeps what was paid for.
class LimitedOffers {
public:
    enum class Offer { Starter = 0, Supercharge = 1, Expert = 2, Jackpot = 3 };
    static constexpr int Count = 4;
    // Further than this ahead of now, a stored start is taken as a clock fault and rewritten.
    static constexpr int FutureToleranceSeconds = 10;

    struct Settings {
        std::array<int, Count> duration = {172'800, 43'200, 43'200, 43'200};
        // The Starter offer has no cooldown: it runs once per player.
        std::array<int, Count> cooldown = {0, 604'800, 1'209'600, 604'800};
    };
    // What the player owns that the offers ask about.
    struct Player {
        int autoTapper = 0;
        int offlineLevel = 0;
        int prestigeLevel = 0;
    };
    struct Shown {
        std::array<bool, Count> offer{};
        std::array<int, Count> remaining{};
        bool homeCountdown = false;
        // The smallest positive remaining time of the four, bought offers included.
        int homeSeconds = 0;
    };

    LimitedOffers();
    explicit LimitedOffers(Settings settings);

    static const char* StoreId(Offer offer);
    static const char* TimerKey(Offer offer);
    static const char* PurchasedKey(Offer offer);
    // The offer a product key belongs to; false for any other key.
    static bool OfferOfStoreId(const std::string& storeId, Offer& offer);

    const Settings& GetSettings() const { return settings_; }

    // Starts the offer when it may start now; true when it started.
    bool Activate(Offer offer, const Player& player) const;
    // Seconds left of the offer's current run: 0 without a run.
    int RemainingSeconds(Offer offer) const;
    Shown Refresh(const Player& player) const;
    // The store's notification of a bought offer product: marks it bought at once.
    static void MarkPurchased(Offer offer);

private:
    int Remaining(int duration, const char* key) const;
    static int ElapsedSeconds(const std::string& storedDate);

    Settings settings_;
};
