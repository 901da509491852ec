#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class Text;
}

// The banner of a started tap-speed boost: counts its seconds down and ends it at 0.
class TapSpeedOverlay : public engine::ComponentOf<TapSpeedOverlay> {
public:
    void Show(int value, float timeInSeconds);
    void Hide();
    std::string BodyText() const;

    engine::Ref<engine::ui::Text> body;
    int multiplier = 0;
    float time = 0;
    bool isRunning = false;

protected:
    void Update() override;
};
