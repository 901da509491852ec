/*
 * Checks an address, finds the opener program and starts it as a separate process. Open runs these
 * steps in that order, so the launcher sees only addresses that passed IsAllowed. Having no opener
 * counts as success after logging, while a refused address or a failed launch gives a warning and
 * false.
 */
#include "platform/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/Log.h"

namespace platform {
namespace {

// Only the text is folded, so the prefix must be given in lower case.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] + 32) : text[i];
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// An empty launcher would throw when called, so it is replaced by SpawnDetached.
UrlOpener::UrlOpener(Launcher launcher, std::string openerName)
    : launcher_(launcher ? std::move(launcher) : Launcher(SpawnDetached)), openerName_(std::move(openerName)) {}

bool UrlOpener::IsAllowed(std::string_view url) {
    for (const char c : url) {
        // The cast matters where char is signed: bytes of UTF-8 characters would be negative and
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;  // control characters have no place in an address
        }
    }
    const bool web = (StartsWithIgnoreCase(url, "http://") && url.size() > 7) ||
                     (StartsWithIgnoreCase(url, "https://") && url.size() > 8);
    return web || (StartsWithIgnoreCase(url, "mailto:") && url.size() > 7);
}

bool UrlOpener::Open(std::string_view url) const {
    const std::string address(url);
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open the address " + address);
        return false;
    }
    const std::filesystem::path program = FindProgram(openerName_);
    if (program.empty()) {
        Log::Info("Open URL: " + address);
        return true;
    }
    if (!launcher_(program, address)) {
        Log::Warning("Could not start " + program.string() + " for " + address);
        return false;
    }
    return true;
}

std::filesystem::path UrlOpener::FindProgram(const std::string& name) {
    // A name with a slash is taken as a path and not searched for.
    if (name.find('/') != std::string::npos) {
        return ::access(name.c_str(), X_OK) == 0 ? std::filesystem::path(name) : std::filesystem::path();
    }
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        // Empty PATH entries are skipped, so the current directory is not searched through them.
        if (!dir.empty()) {
            const std::filesystem::path candidate = std::filesystem::path(dir) / name;
            if (::access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    return {};
}

bool UrlOpener::SpawnDetached(const std::filesystem::path& program, const std::string& url) {
    // Everything the children need is prepared before fork: between fork and exec only
    // async-signal-safe calls are allowed in a threaded process.
    const std::string programText = program.string();
    // The pointers borrow from programText and url, which both live until this function returns.
    char* const argv[] = {const_cast<char*>(programText.c_str()), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        // The intermediate child exits at once so that the opener is adopted by init and never
        // lingers as a zombie of the game.
        const pid_t grandchild = ::fork();
        // The new session detaches the opener from the game's terminal. _exit skips the exit
        // handlers and buffered output inherited from the parent.
        if (grandchild == 0) {
            ::setsid();
            ::execv(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the short-lived child is reaped.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // True means that the second fork succeeded; how the opener itself ends is not observed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
