#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class Text;
}

// The banner of a started tap-value boost: counts its seconds down and ends it at 0.
class TapValueOverlay : public engine::ComponentOf<TapValueOverlay> {
public:
    void Show(int value, float timeInSeconds, int myLevel);
    void Hide();
    std::string BodyText() const;

    engine::Ref<engine::ui::Text> body;
    int multiplier = 0;
    float time = 0;
    int level = 0;
    std::string color = "#FFFFFF";
    bool isRunning = false;

protected:
    void Update() override;
};
