#pragma once

#include "engine/Component.h"

namespace app {

// A stand-in player for headless runs, which have no screen to tap: it taps the coin a few
// times a second through the game core, as the coin's tap area books a manual tap, so that a
// long unattended run earns cash. It buys nothing.
// Still to be completed: once the coin's tap area and the balancing bot exist, headless runs
// play through them instead.
class HeadlessPlayer : public engine::ComponentOf<HeadlessPlayer> {
public:
    static constexpr float tapsPerSecond = 5.0f;

protected:
    void Update() override;

private:
    float untilNextTap_ = 0.0f;
};

}  // namespace app
