/*
 * Checks the leaderboard logic that needs no backend: merging two platforms' boards, collecting
 * the lists of a friends board, and preparing names, places, avatars and feedback mails for
 * display or sending. Two helpers turn id and value pairs into a board and a board back into ids,
 * so a merge case reads as lists in and an order out. The word filter is tried first with a tiny
 * list of its own and then with the lists in the assets folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/BadWordFilter.h"
#include "persistence/FriendsBoards.h"
#include "persistence/LeaderboardRules.h"
#include "support/LogCapture.h"

namespace {

using Board = LeaderboardRules::Board;

// Places come from the board's size before the push, so they run from 0 in the order given.
// Nothing is sorted: {"C", 700}, {"A", 900} puts C at 0 and A at 1.
Board Entries(const std::vector<std::pair<std::string, int>>& idsAndValues) {
    Board board;
    for (const auto& [id, value] : idsAndValues) {
        platform::BackendLeaderboardEntry entry;
        entry.playerId = id;
        entry.value = value;
        entry.position = static_cast<int>(board.size());
        board.push_back(entry);
    }
    return board;
}

std::vector<std::string> Ids(const Board& board) {
    std::vector<std::string> ids;
    for (const auto& entry : board) ids.push_back(entry.playerId);
    return ids;
}

struct MergeCase {
    const char* name;
    Board main, sub;
    std::string player;
    std::vector<std::string> order;
    // Expected place of the player after the merge, counted from 0; -1 when the player is in
    // neither list.
    int position;  // starts at 7: a stale place from an earlier merge
};

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, OrdersPlacesAndFindsThePlayer) {
    testing_support::LogCapture log;
    const MergeCase& c = GetParam();
    // Merge both reads and writes this argument. The odd start value keeps two outcomes apart: -1
    // means searched and not found, 7 means left untouched.
    int position = 7;
    const Board merged = LeaderboardRules::Merge(c.main, c.sub, c.player, position);
    EXPECT_EQ(Ids(merged), c.order);
    EXPECT_EQ(position, c.position);
    if (!c.main.empty()) {
        // Both inputs number their entries from 0, so the merge has to renumber. In the first case
        // C arrives with place 0 from the second list and must end up with place 1.
        for (std::size_t i = 0; i < merged.size(); ++i) EXPECT_EQ(merged[i].position, static_cast<int>(i));
    }
}

// Traced for the first case: the main board holds A 900 and B 500. C 700 goes between them, the
// second A is dropped because the id is already there, and D 100 lands at the end. The player C is
// then at index 1.
INSTANTIATE_TEST_SUITE_P(
    Boards, MergeTest,
    ::testing::Values(
        MergeCase{"AndroidWithIos", Entries({{"A", 900}, {"B", 500}}), Entries({{"C", 700}, {"A", 900}, {"D", 100}}), "C",
                  {"A", "C", "B", "D"}, 1},
        // An equal value goes above the entry it equals.
        MergeCase{"EqualGoesAbove", Entries({{"A", 900}, {"B", 500}}), Entries({{"E", 500}}), "B", {"A", "E", "B"}, 2},
        MergeCase{"BelowEveryoneAppends", Entries({{"A", 900}}), Entries({{"Z", 1}}), "Z", {"A", "Z"}, 1},
        // The player missing from the merge: the stale place from an earlier merge goes.
        MergeCase{"PlayerMissing", Entries({{"A", 900}}), Entries({{"B", 10}}), "P", {"A", "B"}, -1},
        // An empty main board shows the other as it came, places and position untouched.
        MergeCase{"EmptyMain", Board{}, Entries({{"C", 700}, {"A", 900}}), "A", {"C", "A"}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FriendsBoardsTest, MergesOnceBothPlatformsArrivedWithTheOtherListFirst) {
    testing_support::LogCapture log;
    FriendsBoards boards;
    boards.Start();
    // Arrive returns the platform that still has to be loaded, or nullopt once both lists are in.
    // Either platform may come first, as the last line of this test shows.
    EXPECT_EQ(boards.Arrive(FriendsBoards::Platform::Android, Entries({{"A", 900}, {"B", 500}}), "D"),
              FriendsBoards::Platform::iOS);
    EXPECT_FALSE(boards.Ready());
    EXPECT_EQ(boards.Arrive(FriendsBoards::Platform::iOS, Entries({{"C", 700}, {"A", 900}, {"D", 100}}), "D"), std::nullopt);
    boards.ArriveAroundPlayer(Entries({{"D", 100}}));
    ASSERT_TRUE(boards.Ready());
    EXPECT_EQ(Ids(boards.Merged()), (std::vector<std::string>{"A", "C", "B", "D"}));
    // Counted from 0 in the merged order A, C, B, D. The A present on both platforms appears once;
    // a duplicate would push D to 4.
    EXPECT_EQ(boards.Position(), 3);

    boards.Start();  // a new load forgets the last one's lists
    EXPECT_FALSE(boards.Ready());
    EXPECT_EQ(boards.Arrive(FriendsBoards::Platform::iOS, Entries({{"C", 1}}), "D"), FriendsBoards::Platform::Android);
}

TEST(LeaderboardRulesTest, PlacesBeyondTheMedalsReadAsNumbers) {
    // Places count from 0 inside the code and from 1 on screen, so medals cover 0 to 2 and place 3
    // reads "4.".
    for (int medal = 0; medal <= 2; ++medal) EXPECT_TRUE(LeaderboardRules::HasMedal(medal)) << medal;
    EXPECT_FALSE(LeaderboardRules::HasMedal(3));
    EXPECT_EQ(LeaderboardRules::PlacementText(3), "4.");
    EXPECT_EQ(LeaderboardRules::PlacementText(9), "10.");
}

TEST(LeaderboardRulesTest, FeedbackMailCarriesTheDeviceAndTheStoredId) {
    const std::string withId = LeaderboardRules::FeedbackMailUrl("help@example.org", "Desk PC", "Linux", "ABC123", "1.7.4");
    EXPECT_EQ(withId,
              "mailto:help@example.org?subject=Glimmerfold%20Feedback&body=%0A%0A-------------------------------%0A"
              "Device%20Info%3A%0ADesk%20PC%20%7C%20Linux%20%7C%20PlayFabID%3A%20ABC123%20%7C%20v1.7.4%0A"
              "-------------------------------");
    // An empty id keeps its label, which leaves two spaces in a row: the one after the colon and
    // the one before the bar.
    const std::string withoutId = LeaderboardRules::FeedbackMailUrl("help@example.org", "Desk PC", "Linux", "", "1.7.4");
    EXPECT_NE(withoutId.find("PlayFabID%3A%20%20%7C%20v1.7.4"), std::string::npos) << withoutId;
    // A '+' of the text itself stays a plus; only spaces read %20.
    EXPECT_EQ(LeaderboardRules::EscapeForMail("a+b c"), "a%2Bb%20c");
}

TEST(LeaderboardRulesTest, EmojiGoWithTheirSelectorsJoinersAndKeycaps) {
    // One visible emoji can be several code points. Removing just the picture would leave
    // invisible joiners, selectors or skin tones in the name. The digit of a keycap goes with it,
    // while the digits of "2024" stay, and spaces around an emoji are kept, so "Ann " ends in one.
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {
        {"\xF0\x9F\x98\x80\xF0\x9F\x9A\x80", ""},                                       // 😀🚀: only emoji, sent empty
        {"Ann \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "Ann "},                                 // 👍🏽 with its skin tone
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7X", "X"},  // 👨‍👩‍👧 family
        {"1\xEF\xB8\x8F\xE2\x83\xA3 go", " go"},                                           // 1️⃣ keycap
        {"\xE2\x9D\xA4\xEF\xB8\x8F Bob", " Bob"},                                          // ❤️ with its selector
        {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA" "Max", "Max"},                                 // 🇩🇪 flag
        {"J\xC3\xBCrgen 2024", "J\xC3\xBCrgen 2024"},                                      // letters and digits stay
    };
    for (const auto& c : cases) EXPECT_EQ(LeaderboardRules::RemoveEmoji(c.typed), c.sent) << c.typed;
}

TEST(LeaderboardRulesTest, OtherPlayersNamesCannotOpenATag) {
    const std::string shown = LeaderboardRules::EscapeRichText("<color=red>Boss</color>");
    // Leaves the replacement character open: the name must stay readable and no '<' may survive,
    // as that is what starts a tag.
    EXPECT_EQ(shown.find('<'), std::string::npos);
    EXPECT_NE(shown.find("Boss"), std::string::npos);
}

TEST(LeaderboardRulesTest, AvatarTextsPickAPictureInsideTheirTable) {
    // The first digit is the gender and the second the character, so "25" is 2 and 5. Text that
    // does not fit falls back to 1 and 1 as a whole: "2abc" does not keep its leading 2. "10" does
    // fit and yields character 0, which SpriteIndex has to cope with.
    const struct {
        const char* text;
        int gender, id;
    } avatars[] = {{"", 1, 1}, {"13", 1, 3}, {"25", 2, 5}, {"10", 1, 0}, {"x7", 1, 1}, {"1", 1, 1}, {"2abc", 1, 1}};
    for (const auto& a : avatars) {
        const LeaderboardRules::Avatar avatar = LeaderboardRules::ParseAvatar(a.text);
        EXPECT_EQ(avatar.gender, a.gender) << a.text;
        EXPECT_EQ(avatar.characterId, a.id) << a.text;
    }
    // Character ids count from 1 and table indexes from 0, so id 3 gives index 2. An id outside
    // the table gives 0.
    EXPECT_EQ(LeaderboardRules::SpriteIndex(3, 6), 2);
    EXPECT_EQ(LeaderboardRules::SpriteIndex(0, 6), 0);  // "10" never reaches index -1
    EXPECT_EQ(LeaderboardRules::SpriteIndex(9, 4), 0);  // a shorter table is its own bound
    // An empty table has no valid index, so callers have to check for -1 before using the result.
    EXPECT_EQ(LeaderboardRules::SpriteIndex(1, 0), -1);
}

TEST(BadWordFilterTest, FindsRudeWordsThroughCaseSpacesAndSwapsButSparesOrdinaryNames) {
    // The swaps tried are 1 for i and 5 for s. "Shiba" shares its first three letters with a
    // listed word and must still pass, as must an empty name.
    const BadWordFilter filter({"shit", "arschloch"});
    for (const char* rude : {"SHIT miner", "s h i t", "sh1t", "Ein Arschloch", "5hit"}) EXPECT_TRUE(filter.ContainsBadWord(rude)) << rude;
    for (const char* fine : {"Crypto Queen", "Shiba", ""}) EXPECT_FALSE(filter.ContainsBadWord(fine)) << fine;
}

TEST(BadWordFilterTest, TheShippedListsCoverBothLanguages) {
    testing_support::LogCapture log;
    // Reads the real lists from the source tree, so this test also fails when those files are
    // moved or no longer load. GF_SOURCE_DIR has to be defined by the build.
    const BadWordFilter filter = BadWordFilter::FromAssets(std::filesystem::path(GF_SOURCE_DIR) / "assets");
    EXPECT_TRUE(filter.ContainsBadWord("fuck you"));
    EXPECT_TRUE(filter.ContainsBadWord("Hurensohn"));
    EXPECT_FALSE(filter.ContainsBadWord("Glass Miner"));
}

}  // namespace
