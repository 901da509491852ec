/*
 * Empties an occupied miner slot through the add-on already in it.
 */
#include "addons/NullAddon.h"

#include "core/Generator.h"

void NullAddon::SetGenerator(Generator& generator) {
    if (generator.HasAssignedAddon()) {
        generator.GetAddon().RemoveFromGenerator();
    }
}
