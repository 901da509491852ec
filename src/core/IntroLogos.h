#pragma once

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"

// The logo screen that covers the game while login and loading run: two studio logos, then a
// fade, and at a fixed point the start of the game (or the backend's splash while loading is
// still going on). After a scene reload it shows only briefly.
class IntroLogos : public engine::ComponentOf<IntroLogos> {
public:
    // True once the start point was reached in this process; survives scene reloads.
    static engine::EngineStatic<bool> wasShown;
    // Raised once when a logo screen starts, which then drops its listeners.
    static engine::StaticEvent<> OnHideLogos;

    static constexpr float firstStartPoint = 5.0f;
    static constexpr float repeatStartPoint = 0.5f;
    static constexpr float firstClose = 5.5f;
    static constexpr float repeatClose = 0.7f;

    IntroLogos() = default;
    // A copy carries the scene references; its steps start when it starts itself.
    IntroLogos(const IntroLogos& other)
        : ComponentOf(other), fader(other.fader), logoHarrowlux(other.logoHarrowlux), logoDunmarsh(other.logoDunmarsh) {}

    engine::Ref<engine::GameObject> fader;
    engine::Ref<engine::GameObject> logoHarrowlux;
    engine::Ref<engine::GameObject> logoDunmarsh;

protected:
    void Start() override;

private:
    void PlayFirstShowing();
    void PlayRepeatShowing();
    engine::Coroutine StartPoint(float delay);
    engine::Coroutine CloseAfter(float delay);
};
