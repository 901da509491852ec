#pragma once

#include <memory>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PlayerPrefs.h"

namespace testing_support {

// A fresh in-memory preference store that game code uses for as long as this lives.
class ScopedPreferenceStore {
public:
    ScopedPreferenceStore() : store_(std::make_shared<platform::MemoryPreferenceStore>()), scope_(store_) {}
    ScopedPreferenceStore(const ScopedPreferenceStore&) = delete;
    ScopedPreferenceStore& operator=(const ScopedPreferenceStore&) = delete;

    platform::MemoryPreferenceStore& operator*() { return *store_; }
    platform::MemoryPreferenceStore* operator->() { return store_.get(); }

private:
    std::shared_ptr<platform::MemoryPreferenceStore> store_;
    platform::PlayerPrefs::Scope scope_;
};

}  // namespace testing_support
