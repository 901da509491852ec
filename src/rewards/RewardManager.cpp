#include "rewards/RewardManager.h"

#include <array>

namespace {

// The values of one level: at most two numbers; none marks a level the row does not have.
struct Cell {
    int count = 0;
    std::array<int, 2> values{};
};

struct Row {
    std::string_view key;
    std::array<Cell, 5> levels;
};

constexpr Cell One(int value) { return {1, {value, 0}}; }
constexpr Cell Two(int first, int second) { return {2, {first, second}}; }
constexpr Cell None() { return {}; }

// Multipliers stay put and durations grow with the level: a level-4 production boost is a long
// one, not a stronger one.
constexpr std::array<Row, 6> kTable{{
    {"CASH", {One(30), One(150), One(300), One(4000), One(20000)}},
    {"GEN", {Two(22, 20), Two(22, 50), Two(22, 100), Two(22, 250), Two(22, 480)}},
    {"TAP", {Two(40, 10), Two(80, 10), Two(100, 20), Two(200, 20), Two(450, 20)}},
    {"GEMS", {One(1), One(3), One(5), One(25), One(50)}},
    {"FIESTA", {One(3), One(6), One(9), One(20), None()}},
    {"Components", {One(10), One(10), One(10), One(10), None()}},
}};

}  // namespace

std::vector<int> RewardManager::CalcReward(std::string_view key, int level) {
    for (const Row& row : kTable) {
        if (row.key != key) {
            continue;
        }
        if (level < 0 || level >= static_cast<int>(row.levels.size())) {
            return {};
        }
        const Cell& cell = row.levels[static_cast<std::size_t>(level)];
        return std::vector<int>(cell.values.begin(), cell.values.begin() + cell.count);
    }
    return {};
}
