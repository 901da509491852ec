#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"

// One template of a multi-pool with its weight (0: never chosen by a weighted draw).
struct SceneObjectPoolPropability {
    std::weak_ptr<engine::GameObject> sceneObject;
    int propabilityRatio = 1;
};

// Ready-made copies of several templates, chosen by weight. A template's id is its position
// counted from 1; id 0 asks for any template of weight above 0.
class SceneObjectMultiPool : public engine::ComponentOf<SceneObjectMultiPool> {
public:
    std::vector<SceneObjectPoolPropability> objectsToPool;
    int amount = 0;
    bool willGrow = false;
    std::weak_ptr<engine::GameObject> holderObject;
    std::vector<std::pair<int, std::weak_ptr<engine::GameObject>>> pooledObjects;
    std::vector<int> propabilityNumbers;

    engine::GameObject* GetPooledObject() { return GetPooledObject(0); }
    // A free copy of that template (0: any weighted one), else a new one when the pool may
    // grow, else nullptr. An id that names no template gets nullptr.
    engine::GameObject* GetPooledObject(int id);
    // A template drawn by weight; nullptr when every weight is 0.
    engine::GameObject* DrawTemplate();
    // The id of the first template with the object's name, or -1.
    int GetObjectID(const engine::GameObject& object) const;
    // The weight of the template with that id; 0 for an id that names none.
    int GetProbabilityNumber(int id) const;

protected:
    void Awake() override;

private:
    engine::GameObject* TemplateAt(int id) const;
    engine::GameObject* MakeCopy(engine::GameObject& templ);
};
