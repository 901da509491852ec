#pragma once

#include "ui/StandardPopup.h"

namespace engine::ui {
class Text;
}

// Offers a tap-speed boost: start shows its banner, decline only closes the popup.
class TapSpeedPopup : public engine::ComponentOf<TapSpeedPopup, StandardPopup> {
public:
    using StandardPopup::Show;
    void Show(int value, float timeInSeconds);
    void StartButtonPressed();
    void DeclineButtonPressed();

    engine::ui::Text* bodyText = nullptr;
    int multiplier = 0;
    float time = 0;
};
