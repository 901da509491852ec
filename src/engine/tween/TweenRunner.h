#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace engine {

namespace ui {
class Graphic;
}

// Carries the tweens of its object and advances them in its Update. Added by Tween::Start;
// a copy made by Instantiate starts without tweens.
class TweenRunner : public ComponentOf<TweenRunner> {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner& other) : ComponentOf<TweenRunner>(other) {}

    void Add(TweenKind kind, const TweenArgs& args);
    void StopAll();
    std::size_t Count() const;
    // One step of every tween; Update calls it with this frame's scaled and unscaled deltas.
    void Advance(float deltaTime, float unscaledDeltaTime);

protected:
    void Update() override;

private:
    enum class Property { Move, Scale, Rotate, Fade };

    struct Hook {
        TweenCallback callback;
        std::any params;
        bool hasTarget = false;
        TweenTarget target;
        void Call() const;
    };

    struct FadeTarget {
        std::weak_ptr<const Component> owner;
        ui::Graphic* graphic = nullptr;
        float from = 0.0f;
        float to = 0.0f;
    };

    struct Active {
        TweenKind kind = TweenKind::MoveTo;
        Property property = Property::Move;
        float duration = 1.0f;
        float delay = 0.0f;
        EaseType ease = EaseType::linear;
        bool local = false;
        bool ignoreTimeScale = false;
        std::array<std::optional<float>, 3> axes;
        std::optional<float> alpha;
        Hook onStart, onUpdate, onComplete;

        bool started = false;
        bool dead = false;
        float waited = 0.0f;
        float elapsed = 0.0f;
        Vector3 from{}, to{};
        std::vector<FadeTarget> fades;
    };

    static Property PropertyOf(TweenKind kind);
    static Active Describe(TweenKind kind, const TweenArgs& args, const std::string& objectName);
    void Begin(Active& tween);
    void Apply(Active& tween, float eased);
    Vector3 Read(const Active& tween) const;
    void Write(const Active& tween, Vector3 value);
    void PrepareFrom(Active& tween);
    // Returns false when the object went away during a callback.
    bool Step(Active& tween, float delta);

    std::vector<std::unique_ptr<Active>> tweens_;
    std::vector<std::unique_ptr<Active>> incoming_;
    bool advancing_ = false;
};

}  // namespace engine
