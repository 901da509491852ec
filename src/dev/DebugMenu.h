#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class AutoPlayAI;

namespace engine::ui {
class Text;
}

// The developer's menu: starts and stops the balancing bot, shows the bot's log from the store,
// starts a gift fiesta and wipes the game at the next start. Scene buttons call its handlers.
class DebugMenu : public engine::ComponentOf<DebugMenu> {
public:
    static constexpr const char* StartText = "Start Autoplay";
    static constexpr const char* StopText = "Stop Autoplay";
    // The developer's fiesta: a short one at the lowest level.
    static constexpr int FiestaVehicles = 3;
    static constexpr int FiestaLevel = 0;

    void Show();
    void Hide();
    void AutoplayButtonPressed();
    void ResetGameButtonPressed();
    void GiftFiestaButtonPressed();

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
