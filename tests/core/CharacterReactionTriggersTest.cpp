// What the running game asks the home avatar to say: each payment, boost, reset and purchase
// that has a line asks for the right one, and those that have none stay quiet. The avatar's
// own rules (tutorial gate, throttle, queue) are the reactions' tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BoostManager.h"
#include "core/GameCoreWorld.h"
#include "core/PrestigeManager.h"
#include "core/TapUpgrades.h"
#include "engine/GameObject.h"
#include "rewards/Gifts.h"
#include "rewards/QuestManager.h"
#include "support/EngineFrames.h"
#include "support/RecordingReactions.h"

namespace {

using core_test::GameCoreWorld;
using testing_support::RecordingReactions;
using Type = BoostManager::BoostType;

// Puts a recorder in the avatar's place in a started game. A test acts on the game and then
// compares the recorded requests.
class ReactionTriggers : public ::testing::Test {
public:
    ReactionTriggers() {
        world.StartedCore();
        // The recorder is attached only after the start and one frame, so nothing asked for while
        // starting up can end up in its list.
        world.engine.RunFrame(0.02f);
        world.core->characterHandler = &engine::GameObject::Create("Avatar").AddComponent<RecordingReactions>();
    }
    // Works only while characterHandler holds the recorder set in the constructor; with another
    // handler the cast gives null.
    RecordingReactions& avatar() { return *dynamic_cast<RecordingReactions*>(world.core->characterHandler.Get()); }
    std::vector<std::string> Said() { return avatar().said; }

    // Sets the level before the reward is worked out and returns the gift ready to be opened.
    std::shared_ptr<IGift> Gift(std::shared_ptr<IGift> gift, int level) {
        gift->SetLevel(level);
        gift->CalcReward();
        return gift;
    }
    // A finished quest's reward, of this roll of its reward bands.
    void Quest(int roll) {
        // The roll picks the kind of reward. In the cases below 0 gives cash, 55 a tap boost, 70 a
        // production boost and 97 gems.
        world.core->questMan->nextRewardType = roll;
        world.core->questMan->QuestSize = 0;
        world.core->questMan->ReceiveReward();
    }
    // A street gift is paid half a second after it is opened.
    void Unbox(std::shared_ptr<IGift> gift) {
        world.core->UnboxGift(std::move(gift));
        // A full second leaves room for the delay, so the payment and its line are in before the
        // caller looks.
        testing_support::RunSeconds(world.engine, 1.0);
    }

    GameCoreWorld world;
};

TEST_F(ReactionTriggers, EachPaymentAndEventAsksForItsOwnLine) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument, so the lambdas capture nothing and the table can be
        // built before any of them runs.
        std::function<void(ReactionTriggers&)> act;
        std::vector<std::string> said;
    };
    // The expected lists are complete and in order. A production gift asks twice, once through its
    // boost and once as a gift, while the same boost from a quest asks once. An empty list means
    // the avatar must stay quiet.
    const std::vector<Case> cases{
        {"offline cash", [](ReactionTriggers& t) { t.world.core->ReceiveOfflineCash(); }, {"reaction Cash"}},
        {"offline cash doubled", [](ReactionTriggers& t) { t.world.core->GetOfflineCashDoubleWithAd(true); }, {"reaction Cash"}},
        {"offline cash tripled", [](ReactionTriggers& t) { t.world.core->GetOfflineCashTripleWithGems(false); }, {"reaction Cash"}},
        {"gift fiesta", [](ReactionTriggers& t) { t.world.core->StartGiftFiesta(3, 0); }, {"reaction GiftFiesta"}},
        {"a refused fiesta", [](ReactionTriggers& t) { t.world.core->StartGiftFiesta(0, 0); }, {}},
        {"new production boost",
         [](ReactionTriggers& t) { t.world.boosts->ActivateBoost(Type::Production, std::vector<double>{2, 30}, 1, false, false); },
         {"reaction GeneratorBoost"}},
        {"resumed production boost",
         [](ReactionTriggers& t) { t.world.boosts->ActivateBoost(Type::Production, std::vector<double>{22, 30}, 1, true, false); },
         {}},
        {"hype reset", [](ReactionTriggers& t) { t.world.core->Reset(); }, {"reset"}},
        {"quest cash", [](ReactionTriggers& t) { t.Quest(0); }, {"reaction Cash"}},
        {"quest gems", [](ReactionTriggers& t) { t.Quest(97); }, {"reaction Gems"}},
        {"quest production boost (the boost speaks)", [](ReactionTriggers& t) { t.Quest(70); }, {"reaction GeneratorBoost"}},
        {"quest tap boost", [](ReactionTriggers& t) { t.Quest(55); }, {}},
        {"street cash gift", [](ReactionTriggers& t) { t.Unbox(t.Gift(std::make_shared<GiftCash>(), 1)); }, {"reaction Cash"}},
        {"street gems gift", [](ReactionTriggers& t) { t.Unbox(t.Gift(std::make_shared<GiftGems>(), 2)); }, {"reaction Gems"}},
        {"street production gift (boost, then gift)",
         [](ReactionTriggers& t) { t.Unbox(t.Gift(std::make_shared<GiftProd>(), 1)); },
         {"reaction GeneratorBoost", "reaction GeneratorBoost"}},
        {"street cash gift of level 0", [](ReactionTriggers& t) { t.Unbox(t.Gift(std::make_shared<GiftCash>(), 0)); }, {}},
    };
    // The cases share one world and run in this order. Only the recorded lines are cleared between
    // them, so cash or a boost from an earlier case may still be there in a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        avatar().said.clear();
        c.act(*this);
        EXPECT_EQ(Said(), c.said);
    }
}

TEST_F(ReactionTriggers, AFinishedTapBoostSummarisesItsTapsAndOneWithoutTapsSaysNothing) {
    world.boosts->ActivateBoost(Type::TapValue, std::vector<int>{3, 30}, 1, false, true);
    // Sets the count directly in place of seven real taps.
    world.core->tapCounter = 7;
    // Worked out while the boost is still running, before BoostFinished resets the counter. The
    // figure is the cash for the coins of one tap times 7.
    const double cash = world.core->GetCashForCoins(TapUpgrades::GetCoinsPerTap() * 7);
    world.boosts->BoostFinished(Type::TapValue);
    // std::to_string writes six decimals, so the text matches only if the recorder formats the
    // same amount the same way.
    EXPECT_EQ(Said(), (std::vector<std::string>{"tap boost 7 $" + std::to_string(cash)}));
    EXPECT_EQ(world.core->tapCounter, 0);

    // The counter is back at 0 from the first round, so this second boost ends without a tap and
    // has nothing to sum up.
    avatar().said.clear();
    world.boosts->ActivateBoost(Type::TapValue, std::vector<int>{3, 30}, 1, false, true);
    world.boosts->BoostFinished(Type::TapValue);
    EXPECT_TRUE(Said().empty());
}

TEST_F(ReactionTriggers, ABoughtHypeItemNamesItsOwnIconAndARefusedPurchaseSaysNothing) {
    PrestigeManager& hype = *world.core->presMan;
    const int secondIcon = world.core->prestigeValues.icon_id2;
    // Item index 1 is the second item, so its line must carry icon_id2 and its purchase shows in
    // IsItem2Owned.
    world.core->AddCash(hype.GetItem(1)->price + 1);
    hype.BuyPrestigeItem(1);
    ASSERT_TRUE(hype.IsItem2Owned());
    EXPECT_EQ(Said(), (std::vector<std::string>{"hype " + std::to_string(secondIcon)}));

    avatar().said.clear();
    // Takes all the cash away, so that the next purchase is refused for lack of money.
    world.core->RemoveCash(world.core->GetCash());
    hype.BuyPrestigeItem(2);
    EXPECT_TRUE(Said().empty()) << "no cash, no item, no line";
}

TEST(ReactionHolder, TheGameCoreTakesTheAvatarOfItsOwnObjectWhenItWakes) {
    GameCoreWorld world;
    engine::GameObject& object = engine::GameObject::Create("GameCore");
    // The object is inactive while its components are added, so the core wakes only at
    // SetActive(true), when the avatar is already beside it. On an active object it would wake
    // before there was an avatar to find.
    object.SetActive(false);
    GameCore& core = object.AddComponent<GameCore>();
    RecordingReactions& avatar = object.AddComponent<RecordingReactions>();
    object.SetActive(true);
    EXPECT_EQ(core.characterHandler.Get(), &avatar);
}

}  // namespace
