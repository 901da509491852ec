// A scripted run of the game in its window (offscreen), past the home screen: a fresh game,
// fifty taps on the coin (and on, as a player would, until the first miner and then a tap level
// are affordable: fifty taps pay $50, the miner costs $60 and the level $300), the first miner
// bought on the Miners tab, a tap level bought on the Crypto tab, thirty game seconds, a quit. The store then holds the purchases, and the
// home, Miners and Crypto screens are kept as screenshots beside the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/IntroLogos.h"
#include "core/PlayerPrefKeys.h"
#include "core/TapUpgrades.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/Button.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyTime.h"
#include "platform/PlayerPrefs.h"
#include "rewards/MessageManager.h"
#include "support/AudioRecorder.h"
#include "support/LogCapture.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "support/StartedScene.h"
#include "ui/TutorialManager.h"

namespace {

// Presses the button at a scene path where a player would, if it is there to be pressed.
bool Press(testing_support::UiDriver& ui, const std::string& path) {
    engine::GameObject* object = engine::scene::ResolvePath(path);
    auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    ui.Tap(testing_support::UiDriver::CentreOf(*object));
    return true;
}

TEST(MainScreensWindowRun, AMinerAndATapLevelBoughtOnTheirScreensAreStored) {
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    engine::sdl::SdlWindowBackend window;  // 540 x 960
    ASSERT_TRUE(window.Ok());
    testing_support::UiDriver ui(world);
    const std::filesystem::path dir = std::filesystem::path(GF_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);

    testing_support::FinishTutorial();
    testing_support::StartGameScene(world, [&] { ui.Frames(1); });
    ASSERT_NE(GameCore::instance, nullptr);
    ASSERT_TRUE(GameCore::instance->gameStarted);
    GameCore& core = *GameCore::instance;

    engine::GameObject* coin = engine::scene::ResolvePath("Canvas/HomeLayer/Home/TapArea/Coin");
    ASSERT_NE(coin, nullptr);
    const engine::Vector2 centre = testing_support::UiDriver::CentreOf(*coin);
    for (int i = 0; i < 50; ++i) ui.Tap(centre);
    ui.Frames(2);
    EXPECT_TRUE(window.SaveScreenshot(dir / "main_home.png"));

    Generator& first = *core.genMan->GetGeneratorById(0);
    const double minerPrice = first.GetCostsForNextGenerator();
    for (int i = 0; i < 200 && core.GetCash() < minerPrice; ++i) ui.Tap(centre);
    ASSERT_GE(core.GetCash(), minerPrice);
    ASSERT_TRUE(Press(ui, "Canvas/NavLayer/Nav/GenButton"));
    ui.Frames(30);
    ASSERT_TRUE(Press(ui, "Canvas/TabLayer/MinersScreen/ScrollView/contentHolder/Row0/objectHolder/buyButtonsHolder/buyButton"));
    EXPECT_EQ(first.generatorsOwned, 1);
    ui.Frames(30);
    EXPECT_TRUE(window.SaveScreenshot(dir / "main_miners.png"));
    ASSERT_TRUE(Press(ui, "Canvas/TabLayer/MinersScreen/CloseButton"));

    const double tapPrice = TapUpgrades::GetCostsForMultiBuyGenerators(1);
    for (int i = 0; i < 1000 && core.GetCash() < tapPrice; ++i) ui.Tap(centre);
    ASSERT_GE(core.GetCash(), tapPrice);
    ASSERT_TRUE(Press(ui, "Canvas/NavLayer/Nav/TapButton"));
    ui.Frames(30);
    ASSERT_TRUE(Press(ui, "Canvas/TabLayer/CryptoScreen/upgradeTapButton"));
    EXPECT_EQ(core.GetTapLevel(), 1);
    ui.Frames(30);
    EXPECT_TRUE(window.SaveScreenshot(dir / "main_crypto.png"));
    ASSERT_TRUE(Press(ui, "Canvas/TabLayer/CryptoScreen/CloseButton"));

    for (int i = 0; i < 300; ++i) world.RunFrame(0.1f);  // thirty game seconds
    world.DeliverApplicationQuit();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::TAP_LEVEL), 1);
    const std::string miners = platform::PlayerPrefs::GetString(PlayerPrefKeys::GENERATOR_DATA);
    EXPECT_EQ(miners.rfind("0:1:", 0), 0u) << miners;
    for (const char* shot : {"main_home.png", "main_miners.png", "main_crypto.png"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    }
}

}  // namespace
