#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class AutoPlayAI;

namespace engine::ui {
class Text;
}

// The developer's menu: starts and stops the balancing bot, shows the bot's log from the store
// and wipes the game at the next start. Scene buttons call its handlers.
class DebugMenu : public engine::ComponentOf<DebugMenu> {
public:
    static constexpr const char* StartText = "Start Autoplay";
    static constexpr const char* StopText = "Stop Autoplay";

    void Show();
    void Hide();
    void AutoplayButtonPressed();
    void ResetGameButtonPressed();

    // Scene references.
    engine::Ref<AutoPlayAI> autoPlayAI;
    engine::Ref<engine::ui::Text> autoplayButtonText;
    engine::Ref<engine::ui::Text> logText;

private:
    void SetButtonText(const char* text) const;
};

// Opens and closes the debug menu with a key of the developer's keyboard (F9); it sits on an
// object that stays active while the menu is hidden.
class DebugMenuKey : public engine::ComponentOf<DebugMenuKey> {
public:
    static constexpr int FunctionKey = 9;

    engine::Ref<DebugMenu> debugMenu;

protected:
    void Update() override;
};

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
