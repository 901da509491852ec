#include "core/TapCashLanes.h"

namespace {

// Three columns, far enough apart that neighbours clear each other's jitter, taken in turn;
// within a column the rows step down the coin (reference pixels). A label rises into its lane
// from below, so the one above it in its column, shown before, is never crossed.
constexpr float Column = 190.0f;
constexpr float Row = 130.0f;
constexpr std::array<engine::Vector2, TapCashLanes::LaneCount> Lanes{{
    {0, 0},        {Column, 0},        {-Column, 0},
    {0, -Row},     {Column, -Row},     {-Column, -Row},
    {0, -2 * Row}, {Column, -2 * Row}, {-Column, -2 * Row},
    {0, -3 * Row}, {Column, -3 * Row}, {-Column, -3 * Row},
}};

}  // namespace

engine::Vector2 TapCashLanes::Take() {
    if (idle_ >= IdleReset) next_ = 0;
    idle_ = 0.0f;
    const engine::Vector2 lane = Lanes[next_];
    next_ = (next_ + 1) % LaneCount;
    return lane;
}

void TapCashLanes::Advance(float seconds) { idle_ += seconds; }
