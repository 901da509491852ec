#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Opens web pages and mail drafts in the desktop's browser or mail program. Only http, https
// and mailto addresses are opened; the address reaches the opener as one program argument,
// never through a shell. Without an opener the address is logged instead.
class UrlOpener {
public:
    // Starts PROGRAM with URL as its only argument, without waiting for it; true when started.
    using Launcher = std::function<bool(const std::filesystem::path& program, const std::string& url)>;

    explicit UrlOpener(Launcher launcher = SpawnDetached, std::string openerName = "xdg-open");

    // False for a refused address or when the opener could not be started.
    bool Open(std::string_view url) const;

    static bool IsAllowed(std::string_view url);
    // The opener found along PATH, or empty.
    static std::filesystem::path FindProgram(const std::string& name);
    static bool SpawnDetached(const std::filesystem::path& program, const std::string& url);

private:
    Launcher launcher_;
    std::string openerName_;
};

}  // namespace platform
