#pragma once

#include <memory>

#include "addons/Addon.h"

// An add-on whose behaviours are a designer-edited list.
// Still to be completed: the JSON form of the list.
class GenericAddon : public Addon {
public:
    GenericAddon() = default;

    const Behaviours& GetBehaviours() const override { return Behaviours_; }
    AddonBehaviour& AddBehaviour(std::unique_ptr<AddonBehaviour> behaviour);
    void RemoveBehaviour(const AddonBehaviour& behaviour);

private:
    Behaviours Behaviours_;
};
