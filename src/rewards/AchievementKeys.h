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

    // The achievement of miner id: "GEN_" + id.
    static std::string ForGenerator(int id) { return "GEN_" + std::to_string(id); }

    AchievementKeys() = delete;
};
