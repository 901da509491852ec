/*
 * Checks when the avatar speaks, which line it picks and how long it then stays quiet. The tests
 * drive CharacterReactions with a hand-moved clock, scripted random numbers and two flags for
 * tutorial and screen state, and read the result from a recording bubble. Random reactions pass
 * through a shared time throttle, while event texts are shown at once or wait for Update when the
 * home screen is hidden. Event texts and tap summaries also stamp that throttle, so they silence a
 * random reaction that follows closely.
 */
#include "tutorial/CharacterReactions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ManualClock.h"
#include "support/ScriptedRandom.h"
#include "tutorial/CharacterLines.h"

namespace {

struct Said {
    std::string text;
    float delay;
    CharacterEmote emote;
};

class RecordingBubble : public ICharacterBubble {
public:
    void SwitchOn() override { ++switchedOn; }
    void ShowText(const std::string& text, float delay, CharacterEmote emote) override {
        said.push_back({text, delay, emote});
    }
    std::vector<Said> said;
    int switchedOn = 0;
};

class CharacterReactionsTest : public ::testing::Test {
protected:
    // The clock, random source and bubble are declared before reactions because members are
    // constructed in declaration order and reactions is built from them.
    testing_support::ManualClock clock;
    testing_support::ScriptedRandom random;
    RecordingBubble bubble;
    bool tutorialCompleted = true;
    bool gameplayVisible = true;
    // Both conditions are lambdas over the fixture's flags, so a test can flip a flag midway and
    // the next call sees it.
    CharacterReactions reactions{clock, random, bubble,
                                 {[this] { return tutorialCompleted; }, [this] { return gameplayVisible; }}};
};

TEST_F(CharacterReactionsTest, RandomReactionsAreThrottledToOnePerFiveSeconds) {
    struct Case {
        // Seconds since the start of the test, not since the previous case; the loop turns them
        // into steps for the clock.
        double atSeconds;
        bool says;
    };
    // Two cash rewards 3 s apart give one line; a third 6 s after the first gives one again.
    const std::vector<Case> cases{{0, true}, {3, false}, {6, true}, {11, false}, {11.5, true}};
    double now = 0;
    for (const Case& c : cases) {
        clock.AdvanceSeconds(c.atSeconds - now);
        now = c.atSeconds;
        const std::size_t before = bubble.said.size();
        reactions.ShowCharacterReaction(CharacterReactions::Reaction::Cash);
        EXPECT_EQ(bubble.said.size() - before, c.says ? 1u : 0u) << "at " << c.atSeconds << " s";
    }
    ASSERT_FALSE(bubble.said.empty());
    EXPECT_FLOAT_EQ(bubble.said.front().delay, 1.0f);
    EXPECT_EQ(bubble.said.front().emote, CharacterEmote::Happy);
}

TEST_F(CharacterReactionsTest, ThrottleIgnoresTheDeviceClockBeingMoved) {
    reactions.ShowCharacterReaction(CharacterReactions::Reaction::Gems);
    // A player setting the clock back an hour neither silences the avatar nor lifts the throttle.
    clock.SetDeviceUtc(clock.UtcNow() - platform::TimeSpan::FromHours(1));
    clock.AdvanceSeconds(2);
    reactions.ShowCharacterReaction(CharacterReactions::Reaction::Gems);
    EXPECT_EQ(bubble.said.size(), 1u);
    // This makes 6 s of elapsed time since the first line. A throttle measured on device UTC would
    // see almost minus one hour here and stay silent.
    clock.AdvanceSeconds(4);
    reactions.ShowCharacterReaction(CharacterReactions::Reaction::Gems);
    EXPECT_EQ(bubble.said.size(), 2u);
}

TEST_F(CharacterReactionsTest, EachKindDrawsFromItsOwnTable) {
    struct Case {
        CharacterReactions::Reaction kind;
        std::span<const std::string_view> table;
    };
    const std::vector<Case> cases{{CharacterReactions::Reaction::Cash, character_lines::Cash()},
                                  {CharacterReactions::Reaction::Gems, character_lines::Gems()},
                                  {CharacterReactions::Reaction::GeneratorBoost, character_lines::GeneratorBoost()},
                                  {CharacterReactions::Reaction::GiftFiesta, character_lines::GiftFiesta()}};
    for (const Case& c : cases) {
        // Scripts the random index to the last entry, for example 12 for the 13 cash lines, so the
        // expected text is known and the upper end of the range is covered.
        random.PushInts({static_cast<int>(c.table.size()) - 1});
        // Six seconds clear the throttle, so the previous kind's line cannot silence this one.
        clock.AdvanceSeconds(6);
        reactions.ShowCharacterReaction(c.kind);
        ASSERT_FALSE(bubble.said.empty());
        EXPECT_EQ(bubble.said.back().text, std::string(c.table.back()));
    }
}

TEST(CharacterLinesTest, TablesHaveTheirLengthsAndTypographicApostrophes) {
    EXPECT_EQ(character_lines::Cash().size(), 13u);
    EXPECT_EQ(character_lines::Gems().size(), 13u);
    EXPECT_EQ(character_lines::TapBoost().size(), 9u);
    EXPECT_EQ(character_lines::GeneratorBoost().size(), 12u);
    EXPECT_EQ(character_lines::GiftFiesta().size(), 11u);
    EXPECT_EQ(character_lines::HypeUnlock().size(), 12u);
    EXPECT_EQ(character_lines::Reset().size(), 5u);
    // The three escaped bytes are the UTF-8 form of the curly apostrophe. A hex escape runs on
    // while hex digits follow, which works here because s is not one; a following letter from a to
    // f would need a split literal.
    EXPECT_EQ(character_lines::Cash()[7], "Let\xE2\x80\x99s see how I can invest this...");
    EXPECT_EQ(character_lines::Cash()[8], "It\xE2\x80\x98s raining cash!");
}

TEST_F(CharacterReactionsTest, NothingIsSaidOrQueuedBeforeTheTutorialIsComplete) {
    tutorialCompleted = false;
    reactions.ShowCharacterReaction(CharacterReactions::Reaction::Cash);
    reactions.ShowTextBubble("A new item!");
    // With the screen hidden a text would normally be queued, so this shows that the tutorial
    // condition also keeps texts out of the queue.
    gameplayVisible = false;
    reactions.ShowTextBubble("Another one");
    EXPECT_TRUE(bubble.said.empty());
    EXPECT_TRUE(reactions.TextInQueue().empty());
}

TEST_F(CharacterReactionsTest, EventLineWaitsForTheHomeScreenAndOnlyTheLastOneWaits) {
    gameplayVisible = false;
    reactions.ShowTextBubble("first");
    // There is one waiting slot, and the later text replaces the earlier one.
    reactions.ShowTextBubble("second");
    reactions.Update();
    EXPECT_TRUE(bubble.said.empty());
    gameplayVisible = true;
    reactions.Update();
    ASSERT_EQ(bubble.said.size(), 1u);
    EXPECT_EQ(bubble.said[0].text, "second");
    EXPECT_TRUE(reactions.TextInQueue().empty());
    // A second Update must find the slot empty, or the same text would be repeated on each call.
    reactions.Update();
    EXPECT_EQ(bubble.said.size(), 1u);
}

TEST_F(CharacterReactionsTest, EventLineStampsTheThrottle) {
    reactions.ShowTextBubble("A new item!");
    // Four seconds is still inside the five-second limit counted from the event text.
    clock.AdvanceSeconds(4);
    reactions.ShowCharacterReaction(CharacterReactions::Reaction::Cash);
    EXPECT_EQ(bubble.said.size(), 1u);
}

TEST_F(CharacterReactionsTest, TapBoostSummary) {
    struct Case {
        int taps;
        const char* prefix;
    };
    // One tap takes the singular "time", other counts the plural.
    const std::vector<Case> cases{{1, "You tapped 1 time and earned $"}, {42, "You tapped 42 times and earned $"}};
    for (const Case& c : cases) {
        bubble.said.clear();
        // The clock does not move between the two cases, so the second summary also proves that
        // summaries are not held back by the throttle they stamp.
        reactions.ShowTapBoostReaction(c.taps, 1500);
        ASSERT_EQ(bubble.said.size(), 1u) << c.taps;
        // rfind with start position 0 can match only at the beginning, which makes it a prefix
        // check.
        EXPECT_EQ(bubble.said[0].text.rfind(c.prefix, 0), 0u) << bubble.said[0].text;
        EXPECT_NE(bubble.said[0].text.find("!\n"), std::string::npos);
    }
    // No taps: the time is stamped, nothing is said.
    bubble.said.clear();
    // Moves past the stamp left by the summaries above; otherwise that older stamp could explain
    // the silence checked at the end.
    clock.AdvanceSeconds(10);
    reactions.ShowTapBoostReaction(0, 0);
    EXPECT_TRUE(bubble.said.empty());
    reactions.ShowCharacterReaction(CharacterReactions::Reaction::Cash);
    EXPECT_TRUE(bubble.said.empty());
}

TEST_F(CharacterReactionsTest, HypeItemIdsOutsideTheTableSayNothing) {
    // The hype table has 12 lines, so valid ids run from 0 to 11 and 12 is the first one past the
    // end.
    for (int id : {-1, -100, 12, 99}) reactions.ShowHypeUnlockReaction(id);
    EXPECT_TRUE(bubble.said.empty());
    reactions.ShowHypeUnlockReaction(11);
    ASSERT_EQ(bubble.said.size(), 1u);
    EXPECT_EQ(bubble.said[0].text, "That's pretty braggy... I like it!");
}

}  // namespace
