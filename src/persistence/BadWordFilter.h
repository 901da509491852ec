#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Finds a rude word in a display name. The word lists are text files, one word a line ('#'
// starts a comment), matched case-insensitively anywhere in the name, spaces and common
// letter swaps (0 for o, 1 for i, 3 for e, 4 for a, 5 for s, 7 for t, @ for a, $ for s) undone.
class BadWordFilter {
public:
    BadWordFilter() = default;
    explicit BadWordFilter(std::vector<std::string> words);
    // The English and German lists under the assets directory (badwords/en.txt, badwords/de.txt);
    // a missing list warns once and counts as empty.
    static BadWordFilter FromAssets(const std::filesystem::path& assetsDirectory);
    static std::vector<std::string> ReadList(const std::filesystem::path& file);

    bool ContainsBadWord(std::string_view text) const;
    bool Empty() const { return words_.empty(); }

private:
    static std::string Normalise(std::string_view text);
    std::vector<std::string> words_;
};
