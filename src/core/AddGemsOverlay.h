#pragma once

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

// Shows gems paid at once: "+ N Gems" over a burst of gems. One gain at a time; the next gain
// restarts the text, its fade and the burst.
class AddGemsOverlay : public engine::ComponentOf<AddGemsOverlay> {
public:
    // A grant of thousands of gems draws no more than this many particles.
    static constexpr int MaxBurstParticles = 60;

    void Show(int value, int level);
    void Hide();

    engine::Ref<engine::ui::Text> gemAmountText;
    engine::Ref<engine::GameObject> particles;
    engine::CoroutineHandle particleEnumerator;
    engine::CoroutineHandle fadeText;

private:
    engine::ui::ParticleSystem* ParticleSystem() const;
    engine::Coroutine ParticleStep();
    engine::Coroutine FadeTextStep();
};
