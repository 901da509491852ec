#pragma once

#include <memory>

#include "engine/Engine.h"

namespace testing_support {

// The engine a test world runs on: the one the test already made (declared before the world),
// else one of the world's own. Two worlds of one test thus share one engine and its statics.
class WorldEngine {
public:
    WorldEngine() : own_(engine::Engine::Exists() ? nullptr : std::make_unique<engine::Engine>()) {}
    WorldEngine(const WorldEngine&) = delete;
    WorldEngine& operator=(const WorldEngine&) = delete;

    engine::Engine& Get() const { return own_ ? *own_ : engine::Engine::Current(); }

private:
    std::unique_ptr<engine::Engine> own_;
};

}  // namespace testing_support
