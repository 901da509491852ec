#pragma once

#include <string>
#include <vector>

#include "core/SlotManager.h"
#include "core/SlotModel.h"
#include "engine/GameObject.h"

namespace testing_support {

inline int WorldSetSize(SlotManager::SetIDs set) {
    using Set = SlotManager::SetIDs;
    return set == Set::Desert ? 3 : set == Set::Suburb ? 4 : set == Set::Luxury1 ? 2 : 1;
}

// The world as the scene makes it: a root per set holding its items, each item with one part
// that grows in. Sets of 3 (desert), 4 (suburb), 2 (first luxury) and one item each for the
// other thirteen.
inline engine::GameObject& BuildWorldSets(SlotManager*& slots) {
    engine::GameObject& world = engine::GameObject::Create("World");
    slots = &world.AddComponent<SlotManager>();
    for (const SlotManager::SetIDs set : SlotManager::kUnlockOrder) {
        engine::GameObject& root = engine::GameObject::Create(SlotManager::kSetFields[static_cast<std::size_t>(set)], &world);
        root.SetActive(false);
        std::vector<SlotModel*> items;
        for (int i = 0; i < WorldSetSize(set); ++i) {
            engine::GameObject& item = engine::GameObject::Create("item " + std::to_string(i), &root);
            SlotModel& model = item.AddComponent<SlotModel>();
            model.displayName = "item " + std::to_string(i);
            engine::GameObject::Create("part", &item).AddComponent<SlotSubModel>();
            items.push_back(&model);
        }
        slots->SetItems(set, items);
    }
    return world;
}

}  // namespace testing_support
