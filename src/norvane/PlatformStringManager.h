#pragma once

#include <map>
#include <string>
#include <vector>

#include "norvane/NvkDeployment.h"
#include "norvane/NvkSingleton.h"

namespace Norvane::PlatformString {

struct PlatformStringConfiguration {
    std::vector<PlatformStringData> stringData;
};

// The texts that differ by platform, each kept in the running platform's form.
class PlatformStringManager {
public:
    static NvkSingleton<PlatformStringManager> instance;

    // A second entry with an id already seen is a configuration fault: it is logged and skipped,
    // so the services started after the strings still start.
    void Init(const PlatformStringConfiguration& configuration);
    // Throws std::invalid_argument for an id the configuration does not hold.
    const std::string& GetString(const std::string& stringID) const;

    std::map<std::string, std::string> platformStrings;
    std::map<std::string, std::string> stringsInConfiguration;
};

}  // namespace Norvane::PlatformString
