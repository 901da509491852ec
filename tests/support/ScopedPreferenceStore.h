#pragma once

#include <memory>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PlayerPrefs.h"

namespace testing_support {

// Installs a fresh in-memory preference store for the lifetime of a test and removes it after.
class ScopedPreferenceStore {
public:
    ScopedPreferenceStore() : store_(std::make_shared<platform::MemoryPreferenceStore>()) {
        platform::PlayerPrefs::Install(store_);
    }
    ~ScopedPreferenceStore() { platform::PlayerPrefs::Install(nullptr); }
    ScopedPreferenceStore(const ScopedPreferenceStore&) = delete;
    ScopedPreferenceStore& operator=(const ScopedPreferenceStore&) = delete;

    platform::MemoryPreferenceStore& operator*() { return *store_; }
    platform::MemoryPreferenceStore* operator->() { return store_.get(); }

private:
    std::shared_ptr<platform::MemoryPreferenceStore> store_;
};

}  // namespace testing_support
