/*
 * Drives a PrizeWheel through a host of callbacks that only write into a ledger, then compares the
 * ledger with what the wheel reports. The usual path is Open, repeated Advance calls until one
 * returns true, then a claim, a re-spin or a double, whose payment, save and attribution event are
 * counted. Random draws come from a fixed seed or a script, so results repeat from run to run. A
 * prize must have landed before it can be paid, so tests land the wheel first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "platform/AnalyticsSink.h"
#include "rewards/PrizeWheel.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScriptedRandom.h"

namespace {

using Norvane::Analytics::AnalyticsHandlerAdjust;

const std::vector<int> kSlots = {1, 2, 3, 4, 5, 6, 7, 8};

// The wheel over a ledger of what it paid and asked for; gems are taken only when they reach.
struct WheelWorld {
    // The callbacks capture this, so a world must stay where it was built and outlive calls from
    // its wheel. Tests declare the world before the wheel, which is therefore destroyed first.
    WheelWorld() {
        host.gems = [this] { return gems; };
        host.removeGems = [this](int price) {
            // A refusal leaves the balance untouched, which lets the tests compare gems before and
            // after a failed spend.
            if (gems < price) return false;
            gems -= price;
            return true;
        };
        host.ownsAdRemoval = [this] { return adRemoval; };
        host.unboxEvent = [this](int wheel, int slot) { unboxed.push_back({wheel, slot}); };
        host.payEvent = [this] { paid.push_back("single"); };
        host.payDouble = [this] { paid.push_back("double"); };
        host.payDoubleWithGems = [this] { paid.push_back("gems"); };
        host.payDoubleWithAd = [this] { paid.push_back("ad"); };
        host.save = [this] { ++saves; };
        host.notEnoughGems = [this] { ++notEnoughGemsPopups; };
    }

    // Opens the wheel and lets its automatic spin land.
    void OpenAndLand(PrizeWheel& wheel) {
        wheel.Open();
        RunUntilLanded(wheel);
    }
    // Steps at 60 frames a second for at most 1000 frames, about 16.7 seconds, so a stuck wheel
    // fails instead of hanging. FAIL returns from this helper only; the calling test carries on.
    static void RunUntilLanded(PrizeWheel& wheel) {
        for (int frame = 0; frame < 1000; ++frame) {
            if (wheel.Advance(1.0f / 60.0f)) return;
        }
        FAIL() << "the wheel never landed";
    }
    std::size_t AttributionCount(const std::string& token) const {
        std::size_t n = 0;
        for (const auto& e : analytics->EventsOf(platform::AnalyticsSink::Attribution)) n += e.name == token ? 1 : 0;
        return n;
    }

    engine::Engine engine;
    testing_support::ScopedPreferenceStore store;
    std::shared_ptr<platform::RecordingAnalyticsSink> analytics = std::make_shared<platform::RecordingAnalyticsSink>();
    // Must stay below analytics: members are initialised in declaration order, and the scope takes
    // the already built sink.
    const platform::AnalyticsSink::Scope recording{analytics};
    PrizeWheelHost host;
    double gems = 0;
    bool adRemoval = false;
    std::vector<std::pair<int, int>> unboxed;
    std::vector<std::string> paid;
    int saves = 0;
    int notEnoughGemsPopups = 0;
};

TEST(PrizeWheelTest, EverySegmentIsEquallyLikelyWhateverItsSlot) {
    // Slots repeat on purpose: the draw is over segments, the slot only names the prize.
    const std::vector<int> slots = {1, 1, 1, 2, 3, 8, 8, 5};
    WheelWorld world;
    engine::SeededRandom random(20261228);
    PrizeWheel wheel(slots, {}, random, world.host);
    std::map<int, int> hits;
    constexpr int spins = 16000;
    // If the price keeps rising by one per re-spin, 16000 of them cost 16000 * 16001 / 2 =
    // 128,008,000 gems, well within this balance.
    world.gems = 1e9;
    world.OpenAndLand(wheel);
    for (int i = 0; i < spins; ++i) {
        // Counts the segment before re-spinning, so the last landing is not in hits: 16001
        // landings, 16000 counted.
        ++hits[wheel.ItemNumber()];
        ASSERT_TRUE(wheel.Respin());
        WheelWorld::RunUntilLanded(wheel);
    }
    // A segment that was never drawn has no entry in the map, so the loop below would miss it
    // without this check.
    ASSERT_EQ(hits.size(), slots.size());
    for (const auto& [segment, count] : hits) {
        // With eight segments the expected count is 2000, and 200 either way is accepted.
        EXPECT_NEAR(count, spins / 8, spins / 8 / 10) << "segment " << segment;
    }
    // Each landing unboxed exactly its segment's slot on the wheel shown.
    ASSERT_EQ(world.unboxed.size(), static_cast<std::size_t>(spins + 1));
    EXPECT_EQ(world.unboxed.back().second, slots[static_cast<std::size_t>(wheel.ItemNumber())]);
    EXPECT_EQ(world.unboxed.back().first, wheel.WheelNo());
}

TEST(PrizeWheelTest, SpinsByItselfAfterTheEntranceAndRestsOnTheDrawnSegment) {
    WheelWorld world;
    testing_support::ScriptedRandom random;
    random.PushInts({2, 5, 0});  // wheel 2, segment 5, first curve
    // An ease-out profile: most of the turn in the first half.
    PrizeWheel wheel(kSlots, {SpinCurve{{{0.0f, 0.0f}, {0.5f, 0.9f}, {1.0f, 1.0f}}}}, random, world.host);
    EXPECT_EQ(wheel.WheelNo(), 2);
    EXPECT_EQ(wheel.AnglePerItem(), 45);

    EXPECT_TRUE(wheel.Open());
    wheel.Advance(0.5f);
    // Half a second is still inside the entrance; the next 0.6 brings the total to 1.1 seconds,
    // and the spin is then under way.
    EXPECT_FALSE(wheel.Spinning()) << "the spin waits for the entrance";
    wheel.Advance(0.6f);
    wheel.Advance(0.0f);
    ASSERT_TRUE(wheel.Spinning());
    wheel.Advance(0.6f);
    // Segment 5 ends at -(742 + 225) = -967 degrees. The curve gives 0.9 at its midpoint, so
    // -870.3 is expected here, which makes 0.6 seconds half of the spin.
    EXPECT_NEAR(wheel.Angle(), -(742.0f + 45.0f * 5) * 0.9f, 0.5f) << "mid-spin the angle follows the curve";
    EXPECT_TRUE(wheel.Advance(0.7f));
    EXPECT_FLOAT_EQ(wheel.Angle(), -(742.0f + 45.0f * 5));
    ASSERT_EQ(world.unboxed.size(), 1u);
    // Segments count from 0 while the slot is the value stored there: kSlots[5] is 6.
    EXPECT_EQ(world.unboxed[0], (std::pair<int, int>{2, 6}));
    EXPECT_EQ(world.saves, 1);

    EXPECT_FALSE(wheel.Open()) << "a closed wheel reopens on its prize without a new spin";
    // Ten more seconds pass to show that reopening started nothing that lands later.
    for (int i = 0; i < 200; ++i) wheel.Advance(0.05f);
    EXPECT_EQ(world.unboxed.size(), 1u);
    EXPECT_TRUE(wheel.PrizeReady());
}

TEST(PrizeWheelTest, ClaimPaysByAdRemoval) {
    struct Case {
        bool adRemoval;
        std::string paid;
    };
    for (const Case& c : {Case{false, "single"}, Case{true, "double"}}) {
        WheelWorld world;
        world.adRemoval = c.adRemoval;
        engine::SeededRandom random(7);
        PrizeWheel wheel(kSlots, {}, random, world.host);
        EXPECT_FALSE(wheel.Claim()) << "nothing to claim before the spin";
        world.OpenAndLand(wheel);
        EXPECT_TRUE(wheel.Claim());
        EXPECT_FALSE(wheel.Claim()) << "a prize is paid once";
        EXPECT_EQ(world.paid, std::vector<std::string>{c.paid});
        EXPECT_TRUE(wheel.ShowsInitialAnimation()) << "the next opening spins a fresh wheel";
    }
}

TEST(PrizeWheelTest, RespinsCostOneTwoThreeAndBackToOneAfterAClaim) {
    WheelWorld world;
    world.gems = 10;
    engine::SeededRandom random(3);
    PrizeWheel wheel(kSlots, {}, random, world.host);
    world.OpenAndLand(wheel);
    for (const int price : {1, 2, 3}) {
        EXPECT_EQ(wheel.GemPriceRespin(), price);
        const double before = world.gems;
        ASSERT_TRUE(wheel.Respin());
        EXPECT_EQ(before - world.gems, price);
        // Claiming during the re-spin must fail, or the player would get both the old prize and
        // the new one.
        EXPECT_FALSE(wheel.Claim()) << "the paid re-spin replaces the prize at once";
        WheelWorld::RunUntilLanded(wheel);
    }
    // 10 - 1 - 2 - 3 leaves 4, and the opening spin was free. It is not reported either, hence
    // three attribution events for four landings.
    EXPECT_EQ(world.gems, 4);
    EXPECT_EQ(world.unboxed.size(), 4u) << "each re-spin lands a new prize in place of the old";
    ASSERT_TRUE(wheel.Claim());
    world.OpenAndLand(wheel);
    EXPECT_EQ(wheel.GemPriceRespin(), 1);
    EXPECT_EQ(world.AttributionCount(AnalyticsHandlerAdjust::RESPIN_WHEEL_WITH_GEMS.Token()), 3u);
}

TEST(PrizeWheelTest, TooFewGemsDoNothingButOpenThePopup) {
    struct Case {
        const char* name;
        double gems;
        // A member pointer lets one loop drive both spends. Each case starts exactly one gem
        // short: a first re-spin costs 1 and a double costs 2.
        bool (PrizeWheel::*act)();
        const Norvane::Analytics::AttributionToken& event;
    };
    const Case cases[] = {
        {"re-spin with none", 0, &PrizeWheel::Respin, AnalyticsHandlerAdjust::RESPIN_WHEEL_WITH_GEMS},
        {"double with one", 1, &PrizeWheel::DoubleWithGems, AnalyticsHandlerAdjust::DOUBLE_WHEEL_WITH_GEMS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelWorld world;
        world.gems = c.gems;
        engine::SeededRandom random(11);
        PrizeWheel wheel(kSlots, {}, random, world.host);
        world.OpenAndLand(wheel);
        // Taken after landing because the landing itself saves; only a save made by the refused
        // action would show.
        const int saves = world.saves;
        EXPECT_FALSE((wheel.*c.act)());
        EXPECT_EQ(world.gems, c.gems);
        EXPECT_EQ(world.notEnoughGemsPopups, 1);
        EXPECT_TRUE(world.paid.empty());
        EXPECT_EQ(world.saves, saves);
        EXPECT_TRUE(wheel.PrizeReady()) << "the prize stays claimable";
        EXPECT_FALSE(wheel.Spinning());
        EXPECT_EQ(world.AttributionCount(c.event.Token()), 0u) << "a refused spend is not reported";
    }
}

TEST(PrizeWheelTest, DoublesPayOnceAndResetTheWheel) {
    WheelWorld world;
    world.gems = 5;
    engine::SeededRandom random(5);
    PrizeWheel wheel(kSlots, {}, random, world.host);
    world.OpenAndLand(wheel);
    ASSERT_TRUE(wheel.DoubleWithGems());
    EXPECT_EQ(world.gems, 3);
    // The gem double has used up the prize, so the ad path finds nothing to pay. Only the second
    // landing gives it one.
    EXPECT_FALSE(wheel.AdFinished()) << "a late video reward after the gem double pays nothing";

    world.OpenAndLand(wheel);
    ASSERT_TRUE(wheel.AdFinished());
    EXPECT_EQ(world.paid, (std::vector<std::string>{"gems", "ad"}));
    EXPECT_EQ(world.AttributionCount(AnalyticsHandlerAdjust::VIDEO_AD_DOUBLE_WHEEL.Token()), 1u);
    EXPECT_EQ(world.AttributionCount(AnalyticsHandlerAdjust::DOUBLE_WHEEL_WITH_GEMS.Token()), 1u);
}

TEST(PrizeWheelTest, SpinCurvesJoinTheirPointsAndClampTime) {
    const SpinCurve curve{{{0.0f, 0.0f}, {0.25f, 0.5f}, {1.0f, 1.0f}}};
    struct Case {
        float t, value;
    };
    // Times outside 0 to 1 take the end values. Between points the value is linear: 0.625 lies
    // halfway from 0.25 to 1.0, so it gives halfway from 0.5 to 1.0, which is 0.75.
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.125f, 0.25f}, Case{0.25f, 0.5f}, Case{0.625f, 0.75f}, Case{2.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.value) << c.t;
    }
    // A curve without points returns the time itself, so a wheel given no curves can still turn
    // evenly.
    EXPECT_FLOAT_EQ(SpinCurve{}.Evaluate(0.3f), 0.3f);
}

}  // namespace
