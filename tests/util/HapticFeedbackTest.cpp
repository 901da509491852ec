/*
 * Checks when haptic pulses arrive and how the single controller is found and kept. The fixture
 * listens to the haptic service and stores each pulse with its game time, while the tests start
 * pulses on a controller and run the engine in short fixed frames. The later tests reload a scene
 * that makes a controller every time, and ask for the instance before one exists.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "util/HapticFeedbackController.h"

namespace {

using engine::GameObject;

class HapticFeedbackTest : public ::testing::Test {
protected:
    HapticFeedbackTest() {
        HapticService::SetListener([this](HapticTypes kind) { pulses.emplace_back(kind, engine::Time::GameTime()); });
    }
    void Run(float seconds) {
        // The slack of 0.0001 absorbs the rounding that builds up as t is summed; without it a run
        // could get one frame too many. Run(0.5f) means 50 frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) world.RunFrame(kFrame);
    }

    static constexpr float kFrame = 0.01f;
    std::vector<std::pair<HapticTypes, double>> pulses;
    engine::Engine world;
};

TEST_F(HapticFeedbackTest, RepeatedPulsesComeAtTheirSpacing) {
    auto& controller = GameObject::Create("Haptics").AddComponent<HapticFeedbackController>();
    controller.TriggerFeedbackMultipleTimes(HapticTypes::MediumImpact, 3, 0.1f);
    Run(0.5f);
    ASSERT_EQ(pulses.size(), 3u);
    for (std::size_t i = 0; i < pulses.size(); ++i) {
        EXPECT_EQ(pulses[i].first, HapticTypes::MediumImpact);
        // Pulses are due at 0, 0.1 and 0.2 s but can fall only on a frame, so each may be off by
        // up to one and a half frames.
        EXPECT_NEAR(pulses[i].second, 0.1 * static_cast<double>(i), kFrame * 1.5) << i;
    }
    // Zero and negative counts are accepted and give no pulse, so the total stays at 3.
    controller.TriggerFeedbackMultipleTimes(HapticTypes::LightImpact, 0, 0.1f);
    controller.TriggerFeedbackMultipleTimes(HapticTypes::LightImpact, -2, 0.1f);
    Run(0.1f);
    EXPECT_EQ(pulses.size(), 3u);
    EXPECT_FALSE(controller.IsSupported());
}

TEST_F(HapticFeedbackTest, ADelayedPulseWaitsOnGameTime) {
    auto& controller = GameObject::Create("Haptics").AddComponent<HapticFeedbackController>();
    controller.TriggerFeedbackAfterDelay(HapticTypes::Success, 0.2f);
    // The frames keep coming for a second while game time stands still, so a delay counted in real
    // time or in frames would fire here. Afterwards 0.25 s is enough for the 0.2 s delay.
    engine::Time::SetTimeScale(0.0f);
    Run(1.0f);
    EXPECT_TRUE(pulses.empty());
    engine::Time::SetTimeScale(1.0f);
    Run(0.25f);
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_EQ(pulses[0].first, HapticTypes::Success);
}

TEST_F(HapticFeedbackTest, TheFirstControllerSurvivesReloadsAndCopiesDestroyThemselves) {
    EXPECT_EQ(HapticFeedbackController::instance(), nullptr);
    world.RegisterScene("Game", [](engine::Scene&) {
        // Runs on each load, so the second load brings a rival controller that has to remove
        // itself.
        GameObject::Create("Haptics").AddComponent<HapticFeedbackController>();
    });
    engine::SceneManager::LoadScene("Game");
    HapticFeedbackController* first = HapticFeedbackController::instance();
    ASSERT_NE(first, nullptr);
    // Started before the reload and due after it; it can arrive only if the first controller lives
    // on with its pending work.
    first->TriggerFeedbackAfterDelay(HapticTypes::HeavyImpact, 0.05f);

    engine::SceneManager::LoadScene("Game");
    Run(0.1f);
    EXPECT_EQ(HapticFeedbackController::instance(), first);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<HapticFeedbackController>().size(), 1u);
    EXPECT_EQ(pulses.size(), 1u);  // the pending pulse rode through the reload
}

TEST_F(HapticFeedbackTest, InstanceFindsAControllerMadeAfterTheFirstQuestion) {
    // Asking too early gives null, and that answer must not be remembered: the controller
    // activated later still has to be found.
    EXPECT_EQ(HapticFeedbackController::instance(), nullptr);
    GameObject& holder = GameObject::Create("Holder");
    holder.SetActive(false);
    auto& controller = holder.AddComponent<HapticFeedbackController>();
    holder.SetActive(true);
    EXPECT_EQ(HapticFeedbackController::instance(), &controller);
}

}  // namespace
