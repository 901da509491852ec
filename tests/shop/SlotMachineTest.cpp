/*
 * Checks the slot machine on two levels: the model's plain rules, and the whole machine driven by
 * button presses and frames. The fixture's tests run on scripted random numbers, so a spin's
 * outcome is known before it starts. A test queues the draws, shows the standard or premium
 * screen, presses the spin button, lets frames run until the reward appears, then claims it or
 * closes. Gems, stored preferences and the log then tell what was spent and paid. Draws have to be
 * queued before the machine asks for them, or the spin would not get the outcome the test expects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "norvane/FirebaseEventCreator.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/RewardManager.h"
#include "shop/SlotMachine.h"
#include "shop/SlotMachineModel.h"
#include "support/EconomyWorld.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"

namespace {

using Machine = SlotMachineModel::Machine;
using platform::PlayerPrefs;

// The cases sit on both edges of each band, so a border moved by one roll fails. The bands are 32,
// 33, 20, 10, 3 and 2 rolls wide, which adds up to 100, so a width is also the chance in percent.
TEST(SlotOutcome, RollsFallIntoTheirBands) {
    const std::vector<std::pair<int, int>> cases = {{1, 0},  {32, 0}, {33, 1}, {65, 1}, {66, 2}, {85, 2},
                                                    {86, 3}, {95, 3}, {96, 4}, {98, 4}, {99, 5}, {100, 5}};
    for (const auto& [roll, outcome] : cases) EXPECT_EQ(SlotMachineModel::OutcomeOfRoll(roll), outcome) << roll;
    testing_support::ScriptedRandom random;
    random.PushInts({99});
    EXPECT_EQ(SlotMachineModel::Roll(random), 5);
    // The upper bound is exclusive: 1 to 101 gives exactly the rolls 1 to 100 that the bands
    // cover.
    EXPECT_EQ(random.IntCalls().at(0).minInclusive, 1);
    EXPECT_EQ(random.IntCalls().at(0).maxExclusive, 101);
}

// The dressing shuffles the fixed list without ever showing the gem outcome.
TEST(SlotOutcome, TheReelIsDressedWithAShuffleOfTheFixedListAndNoGems) {
    testing_support::ScriptedRandom random;
    // Step i swaps place i with the drawn place, starting from 0 0 0 1 1 1 2 2 3 4. The first five
    // draws swap 0 with 9, 1 with 8 and so on to 4 with 5, which reverses the list; the last five
    // draw their own place and change nothing.
    random.PushInts({9, 8, 7, 6, 5, 5, 6, 7, 8, 9});
    const std::array<int, 10> items = SlotMachineModel::DressReel(random);
    EXPECT_EQ(items, (std::array<int, 10>{4, 3, 2, 2, 1, 1, 1, 0, 0, 0}));
    for (int i = 0; i < 10; ++i) {
        // Each draw starts at i, so places already filled are never touched again. A lower bound
        // fixed at 0 would still give a permutation, but not an even shuffle.
        EXPECT_EQ(random.IntCalls().at(i).minInclusive, i);
        EXPECT_EQ(random.IntCalls().at(i).maxExclusive, 10);
    }
    // Sorting removes the order, so the fifty seeded runs check only that no item is lost, doubled
    // or replaced, and that outcome 5 stays out.
    engine::SeededRandom seeded(7);
    for (int run = 0; run < 50; ++run) {
        std::array<int, 10> dressed = SlotMachineModel::DressReel(seeded);
        std::sort(dressed.begin(), dressed.end());
        EXPECT_EQ(dressed, (std::array<int, 10>{0, 0, 0, 1, 1, 1, 2, 2, 3, 4}));
    }
}

TEST(SlotOutcome, StandardRewardsComeFromTheRewardTableAndPremiumOnesAreGems) {
    // Both tables are indexed by outcome and hold six entries, so a seventh outcome would need a
    // new entry in each before this loop could run.
    const std::vector<std::pair<std::string, int>> standard = {{"CASH", 3}, {"FIESTA", 3}, {"GEN", 3},
                                                               {"TAP", 3},  {"CASH", 4},   {"GEMS", 3}};
    const std::vector<int> premiumGems = {25, 35, 50, 80, 250, 500};
    for (int outcome = 0; outcome < SlotMachineModel::Outcomes; ++outcome) {
        const SlotMachineModel::Reward reward = SlotMachineModel::RewardOf(Machine::Standard, outcome);
        EXPECT_EQ(reward.key, standard[outcome].first);
        EXPECT_EQ(reward.level, standard[outcome].second);
        EXPECT_EQ(reward.values, RewardManager::CalcReward(reward.key, reward.level));
        const SlotMachineModel::Reward premium = SlotMachineModel::RewardOf(Machine::Premium, outcome);
        EXPECT_EQ(premium.key, "PREMIUMGEMS");
        EXPECT_EQ(premium.values, std::vector<int>{premiumGems[outcome]});
        // A premium reward carries the outcome itself as its level, while a standard one carries
        // the level its values are calculated from.
        EXPECT_EQ(premium.level, outcome);
    }
    // The valid outcomes are 0 to 5, so 6 is the first one past the end; it answers with an empty
    // list of values.
    EXPECT_TRUE(SlotMachineModel::RewardOf(Machine::Standard, 6).values.empty());
}

// The machine over a scripted random, in a started economy with the boost and achievement
// managers; the reel has ten items and the buttons are plain objects.
class Casino : public ::testing::Test {
protected:
    Casino() {
        // Members are initialised before this body runs, so the scripted source already exists
        // although it is declared further down.
        engine::Random::Install(random);
        economy.core.gameStarted = true;
        // The results are not used; the calls are there to bring both managers into the economy
        // before a spin pays into them.
        economy.boosts();
        economy.achievements();
        SaveGameManager::EnableFreeSpin();
        engine::GameObject& object = engine::GameObject::Create("SlotMachine");
        // The object stays inactive while the component is added and its fields are filled in, so
        // the machine is not shown half wired.
        object.SetActive(false);
        machine = object.AddComponent<SlotMachine>();
        for (int i = 0; i < 10; ++i) {
            machine->slotItems.emplace_back(engine::GameObject::Create("Item", &object).AddComponent<engine::ui::Image>());
        }
        // Six sprites per machine, as many as there are outcomes.
        for (const char* sprite : {"s0", "s1", "s2", "s3", "s4", "s5"}) machine->standardItemSprites.emplace_back(sprite);
        for (const char* sprite : {"p0", "p1", "p2", "p3", "p4", "p5"}) machine->premiumItemSprites.emplace_back(sprite);
        machine->standardSpinButton = engine::GameObject::Create("Standard", &object);
        machine->freeSpinButton = engine::GameObject::Create("Free", &object);
        machine->premiumSpinButton = engine::GameObject::Create("Premium", &object);
        machine->backButton = engine::GameObject::Create("Back", &object);
        machine->bottomHolder = engine::GameObject::Create("Bottom", &object);
        machine->premiumButtonPriceText = engine::GameObject::Create("Price", &object).AddComponent<engine::ui::Text>();
        engine::GameObject& section = engine::GameObject::Create("Casino");
        casino = section.AddComponent<CasinoUI>();
        casino->premiumSpinButtonText = engine::GameObject::Create("Enter", &section).AddComponent<engine::ui::Text>();
        casino->slotMachine = machine;
        // The link runs both ways: the casino section knows its machine, and a claim on the
        // machine has to renew the section's label of spins in hand.
        machine->casinoUI = casino;
    }
    // Rolls the given number in the next spin (the reel's dressing draws first).
    void NextRoll(int roll) {
        // Ten nines are valid dressing draws, since step i accepts i to 9. With the roll behind
        // them, one spin uses eleven numbers.
        std::vector<int> dressing(10, 9);
        random->PushInts(dressing);
        random->PushInts({roll});
    }
    void Frames(int count) { testing_support::RunFrames(world, count, 0.05f); }
    // The limit of 100 frames, five seconds of game time, keeps a spin that never ends from
    // hanging the test. Reaching it is no failure here; the expectations after the call have to
    // notice.
    void UntilRewardShown() {
        for (int i = 0; i < 100 && !machine->IsRewardShown(); ++i) Frames(1);
    }
    int Gems() { return economy.player().gems; }
    // Reads the stored count and not a label, so the tests can compare the two separately.
    static int InHand() { return PlayerPrefs::GetInt(PlayerPrefKeys::Has_Unused_Premium_Spin); }

    // Members are destroyed in reverse order, so the engine is declared first to outlive the
    // references and the economy built on it.
    engine::Engine world;
    testing_support::LogCapture log;
    testing_support::EconomyWorld economy;
    std::shared_ptr<testing_support::ScriptedRandom> random = std::make_shared<testing_support::ScriptedRandom>();
    engine::Ref<SlotMachine> machine;
    engine::Ref<CasinoUI> casino;
};

TEST_F(Casino, TheFirstStandardSpinOfTheDayIsFreeAndTheNextCostsTenGems) {
    std::vector<std::string> spins;
    // Other events may pass through the sink too, so the name is checked before the first
    // parameter is read as a string.
    FirebaseEventCreator::SetSink([&spins](const std::string& name, const auto& parameters) {
        if (name == "slot_machine_spin") spins.push_back(std::get<std::string>(parameters.at(0).value));
    });
    economy.player().gems = 25;
    NextRoll(10);
    machine->ShowStandardSpin();
    EXPECT_TRUE(machine->freeSpinButton->ActiveSelf());
    EXPECT_FALSE(machine->standardSpinButton->ActiveSelf());
    machine->StandardSpinButtonPressed();
    EXPECT_FALSE(SaveGameManager::IsFreeSpinAvailable()) << "spent at the spin, before the outcome shows";
    EXPECT_FALSE(machine->backButton->ActiveSelf());
    EXPECT_EQ(Gems(), 25);
    UntilRewardShown();
    EXPECT_TRUE(log.Contains("Standard Reward: 0"));
    machine->OnClaimButtonPressed();
    EXPECT_FALSE(machine->gameObject().ActiveSelf());

    // The free spin is used up, so showing the machine again offers the paid button, and the press
    // takes ten gems: 25 - 10 = 15.
    NextRoll(10);
    machine->ShowStandardSpin();
    EXPECT_TRUE(machine->standardSpinButton->ActiveSelf());
    machine->StandardSpinButtonPressed();
    EXPECT_EQ(Gems(), 15);
    EXPECT_EQ(spins, (std::vector<std::string>{"free_standard", "standard"}));
}

TEST_F(Casino, TooFewGemsCloseTheMachineAndSpendNothing) {
    SaveGameManager::DisableFreeSpin();
    // One gem below the price of ten. No draws are queued, because the press should be refused
    // before the reel turns.
    economy.player().gems = 9;
    machine->ShowStandardSpin();
    machine->StandardSpinButtonPressed();
    EXPECT_FALSE(machine->gameObject().ActiveSelf());
    EXPECT_EQ(Gems(), 9);
    EXPECT_FALSE(machine->IsSpinning());
}

// Only a free spin that lands on the gem outcome wins the trophy, once its reel has stopped.
TEST_F(Casino, AFreeSpinOnTheGemOutcomeWinsTheLuckyTrophyAfterTheReelStops) {
    struct Case {
        bool free;
        double progress;
    };
    // Both cases share one economy, so the paid spin goes first: progress won by the free one
    // would still be there and spoil its check. Only the sign of the progress value is used.
    for (const Case c : {Case{false, -1.0}, Case{true, 1.0}}) {
        if (c.free) {
            SaveGameManager::EnableFreeSpin();
        } else {
            SaveGameManager::DisableFreeSpin();
        }
        economy.player().gems = 100;
        NextRoll(99);
        machine->ShowStandardSpin();
        machine->StandardSpinButtonPressed();
        // Thirty frames are 1.5 seconds, at which point the reel is still turning.
        Frames(30);
        EXPECT_FALSE(machine->IsRewardShown());
        UntilRewardShown();
        EXPECT_EQ(economy.AchievementProgress(AchievementKeys::LUCKY_SPIN) > 0, c.progress > 0) << c.free;
        machine->OnClaimButtonPressed();
    }
}

TEST_F(Casino, TheStandardClaimPaysTheFiestaAndTheProductionBoost) {
    economy.player().gems = 100;
    NextRoll(50);
    machine->ShowStandardSpin();
    machine->StandardSpinButtonPressed();
    UntilRewardShown();
    machine->OnClaimButtonPressed();
    EXPECT_TRUE(log.Contains("Standard Reward: 1"));
    // Roll 50 gave outcome 1, the fiesta; roll 70 falls in 66 to 85 and gives outcome 2, the
    // production boost. The null check below also shows that the fiesta claim did not set this
    // boost.
    NextRoll(70);
    machine->ShowStandardSpin();
    machine->StandardSpinButtonPressed();
    UntilRewardShown();
    EXPECT_EQ(economy.boosts().currentProdBoost, nullptr) << "nothing paid before the claim";
    machine->OnClaimButtonPressed();
    EXPECT_NE(economy.boosts().currentProdBoost, nullptr);
}

TEST_F(Casino, PremiumLabelsCountTheSpinsInHandAndADoublePressRollsOnce) {
    PlayerPrefs::SetInt(PlayerPrefKeys::Has_Unused_Premium_Spin, 2);
    casino->RefreshTab();
    EXPECT_EQ(casino->premiumSpinButtonText->GetText(), "ENTER (2)");
    NextRoll(10);
    machine->ShowPremiumSpin();
    EXPECT_EQ(machine->premiumButtonPriceText->GetText(), "SPIN (2)");
    machine->PremiumSpinButtonPressed();
    // The second press comes in the same frame as the first and has to be ignored: one spin leaves
    // the hand, 2 - 1 = 1.
    machine->PremiumSpinButtonPressed();
    Frames(6);
    EXPECT_EQ(InHand(), 1);
    UntilRewardShown();
    const int before = Gems();
    machine->OnClaimButtonPressed();
    // Roll 10 is outcome 0, which pays 25 gems on the premium machine.
    EXPECT_EQ(Gems(), before + 25);
    EXPECT_EQ(casino->premiumSpinButtonText->GetText(), "ENTER (1)");
    EXPECT_FALSE(SlotMachineModel::PendingPremium());
}

TEST_F(Casino, TwoQuickPressesWithOneSpinInHandLeaveNone) {
    PlayerPrefs::SetInt(PlayerPrefKeys::Has_Unused_Premium_Spin, 1);
    NextRoll(10);
    machine->ShowPremiumSpin();
    machine->PremiumSpinButtonPressed();
    // One frame between the presses puts the second one in a later frame than the first, where it
    // could otherwise take a spin that is no longer there.
    Frames(1);
    machine->PremiumSpinButtonPressed();
    Frames(6);
    EXPECT_EQ(InHand(), 0);
    EXPECT_EQ(random->IntCalls().size(), 11u) << "one dressing and one roll";
}

// A premium reward rolled and not claimed stays the player's: a close pays it, and a game that
// ended mid-spin pays it at its next start, once.
TEST_F(Casino, APremiumRewardNotClaimedIsPaidAtTheCloseOrAtTheNextStartOnce) {
    PlayerPrefs::SetInt(PlayerPrefKeys::Has_Unused_Premium_Spin, 2);
    NextRoll(97);
    machine->ShowPremiumSpin();
    machine->PremiumSpinButtonPressed();
    Frames(8);
    // The outcome is stored while the reel still turns, 0.4 seconds in. Roll 97 is outcome 4,
    // worth 250 gems.
    EXPECT_EQ(SlotMachineModel::PendingPremium(), 4);
    const int before = Gems();
    machine->CloseButtonPressed();
    EXPECT_EQ(Gems(), before + 250);
    EXPECT_FALSE(SlotMachineModel::PendingPremium());

    NextRoll(99);
    machine->ShowPremiumSpin();
    machine->PremiumSpinButtonPressed();
    Frames(8);
    ASSERT_EQ(SlotMachineModel::PendingPremium(), 5);
    engine::GameObject::DestroyImmediate(machine->gameObject());
    // Read after the machine is destroyed, so a payout made by the destruction itself would break
    // the sum below.
    const int killed = Gems();
    engine::GameObject::Create("PendingSpinPayout").AddComponent<PendingSpinPayout>();
    GameCore::OnGameStarted.Invoke();
    // The second start finds nothing pending, so the 500 gems of outcome 5 are paid once.
    GameCore::OnGameStarted.Invoke();
    EXPECT_EQ(Gems(), killed + 500);
    EXPECT_FALSE(SlotMachineModel::PendingPremium());
}

TEST(SlotPending, AStoredValueThatIsNoOutcomeIsDroppedWithAWarning) {
    engine::Engine world;
    testing_support::LogCapture log;
    testing_support::EconomyWorld economy;
    PlayerPrefs::SetInt(SlotMachineModel::PendingPremiumRewardKey, 42);
    EXPECT_FALSE(SlotMachineModel::PayPendingPremium());
    EXPECT_TRUE(log.Contains(SlotMachineModel::PendingPremiumRewardKey));
    // The bad value is removed as well as refused, so it will not come up again at the next start.
    EXPECT_FALSE(PlayerPrefs::HasKey(SlotMachineModel::PendingPremiumRewardKey));
}

}  // namespace
