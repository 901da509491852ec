/*
 * Turns a proposed display name into the form to store, or refuses it with a reason. A constructor
 * fills the word set from the built-in list or from a file and lowercases each entry; the check
 * depends on that, because it lowercases the name before looking its words up. The tests run in a
 * fixed order, UTF-8, length, control characters and then words, and the first to fail sets the
 * reason and ends the check.
 */
#include "backend/DisplayNameRules.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "backend/UnicodeText.h"

namespace backend {
namespace {

// The result is a view into the caller's text, which must outlive it. Only the space character is
// stripped, not tabs.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

DisplayNameRules::DisplayNameRules()
    : DisplayNameRules(std::set<std::string>{
          "arsch", "arschloch", "asshole", "bastard", "bitch", "cunt", "dick", "fick", "ficken",
          "fotze", "fuck", "fucker", "hitler", "hure", "motherfucker", "nazi", "nigger", "penis",
          "pussy", "schlampe", "scheisse", "shit", "slut", "whore", "wichser"}) {}

DisplayNameRules::DisplayNameRules(std::set<std::string> words) {
    for (const auto& w : words) words_.insert(Lower(w));
}

std::optional<DisplayNameRules> DisplayNameRules::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        // `word` points into `line`, which the next getline overwrites, so the set gets a copy.
        const auto word = Trim(line);
        if (word.empty() || word.front() == '#') continue;
        words.insert(std::string(word));
    }
    return DisplayNameRules(std::move(words));
}

std::optional<std::string> DisplayNameRules::Check(std::string_view name, std::string& why) const {
    const std::string_view trimmed = Trim(name);
    const auto characters = DecodeUtf8(trimmed);
    if (!characters) {
        why = "the display name is not valid UTF-8";
        return std::nullopt;
    }
    // A name of nothing but spaces is empty after trimming and is refused here.
    if (characters->empty() || characters->size() > kMaxLength) {
        why = "the display name must have 1 to " + std::to_string(kMaxLength) + " characters";
        return std::nullopt;
    }
    if (std::any_of(characters->begin(), characters->end(), IsControlOrFormat)) {
        why = "the display name holds a control or format character";
        return std::nullopt;
    }
    // Words are runs of ASCII letters; the whole name squashed to its letters is checked too,
    // so "F u c k" is caught as well as "fuck".
    std::string squashed;
    std::string word;
    // Matches are exact: with "dick" on the list, "Dickens" still passes.
    auto refused = [&](const std::string& w) { return !w.empty() && words_.count(w) > 0; };
    for (const char c : trimmed) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            word.push_back(static_cast<char>(std::tolower(u)));
            squashed.push_back(static_cast<char>(std::tolower(u)));
            continue;
        }
        // Leaving the loop without clearing `word` keeps the refused word for the test below.
        if (refused(word)) break;
        word.clear();
    }
    if (refused(word) || refused(squashed)) {
        why = "the display name contains a word that is not allowed";
        return std::nullopt;
    }
    return std::string(trimmed);
}

}  // namespace backend
