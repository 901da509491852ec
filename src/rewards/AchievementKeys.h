/*
 * Gives one spelling to the id texts that tie an achievement's title row, goals, saved state and
 * progress reports together. LoadStoredTable builds the achievements under these ids,
 * AchievementValues finds their goals by the same text, and the manager's index resolves reports
 * with it. Miner ids are built at run time by ForGenerator, whose result has to match the GEN_
 * constants character for character.
 */
#pragma once

#include <array>
#include <string>

// The ids of the game's own achievements; each id text equals its name.
class AchievementKeys {
public:
    // These are plain character pointers, so == between two of them compares addresses. Put a
    // std::string or std::string_view on one side, as GetAchievementGoals does, to compare the
    // text. The text is also what the saved state is loaded by, so changing it asks the store for
    // a different entry.
    static constexpr const char* TAP = "TAP";
    // The GEN_ ids have no row in the goal table and get its five fallback goals. The number is
    // the miner's index: LoadStoredTable passes that index to ForGenerator.
    static constexpr const char* GEN_0 = "GEN_0";
    static constexpr const char* GEN_1 = "GEN_1";
    static constexpr const char* GEN_2 = "GEN_2";
    static constexpr const char* GEN_3 = "GEN_3";
    static constexpr const char* GEN_4 = "GEN_4";
    static constexpr const char* GEN_5 = "GEN_5";
    static constexpr const char* GEN_6 = "GEN_6";
    static constexpr const char* GEN_7 = "GEN_7";
    static constexpr const char* GEN_8 = "GEN_8";
    static constexpr const char* GEN_9 = "GEN_9";
    static constexpr const char* GEN_10 = "GEN_10";
    static constexpr const char* GEN_11 = "GEN_11";
    static constexpr const char* GEN_12 = "GEN_12";
    static constexpr const char* GEN_13 = "GEN_13";
    static constexpr const char* GEN_14 = "GEN_14";
    static constexpr const char* GEN_15 = "GEN_15";
    static constexpr const char* GEN_16 = "GEN_16";
    static constexpr const char* GEN_17 = "GEN_17";
    static constexpr const char* GEN_18 = "GEN_18";
    static constexpr const char* GEN_19 = "GEN_19";
    static constexpr const char* GEN_20 = "GEN_20";
    static constexpr const char* GEN_21 = "GEN_21";
    static constexpr const char* GEN_22 = "GEN_22";
    static constexpr const char* GEN_23 = "GEN_23";
    static constexpr const char* GEN_24 = "GEN_24";
    static constexpr const char* GEN_25 = "GEN_25";
    static constexpr const char* GEN_26 = "GEN_26";
    static constexpr const char* GEN_27 = "GEN_27";
    static constexpr const char* GEN_28 = "GEN_28";
    static constexpr const char* GEN_29 = "GEN_29";
    static constexpr const char* GEN_30 = "GEN_30";
    static constexpr const char* GEN_31 = "GEN_31";
    static constexpr const char* GEN_32 = "GEN_32";
    static constexpr const char* GEN_33 = "GEN_33";
    static constexpr const char* GEN_34 = "GEN_34";
    static constexpr const char* GEN_35 = "GEN_35";
    static constexpr const char* GEN_36 = "GEN_36";
    static constexpr const char* GEN_37 = "GEN_37";
    static constexpr const char* GEN_38 = "GEN_38";
    static constexpr const char* GEN_39 = "GEN_39";
    static constexpr const char* GEN_40 = "GEN_40";
    static constexpr const char* GEN_41 = "GEN_41";
    static constexpr const char* OFFLINE_LEVEL = "OFFLINE_LEVEL";
    // The text shown for this id counts generators at their maximum offline level, and its goals
    // run from 1 to 30, so progress is a number of generators rather than a percentage.
    static constexpr const char* OFFLINE_PERCENTAGE = "OFFLINE_PERCENTAGE";
    static constexpr const char* BUYER = "BUYER";
    // The player sees this one as tapping vehicles, UNBOX_EVENTS as wins at the spinning wheel and
    // UNBOX_OFFERS as replies to messages.
    static constexpr const char* UNBOX_GIFTS = "UNBOX_GIFTS";
    static constexpr const char* UNBOX_EVENTS = "UNBOX_EVENTS";
    static constexpr const char* UNBOX_OFFERS = "UNBOX_OFFERS";
    static constexpr const char* DOUBLE_OFFLINE = "DOUBLE_OFFLINE";
    static constexpr const char* OWN_DOLLAR = "OWN_DOLLAR";
    static constexpr const char* COMPLETE_QUESTS = "COMPLETE_QUESTS";
    static constexpr const char* COLLECT_GEMS = "COLLECT_GEMS";
    static constexpr const char* REACH_LVL = "REACH_LVL";
    static constexpr const char* BUY_PRESTIGE_ITEMS = "BUY_PRESTIGE_ITEMS";
    static constexpr const char* BUY_PRESTIGE_RESET = "BUY_PRESTIGE_RESET";
    static constexpr const char* TAP_UPGRADE = "TAP_UPGRADE";
    static constexpr const char* CHANGE_CHARACTER = "CHANGE_CHARACTER";
    static constexpr const char* DESTROY_TANKS = "DESTROY_TANKS";
    static constexpr const char* TAP_BIKES = "TAP_BIKES";
    static constexpr const char* TAP_ICECREAM = "TAP_ICECREAM";
    static constexpr const char* TAP_POLICE = "TAP_POLICE";
    static constexpr const char* TAP_BIGTRUCK = "TAP_BIGTRUCK";
    static constexpr const char* LUCKY_SPIN = "LUCKY_SPIN";
    static constexpr const char* AD_BOOST = "AD_BOOST";
    static constexpr const char* DAILY_BOOST = "DAILY_BOOST";
    static constexpr const char* LIMITED_GAMEPLAY_MINER = "LIMITED_GAMEPLAY_MINER";
    static constexpr const char* LIMITED_GAMEPLAY_TAP = "LIMITED_GAMEPLAY_TAP";
    static constexpr const char* GEM_WIN_EVENT = "GEM_WIN_EVENT";
    // The goal is 1, not the 30 taps named in the text, so progress acts as a yes or no. Reporting
    // a measured rate of 5 would already complete it.
    static constexpr const char* TAPS_PER_SECOND = "TAPS_PER_SECOND";
    static constexpr const char* LEADERBOARD_VISITS = "LEADERBOARD_VISITS";
    static constexpr const char* UNBOX_ADDONS = "UNBOX_ADDONS";
    static constexpr const char* CRAFT_ADDONS = "CRAFT_ADDONS";
    static constexpr const char* ADDON_BOOST_VALUE = "ADDON_BOOST_VALUE";
    static constexpr const char* OWN_ADDONS = "OWN_ADDONS";
    static constexpr const char* UNBOX_LEGENDARY_ADDON = "UNBOX_LEGENDARY_ADDON";

    // The 42 miner ids plus the 34 ids that have a row in kRows. LoadStoredTable uses it to
    // reserve space; it is kept in step by hand when an id is added.
    static constexpr std::size_t Count = 76;

    // The achievement of miner id: "GEN_" + id.
    static std::string ForGenerator(int id) { return "GEN_" + std::to_string(id); }

    AchievementKeys() = delete;
};
