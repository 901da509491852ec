#pragma once

#include <memory>

#include "engine/EngineStatic.h"

namespace Norvane {

// A framework singleton that belongs to the engine: made on first use, kept across scene loads
// and gone with the engine, so one test's ad manager or schedule never reaches the next.
// Reached like the pointer it stands for: `AdManager::instance->IsUnskippableVideoAdReady()`.
template <typename T>
class NvkSingleton {
public:
    NvkSingleton() = default;
    NvkSingleton(const NvkSingleton&) = delete;
    NvkSingleton& operator=(const NvkSingleton&) = delete;

    T& Get() const {
        std::shared_ptr<T>& value = slot_.Get();
        if (!value) value = std::make_shared<T>();
        return *value;
    }
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

private:
    engine::EngineStatic<std::shared_ptr<T>> slot_;
};

}  // namespace Norvane
