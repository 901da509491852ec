#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainScreensWorld.h"
#include "core/TapUpgrades.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "util/SegmentedProgressBar.h"

namespace {

using screens_test::MainScreensWorld;

// The animation states the screens play by name come with the scene data, and play: the
// animator enters the state (an unknown one would only log a warning) and its pose moves.
class SceneAnimationsTest : public ::testing::Test {
protected:
    static const engine::ui::Animator* AnimatorOn(const engine::GameObject* object) {
        return object != nullptr ? object->GetComponent<engine::ui::Animator>() : nullptr;
    }
    // The largest x scale the object shows over the frames, and the one it ends with.
    std::pair<float, float> ScaleOverFrames(const engine::GameObject& object, int frames) {
        float largest = 0.0f;
        for (int i = 0; i < frames; ++i) {
            world.driver.Frames(1);
            largest = std::max(largest, object.transform().LocalScale().x);
        }
        return {largest, object.transform().LocalScale().x};
    }

    testing_support::LogCapture log;
    MainScreensWorld world;
};

TEST_F(SceneAnimationsTest, AMinerRowPopsItsLevelUpBadge) {
    ASSERT_TRUE(world.OpenTab("GenButton"));
    GeneratorUI& row = world.Row(0);
    row.ShowLevelUp(2.0);
    ASSERT_NE(AnimatorOn(row.levelup), nullptr);
    EXPECT_EQ(AnimatorOn(row.levelup)->CurrentState(), "IconLevelUpAnim");
    const auto [popped, settled] = ScaleOverFrames(*row.levelup, 30);
    EXPECT_GT(popped, 1.05f);
    EXPECT_FLOAT_EQ(settled, 1.0f);
    EXPECT_FALSE(log.Contains("has no state")) << "a state the code plays is missing from the data";
}

// Buying an offline level with gems pulses the star of the level being bought; the level that
// reaches the supercharge plays the bigger pulse.
TEST_F(SceneAnimationsTest, BuyingAnOfflineLevelPulsesItsStar) {
    Generator& miner = world.economy.miner(0);
    miner.generatorsOwned = 1;
    ASSERT_TRUE(world.OpenTab("GenButton"));
    ASSERT_TRUE(world.PressAt("Canvas/TabLayer/MinersScreen/tabButtons/OfflineTab"));
    GeneratorUI& row = world.Row(0);
    const std::pair<int, const char*> cases[] = {{0, "ChargeAnim"}, {4, "SuperchargeAnim"}};
    for (const auto& [level, state] : cases) {
        miner.offlineLevel = level;
        world.economy.player().gems = 1e6;
        world.minersScreen->RefreshGeneratorUIs();
        const std::string holder = world.RowPath(0) + "/objectHolder/offlinePanel/buyOfflineHolder/";
        ASSERT_TRUE(world.PressAt(holder + "buyOfflineButton") || world.PressAt(holder + "superchargeOfflineButton")) << level;
        engine::GameObject* star = row.chargeAnims.at(static_cast<std::size_t>(level));
        ASSERT_TRUE(star->ActiveInHierarchy()) << level;
        EXPECT_EQ(AnimatorOn(star)->CurrentState(), state) << level;
        const auto [pulsed, rested] = ScaleOverFrames(*star, 40);
        EXPECT_GT(pulsed, 1.2f) << level;
        EXPECT_FLOAT_EQ(rested, 1.0f) << level;
    }
    EXPECT_FALSE(log.Contains("has no state"));
}

TEST_F(SceneAnimationsTest, ASegmentGainedOnTheCryptoBarFlashes) {
    ASSERT_TRUE(world.OpenTab("TapButton"));
    SegmentedProgressBar& bar = *world.cryptoTab->cryptoProgressBar;
    bar.SetProgress(0.6f, 1, 0.0f, true, false);
    bar.SetProgress(0.6f, 2, 0.0f, false, false);  // one level gained: the last filled segment
    const auto highlight = bar.segmentsNew.at(2).lock();
    ASSERT_TRUE(highlight && highlight->ActiveInHierarchy());
    EXPECT_EQ(AnimatorOn(highlight.get())->CurrentState(), "TapSegmentAnim");
    auto* image = highlight->GetComponent<engine::ui::Image>();
    float faintest = 1.0f;
    for (int i = 0; i < 40; ++i) {
        world.driver.Frames(1);
        faintest = std::min(faintest, image->GetColor().a);
    }
    EXPECT_LT(faintest, 0.5f);
    EXPECT_NEAR(image->GetColor().a, 0.63f, 1e-3);  // back to its designed look
    EXPECT_FALSE(log.Contains("has no state"));
}

}  // namespace
