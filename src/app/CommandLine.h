#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<double> seconds;  // game seconds to run, then quit as on a normal quit
    std::filesystem::path dataDir;
    std::optional<std::uint64_t> seed;
    bool offline = false;
    std::string backendUrl;
    std::string platform = "Android";  // one of kPlatforms; what the device-info service reports
    std::filesystem::path screenshot;  // PNG of the last frame, written when the run ends (empty: none)
    std::filesystem::path script;      // timed player input to play (empty: none)
    bool autoplay = false;             // the balancing bot plays (developer builds only)
};

// The platform names the game knows, as --platform takes them.
inline constexpr const char* kPlatforms[] = {"Editor", "iOS", "Android", "FireOS"};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were understood
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
std::string UsageText();
// $XDG_DATA_HOME/glimmerfold, else ~/.local/share/glimmerfold.
std::filesystem::path DefaultDataDir();

}  // namespace app
