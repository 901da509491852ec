#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

class StandardPopup;

namespace engine::ui {
class Image;
class Text;
}

// The top bar's coin-value widget with the ad-boost timer. Once a second it reads how long the
// ad boost still runs, tells the game core whether the boost is on (the doubled coin value shows
// while it runs) and switches between its active, inactive and tutorial looks.
class CryptoValueHolder : public engine::ComponentOf<CryptoValueHolder> {
public:
    // Scene references.
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::GameObject> x2Icon;
    engine::Ref<engine::GameObject> boostOffIcon;
    engine::Ref<engine::GameObject> timer_on;
    engine::Ref<engine::GameObject> timer_off;
    engine::Ref<engine::GameObject> timer_bar;
    // The shop's AdBoostPopup; its own Show replaces the base's.
    engine::Ref<StandardPopup> adBoostPopup;
    engine::Ref<engine::ui::Image> coinImage;
    engine::Ref<engine::GameObject> tutorialArrow;

    float updateCounter = 0.0f;
    bool activeStateVisible = false;
    bool tutorialStateVisible = false;

    void SetCoinSprite(const engine::ui::Sprite& sprite);
    // Bound to the widget; does nothing before the first-run tutorial is complete.
    void AdBoostButtonPressed();
    void ShowArrow();
    void HideArrow();

    // The remaining time as the timer shows it: hours, minutes and seconds, two digits each.
    static std::string FormatRemaining(int seconds);

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
    void ShowActiveState();
    void ShowDeactiveState();
    void ShowTutorialState();
};
