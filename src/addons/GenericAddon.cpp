#include "addons/GenericAddon.h"

#include <algorithm>
#include <utility>

AddonBehaviour& GenericAddon::AddBehaviour(std::unique_ptr<AddonBehaviour> behaviour) {
    Behaviours_.push_back(std::move(behaviour));
    return *Behaviours_.back();
}

void GenericAddon::RemoveBehaviour(const AddonBehaviour& behaviour) {
    std::erase_if(Behaviours_, [&behaviour](const auto& entry) { return entry.get() == &behaviour; });
}
