#include "addons/Addon.h"

#include "addons/NullAddon.h"
#include "core/Generator.h"

void Addon::SetGenerator(Generator& generator) {
    if (generator.HasAssignedAddon()) {
        generator.GetAddon().RemoveFromGenerator();
    }
    RemoveFromGenerator();

    generator_ = &generator;
    generator.addon_ = shared_from_this();
    AssignedToGenerator(generator);
    for (const auto& behaviour : GetBehaviours()) {
        behaviour->PutOnGenerator(generator);
    }
    generator.OnAddonAssigned.Invoke(generator, *this);
}

void Addon::RemoveFromGenerator() {
    if (generator_ == nullptr) {
        return;
    }
    // The slot may hold the last reference to this add-on.
    const std::shared_ptr<Addon> keepAlive = shared_from_this();
    Generator& generator = *generator_;
    generator.addon_ = std::make_shared<NullAddon>();
    generator_ = nullptr;
    generator.OnAddonUnassigned.Invoke(generator, *this);
    for (const auto& behaviour : GetBehaviours()) {
        behaviour->RemovedFromGenerator();
    }
    UnassignedFromGenerator();
}

void Addon::DetachFromDestroyedGenerator() {
    generator_ = nullptr;
    for (const auto& behaviour : GetBehaviours()) {
        behaviour->RemovedFromGenerator();
    }
    UnassignedFromGenerator();
}
