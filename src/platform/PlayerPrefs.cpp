/*
 * Keeps one process-wide store pointer that is never null. Scope swaps a store in and puts the
 * previous one back, so nested scopes must end in reverse order of creation.
 */
#include "platform/PlayerPrefs.h"

#include <utility>

#include "platform/MemoryPreferenceStore.h"

namespace platform {
namespace {

std::shared_ptr<IPreferenceStore> MemoryStore() { return std::make_shared<MemoryPreferenceStore>(); }

std::shared_ptr<IPreferenceStore>& Installed() {
    static std::shared_ptr<IPreferenceStore> store = MemoryStore();
    return store;
}

}  // namespace

PlayerPrefs::Scope::Scope(std::shared_ptr<IPreferenceStore> store)
    : previous_(std::exchange(Installed(), store ? std::move(store) : MemoryStore())) {}

PlayerPrefs::Scope::~Scope() { Installed() = std::move(previous_); }

// The reference doesn't share ownership, so it shouldn't be kept beyond the scope that installed
// the store.
IPreferenceStore& PlayerPrefs::Store() { return *Installed(); }

}  // namespace platform
