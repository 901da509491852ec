#pragma once

#include <string>

// Still to be completed: the full table of achievement ids; for now the ids the economy reports.
class AchievementKeys {
public:
    static constexpr const char* TAP_UPGRADE = "TAP_UPGRADE";
    static constexpr const char* OWN_DOLLAR = "OWN_DOLLAR";
    static constexpr const char* REACH_LVL = "REACH_LVL";
    static constexpr const char* BUYER = "BUYER";
    static constexpr const char* LIMITED_GAMEPLAY_MINER = "LIMITED_GAMEPLAY_MINER";
    static constexpr const char* ADDON_BOOST_VALUE = "ADDON_BOOST_VALUE";
    static constexpr const char* TAP = "TAP";
    static constexpr const char* TAPS_PER_SECOND = "TAPS_PER_SECOND";
    static constexpr const char* AD_BOOST = "AD_BOOST";
    static constexpr const char* UNBOX_GIFTS = "UNBOX_GIFTS";
    static constexpr const char* UNBOX_EVENTS = "UNBOX_EVENTS";
    static constexpr const char* UNBOX_OFFERS = "UNBOX_OFFERS";
    static constexpr const char* DOUBLE_OFFLINE = "DOUBLE_OFFLINE";
    static constexpr const char* COLLECT_GEMS = "COLLECT_GEMS";
    static constexpr const char* COMPLETE_QUESTS = "COMPLETE_QUESTS";
    static constexpr const char* OFFLINE_LEVEL = "OFFLINE_LEVEL";
    static constexpr const char* OFFLINE_PERCENTAGE = "OFFLINE_PERCENTAGE";
    static constexpr const char* BUY_PRESTIGE_ITEMS = "BUY_PRESTIGE_ITEMS";
    static constexpr const char* BUY_PRESTIGE_RESET = "BUY_PRESTIGE_RESET";
    static constexpr const char* LEADERBOARD_VISITS = "LEADERBOARD_VISITS";
    static constexpr const char* CHANGE_CHARACTER = "CHANGE_CHARACTER";
    static constexpr const char* LUCKY_SPIN = "LUCKY_SPIN";
    static constexpr const char* LIMITED_GAMEPLAY_TAP = "LIMITED_GAMEPLAY_TAP";

    // The achievement of miner id: "GEN_" + id.
    static std::string ForGenerator(int id) { return "GEN_" + std::to_string(id); }

    AchievementKeys() = delete;
};
