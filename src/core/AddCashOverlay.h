#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class ParticleSystem;
class Text;
}  // namespace ui
}  // namespace engine

// One floating cash-gain line; every line is a copy of the overlay's template, whose texts
// point at the copy's own children.
class AddCashUI : public engine::ComponentOf<AddCashUI> {
public:
    engine::Ref<engine::ui::Text> CashAmountText;
    engine::Ref<engine::ui::Text> CashNameText;
};

// Shows cash paid at once: a line with "+$" and the short amount over a burst of coins. Gains
// that follow each other within `delay` seconds stack at the heights of `positions` in turn.
class AddCashOverlay : public engine::ComponentOf<AddCashOverlay> {
public:
    void Show(double value, int level);
    // Particles of a burst at this level; the offline payouts (-1) and levels above the table
    // take the first size.
    int BurstSize(int level) const;

    engine::Ref<engine::GameObject> lineTemplate;
    engine::Ref<engine::GameObject> Particles;
    engine::Ref<engine::ui::ParticleSystem> particleSys;
    std::vector<int> particleBurstSize{20, 40, 55, 55};
    std::vector<float> positions{-10.0f, -40.0f, 20.0f};
    int currentlyShowingNum = 0;
    float delay = 1.5f;
    float curDelay = 0;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Coroutine LineStep(engine::GameObject& line, AddCashUI& texts);
    engine::Coroutine ParticleStep(int burst);
};
