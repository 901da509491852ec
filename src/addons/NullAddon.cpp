#include "addons/NullAddon.h"

#include "core/Generator.h"

const Addon::Behaviours& NullAddon::GetBehaviours() const {
    static const Behaviours none;
    return none;
}

void NullAddon::SetGenerator(Generator& generator) {
    if (generator.HasAssignedAddon()) {
        generator.GetAddon().RemoveFromGenerator();
    }
}
