// The main screens as a player sees them, one screenshot each, from the game running in its
// window (offscreen): the home screen at growing amounts, the Miners tab's two sub-tabs at 1, 10
// and 42 miners owned, the Crypto tab before and after a new coin, every boost banner and gain,
// the sleep screen, the update popup and the splash. Each starts a fresh game, puts it in the
// shot's state the way the game itself would get there, plays the shot's input script through
// the game's own script player, and writes NAME.png under the build's screenshots/main_screens.
// A shot fails when any text on it has been laid out larger than its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TextBoxes.h"
#include "addons/AddonFactory.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonsHolder.h"
#include "addons/LootboxesDataAccessor.h"
#include "app/InputScript.h"
#include "app/Scene1.h"
#include "app/ScriptPlayer.h"
#include "core/BoostManager.h"
#include "core/AddCashOverlay.h"
#include "core/BoostUIHandler.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/TapSpeedPopup.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiObject.h"
#include "persistence/PlayFabHandler.h"
#include "platform/PlayerPrefs.h"
#include "support/FinishedTutorial.h"
#include "support/AudioRecorder.h"
#include "support/LogCapture.h"
#include "support/PngImage.h"
#include "support/ScopedPreferenceStore.h"
#include "rewards/AchievementManager.h"
#include "rewards/QuestManager.h"
#include "support/StartedScene.h"
#include "ui/AddonsTutorial.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/TopUIManager.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
const std::string kNav = "Canvas/NavLayer/Nav/";
const std::string kMiners = "Canvas/TabLayer/MinersScreen/";
const std::string kCrypto = "Canvas/TabLayer/CryptoScreen/";
const std::string kPopups = "Canvas/PopupLayer/";

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.XMax(), b.XMax()) - x, std::max(a.YMax(), b.YMax()) - y};
}

// A started game in an offscreen window of the phone's size.
class ShotWorld {
public:
    ShotWorld() {
        IntroLogos::wasShown = true;  // the short logo wait of a repeat start
        testing_support::FinishTutorial();
        testing_support::StartGameScene(world, [&] { world.RunFrame(kStep); });
    }

    bool Started() const { return GameCore::instance != nullptr && GameCore::instance->gameStarted; }
    GameCore& core() { return *GameCore::instance; }
    GameUIManager& hub() { return *GameUIManager::Of(&core()); }
    BoostUIHandler& boosts() { return *BoostManager::instance->uiHandler; }

    void SetCash(double cash) {
        core().GetPlayerData()->cash = cash;
        hub().SetCashAmount(cash);  // as the game core does after each payment
    }
    // Buys `units` of each of the first `kinds` miners, as the Miners tab's buy button would.
    void OwnMiners(int kinds, const std::function<int(int id)>& units) {
        for (int id = 0; id < kinds; ++id) core().genMan->GetGeneratorById(id)->BuyGenerator(units(id));
        core().UpdateIncomePerSecondsUI();
    }

    // Plays a script whose times count from now, to its end and `settle` seconds more. False,
    // with the reason added as a failure, when a line could not be played.
    bool Play(const std::string& script, double settle = 1.0) {
        app::InputScript parsed = app::ParseInputScript(script, "shot");
        if (!parsed.error.empty()) {
            ADD_FAILURE() << parsed.error;
            return false;
        }
        const double start = world.TimeData().gameTime;
        double end = start;
        for (app::ScriptLine& line : parsed.lines) {
            line.time += start;
            end = std::max(end, line.time + line.duration);
        }
        app::ScriptPlayer player(world, std::move(parsed));
        while (world.TimeData().gameTime < end + settle) world.RunFrame(kStep, player.NextInput());
        EXPECT_EQ(player.Failures(), 0) << "lines of the script could not be played:\n" << script;
        return player.Failures() == 0;
    }
    void Settle(double seconds = 1.0) { Play("", seconds); }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    engine::sdl::SdlWindowBackend window;  // 540 x 960
};

struct Shot {
    const char* name;
    // Puts the started game in the shot's state; false when it cannot.
    std::function<bool(ShotWorld&)> arrange;
};

// The laid-out text of each cash gain line showing, amount and unit name together, on screen.
std::vector<engine::Rect> CashGainLines(const engine::Engine& world) {
    std::vector<engine::Rect> lines;
    for (const engine::GameObject* object : world.AllObjects()) {
        const auto* line = object->GetComponent<AddCashUI>();
        if (line == nullptr || !object->ActiveInHierarchy()) continue;
        std::optional<engine::Rect> box;
        for (const engine::ui::Text* text : {line->CashAmountText.Get(), line->CashNameText.Get()}) {
            if (text == nullptr || text->GetText().empty()) continue;
            const engine::Rect laidOut = screens_test::LaidOutOnScreen(*text);
            box = box ? Union(*box, laidOut) : laidOut;
        }
        if (box) lines.push_back(*box);
    }
    return lines;
}

// A tap quest of TAPS taps, just made, paying gems.
void NewTapQuest(ShotWorld& w, int taps) {
    QuestManager& quests = *w.core().questMan;
    const double now = w.core().GetTimesTapped();
    quests.CreateCurrQuest(now, now + taps, "TAP", false);
    quests.questDone = false;
    quests.nextRewardType = 97;
    quests.CreateCurrReward(0);
}

bool AtCash(ShotWorld& w, double cash) {
    w.SetCash(cash);
    w.Settle();
    return true;
}

// Owned miners on either sub-tab: each kind owns a different count, so the rows' milestone bars
// stand at different fills.
bool MinersTab(ShotWorld& w, int kinds, bool offline) {
    w.OwnMiners(kinds, [](int id) { return 1 + (id * 7) % 40; });
    w.SetCash(3.0e6);
    std::string script = "0 press " + kNav + "GenButton\n";
    if (offline) script += "0.5 press " + kMiners + "tabButtons/OfflineTab\n";
    return w.Play(script);
}

// Three miners, two with add-ons, on the add-on sub-tab at the list's top; `before` runs once
// the add-ons are on (a waiting add-on shows the rows' replace buttons).
bool AddonTab(ShotWorld& w, const std::function<void()>& before = [] {}) {
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::HAS_USER_CREATED_FIRST_ADDON, 1);
    w.core().GetPlayerData()->level = 12;
    w.OwnMiners(3, [](int id) { return 5 + id; });
    for (const auto& [id, name] : {std::pair{0, "chip_turbo"}, std::pair{1, "chip_fusion"}}) {
        auto addon = AddonFactory::Instance.Get()->Catalogue().FindTemplate(name)->CopyTemplate();
        AddonsHolder::AddAddon(addon);
        addon->SetGenerator(*w.core().genMan->GetGeneratorById(id));
    }
    before();
    if (!w.Play("0 press " + kNav + "GenButton\n0.5 press " + kMiners + "tabButtons/AddonsTab\n")) return false;
    auto* list = engine::scene::ResolvePath(kMiners + "ScrollView")->GetComponent<engine::ui::ScrollRect>();
    if (list == nullptr) return false;
    list->SetVerticalNormalizedPosition(1.0f);
    w.Settle();
    return true;
}

// Four tap levels: the next one unlocks the second coin.
bool CryptoBeforeNewCoin(ShotWorld& w) {
    w.core().AddTapLevel(4);
    w.SetCash(1.0e6);
    return w.Play("0 press " + kNav + "TapButton\n");
}

bool StartTapBoost(ShotWorld& w) {
    BoostManager::instance->ActivateBoost(BoostManager::BoostType::TapValue, std::vector<double>{3.0, 30.0}, 2, false, false);
    return w.Play("0.7 press " + kPopups + "TapValuePopup/holder/StartButton\n", 0.6);
}

const std::vector<Shot>& Shots() {
    static const std::vector<Shot> shots = {
        {"home_0", [](ShotWorld& w) { return AtCash(w, 0.0); }},
        {"home_25002", [](ShotWorld& w) { return AtCash(w, 25'002.0); }},
        {"home_2_5_million", [](ShotWorld& w) { return AtCash(w, 2.5e6); }},
        {"home_91_339_billion", [](ShotWorld& w) { return AtCash(w, 91.339e9); }},
        {"home_fast_taps",
         [](ShotWorld& w) {
             // Fifteen taps a second for a second: the labels of the taps stay apart.
             engine::GameObject* coin = engine::scene::ResolvePath("Canvas/HomeLayer/Home/TapArea/Coin");
             if (coin == nullptr) return false;
             const engine::Vector2 at = engine::ui::WorldBounds(engine::ui::RectOf(*coin)).Center();
             std::string script;
             for (int i = 0; i < 15; ++i) {
                 script += std::to_string(i / 15.0) + " tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
             }
             return w.Play(script, 0.1);
         }},
        // Two Normal boxes and one Epic in stock: their counters stand below the Gems button, and
        // the Legendary one, with none in stock, is gone.
        {"home_lootboxes",
         [](ShotWorld& w) {
             Lootboxes::LootboxesDataAccessor::IncreaseLootboxAmount(Lootboxes::LootboxType::Normal, 2);
             Lootboxes::LootboxesDataAccessor::IncreaseLootboxAmount(Lootboxes::LootboxType::Epic, 1);
             w.Settle();
             return engine::scene::ResolvePath("Canvas/HomeLayer/Home/Lootboxes/Holder/EpicBox") != nullptr;
         }},
        {"miners_1", [](ShotWorld& w) { return MinersTab(w, 1, false); }},
        {"miners_10", [](ShotWorld& w) { return MinersTab(w, 10, false); }},
        {"miners_42", [](ShotWorld& w) { return MinersTab(w, GeneratorManager::GeneratorCount, false); }},
        {"miners_42_end_of_list",
         [](ShotWorld& w) {
             if (!MinersTab(w, GeneratorManager::GeneratorCount, false)) return false;
             auto* list = engine::scene::ResolvePath(kMiners + "ScrollView")->GetComponent<engine::ui::ScrollRect>();
             if (list == nullptr) return false;
             list->SetVerticalNormalizedPosition(0.0f);  // as far down as a player can drag it
             w.Settle();
             return true;
         }},
        {"miners_addons", [](ShotWorld& w) { return AddonTab(w); }},
        {"miners_addons_swap",
         [](ShotWorld& w) {
             return AddonTab(w) && w.Play("0 press " + kMiners + "ScrollView/contentHolder/Row0/objectHolder/GeneratorAddonUI/ContentLayout/SwapButton\n");
         }},
        {"miners_addons_tutorial_arrow",
         [](ShotWorld& w) {
             const bool shown = AddonTab(w, [] {
                 auto waiting = AddonFactory::Instance.Get()->Catalogue().FindTemplate("chip_spark")->CopyTemplate();
                 AddonsHolder::AddAddon(waiting);
                 AddonGlobals::CurrentAssignAddon = waiting;
             });
             auto* tutorial = engine::scene::ResolvePath(kPopups + "AddonsTutorial")->GetComponent<AddonsTutorial>();
             if (!shown || tutorial == nullptr) return false;
             tutorial->GeneratorTabSwitched(GeneratorUiTabState::Addons);  // the player came from the box's assign
             w.Settle();
             return true;
         }},
        {"miners_offline_1", [](ShotWorld& w) { return MinersTab(w, 1, true); }},
        {"miners_offline_10", [](ShotWorld& w) { return MinersTab(w, 10, true); }},
        {"miners_offline_42", [](ShotWorld& w) { return MinersTab(w, GeneratorManager::GeneratorCount, true); }},
        {"crypto_before_new_coin", CryptoBeforeNewCoin},
        {"crypto_new_coin_overlay",
         [](ShotWorld& w) { return CryptoBeforeNewCoin(w) && w.Play("0 press " + kCrypto + "upgradeTapButton\n"); }},
        {"crypto_after_new_coin",
         [](ShotWorld& w) {
             return CryptoBeforeNewCoin(w) && w.Play("0 press " + kCrypto + "upgradeTapButton\n"
                                                     "1 press " + kPopups + "NewCoinUnlockOverlay/holder/CloseButton\n");
         }},
        {"boost_production_banner",
         [](ShotWorld& w) {
             BoostManager::instance->ActivateBoost(BoostManager::BoostType::Production, std::vector<double>{22.0, 3725.0}, 3, false, false);
             w.Settle();
             return true;
         }},
        {"boost_tap_value_popup",
         [](ShotWorld& w) {
             BoostManager::instance->ActivateBoost(BoostManager::BoostType::TapValue, std::vector<double>{3.0, 30.0}, 2, false, false);
             w.Settle();
             return true;
         }},
        {"boost_tap_value_banner_and_fire", StartTapBoost},
        {"boost_tap_value_with_production",
         [](ShotWorld& w) {
             BoostManager::instance->ActivateBoost(BoostManager::BoostType::Production, std::vector<double>{22.0, 605.0}, 4, false, false);
             return StartTapBoost(w);
         }},
        {"boost_tap_speed_banner",
         [](ShotWorld& w) {
             if (w.boosts().tapSpeedPopup == nullptr) return false;
             w.boosts().tapSpeedPopup->Show(20, 30.0f);
             return w.Play("0.3 press " + kPopups + "TapSpeedPopup/holder/StartButton\n");
         }},
        {"boost_gift_fiesta_banner",
         [](ShotWorld& w) {
             w.boosts().ShowGiftFiestaOverlay(6, 1);
             w.Settle();
             return true;
         }},
        {"gain_gems",
         [](ShotWorld& w) {
             BoostManager::instance->ActivateBoost(BoostManager::BoostType::Gems, std::vector<double>{5.0}, 0, false, false);
             w.Settle(0.8);
             return true;
         }},
        {"gain_cash",
         [](ShotWorld& w) {
             // Three gains in a row stack at three heights, each line clear of the others.
             for (double cash : {2.5e6, 40'000.0, 1.25e9}) {
                 BoostManager::instance->ActivateBoost(BoostManager::BoostType::ExactCash, std::vector<double>{cash}, 1, false, false);
                 w.Settle(0.2);
             }
             w.Settle(0.4);
             const std::vector<engine::Rect> lines = CashGainLines(w.world);
             EXPECT_EQ(lines.size(), 3u);
             EXPECT_TRUE(screens_test::NoneOverlap(lines)) << "cash gain lines lie over one another";
             return true;
         }},
        {"sleep",
         [](ShotWorld& w) {
             w.hub().ShowSleepModePopup();
             w.Settle();
             return true;
         }},
        {"home_achievement_banner",
         [](ShotWorld& w) {
             // Fully grown, over the top bar and clear of the home's buttons.
             AchievementManager::instance->SetAchievementProgress("GEN_0", 10, false);
             w.Settle(0.6);
             return true;
         }},
        {"quest_popup_new",
         [](ShotWorld& w) {
             NewTapQuest(w, 100);
             return w.Play("0 press Canvas/HomeLayer/Home/QuestProgress/Holder\n");
         }},
        {"quest_strip_complete",
         [](ShotWorld& w) {
             NewTapQuest(w, 3);
             w.core().AddTaps(3);
             w.Settle();
             return true;
         }},
        {"quest_popup_done",
         [](ShotWorld& w) {
             NewTapQuest(w, 3);
             w.core().AddTaps(3);
             return w.Play("0.5 press Canvas/HomeLayer/Home/QuestProgress/Holder\n");
         }},
        {"achievements_open_claim",
         [](ShotWorld& w) {
             // Level 1 of the tap achievement reached and unclaimed: the tab opens on it.
             AchievementManager::instance->SetAchievementProgress("GEN_0", 10, false);
             w.Settle(4.0);  // the banner's hold
             w.hub().ShowAchievements();
             w.Settle();
             return true;
         }},
        {"update_popup",
         [](ShotWorld& w) {
             w.hub().ShowUpdatePrompt("99.0.0");
             w.Settle();
             return true;
         }},
        {"splash",
         [](ShotWorld& w) {
             if (PlayFabHandler::instance == nullptr) return false;
             PlayFabHandler::instance->ShowSplash(true);
             w.Settle(0.5);
             return true;
         }},
    };
    return shots;
}

void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

class MainScreensShotsTest : public ::testing::TestWithParam<Shot> {};

TEST_P(MainScreensShotsTest, ShowsItsStateWithEveryTextInsideItsBox) {
    ShotWorld w;
    ASSERT_TRUE(w.window.Ok());
    ASSERT_TRUE(w.Started());
    ASSERT_TRUE(GetParam().arrange(w)) << "the scene lacks what " << GetParam().name << " shows";

    const std::filesystem::path dir = std::filesystem::path(GF_BINARY_DIR) / "screenshots" / "main_screens";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / (std::string(GetParam().name) + ".png");
    ASSERT_TRUE(w.window.SaveScreenshot(file));
    const testing_support::PngImage shot(file);
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
    for (const std::string& line : screens_test::TextsOutsideTheirBox(w.world)) ADD_FAILURE() << GetParam().name << ": " << line;
}

INSTANTIATE_TEST_SUITE_P(Screens, MainScreensShotsTest, ::testing::ValuesIn(Shots()),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
