/*
 * Supplies the goals an Achievement is built with, by searching a constant table for the id text.
 * A match is copied out at its real length; an id without a row gets a common list of five.
 */
#include "rewards/AchievementValues.h"

#include <array>
#include <cstddef>

#include "rewards/AchievementKeys.h"

namespace {

using Keys = AchievementKeys;

// At most five goals; count says how many the id has.
struct Goals {
    std::string_view id;
    // Rows with fewer than five goals are filled up with zeros. The count keeps those out of the
    // result, where a goal of 0 would lie below any positive progress and count as reached.
    std::size_t count;
    std::array<double, 5> goals;
};

// Goals must ascend within a row, because GetCurrentLevel counts how many lie below the progress.
// Row order is free, since lookup goes by id.
constexpr std::array<Goals, 34> kTable{{
    {Keys::TAP, 5, {10000, 50000, 100000, 500000, 1000000}},
    {Keys::OFFLINE_LEVEL, 5, {15, 50, 100, 200, 300}},
    {Keys::OFFLINE_PERCENTAGE, 5, {1, 5, 10, 20, 30}},
    {Keys::BUYER, 1, {1}},
    {Keys::UNBOX_GIFTS, 5, {50, 250, 1000, 5000, 20000}},
    {Keys::UNBOX_EVENTS, 5, {15, 50, 150, 500, 1000}},
    {Keys::UNBOX_OFFERS, 3, {10, 50, 100}},
    {Keys::DOUBLE_OFFLINE, 5, {5, 15, 30, 60, 120}},
    {Keys::OWN_DOLLAR, 5, {1e6, 1e15, 1e24, 1e45, 1e57}},
    {Keys::COMPLETE_QUESTS, 5, {10, 50, 200, 1000, 5000}},
    {Keys::COLLECT_GEMS, 5, {25, 250, 500, 1000, 1500}},
    {Keys::REACH_LVL, 5, {10, 20, 30, 40, 65}},
    {Keys::BUY_PRESTIGE_ITEMS, 5, {3, 6, 12, 24, 36}},
    {Keys::BUY_PRESTIGE_RESET, 5, {1, 4, 8, 12, 18}},
    {Keys::TAP_UPGRADE, 5, {15, 50, 80, 120, 165}},
    {Keys::CHANGE_CHARACTER, 1, {1}},
    {Keys::DESTROY_TANKS, 3, {10, 100, 500}},
    {Keys::TAP_BIKES, 3, {10, 100, 500}},
    {Keys::TAP_ICECREAM, 3, {10, 100, 500}},
    {Keys::TAP_POLICE, 3, {10, 100, 500}},
    {Keys::TAP_BIGTRUCK, 3, {30, 300, 1500}},
    {Keys::LUCKY_SPIN, 1, {1}},
    {Keys::AD_BOOST, 1, {10}},
    {Keys::DAILY_BOOST, 3, {2, 6, 12}},
    {Keys::LIMITED_GAMEPLAY_MINER, 1, {1}},
    {Keys::LIMITED_GAMEPLAY_TAP, 1, {1}},
    {Keys::GEM_WIN_EVENT, 3, {3, 15, 50}},
    {Keys::TAPS_PER_SECOND, 1, {1}},
    {Keys::LEADERBOARD_VISITS, 1, {10}},
    {Keys::UNBOX_ADDONS, 5, {3, 15, 50, 80, 150}},
    {Keys::CRAFT_ADDONS, 3, {3, 15, 50}},
    {Keys::ADDON_BOOST_VALUE, 3, {50, 100, 200}},
    {Keys::OWN_ADDONS, 3, {5, 15, 25}},
    {Keys::UNBOX_LEGENDARY_ADDON, 1, {1}},
}};

}  // namespace

std::vector<double> AchievementValues::GetAchievementGoals(std::string_view id) {
    for (const Goals& row : kTable) {
        if (row.id == id) {
            // Copies the first count goals: UNBOX_OFFERS yields 10, 50, 100 without the two filler
            // zeros.
            return std::vector<double>(row.goals.begin(), row.goals.begin() + static_cast<std::ptrdiff_t>(row.count));
        }
    }
    return {10, 50, 100, 250, 500};
}
