#include "util/HapticService.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/EngineStatic.h"

namespace {
// The engine's, so a test's listener goes with its engine.
engine::EngineStatic<HapticService::Listener> listening;
}  // namespace

void HapticService::Pulse(HapticTypes kind) {
    if (!engine::Engine::Exists()) return;
    if (const HapticService::Listener& listener = listening.Get()) listener(kind);
}

void HapticService::SetListener(Listener listener) { listening = std::move(listener); }
