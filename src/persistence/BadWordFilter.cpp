/*
 * Tells whether a text contains a listed word, after folding both to one plain form so that case,
 * separators and common digit swaps do not hide it. The words come from an English and a German
 * list and are folded once at construction; each check folds only the text and searches it for
 * every word.
 */
#include "persistence/BadWordFilter.h"

#include <cctype>
#include <fstream>

#include "platform/Log.h"

BadWordFilter::BadWordFilter(std::vector<std::string> words) {
    for (const std::string& word : words) {
        std::string normal = Normalise(word);
        // A line of only spaces or dashes folds to nothing. It must not be kept, since find("")
        // succeeds at position 0 and every text would count as bad.
        if (!normal.empty()) words_.push_back(std::move(normal));
    }
}

std::vector<std::string> BadWordFilter::ReadList(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        platform::Log::Warning("Bad-word list " + file.string() + " is missing; it counts as empty");
        return {};
    }
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // Lists with Windows line ends leave a '\r' here. Blanks may stay, as Normalise() drops
        // them later.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) words.push_back(line);
    }
    return words;
}

BadWordFilter BadWordFilter::FromAssets(const std::filesystem::path& assetsDirectory) {
    std::vector<std::string> words = ReadList(assetsDirectory / "badwords" / "en.txt");
    std::vector<std::string> german = ReadList(assetsDirectory / "badwords" / "de.txt");
    words.insert(words.end(), german.begin(), german.end());
    return BadWordFilter(std::move(words));
}

// For example "B@d_W0rd" becomes "badword": '@' turns into 'a', '0' into 'o', and the underscore
// goes.
std::string BadWordFilter::Normalise(std::string_view text) {
    std::string out;
    // Unsigned, because std::isspace and std::tolower are undefined for negative values.
    for (const unsigned char c : text) {
        switch (c) {
            case '0': out += 'o'; break;
            case '1': out += 'i'; break;
            case '3': out += 'e'; break;
            case '4': case '@': out += 'a'; break;
            case '5': case '$': out += 's'; break;
            case '7': out += 't'; break;
            default:
                if (std::isspace(c) || c == '_' || c == '-' || c == '.') break;
                // Bytes from 0x80 up, such as those of a UTF-8 umlaut, are copied unchanged, so a
                // capital umlaut does not match a small one.
                out += static_cast<char>(c < 0x80 ? std::tolower(c) : c);
        }
    }
    return out;
}

bool BadWordFilter::ContainsBadWord(std::string_view text) const {
    const std::string normal = Normalise(text);
    for (const std::string& word : words_) {
        // With separators gone a match may span words: "abc" is found in "xa bcx".
        if (normal.find(word) != std::string::npos) return true;
    }
    return false;
}
