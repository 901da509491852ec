#pragma once

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine::ui {
class Text;
}

// The small floating "+$…" label a tap leaves on the coin. Pooled: it switches itself off after
// a second, which hands it back to the pool.
class TapCashOverlay : public engine::ComponentOf<TapCashOverlay> {
public:
    engine::Ref<engine::ui::Text> cashAmountText;
    engine::Ref<engine::ui::Text> cashNameText;
    engine::Ref<engine::GameObject> holder;
    float hideCounter = 0.0f;

    // The start position is ignored: every label rises from the same point over the coin.
    void Show(double value, engine::Vector3 startPosition = {});

protected:
    void Update() override;

private:
    engine::Coroutine FadeOutLater();
};
