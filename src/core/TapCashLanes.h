#pragma once

#include <array>
#include <cstddef>

#include "engine/Math.h"

// Where the next tap's cash label rests, as an offset from the point every label rises from.
// At fifteen taps a second about ten labels show at once; drawn at one point they pile into a
// single unreadable blob. Each label therefore takes the next of a few lanes spread over the
// coin, ordered so that two labels in a row never share a column; a label's own rise and
// jitter happen inside its lane. After a pause the first label takes the centre lane again, so
// single taps still rise from the middle of the coin.
class TapCashLanes {
public:
    static constexpr std::size_t LaneCount = 12;
    // Seconds without a label after which the next one starts at the centre lane: as long as a
    // label moves, so no label still rising shares the centre with the new one.
    static constexpr float IdleReset = 0.75f;

    // The lane for a label shown now, and the count moves on.
    engine::Vector2 Take();
    // Game time passing between labels.
    void Advance(float seconds);

    std::size_t NextLane() const { return next_; }

private:
    std::size_t next_ = 0;
    float idle_ = 0.0f;
};
