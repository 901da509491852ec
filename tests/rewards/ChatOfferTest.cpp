/*
 * Tests an offer dressed as a chat: its smiley markup, its conversation table, and the path from a
 * drawn conversation through a finished video to a single payment. ChatWorld gives the stateful
 * tests a scoped preference store, scripted random numbers and a host that counts payments,
 * refusals and saves. The offer keeps its conversation and the paid-video mark in PlayerPrefs, so
 * a second ChatOffer on the same store stands for a restarted game. Draws must be pushed before
 * the Open() that uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/PlayerPrefs.h"
#include "rewards/ChatOffer.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScriptedRandom.h"

namespace {

using platform::PlayerPrefs;

// The callbacks capture this, so a ChatWorld must not be copied or moved. The store member exists
// before the constructor body runs, so the -1, meaning no conversation, lands in the test's own
// store.
struct ChatWorld {
    ChatWorld() {
        PlayerPrefs::SetInt(ChatOffer::conversationKey, -1);  // as the game's start writes it
        host.payOffer = [this] { ++paid; };
        host.refuseOffer = [this] { ++refused; };
        host.save = [this] { ++saves; };
    }
    engine::Engine engine;
    testing_support::ScopedPreferenceStore store;
    testing_support::ScriptedRandom random;
    ChatOfferHost host;
    int paid = 0, refused = 0, saves = 0;
};

// If smiley1 were tried first, "smiley10" would turn into sprite 1 followed by a stray 0. A letter
// ends the number, so "smiley0b" keeps its b.
TEST(ChatOfferTest, SmileysBecomeInlineSpritesLongestNumberFirst) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"You messed up... smiley15", "You messed up... <size=130%><sprite=15></size>"},
        {"smiley1 smiley10", "<size=130%><sprite=1></size> <size=130%><sprite=10></size>"},
        {"a smiley0b smiley0", "a <size=130%><sprite=0></size>b <size=130%><sprite=0></size>"},
        {"no markup", "no markup"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatOffer::ReplaceSmileys(c.in), c.out);
    }
}

TEST(ChatOfferTest, TheConversationsAreTheGamesOwn) {
    const auto& all = ChatOffer::Conversations();
    EXPECT_EQ(all[7].incoming, all[8].incoming) << "two rows share the question";
    EXPECT_NE(all[7].reply, all[8].reply);
    EXPECT_EQ(all[15].reply, "That\u2019s not how it works... smiley13");
    EXPECT_EQ(all[1].incoming, "Hey hey heeeey!\nWasu wasu wasuuup?! smiley7");
    // A leftover "smiley" would mean a row uses a number that ReplaceSmileys() does not know, and
    // the raw word would show in the chat.
    for (const auto& c : all) {
        EXPECT_EQ(ChatOffer::ReplaceSmileys(c.incoming + c.reply).find("smiley"), std::string::npos);
    }
}

TEST(ChatOfferTest, AConversationIsDrawnOnceAndKeptUntilAnswered) {
    ChatWorld world;
    world.random.PushInts({1, 14});  // portrait 1, conversation 14
    ChatOffer offer(world.random, 3, world.host);
    const ChatOffer::Opening first = offer.Open();
    EXPECT_TRUE(first.newConversation);
    EXPECT_FALSE(first.replied);
    EXPECT_EQ(first.conversation, 14);
    EXPECT_EQ(PlayerPrefs::GetInt(ChatOffer::conversationKey), 14);
    EXPECT_EQ(offer.Character(), 1);
    EXPECT_EQ(offer.Current().reply, "You messed up... <size=130%><sprite=15></size>");

    // The 3 is bait: if Open() drew a conversation again, it would replace the stored 14.
    world.random.PushInts({3});
    const ChatOffer::Opening again = offer.Open();
    EXPECT_FALSE(again.newConversation);
    EXPECT_EQ(again.conversation, 14);
    EXPECT_EQ(offer.Character(), 1);

    EXPECT_FALSE(offer.Accept()) << "no claim before the reply video paid";
    EXPECT_EQ(world.paid, 0);
}

TEST(ChatOfferTest, APaidThenClosedOfferIsClaimableAfterARestart) {
    ChatWorld world;
    world.random.PushInts({0, 4});
    {
        ChatOffer offer(world.random, 2, world.host);
        offer.Open();
        // The finished video is recorded and saved before any claim, so destroying the offer here
        // loses nothing.
        offer.AdFinished();
        EXPECT_EQ(world.saves, 1);
    }
    // A restart: the game's start clears the conversation but the paid video stays.
    PlayerPrefs::SetInt(ChatOffer::conversationKey, -1);
    ChatOffer restarted(world.random, 2, world.host);
    // The claim hangs on the paid-video mark, not on which conversation is drawn. Accept() resets
    // both keys, which is why a second call returns false.
    world.random.PushInts({1, 9});
    const ChatOffer::Opening opening = restarted.Open();
    EXPECT_TRUE(opening.replied) << "the answer and the claim show without a new video";
    ASSERT_TRUE(restarted.Accept());
    EXPECT_EQ(world.paid, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ChatOffer::adCompletedKey), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(ChatOffer::conversationKey), -1);
    EXPECT_FALSE(restarted.Accept()) << "paid once";
    EXPECT_EQ(world.paid, 1);
}

TEST(ChatOfferTest, IgnoringPaysNothingAndDrawsANewConversationNextTime) {
    ChatWorld world;
    world.random.PushInts({0, 6});
    ChatOffer offer(world.random, 2, world.host);
    offer.Open();
    offer.Refuse();
    EXPECT_EQ(world.refused, 1);
    EXPECT_EQ(world.paid, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(ChatOffer::conversationKey), -1);
    // One value is enough now: the offer already has its portrait, so the 2 becomes the
    // conversation.
    world.random.PushInts({2});
    EXPECT_TRUE(offer.Open().newConversation);
    EXPECT_EQ(offer.ConversationId(), 2);
}

// 18 is already past the end of the table. Such values are logged under the key's name and
// replaced by the draw, here 3, instead of being used as an index.
TEST(ChatOfferTest, AStoredConversationOutsideTheTableDrawsANewOne) {
    for (const int stored : {18, -5, 1000}) {
        ChatWorld world;
        testing_support::LogCapture log;
        PlayerPrefs::SetInt(ChatOffer::conversationKey, stored);
        world.random.PushInts({0, 3});
        ChatOffer offer(world.random, 1, world.host);
        const ChatOffer::Opening opening = offer.Open();
        EXPECT_TRUE(opening.newConversation) << stored;
        EXPECT_EQ(opening.conversation, 3);
        EXPECT_TRUE(log.Contains("CONVERSATION_ID"));
    }
}

}  // namespace
