/*
 * Holds the leaderboard's stateless helpers: merging two boards, formatting places and amounts,
 * building the feedback mail link, cleaning player names and reading avatar codes. The name
 * functions work on UTF-8: Decode splits the text into code points with their byte ranges, and
 * RemoveEmoji decides which ranges to keep. Bad input leads to a default value or is passed
 * through, not to an error.
 */
#include "persistence/LeaderboardRules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "core/LargeNumberConverter.h"
#include "platform/Log.h"

using platform::Log;

LeaderboardRules::Board LeaderboardRules::Merge(const Board& main, const Board& sub, const std::string& playerId,
                                                int& playerPosition) {
    Log::Info("PlayFab MergeLeaderboards: " + std::to_string(main.size()) + " and " + std::to_string(sub.size()));
    if (main.empty()) return sub;
    Board result = main;
    for (const auto& entry : sub) {
        // A player on both boards keeps the entry from main, and the one from sub is dropped.
        const bool known = std::any_of(main.begin(), main.end(), [&](const auto& m) { return m.playerId == entry.playerId; });
        if (known) continue;
        // Finds the first entry that is not larger, which needs main sorted from high to low.
        // Adding 30 to 50, 30, 10 puts it before the existing 30; a value below all others goes to
        // the end.
        auto at = std::find_if(result.begin(), result.end(), [&](const auto& walked) {
            Log::Info(std::to_string(entry.value) + " >= " + std::to_string(walked.value));
            return entry.value >= walked.value;
        });
        result.insert(at, entry);
    }
    playerPosition = -1;
    for (std::size_t i = 0; i < result.size(); ++i) {
        // Insertions shift the entries behind them, so each place is numbered anew from 0.
        result[i].position = static_cast<int>(i);
        if (result[i].playerId == playerId) playerPosition = static_cast<int>(i);
    }
    return result;
}

std::string LeaderboardRules::PlacementText(int position) { return std::to_string(position + 1) + "."; }

std::string LeaderboardRules::CashText(int statValue) {
    return "$" + LargeNumberConverter::GetValueForShortInt(statValue) + " <size=65%>" +
           LargeNumberConverter::GetNameForShortInt(statValue) + "</size>";
}

std::string LeaderboardRules::EscapeForMail(std::string_view text) {
    // Form escaping (a space as '+'), then every '+' as %20, so a literal '+' reads %2B.
    std::string out;
    // The unsigned type matters: std::isalnum is undefined for the negative values a plain char
    // can take in UTF-8 text.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            // Room for the percent sign, two hex digits and the closing null. A two-byte letter
            // such as é becomes %C3%A9.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    return out;
}

std::string LeaderboardRules::FeedbackMailUrl(const std::string& supportAddress, const std::string& deviceModel,
                                              const std::string& operatingSystem, const std::string& playFabId,
                                              const std::string& appVersion) {
    const std::string body = "\n\n-------------------------------\nDevice Info:\n" + deviceModel + " | " + operatingSystem +
                             " | PlayFabID: " + playFabId + " | v" + appVersion + "\n-------------------------------";
    // Subject and body are escaped separately, since a raw & in the device model would end the
    // body field. The address is inserted as it is.
    return "mailto:" + supportAddress + "?subject=" + EscapeForMail("Glimmerfold Feedback") + "&body=" + EscapeForMail(body);
}

namespace {

struct CodePoint {
    char32_t value;
    std::size_t begin, end;  // byte range in the text
};

std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; a stray continuation byte or an
        // invalid lead counts as one byte, so the loop always advances.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC, the euro sign.
        char32_t value = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // A sequence cut off by the end of the text is clipped, so nothing past it is read.
        std::size_t end = std::min(text.size(), i + length);
        for (std::size_t k = i + 1; k < end; ++k) value = (value << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
        points.push_back({value, i, end});
        i = end;
    }
    return points;
}

// Goes by whole ranges, so plain symbols inside them, such as the star U+2605, count as well.
bool IsPictograph(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) ||  // pictographs, emoticons, transport, flags' letters, skin tones
           (c >= 0x2600 && c <= 0x27BF) ||    // symbols and dingbats
           (c >= 0x2B00 && c <= 0x2BFF) ||    // stars, squares and arrows of the emoji set
           (c >= 0x231A && c <= 0x23FF) || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299 ||
           (c >= 0xE0020 && c <= 0xE007F);  // tag sequences of subdivision flags
}

// The zero-width joiner, the two variation selectors and the keycap mark; left behind, they would
// cling to the neighbouring text.
bool IsJoinerOrSelector(char32_t c) { return c == 0x200D || c == 0xFE0F || c == 0xFE0E || c == 0x20E3; }

}  // namespace

std::string LeaderboardRules::RemoveEmoji(std::string_view utf8) {
    const std::vector<CodePoint> points = Decode(utf8);
    std::vector<bool> drop(points.size(), false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i].value;
        if (IsPictograph(c) || IsJoinerOrSelector(c)) drop[i] = true;
        // A text character shown as emoji by its selector (©️, ↔️), and a keycap's base (1️⃣).
        const bool nextSelects = i + 1 < points.size() && (points[i + 1].value == 0xFE0F || points[i + 1].value == 0x20E3);
        // In a keycap 1 the digit goes because a selector follows it, and the selector and keycap
        // mark go by the test above. A 1 followed by a letter stays.
        if (nextSelects) drop[i] = true;
    }
    std::string out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Copies the original bytes instead of encoding the value again, so kept text is unchanged
        // even where it was not valid UTF-8.
        if (!drop[i]) out.append(utf8.substr(points[i].begin, points[i].end - points[i].begin));
    }
    return out;
}

std::string LeaderboardRules::EscapeRichText(std::string_view name) {
    std::string out;
    for (const char c : name) {
        // Without a real < a player's name cannot open a rich-text tag in the label that shows it.
        if (c == '<') out += "\u2039";
        else out += c;
    }
    return out;
}

LeaderboardRules::Avatar LeaderboardRules::ParseAvatar(std::string_view text) {
    // An empty text stands for gender 1 and character 1.
    if (text.empty()) text = "11";
    Avatar avatar;
    if (text.size() < 2 || text[0] < '0' || text[0] > '9') return avatar;
    int id = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), id);
    // The whole rest must be one number that fits an int: 123 gives gender 1 and character 23,
    // while 1x or an overflowing number returns the default avatar.
    if (error != std::errc() || end != text.data() + text.size()) return avatar;
    avatar.gender = text[0] - '0';
    avatar.characterId = id;
    return avatar;
}

int LeaderboardRules::SpriteIndex(int characterId, int tableSize) {
    if (tableSize <= 0) return -1;
    // Ids count from 1 and indexes from 0. With 20 sprites, id 5 gives 4, while 0 and 21 fall back
    // to the first sprite; -1 is kept for an empty table.
    if (characterId < 1 || characterId > tableSize) return 0;
    return characterId - 1;
}
