#pragma once

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"

namespace engine::ui {
class Text;
}

// The small floating "+$…" label a tap leaves on the coin. Pooled: it switches itself off after
// a second, which hands it back to the pool.
class TapCashOverlay : public engine::ComponentOf<TapCashOverlay> {
public:
    engine::ui::Text* cashAmountText = nullptr;
    engine::ui::Text* cashNameText = nullptr;
    engine::GameObject* holder = nullptr;
    float hideCounter = 0.0f;

    // The start position is ignored: every label rises from the same point over the coin.
    void Show(double value, engine::Vector3 startPosition = {});

protected:
    // A pooled copy's references still name the template's children; they are taken again from
    // the copy's own children of the same names.
    void Awake() override;
    void Update() override;

private:
    engine::Coroutine FadeOutLater();
};
