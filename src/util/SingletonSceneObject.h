#pragma once

#include "engine/Component.h"

// Keeps the first object of its name: once started, it destroys its own object when another
// object of the same name is in the loaded scenes, and otherwise marks it to survive scene
// loads. So the first object of a name outlives reloads, and a reloaded scene's copy goes.
class SingletonSceneObject : public engine::ComponentOf<SingletonSceneObject> {
protected:
    void Start() override;
};
