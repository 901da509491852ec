#pragma once

#include "core/ICoinTapArea.h"
#include "core/TapCashLanes.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/EventSystem.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

class SceneObjectPool;

namespace engine::ui {
class Camera;
}

// The big coin of the home screen. Each tap mines the coins of one tap, pays them at once and
// leaves a floating cash label; a player with a permanent auto-tapper level may rest a finger
// on the coin, and after a short delay the game core pays the auto-tapper's taps while the coin
// shows a stream of visual taps.
class TapArea : public engine::ComponentOf<TapArea>, public ICoinTapArea {
public:
    // Raised when the last finger leaves the coin.
    inline static engine::StaticEvent<> OnCoinTapReleased;
    // World units around the coin's centre (through the interface camera) that count as the coin.
    static constexpr float tapRadius = 16.2f;

    // Scene references.
    engine::Ref<SceneObjectPool> tapCashOverlayPool;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> fireAnimation;
    engine::Ref<engine::ui::Camera> UICam;

    bool isAutoTapperActive = false;
    float autoTapStartDelay = 0.1f;
    float autoTapSpeed = -1.0f;  // unknown until a finger first lands with an auto-tapper level
    float autoTapAnimationAmount = 0.0f;
    float timeCounter = 0.1f;
    float multiTapVisualizationUpdate = 1.0f / 15.0f;
    int fingerCount = 0;
    int pauseCount = 0;
    float pauseCountRefreshTimer = 0.0f;
    // Spreads the cash labels of fast taps over the coin, so each stays readable.
    TapCashLanes cashLanes;

    // From the coin's pointer relay.
    void OnPointerDown(const engine::PointerEventData& eventData);
    void TouchUp() {}
    void TouchExit();

    void TouchDown();
    void Tap();
    void AutoTap();
    void MultiTapVisualization();
    void SetCoinSprite(const engine::ui::Sprite& sprite);
    void ShowFireAnimation();
    void HideFireAnimation();

    int FingersOnCoin() const override { return fingerCount; }
    float AutoTapSpeed() const override { return autoTapSpeed; }
    bool IsAutoTapperActive() const override { return isAutoTapperActive; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowCashOverlay(double cash);
    void Squash(float from, float to);
    void ReleaseLastFinger();
    bool AnyPointerDown() const;
    void CheckMultiTouchWarning();
    engine::Coroutine SwitchFireOffLater();

    engine::CoroutineHandle fireOff_;
};
