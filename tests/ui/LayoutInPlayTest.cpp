// The game's canvases lay out only after something they read has changed. Playing the real
// scene twice with the same script, once as the game runs and once with every canvas told to lay
// out every frame, must leave every rectangle in the same place and size after every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Screen.h"
#include "support/AudioRecorder.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "support/StartedScene.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"

namespace {

struct RectState {
    std::string name;
    bool active = false;
    engine::Vector2 sizeDelta;
    engine::Vector3 localPosition;

    bool operator==(const RectState&) const = default;
};
using Frame = std::vector<RectState>;

Frame Snapshot(const engine::Engine& world) {
    Frame frame;
    for (const engine::GameObject* object : world.AllObjects()) {
        const auto* rect = object->GetComponent<engine::RectTransform>();
        if (rect == nullptr) continue;
        frame.push_back({object->Name(), object->ActiveInHierarchy(), rect->SizeDelta(), rect->transform().LocalPosition()});
    }
    return frame;
}

// A fresh game: started, taps on the coin, miners bought (rows and prices change), the Miners
// tab open and closed, coins flowing all the while. Returns the rectangles after every frame.
std::vector<Frame> Play(bool layoutEveryFrame) {
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    engine::Random::InitState(1);
    std::vector<Frame> frames;
    auto run = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (layoutEveryFrame) world.MarkLayoutChanged();
            world.RunFrame(engine::HeadlessBackend::kStepSeconds);
            frames.push_back(Snapshot(world));
        }
    };
    testing_support::StartGameScene(world, [&] { run(1); });
    EXPECT_TRUE(GameCore::instance != nullptr && GameCore::instance->gameStarted);
    if (GameCore::instance == nullptr || !GameCore::instance->gameStarted) return frames;

    engine::GameObject* coin = engine::scene::ResolvePath("Canvas/HomeLayer/Home/TapArea/Coin");
    EXPECT_NE(coin, nullptr);
    if (coin == nullptr) return frames;
    testing_support::UiDriver ui(world);
    for (int i = 0; i < 20; ++i) {
        ui.Tap(testing_support::UiDriver::CentreOf(*coin));
        run(3);
    }
    run(60);
    for (const auto& generator : GameCore::instance->genMan->generators()) generator->BuyGenerator(25);
    run(30);
    GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    EXPECT_TRUE(hub != nullptr && hub->genUI != nullptr);
    if (hub == nullptr || hub->genUI == nullptr) return frames;
    hub->genUI->Show();
    run(120);
    hub->genUI->Hide(true, true);
    run(120);
    return frames;
}

TEST(LayoutInPlay, RectanglesMatchALayoutEveryFrame) {
    const std::vector<Frame> asPlayed = Play(false);
    const std::vector<Frame> everyFrame = Play(true);
    ASSERT_EQ(asPlayed.size(), everyFrame.size());
    ASSERT_GT(asPlayed.size(), 300u);
    for (std::size_t f = 0; f < asPlayed.size(); ++f) {
        ASSERT_EQ(asPlayed[f].size(), everyFrame[f].size()) << "frame " << f;
        for (std::size_t i = 0; i < asPlayed[f].size(); ++i) {
            const RectState& a = asPlayed[f][i];
            const RectState& b = everyFrame[f][i];
            ASSERT_EQ(a, b) << "frame " << f << ", '" << a.name << "': size " << a.sizeDelta.x << "x" << a.sizeDelta.y
                            << " at " << a.localPosition.x << "," << a.localPosition.y << " instead of " << b.sizeDelta.x
                            << "x" << b.sizeDelta.y << " at " << b.localPosition.x << "," << b.localPosition.y;
        }
    }
}

}  // namespace
