#pragma once

#include "engine/Component.h"

// Marks a developer-only scene element: it switches its own object off before its first frame,
// so that such elements never show in play.
class DebugElement : public engine::ComponentOf<DebugElement> {
protected:
    void Start() override;
};

// The test scene's frame-rate setter: it asks for 30 frames per second.
class TestScene : public engine::ComponentOf<TestScene> {
public:
    static constexpr int FrameRate = 30;

protected:
    void Start() override;
};

// Placeholder handlers for the buttons of an early layout; each names what it stands for.
class InputManager : public engine::ComponentOf<InputManager> {
public:
    void OnTapButtonClick() {}
    void OnRandomEventButtonClick();
    void OnRandomOfferClick();
    void OnShopButtonClick();
    void OnPrestigeButtonClick();
    void OnUpgradeTapButtonClick();
    void OnGeneratorsButtonClick();
    void OnOptionsButtonClick();
    void OnGemShopButtonClick();
    void OnBoostShopButtonClick();
    void OnQuestButtonClick();
};
