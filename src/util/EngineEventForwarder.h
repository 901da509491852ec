#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

// Turns a scene-bound call (a button, an animation event) into a raise of its own event.
class EngineEventForwarder : public engine::ComponentOf<EngineEventForwarder> {
public:
    engine::Event<> Event;

    void InvokeEvent();
};
