#include "platform/PlayerPrefs.h"

#include "platform/MemoryPreferenceStore.h"

namespace platform {
namespace {

std::shared_ptr<IPreferenceStore>& Installed() {
    static std::shared_ptr<IPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    return store;
}

}  // namespace

void PlayerPrefs::Install(std::shared_ptr<IPreferenceStore> store) {
    Installed() = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
}

IPreferenceStore& PlayerPrefs::Store() { return *Installed(); }

}  // namespace platform
