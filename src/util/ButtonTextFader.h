#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// Greys a button's label out while the button is disabled, with a short cross-fade.
class ButtonTextFader : public engine::ComponentOf<ButtonTextFader> {
public:
    std::weak_ptr<engine::ui::Text> buttonText;
    engine::Color activeColor = engine::Color::White();
    engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fadeDuration = 0.1f;  // seconds of game time

    // The button's state changes at once; the label fades to the matching colour, alpha included.
    void SetInteractible(bool isInteractible);

protected:
    void Awake() override;

private:
    engine::Coroutine Fade(engine::Color to);

    std::weak_ptr<engine::ui::Button> button_;
    engine::CoroutineHandle fade_;
};
