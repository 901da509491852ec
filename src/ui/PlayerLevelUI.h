#pragma once

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"

class SimpleProgressBar;

namespace engine {
class GameObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

// The player level bar on the home screen: the level (shown from 1) and how far the run's
// earnings have come from this level's threshold toward the next, with a short celebration when
// a level is reached.
class PlayerLevelUI : public engine::ComponentOf<PlayerLevelUI> {
public:
    static constexpr float celebrationSeconds = 2.5f;
    static constexpr const char* levelUpAnimState = "NumberLevelUpAnim";

    // The share of the way from prev to next, within 0..1; an empty, negative or infinite span
    // (thresholds past what a double holds) reads as a full bar.
    static float Progress(double earned, double prev, double next);

    // After every payment of coins or cash, and when the game starts.
    void UpdateCash();
    void PlayLevelUpAnimation();

    engine::Ref<SimpleProgressBar> progressBar;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> levelUpText;
    engine::Ref<engine::GameObject> levelupBarAnim;
    engine::Ref<engine::GameObject> levelupNumberAnim;
    engine::CoroutineHandle levelUpDelay;
    bool levelUpAnimIsPlaying = false;

private:
    void UpdateUI();
    void SetCelebrationActive(bool active);
    engine::Coroutine EndCelebration();

    int shownLevel_ = -1;
};
