#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class IRandomSource;
}

// The casino's rules without its screen: the outcome roll, the reel's dressing, what each outcome
// pays on the standard and the premium machine, the premium spins in hand, and the reward of a
// premium spin that was rolled and not yet claimed. That one is stored before the reel spins, so
// a close, the back key or a quit before the claim cannot lose what the player paid for; it is
// paid at the close or at the next start, once.
class SlotMachineModel {
public:
    enum class Machine { Standard, Premium };
    struct Reward {
        std::string key;
        std::vector<int> values;
        int level = 0;
    };

    static constexpr int Outcomes = 6;
    static constexpr int ReelItems = 10;
    static constexpr int StandardSpinGems = 10;
    // The stored premium outcome + 1 of a rolled, unclaimed premium spin; 0 or absent for none.
    static constexpr const char* PendingPremiumRewardKey = "CASINO_PENDING_PREMIUM_REWARD";

    // The roll is 1 to 100: 32 % cash, 33 % gift fiesta, 20 % production, 10 % tap value,
    // 3 % big cash, 2 % gems.
    static int OutcomeOfRoll(int roll);
    static int Roll(engine::IRandomSource& random);
    // The reel's ten items before a spin, each an outcome; the gem outcome never shows there.
    static std::array<int, ReelItems> DressReel(engine::IRandomSource& random);

    // What the reward panel shows for an outcome.
    static Reward RewardOf(Machine machine, int outcome);
    static int PremiumGems(int outcome);
    // Starts the outcome's boost, gems or gift fiesta.
    static void Pay(Machine machine, int outcome);

    static int PremiumSpinsInHand();
    // One premium spin out of the hand, never below 0; false when none was there.
    static bool TakePremiumSpin();

    static void RecordPendingPremium(int outcome);
    static std::optional<int> PendingPremium();
    static void ClearPendingPremium();
    // Pays a stored premium reward once, then saves; false when none was stored.
    static bool PayPendingPremium();

    SlotMachineModel() = delete;
};
