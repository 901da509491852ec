#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace backend {

// The server's own check of display names, so a modified client cannot put any name on the
// leaderboards: a length limit and a word list.
class DisplayNameRules {
public:
    static constexpr std::size_t kMaxLength = 25;  // characters, as the game's keyboard allows

    // The built-in English and German word list.
    DisplayNameRules();
    explicit DisplayNameRules(std::set<std::string> words);
    // One word a line; blank lines and lines starting with '#' are skipped. None when unreadable.
    static std::optional<DisplayNameRules> FromFile(const std::filesystem::path& file);

    // The name as it will be stored (trimmed), or none with the reason in `why`.
    std::optional<std::string> Check(std::string_view name, std::string& why) const;

private:
    std::set<std::string> words_;  // lowercase
};

}  // namespace backend
