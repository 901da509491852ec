#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// The banner that counts down the vehicles left in a gift fiesta; it hides at 0.
class GiftFiestaOverlay : public engine::ComponentOf<GiftFiestaOverlay> {
public:
    engine::Ref<engine::ui::Text> body;
    int carCount = 0;
    int level = 0;
    std::string color = "#FFFFFF";
    bool isRunning = false;

    void Show(int cars, int giftLevel);
    void Hide();
    void SetText();
    std::string BodyText() const;

protected:
    void Update() override;
};
