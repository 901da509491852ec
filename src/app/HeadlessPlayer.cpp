/*
 * Turns elapsed game time into taps at a fixed rate, once GameCore reports the game started.
 */
#include "app/HeadlessPlayer.h"

#include "core/GameCore.h"
#include "core/TapUpgrades.h"
#include "engine/Time.h"

namespace app {

void HeadlessPlayer::Update() {
    GameCore* core = GameCore::instance;
    if (core == nullptr || !core->gameStarted) {
        return;
    }
    untilNextTap_ -= engine::Time::DeltaTime();
    // Loops to catch up after long frames: from 0, a 0.5 s frame makes three taps.
    while (untilNextTap_ <= 0.0f) {
        untilNextTap_ += 1.0f / tapsPerSecond;
        core->AddCoins(TapUpgrades::GetCoinsPerTap(), true);
        core->AddTap();
    }
}

}  // namespace app
