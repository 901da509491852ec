/*
 * Reduces the configured texts to a single map from id to the running platform's form, which
 * GetString then reads. Init has to run before any lookup and starts from an empty map, so calling
 * it again replaces the earlier texts.
 */
#include "norvane/PlatformStringManager.h"

#include <stdexcept>

#include "norvane/CurrentPlatform.h"
#include "platform/Log.h"

namespace Norvane::PlatformString {

NvkSingleton<PlatformStringManager> PlatformStringManager::instance;

void PlatformStringManager::Init(const PlatformStringConfiguration& configuration) {
    platformStrings.clear();
    stringsInConfiguration.clear();
    const std::string current = CurrentPlatform::Platform();
    for (const PlatformStringData& data : configuration.stringData) {
        // Rebuilt for each entry as a lookup table by platform name; the editor uses the iOS text.
        // A platform not listed here gets an empty text, because operator[] inserts one.
        stringsInConfiguration = {{CurrentPlatform::IOS, data.stringIOS},
                                  {CurrentPlatform::ANDROID, data.stringAndroid},
                                  {CurrentPlatform::FIREOS, data.stringFireOS},
                                  {CurrentPlatform::EDITOR, data.stringIOS}};
        if (!platformStrings.emplace(data.id, stringsInConfiguration[current]).second) {
            platform::Log::Error("Platform string \"" + data.id + "\" is configured twice; the first one is kept");
        }
        stringsInConfiguration.clear();
    }
}

// The reference points into the map and is valid until the next Init clears it.
const std::string& PlatformStringManager::GetString(const std::string& stringID) const {
    const auto found = platformStrings.find(stringID);
    if (found == platformStrings.end()) {
        throw std::invalid_argument("stringID " + stringID + " not found. Check PlatformStringConfiguration.");
    }
    return found->second;
}

}  // namespace Norvane::PlatformString
