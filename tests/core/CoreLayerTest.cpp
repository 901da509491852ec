// The game core stands below the screens: its sources reach them only through the interfaces in
// src/core, so the economy builds and runs without a single widget of src/ui. The check follows
// every quoted include that resolves under src/, so a screen header pulled in through another
// folder counts too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(GF_SOURCE_DIR) / "src";

// The core's own popups derive from the screens' popup base and the banner holder drives them;
// they are screens themselves and may see src/ui.
constexpr std::array<const char*, 3> kCoreScreens{"core/BoostUIHandler.cpp", "core/TapSpeedPopup.h",
                                                  "core/TapSpeedPopup.cpp"};

bool IsScreenHeader(const std::string& include) { return include.rfind("ui/", 0) == 0; }

std::vector<std::string> QuotedIncludes(const fs::path& file) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, kInclude)) {
            found.push_back(match[1]);
        }
    }
    return found;
}

// The first screen header the file reaches, with the include chain that leads there.
std::optional<std::string> ScreenReachedFrom(const std::string& start) {
    std::map<std::string, std::string> reachedFrom{{start, ""}};
    std::vector<std::string> pending{start};
    while (!pending.empty()) {
        const std::string current = pending.back();
        pending.pop_back();
        for (const std::string& include : QuotedIncludes(kSourceRoot / current)) {
            if (!fs::exists(kSourceRoot / include) || reachedFrom.count(include) != 0) {
                continue;
            }
            reachedFrom[include] = current;
            if (IsScreenHeader(include)) {
                std::string chain = include;
                for (std::string at = current; !at.empty(); at = reachedFrom[at]) {
                    chain = at + " -> " + chain;
                }
                return chain;
            }
            pending.push_back(include);
        }
    }
    return std::nullopt;
}

std::vector<std::string> CoreSources() {
    std::vector<std::string> sources;
    for (const auto& entry : fs::directory_iterator(kSourceRoot / "core")) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".h" || extension == ".cpp") {
            sources.push_back("core/" + entry.path().filename().string());
        }
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

}  // namespace

TEST(CoreLayer, NoCoreSourceReachesAScreenHeader) {
    const std::vector<std::string> sources = CoreSources();
    ASSERT_FALSE(sources.empty()) << kSourceRoot;
    for (const std::string& source : sources) {
        if (std::find(kCoreScreens.begin(), kCoreScreens.end(), source) != kCoreScreens.end()) {
            continue;
        }
        const std::optional<std::string> chain = ScreenReachedFrom(source);
        EXPECT_FALSE(chain.has_value()) << *chain;
    }
}

TEST(CoreLayer, TheCheckSeesAScreenHeaderBehindAnotherHeader) {
    // The tap-speed popup's source names no screen header itself; its own header does.
    const std::optional<std::string> chain = ScreenReachedFrom("core/TapSpeedPopup.cpp");
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ(*chain, "core/TapSpeedPopup.cpp -> core/TapSpeedPopup.h -> ui/StandardPopup.h");
}
