/*
 * Turns the program's arguments into Options, or into an error text that names the offending
 * option. ParseCommandLine fills in the default data directory, then walks the arguments from left
 * to right and stops at the first error. Small helpers check numbers and platform names and report
 * failure as an empty optional or false, so that the message is worded where the option is known.
 * The usage text is kept by hand beside the parser, so a new option has to be added to both.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace app {
namespace {

std::optional<double> ParseSeconds(std::string_view text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(std::string(text), &used);
        // std::stod stops at the first character it cannot use, so "5s" is refused because only 1
        // of 2 characters was read. The negated comparison also refuses NaN, which a plain value <
        // 0.0 would let through.
        if (used != text.size() || !(value >= 0.0)) {
            return std::nullopt;
        }
        return value;
    } catch (const std::exception&) {
        // std::stod throws on text without a number, the empty text included, and on values out of
        // range.
        return std::nullopt;
    }
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    // std::stoull would skip leading spaces and accept a minus sign, turning "-1" into the largest
    // value, so only digits get through.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    try {
        return std::stoull(std::string(text));
    } catch (const std::exception&) {
        // Reached by digits too large for the type, such as a 30-digit number.
        return std::nullopt;
    }
}

bool IsKnownPlatform(std::string_view name) {
    for (const char* known : kPlatforms) {
        // The comparison is exact, so "android" is not accepted for "Android".
        if (name == known) return true;
    }
    return false;
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset, otherwise the path would become relative
    // to the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "glimmerfold";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "glimmerfold";
    }
    return std::filesystem::current_path() / "glimmerfold-data";
}

std::string UsageText() {
    return "Usage: glimmerfold [OPTIONS]\n"
           "  --headless          run without a window, at a fixed step of 1/60 s, as fast as possible\n"
           "  --seconds N         run N game seconds, then quit (saving as on a normal quit)\n"
           "  --data-dir DIR      where the store, the log and the keychain live\n"
           "                      (default $XDG_DATA_HOME/glimmerfold or ~/.local/share/glimmerfold)\n"
           "  --seed N            seed of the game's random source\n"
           "  --offline           play without the backend\n"
           "  --backend URL       use the backend at URL instead of the embedded one\n"
           "  --screenshot FILE   write a PNG of the last frame to FILE when the run ends\n"
           "  --script FILE       play the timed input lines of FILE (taps, presses, holds, back,\n"
           "                      pause, resume, quit, screenshots) at their game times\n"
           "  --platform NAME     the platform to act as: Editor, iOS, Android (default) or FireOS\n"
#if GF_DEVELOPER
           "  --autoplay          the balancing bot plays from the start (developer build)\n"
#endif
           "  --help              show this text\n";
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult result;
    Options& options = result.options;
    options.dataDir = DefaultDataDir();
    // The first argument is the program's name and is skipped, so argc must be at least 1. The
    // views point into argv, and whatever goes into the options is copied.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the next argument, whatever it looks like, and moves i past it so that the loop
        // does not read it as an option. In "--seconds --headless" the second word becomes the
        // value and fails as a number.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size()) {
                result.error = "option " + std::string(arg) + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // A path that must not be empty; what names what it should be ("a directory").
        auto path = [&](std::filesystem::path& out, std::string_view what) {
            std::string_view text;
            if (!value(text)) return false;
            // An empty argument, as from an unset shell variable in quotes, gets its own message,
            // since a value was given.
            if (text.empty()) {
                result.error = std::string(arg) + " needs " + std::string(what);
                return false;
            }
            out = std::filesystem::path(std::string(text));
            return true;
        };
        std::string_view text;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after the help flag, so a later bad option still produces an error.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--seconds") {
            if (!value(text)) return result;
            // A repeated option overwrites the earlier value, so the last one counts.
            options.seconds = ParseSeconds(text);
            if (!options.seconds) {
                result.error = "--seconds needs a number of seconds of at least 0, not '" + std::string(text) + "'";
                return result;
            }
        } else if (arg == "--data-dir") {
            if (!path(options.dataDir, "a directory")) return result;
        } else if (arg == "--seed") {
            if (!value(text)) return result;
            options.seed = ParseSeed(text);
            if (!options.seed) {
                result.error = "--seed needs a whole number, not '" + std::string(text) + "'";
                return result;
            }
        } else if (arg == "--platform") {
            if (!value(text)) return result;
            if (!IsKnownPlatform(text)) {
                result.error = "--platform needs one of Editor, iOS, Android, FireOS, not '" + std::string(text) + "'";
                return result;
            }
            options.platform = std::string(text);
        } else if (arg == "--screenshot") {
            if (!path(options.screenshot, "a file name")) return result;
        } else if (arg == "--script") {
            if (!path(options.script, "a file name")) return result;
        } else if (arg == "--autoplay") {
#if GF_DEVELOPER
            options.autoplay = true;
#else
            // Without the developer code the flag is an error rather than being ignored, so nobody
            // waits for a bot that is not there.
            result.error = "--autoplay is only in the developer build (./run --dev)";
            return result;
#endif
        } else if (arg == "--backend") {
            if (!value(text)) return result;
            options.backendUrl = std::string(text);
        } else {
            result.error = "unknown option '" + std::string(arg) + "'";
            return result;
        }
    }
    return result;
}

}  // namespace app
