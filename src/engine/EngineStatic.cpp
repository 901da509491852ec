/*
 * Passes slot lookup, slot creation and the generation check of statics to the current engine;
 * without one, Engine::Current() aborts.
 */
#include "engine/EngineStatic.h"

#include "engine/Engine.h"

namespace engine::detail {

StaticSlot* FindEngineStatic(const void* key) { return Engine::Current().FindStatic(key); }

StaticSlot& AddEngineStatic(const void* key, std::unique_ptr<StaticSlot> slot) {
    return Engine::Current().AddStatic(key, std::move(slot));
}

std::uint64_t CurrentStaticsGeneration() { return Engine::Current().StaticsGeneration(); }

}  // namespace engine::detail
