// A scripted run of the game in its window (offscreen): a fresh game, fifty taps on the coin,
// thirty game seconds, a normal quit; the stored cash holds the taps' pay, and the home screen
// is kept as a screenshot beside the build.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Scene1.h"
#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerPrefKeys.h"
#include "core/TapUpgrades.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyTime.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "rewards/MessageManager.h"
#include "support/AudioRecorder.h"
#include "support/LogCapture.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "support/StartedScene.h"
#include "ui/TutorialManager.h"

namespace {

// The preference store is declared before the engine and so outlives it, which keeps anything the
// engine saves while being torn down inside the test's own store.
TEST(HomeWindowRun, FiftyTapsAreStoredAndTheHomeScreenIsShot) {
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    engine::sdl::SdlWindowBackend window;  // 540 × 960
    ASSERT_TRUE(window.Ok());
    testing_support::UiDriver ui(world);

    testing_support::FinishTutorial();
    testing_support::StartGameScene(world, [&] { ui.Frames(1); });
    ASSERT_NE(GameCore::instance, nullptr);
    ASSERT_TRUE(GameCore::instance->gameStarted);

    // Worked out before the first tap, so the check at the end holds only while the coins per tap
    // and the coin value stay the same through the run.
    const double perTap = GameCore::instance->GetCashForCoins(TapUpgrades::GetCoinsPerTap(), CryptoManager::GetCurrentCoinValue());
    engine::GameObject* coin = engine::scene::ResolvePath("Canvas/HomeLayer/Home/TapArea/Coin");
    ASSERT_NE(coin, nullptr);
    const engine::Vector2 centre = testing_support::UiDriver::CentreOf(*coin);
    for (int i = 0; i < 50; ++i) ui.Tap(centre);
    ui.Frames(30 * 60);
    // Counting the taps apart from the cash tells a tap that missed the coin from one that was
    // paid wrongly.
    EXPECT_EQ(GameCore::instance->GetTimesTapped(), 50);

    const std::filesystem::path dir = std::filesystem::path(GF_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(window.SaveScreenshot(dir / "home.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "home.png"));

    // The cash is read only after the quit and from the preferences, not from GameCore, so the
    // check covers the save as well as the sum.
    world.DeliverApplicationQuit();
    const auto stored = platform::TextFormat::ParseDouble(platform::PlayerPrefs::GetString(PlayerPrefKeys::CASH));
    ASSERT_TRUE(stored.has_value());
    // The tolerance is relative, one part in a billion: at a pay of 2 per tap the stored cash must
    // be 100 within 0.0000001.
    EXPECT_NEAR(*stored, 50 * perTap, 1e-9 * 50 * perTap);
}

}  // namespace
