/*
 * Runs RandomGiftManager's three countdowns, for street gifts, events and offers, by feeding it
 * time in small steps. The gates read flags the tests can flip at any moment and write down what
 * the manager asks for: vehicles, messages and navigation buttons. Gift kinds come from rolls,
 * wheel prizes from a wheel and slot, and a gift fiesta temporarily shortens the street countdown.
 * Rewards are held until paid, and paying clears them and restarts their timer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "rewards/RandomGiftManager.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScriptedRandom.h"

namespace {

// The gift timers over gates the test flips; the street takes every vehicle it is asked for.
struct GiftTimersWorld {
    // Each gate captures this and reads the flag when called, so flipping a flag affects a manager
    // that already exists. The world must outlive that manager.
    GiftTimersWorld() {
        gates.adRunning = [this] { return adRunning; };
        gates.tapBoostRunning = [this] { return tapBoostRunning; };
        gates.popupOpen = [this] { return popupOpen; };
        gates.tapValuePopupShown = [this] { return tapPopup; };
        gates.canGetTapBoost = [this] { return tapUnlocked; };
        gates.canGetGiftFiesta = [this] { return fiestaUnlocked; };
        gates.maxFreeGemsReached = [this] { return gemsCapped; };
        gates.tryStartVehicle = [this] { ++vehiclesAsked; return true; };
        gates.setNavButtonsEnabled = [this](bool on) { navShown = on; };
        gates.showMessage = [this](HomeMessageType type) { shown.push_back(type); };
    }
    RandomGiftManager Make() { return RandomGiftManager(gates); }

    engine::Engine engine;
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    RandomGiftGates gates;
    bool adRunning = false, tapBoostRunning = false, popupOpen = false, tapPopup = false;
    bool tapUnlocked = true, fiestaUnlocked = true, gemsCapped = false;
    bool navShown = true;
    int vehiclesAsked = 0;
    std::vector<HomeMessageType> shown;
};

TEST(GiftTimers, EveryStreetGiftWaitsSixSecondsAndAFiestaHalfASecondOrOneWithTheTapBoost) {
    GiftTimersWorld world;
    RandomGiftManager timers = world.Make();
    EXPECT_FLOAT_EQ(timers.giftTimeLeft, 6.0f);
    timers.RestartGiftTimer();
    EXPECT_FLOAT_EQ(timers.giftTimeLeft, 6.0f);

    timers.StartGiftFiesta(3);
    timers.RestartGiftTimer();
    EXPECT_FLOAT_EQ(timers.giftTimeLeft, 0.5f);
    // Either sign of a tap boost, its popup or the running boost, is enough on its own. The wait
    // is chosen at the restart, so the flag must be set before it.
    for (bool* tapUp : {&world.tapPopup, &world.tapBoostRunning}) {
        *tapUp = true;
        timers.RestartGiftTimer();
        EXPECT_FLOAT_EQ(timers.giftTimeLeft, 1.0f);
        *tapUp = false;
    }
}

TEST(GiftTimers, TheStreetCountdownWaitsForPopupsVideosTapBoostsAndTapGiftsWhileTheOthersRunOn) {
    struct Case {
        const char* name;
        // Points to the flag to flip. It is null for the waiting tap gift, which is state of the
        // manager and not a gate.
        bool GiftTimersWorld::*gate;
        bool tapGiftWaiting;
    };
    const std::vector<Case> cases = {
        {"popup", &GiftTimersWorld::popupOpen, false},
        {"video", &GiftTimersWorld::adRunning, false},
        {"tap boost", &GiftTimersWorld::tapBoostRunning, false},
        {"tap gift waiting", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiftTimersWorld world;
        RandomGiftManager timers = world.Make();
        if (c.gate != nullptr) world.*c.gate = true;
        timers.isTapBoostWaiting = c.tapGiftWaiting;
        const float event = timers.eventTimeLeft;
        const float offer = timers.offerTimeLeft;
        // Ten seconds, well over the six a street gift needs, so a countdown that did not pause
        // would have asked for a vehicle.
        for (int i = 0; i < 600; ++i) timers.AdvanceTime(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(timers.giftTimeLeft, 6.0f);
        EXPECT_EQ(world.vehiclesAsked, 0);
        EXPECT_NEAR(timers.eventTimeLeft, event - 10.0f, 1e-3);
        EXPECT_NEAR(timers.offerTimeLeft, offer - 10.0f, 1e-3);
    }
}

TEST(GiftTimers, ARunOutCountdownAsksForOneVehicleAndWaitsForItsGift) {
    GiftTimersWorld world;
    RandomGiftManager timers = world.Make();
    // 370 frames are about 6.17 seconds; the extra frames keep rounding from leaving the countdown
    // just above zero.
    for (int i = 0; i < 370; ++i) timers.AdvanceTime(1.0f / 60.0f);
    EXPECT_EQ(world.vehiclesAsked, 1);
    EXPECT_FALSE(timers.giftTimerRunning);
    // After asking for a vehicle the countdown stands still until its gift is settled. Declining
    // settles it too and starts a full six seconds.
    timers.DeclineGiftReward();
    EXPECT_TRUE(timers.giftTimerRunning);
    EXPECT_FLOAT_EQ(timers.giftTimeLeft, 6.0f);
}

TEST(GiftTimers, AFiredEventPushesTheOfferBackAndTheOfferTheEvent) {
    GiftTimersWorld world;
    RandomGiftManager timers = world.Make();
    timers.SetEventTimer(0.01f);
    timers.SetOfferTimer(40.0f);
    timers.AdvanceTime(0.02f);
    // The offer gains 15 seconds from the event and still loses this step: 40 + 15 - 0.02.
    EXPECT_NEAR(timers.offerTimeLeft, 55.0f - 0.02f, 1e-4);
    ASSERT_EQ(world.shown, std::vector<HomeMessageType>{HomeMessageType::Event});

    // The fired event is pushed and counts down again, but fires no second time.
    timers.SetOfferTimer(0.01f);
    timers.AdvanceTime(0.02f);
    EXPECT_GT(timers.eventTimeLeft, 14.0f);
    EXPECT_TRUE(timers.GetActOffer());
    // Twenty seconds outlast the 15 the event was pushed back by, so it runs out again here and
    // must stay silent while its first message is unanswered.
    for (int i = 0; i < 20 * 60; ++i) timers.AdvanceTime(1.0f / 60.0f);
    EXPECT_EQ(world.shown, (std::vector<HomeMessageType>{HomeMessageType::Event, HomeMessageType::Offer}));
}

TEST(GiftTimers, LockedTapBoostAndFiestaHoldTheEventAndKeepTheirGiftsOutOfOffers) {
    GiftTimersWorld world;
    world.tapUnlocked = false;
    world.fiestaUnlocked = false;
    RandomGiftManager timers = world.Make();
    const float event = timers.eventTimeLeft;
    timers.AdvanceTime(1.0f);
    // With neither gift available the event countdown does not move at all, unlike under a popup
    // or video, where it runs on.
    EXPECT_FLOAT_EQ(timers.eventTimeLeft, event);

    testing_support::ScopedRandom random;
    // Both rolls fall back to gems when their own gift is locked.
    for (int roll : {45, 90}) {
        random->PushInts({roll, 1});
        timers.CreateNextOffer();
        EXPECT_EQ(timers.GetActOffer()->GetRewardType(), "GEMS") << roll;
    }
}

TEST(GiftTimers, StreetGiftBands) {
    struct Case {
        int roll;
        bool gemsCapped;
        bool tapUnlocked;
        const char* key;
    };
    // Rolls run from 1 to 100: cash to 72, gems to 92, tap above that. Cash replaces gems once the
    // free gems are capped and replaces tap while it is locked, so a roll still gives a gift.
    const std::vector<Case> cases = {
        {1, false, true, "CASH"},  {72, false, true, "CASH"}, {73, false, true, "GEMS"},
        {92, false, true, "GEMS"}, {92, true, true, "CASH"},  {93, false, true, "TAP"},
        {100, false, true, "TAP"}, {100, false, false, "CASH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        GiftTimersWorld world;
        world.gemsCapped = c.gemsCapped;
        world.tapUnlocked = c.tapUnlocked;
        RandomGiftManager timers = world.Make();
        testing_support::ScopedRandom random;
        random->PushInts({c.roll});
        EXPECT_EQ(timers.GetRandomGift()->GetRewardType(), c.key);
    }
}

TEST(GiftTimers, AFiestaStartsOnceEndsOnceAndBringsTheNavigationBack) {
    GiftTimersWorld world;
    RandomGiftManager timers = world.Make();
    std::vector<int> started;
    int ended = 0;
    // The events are static and not tied to this manager. The handles are declared after the
    // values their callbacks write to, so they are destroyed first.
    auto onStart = RandomGiftManager::OnFiestaStarted.Listen([&](int count) { started.push_back(count); });
    auto onEnd = RandomGiftManager::OnFiestaEnded.Listen([&] { ++ended; });

    // A count of zero or less starts nothing; otherwise the navigation would be hidden with no
    // gift left to end the fiesta.
    timers.StartGiftFiesta(0);
    timers.StartGiftFiesta(-2);
    EXPECT_FALSE(timers.GiftFiestaRunning());
    EXPECT_TRUE(world.navShown);

    timers.StartGiftFiesta(2);
    // Ignored as a start while one is running. Had it added its 3 to the 2, the four decreases
    // below would not end the fiesta.
    timers.StartGiftFiesta(3);
    EXPECT_EQ(started, std::vector<int>{2});
    EXPECT_FALSE(world.navShown);
    // The first fiesta vehicle is due at once; the half second applies from the next restart.
    EXPECT_FLOAT_EQ(timers.giftTimeLeft, 0.0f);
    for (int i = 0; i < 3; ++i) timers.DecreaseGiftsInFiesta();
    timers.DecreaseGiftsInFiesta();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(world.navShown);
    EXPECT_EQ(timers.GetOpenGiftsInRowCount(), 0);
}

TEST(GiftTimers, AFiestaEndingUnderATapBoostLeavesTheNavigationToTheBoost) {
    GiftTimersWorld world;
    RandomGiftManager timers = world.Make();
    timers.StartGiftFiesta(1);
    // The popup appears during the fiesta, so its end must leave the buttons hidden or they would
    // show under the boost.
    world.tapPopup = true;
    timers.DecreaseGiftsInFiesta();
    EXPECT_FALSE(timers.GiftFiestaRunning());
    EXPECT_FALSE(world.navShown);
}

TEST(GiftTimers, WheelPrizesComeFromTheTableAndASlotOffItIsRefused) {
    GiftTimersWorld world;
    RandomGiftManager timers = world.Make();
    struct Case {
        int wheel, slot;
        const char* key;
        int level;
    };
    // The wheel matters as well as the slot: slot 1 is a fiesta of level 0 on wheel 0 and of level
    // 2 on wheel 2.
    for (const Case& c : std::vector<Case>{{0, 1, "FIESTA", 0}, {2, 1, "FIESTA", 2}, {1, 3, "GEN", 1},
                                           {1, 4, "TAP", 2}, {3, 5, "GEMS", 2}, {2, 8, "CASH", 2}}) {
        SCOPED_TRACE(std::to_string(c.wheel) + "/" + std::to_string(c.slot));
        timers.CreateNextEvent(c.wheel, c.slot);
        ASSERT_TRUE(timers.GetActEvent());
        EXPECT_EQ(timers.GetActEvent()->GetRewardType(), c.key);
        EXPECT_EQ(timers.GetActEvent()->GetLevel(), c.level);
        EXPECT_FALSE(timers.GetActEvent()->GetValues().empty());
    }
    // These lie just outside wheels 0 to 3 and slots 1 to 8. The prize from the loop above is
    // still held at first, so a refusal must also clear the old event.
    for (auto [wheel, slot] : std::vector<std::pair<int, int>>{{0, 0}, {0, 9}, {4, 1}, {-1, 2}}) {
        world.log.Clear();
        timers.CreateNextEvent(wheel, slot);
        EXPECT_FALSE(timers.GetActEvent());
        EXPECT_TRUE(world.log.HasError());
    }
}

TEST(GiftTimers, APaidPrizeIsGoneSoALateSecondPaymentPaysNothing) {
    GiftTimersWorld world;
    std::vector<std::string> achievements;
    world.gates.addToAchievement = [&](const char* id, double) { achievements.emplace_back(id); };
    RandomGiftManager timers = world.Make();
    // Wheel 3, slot 5 is a gem prize, which is why its payment adds a gem achievement.
    timers.CreateNextEvent(3, 5);
    timers.GetEventReward();
    EXPECT_FALSE(timers.GetActEvent());
    EXPECT_TRUE(timers.eventTimerRunning);
    EXPECT_GE(timers.eventTimeLeft, 150.0f);
    // Imitates a doubled payment arriving after the plain one. The event is already gone, so the
    // list must still hold a single entry.
    timers.GetDoubleEventReward();
    EXPECT_EQ(achievements, std::vector<std::string>{"GEM_WIN_EVENT"});

    // No draws are scripted here, so the checks hold for whichever offer comes up: paid once,
    // cleared, and at least a minute until the next.
    timers.CreateNextOffer();
    timers.GetOfferReward();
    EXPECT_FALSE(timers.GetActOffer());
    EXPECT_GE(timers.offerTimeLeft, 60.0f);
}

}  // namespace
