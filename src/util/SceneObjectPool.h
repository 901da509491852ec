#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"

// Ready-made copies of one template. A copy is free while it is inactive in the scene: the
// caller takes one, activates it, and hands it back by deactivating it.
class SceneObjectPool : public engine::ComponentOf<SceneObjectPool> {
public:
    std::weak_ptr<engine::GameObject> pooledObject;
    int amount = 0;  // copies made at creation; raised by one for each made later
    bool willGrow = false;
    std::weak_ptr<engine::GameObject> holderObject;
    std::vector<std::weak_ptr<engine::GameObject>> pooledObjects;

    // The first free copy; else, when the pool may grow, a new copy (as the template is, not
    // deactivated); else nullptr.
    engine::GameObject* GetPooledObject();

protected:
    void Awake() override;

private:
    engine::GameObject* MakeCopy();
};
