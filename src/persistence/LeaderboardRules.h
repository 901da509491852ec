#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/BackendClient.h"

// The leaderboard screen's rules, apart from its widgets: merging the two platforms' friend
// boards, the texts of a row and of the player's line, the feedback mail, and what a display
// name may hold.
class LeaderboardRules {
public:
    using Board = std::vector<platform::BackendLeaderboardEntry>;

    // The sub board's entries missing from the main board go in before the first entry they
    // equal or exceed; places are renumbered. playerPosition becomes the player's index, or -1
    // when the player is missing (a stale place must not stand). An empty main board gives the
    // sub board as it came, playerPosition unchanged.
    static Board Merge(const Board& main, const Board& sub, const std::string& playerId, int& playerPosition);

    // "4." for place 3 (0-based); the medals stand for 0 to 2, which have no text.
    static std::string PlacementText(int position);
    static bool HasMedal(int position) { return position >= 0 && position <= 2; }
    // "$" value " <size=65%>" name "</size>" of a submitted short integer.
    static std::string CashText(int statValue);

    // The feedback mail's address with subject and body, URL-escaped (a space as %20).
    static std::string FeedbackMailUrl(const std::string& supportAddress, const std::string& deviceModel,
                                       const std::string& operatingSystem, const std::string& playFabId,
                                       const std::string& appVersion);
    static std::string EscapeForMail(std::string_view text);

    // Removes every emoji: pictographs with their variation selectors, skin tones, keycaps,
    // flags, tags and zero-width-joiner sequences.
    static std::string RemoveEmoji(std::string_view utf8);
    // Another player's name shown in rich text: a '<' could open a tag, so it becomes a look-alike.
    static std::string EscapeRichText(std::string_view name);

    // The avatar text "GC..." (gender digit, 1-based character id); empty counts as "11". A bad
    // text counts as male 1.
    struct Avatar {
        int gender = 1;
        int characterId = 1;
    };
    static Avatar ParseAvatar(std::string_view text);
    // The index of a character in its gender's table: outside the table (id 0 included) the
    // first picture. Empty table: -1.
    static int SpriteIndex(int characterId, int tableSize);
};
