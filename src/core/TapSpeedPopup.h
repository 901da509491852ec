#pragma once

#include "engine/Ref.h"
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

    engine::Ref<engine::ui::Text> bodyText;
    int multiplier = 0;
    float time = 0;
};
