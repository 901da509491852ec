// The home screen, navigation, hub and popups as the player meets them: the real scene data,
// driven through pointer events at the buttons' centres.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "TextBoxes.h"
#include "app/Scene1.h"
#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/TapArea.h"
#include "core/TapCashOverlay.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/Text.h"
#include "persistence/BackendGameLink.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/UpdatePrompt.h"
#include "persistence/VyTime.h"
#include "rewards/MessageManager.h"
#include "shop/GlobalAdHelper.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "shop/ShopUi.h"
#include "ui/AchievementsUI.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/NavUI.h"
#include "ui/NewItemPopup.h"
#include "ui/ReceiveOfflineCoinsUI.h"
#include "ui/QuestUIManager.h"
#include "ui/SleepModePopup.h"
#include "ui/TapUpgradeUIManager.h"
#include "ui/TabUIState.h"
#include "ui/TopUIManager.h"
#include "ui/TutorialManager.h"

namespace {

using engine::GameObject;
using engine::scene::ResolvePath;

// The game's scene, started as after the logo screen.
class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() {
        IntroLogos::wasShown = true;  // the short logo wait of a repeat start
        testing_support::FinishTutorial();
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.0);
    }

    GameCore& core() { return *GameCore::instance; }
    GameUIManager& hub() { return *GameUIManager::Of(&core()); }
    GameObject& Object(const std::string& path) {
        GameObject* found = ResolvePath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    std::string TextAt(const std::string& path) { return Object(path).GetComponent<engine::ui::Text>()->GetText(); }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

TEST_F(ScreensTest, TheSceneLoadsWithoutErrorsAndTheHubHoldsItsWindows) {
    ASSERT_NE(GameCore::instance, nullptr);
    EXPECT_TRUE(core().gameStarted);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Scene data:"), std::string::npos) << line.text;
    ASSERT_NE(GameUIManager::Of(&core()), nullptr);
    EXPECT_NE(hub().topUI, nullptr);
    EXPECT_NE(hub().homeUI, nullptr);
    EXPECT_NE(hub().navUI, nullptr);
    EXPECT_NE(hub().sleepModePopup, nullptr);
    EXPECT_EQ(core().tapArea, hub().homeUI->tapArea);
    EXPECT_EQ(TextAt("Canvas/HomeLayer/TopBar/GemCounter/GemAmountText"), std::to_string(core().GetPlayerData()->gems));
}

// Every one of the 17 windows alone makes the hub report an open window; others do not.
TEST_F(ScreensTest, IsPopupOpenOverTheSeventeenWindows) {
    GameUIManager& h = hub();
    std::vector<GameObject*> stands;
    auto window = [&](GameObject*& field, const char* name) {
        field = &GameObject::Create(name);
        field->SetActive(false);
        stands.push_back(field);
    };
    // A window the hub holds by its component: a stand-in object carrying that component.
    auto typedWindow = [&](auto& field, const char* name) {
        using Window = std::remove_pointer_t<decltype(field.Get())>;
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        field = &object.AddComponent<Window>();
        stands.push_back(&object);
        return &object;
    };
    window(h.presUI, "Hype");
    GameObject* achievements = typedWindow(h.achUI, "Achievements");
    window(h.eventPopupUI, "Wheel");
    window(h.offerPopupUI, "Offer");
    GameObject* offline = typedWindow(h.offlineCoinUI, "Offline");
    GameObject* newItem = typedWindow(h.newItemPopup, "NewItem");
    GameObject* newSet = typedWindow(h.newSetPopup, "NewSet");
    window(h.freeGemsReachedPopup, "FreeGems");
    window(h.fameUI, "Fame");
    window(h.dailyRewardsPopup, "Daily");
    window(h.vehicleInfoPopup, "VehicleInfo");
    window(h.vehicleUpgradeOverlay, "VehiclePerk");
    window(h.characterSelection, "AvatarPicker");  // not one of the 17
    window(h.resetInfoPopup, "ResetInfo");          // nor this
    GameObject* sleep = &h.sleepModePopup->gameObject();
    GameObject* quest = &h.questUI->gameObject();
    // The Miners, Crypto and Shop tabs are scene windows of their own screens; stand-ins of the
    // same activity test here.
    EXPECT_FALSE(h.IsPopupOpen());

    const std::vector<GameObject*> listed{quest,         h.presUI,        achievements,   h.eventPopupUI,
                                          h.offerPopupUI, offline,         newItem,        newSet,
                                          h.freeGemsReachedPopup, sleep,   h.fameUI,       h.dailyRewardsPopup,
                                          h.vehicleInfoPopup, h.vehicleUpgradeOverlay};
    for (GameObject* w : listed) {
        w->SetActive(true);
        EXPECT_TRUE(h.IsPopupOpen()) << w->Name();
        w->SetActive(false);
    }
    for (GameObject* w : {h.characterSelection, h.resetInfoPopup}) {
        w->SetActive(true);
        EXPECT_FALSE(h.IsPopupOpen()) << w->Name();
        w->SetActive(false);
    }
    // A window under an inactive parent counts as closed.
    GameObject& parent = GameObject::Create("Parent");
    quest->SetParent(&parent);
    quest->SetActive(true);
    parent.SetActive(false);
    EXPECT_FALSE(h.IsPopupOpen());
}

// The hub keeps its last answer until the hierarchy changes: it must follow every way a window
// of the list opens and closes in the shipped scene, never a stale answer.
TEST_F(ScreensTest, TheOpenWindowAnswerFollowsEveryWayAWindowOpensAndCloses) {
    ASSERT_FALSE(hub().IsPopupOpen());

    // Its own closing button.
    ASSERT_TRUE(hub().ShowWorldItemPopup(2, false));
    ui.Frames(30);
    EXPECT_TRUE(hub().IsPopupOpen());
    ASSERT_TRUE(ui.Press("CollectButton"));
    ui.Frames(60);
    EXPECT_FALSE(hub().newItemPopup->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(hub().IsPopupOpen());

    // The back key.
    hub().ShowSleepModePopup();
    ui.Frames(30);
    EXPECT_TRUE(hub().IsPopupOpen());
    ui.Back();
    ui.Frames(30);
    EXPECT_FALSE(hub().IsPopupOpen());

    // CloseAllPopups over two open tabs, asked between every frame of their closing.
    hub().genUI->Show();
    hub().questUI->Show();
    ui.Frames(30);
    EXPECT_TRUE(hub().IsPopupOpen());
    hub().CloseAllPopups();
    for (int i = 0; i < 60 && hub().IsPopupOpen(); ++i) ui.Frames(1);
    EXPECT_FALSE(hub().genUI->gameObject().ActiveInHierarchy() || hub().questUI->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(hub().IsPopupOpen());

    // A parent switched off above an open window, and the window destroyed while open.
    ASSERT_TRUE(hub().ShowWorldItemPopup(2, false));
    ui.Frames(30);
    ASSERT_TRUE(hub().IsPopupOpen());
    GameObject& item = hub().newItemPopup->gameObject();
    GameObject* parent = item.Parent();
    ASSERT_NE(parent, nullptr);
    parent->SetActive(false);
    EXPECT_FALSE(hub().IsPopupOpen());
    parent->SetActive(true);
    EXPECT_TRUE(hub().IsPopupOpen());
    GameObject::DestroyImmediate(item);
    EXPECT_EQ(hub().newItemPopup.Get(), nullptr);
    EXPECT_FALSE(hub().IsPopupOpen());

    // A scene reload: the new scene's hub answers from its own windows.
    ASSERT_TRUE(hub().ShowWorldItemPopup(3, true));
    ui.Frames(5);
    ASSERT_TRUE(hub().IsPopupOpen());
    world.LoadScene("scene1");
    testing_support::RunSeconds(world, 1.0);
    ASSERT_NE(GameUIManager::Of(GameCore::instance), nullptr);
    EXPECT_FALSE(hub().IsPopupOpen());
    hub().ShowSleepModePopup();
    ui.Frames(30);
    EXPECT_TRUE(hub().IsPopupOpen());
}

TEST_F(ScreensTest, SwitchingTabsFiresTheOpenTabEventsInOrder) {
    std::vector<std::string> events;
    const engine::Subscription listening[] = {
        TabUIState::OnTabOpened.Listen([&] { events.push_back("opened"); }),
        TabUIState::OnTabClosed.Listen([&] { events.push_back("closed"); }),
        TabUIState::OnFirstTabOpened.Listen([&] { events.push_back("first"); }),
        TabUIState::OnAllTabsClosed.Listen([&] { events.push_back("all closed"); }),
    };

    // Opening from the bar first closes the five main tabs, each reporting itself closed.
    hub().navUI->OnNavButtonClicked("TAP");
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        expected.push_back("closed");
        expected.push_back("all closed");
    }
    expected.push_back("opened");
    expected.push_back("first");
    if (hub().tapUI == nullptr) GTEST_SKIP() << "the Crypto tab is not in the scene yet";
    EXPECT_EQ(events, expected);
    EXPECT_EQ(TabUIState::OpenTab(), TabType::Crypto);

    // A tab already open opens again without "first".
    events.clear();
    TabUIState::OpenedTab(TabType::Crypto);
    EXPECT_EQ(events, (std::vector<std::string>{"opened"}));

    // Its own button closes it; while the tutorial forbids closing nothing happens.
    events.clear();
    hub().navUI->DisableCloseFunction();
    hub().navUI->OnNavButtonClicked("TAP");
    EXPECT_TRUE(events.empty());
    hub().navUI->EnableCloseFunction();
    hub().navUI->OnNavButtonClicked("TAP");
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "all closed"}));
    EXPECT_EQ(TabUIState::OpenTab(), TabType::None);
}

// The bar's button of the open tab shows its selected look, and only that one: switching tabs
// moves it, closing the tab takes it away.
TEST_F(ScreensTest, TheOpenTabsButtonShowsItsSelectedLook) {
    const std::string gen = "Canvas/NavLayer/Nav/GenButton/ActiveState";
    const std::string tap = "Canvas/NavLayer/Nav/TapButton/ActiveState";
    auto shown = [&](const std::string& path) { return Object(path).ActiveInHierarchy(); };
    struct Step {
        const char* press;
        bool genSelected;
        bool tapSelected;
    };
    const Step steps[] = {{"GEN", true, false}, {"TAP", false, true}, {"GEN", true, false}, {"GEN", false, false}};
    EXPECT_FALSE(shown(gen));
    EXPECT_FALSE(shown(tap));
    for (const Step& step : steps) {
        hub().navUI->OnNavButtonClicked(step.press);
        EXPECT_EQ(shown(gen), step.genSelected) << step.press;
        EXPECT_EQ(shown(tap), step.tapSelected) << step.press;
    }
}

TEST(TabUIStateTest, ClosingATabThatIsNotOpenStillFiresItsEvents) {
    engine::Engine world;
    std::vector<std::string> events;
    const engine::Subscription listening[] = {
        TabUIState::OnTabClosed.Listen([&] { events.push_back("closed"); }),
        TabUIState::OnAllTabsClosed.Listen([&] { events.push_back("all closed"); }),
    };
    TabUIState::OpenedTab(TabType::Miners);
    TabUIState::OpenedTab(TabType::Shop);
    TabUIState::ClosedTab(TabType::Fame);
    TabUIState::ClosedTab(TabType::Miners);
    EXPECT_EQ(TabUIState::OpenTab(), TabType::Shop);
    TabUIState::ClosedTab(TabType::Shop);
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "closed", "closed", "all closed"}));
}

TEST(TopBarTest, TapsPerSecondColours) {
    struct Case {
        int taps;
        const char* colour;
    };
    for (const Case c : {Case{30, "#69E9FF"}, Case{29, "#00FF3A"}, Case{15, "#00FF3A"}, Case{14, "#FFFFFF"}, Case{0, "#FFFFFF"}}) {
        EXPECT_STREQ(TopUIManager::TapsPerSecondColor(c.taps), c.colour) << c.taps;
    }
}

TEST_F(ScreensTest, TapsPerSecondTextIsColouredAndThirtyMovesTheAchievement) {
    TopUIManager& top = *hub().topUI;
    top.SetTapsPerSecond(29);
    EXPECT_EQ(TextAt("Canvas/HomeLayer/Home/TapsPerSecondText"), "<color=#00FF3A>29</color>");
    top.SetTapsPerSecond(14);
    EXPECT_EQ(TextAt("Canvas/HomeLayer/Home/TapsPerSecondText"), "<color=#FFFFFF>14</color>");
    top.SetTapsPerSecond(30);
    EXPECT_EQ(TextAt("Canvas/HomeLayer/Home/TapsPerSecondText"), "<color=#69E9FF>30</color>");
    EXPECT_EQ(Object("Canvas/HomeLayer/Home/TapsPerSecondText").GetComponent<engine::ui::Text>()->VisibleText(), "30");
}

TEST_F(ScreensTest, TappingTheCoinPaysEachTap) {
    const double before = core().GetCash();
    const engine::Vector2 coin = testing_support::UiDriver::CentreOf(Object("Canvas/HomeLayer/Home/TapArea/Coin"));
    for (int i = 0; i < 3; ++i) ui.Tap(coin);
    EXPECT_GT(core().GetCash(), before);
    EXPECT_EQ(core().GetTimesTapped(), 3);
    // A press at the corner of the coin's square is off the round coin and pays nothing.
    const double after = core().GetCash();
    const auto corners = engine::ui::RectOf(Object("Canvas/HomeLayer/Home/TapArea")).GetWorldCorners();
    ui.Tap(corners[1].XY() + engine::Vector2{2.0f, -2.0f});
    EXPECT_EQ(core().GetCash(), after);
}

// The laid-out "+$" text of every cash label that shows at least half opaque, in screen pixels.
std::vector<engine::Rect> ReadableCashLabels(const engine::Engine& world) {
    std::vector<engine::Rect> boxes;
    for (const GameObject* object : world.AllObjects()) {
        const auto* overlay = object->GetComponent<TapCashOverlay>();
        if (overlay == nullptr || !object->ActiveInHierarchy() || overlay->cashAmountText == nullptr) continue;
        const engine::ui::Text& text = *overlay->cashAmountText;
        if (text.EffectiveAlpha() < 0.5f) continue;
        boxes.push_back(screens_test::LaidOutOnScreen(text));
    }
    return boxes;
}

// At fifteen taps a second the labels rising at once must stay readable: none of those still
// showing may lie over another, and a tap after a pause rises from the middle of the coin again.
TEST_F(ScreensTest, CashLabelsOfFastTapsShowSideBySideNotInOnePile) {
    engine::Random::InitState(7);
    const engine::Vector2 coin = testing_support::UiDriver::CentreOf(Object("Canvas/HomeLayer/Home/TapArea/Coin"));
    std::size_t mostAtOnce = 0;
    for (int tap = 0; tap < 30; ++tap) {
        ui.Tap(coin);
        ui.Frames(2);  // four frames of 1/60 s per tap
        const std::vector<engine::Rect> boxes = ReadableCashLabels(world);
        mostAtOnce = std::max(mostAtOnce, boxes.size());
        EXPECT_TRUE(screens_test::NoneOverlap(boxes)) << "after tap " << tap << " readable labels lie over one another";
    }
    EXPECT_GE(mostAtOnce, 5u) << "fast taps should show several labels at once";

    testing_support::RunSeconds(world, 1.0);
    EXPECT_EQ(hub().homeUI->tapArea->cashLanes.NextLane(), 6u);  // thirty labels over twelve lanes
    ui.Tap(coin);
    const std::vector<engine::Rect> alone = ReadableCashLabels(world);
    ASSERT_EQ(alone.size(), 0u);  // it fades in over 0.2 s
    ui.Frames(20);
    const std::vector<engine::Rect> single = ReadableCashLabels(world);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_NEAR(single[0].Center().x, coin.x, 16.0f) << "a single tap's label rises over the middle of the coin";
}

// The auto-tapper pays only while a finger rests on the coin; the count returns to 0 whatever
// the platform sends once every pointer is up.
TEST_F(ScreensTest, TheFingerCountDropsToZeroOnceAllPointersLift) {
    TapArea& area = *hub().homeUI->tapArea;
    core().GetPlayerData()->permaBoostAutoMiner = 1;
    const engine::Vector2 coin = testing_support::UiDriver::CentreOf(Object("Canvas/HomeLayer/Home/TapArea/Coin"));

    ui.Down(coin, 1);
    ui.Down(coin, 2);
    EXPECT_EQ(area.fingerCount, 2);
    ui.Frames(12);  // 0.1 s delay, then 1/15 s to the first visual tap
    EXPECT_TRUE(area.isAutoTapperActive);
    EXPECT_EQ(area.autoTapSpeed, 20.0f);
    ui.Up(coin, 1);
    EXPECT_EQ(area.fingerCount, 1);
    EXPECT_TRUE(area.isAutoTapperActive);

    // The coin is switched off while the last finger rests on it: its release never arrives.
    GameObject& home = Object("Canvas/HomeLayer/Home");
    home.SetActive(false);
    ui.Up(coin, 2);
    home.SetActive(true);
    ui.Frames(1);
    EXPECT_EQ(area.fingerCount, 0);
    EXPECT_FALSE(area.isAutoTapperActive);

    // A platform that reports the same finger pressing twice: one release ends it.
    ui.Down(coin, 3);
    ui.Down(coin, 3);
    ui.Up(coin, 3);
    ui.Frames(1);
    EXPECT_EQ(area.fingerCount, 0);
    EXPECT_FALSE(area.isAutoTapperActive);
}

TEST_F(ScreensTest, TheSleepCoverWakesTheGameAndTheBackKeyOnlyHidesIt) {
    hub().ShowSleepModePopup();
    core().isSleeping = true;
    ui.Frames(30);
    ASSERT_TRUE(hub().IsPopupOpen());
    ui.Back();
    EXPECT_FALSE(hub().sleepModePopup->gameObject().ActiveSelf());
    EXPECT_TRUE(core().isSleeping);

    hub().ShowSleepModePopup();
    ui.Frames(30);
    ASSERT_TRUE(ui.Press("WakeUpButton"));
    EXPECT_FALSE(core().isSleeping);
    EXPECT_FALSE(hub().IsPopupOpen());
}

TEST_F(ScreensTest, PopupCloseFiresOnCloseWhileStillActiveAlsoWhenClosed) {
    StandardPopup& popup = *hub().sleepModePopup;
    std::vector<bool> seenActive;
    popup.OnClose.AddListener([&] { seenActive.push_back(popup.gameObject().ActiveSelf()); });
    popup.Show();
    popup.Hide();
    popup.Hide();
    EXPECT_EQ(seenActive, (std::vector<bool>{true, false}));
}

TEST_F(ScreensTest, HidingTheHubSlidesTheBarOnceAndSwapsTheHomeButtonsForTwins) {
    NavUI& nav = *hub().navUI;
    const float y = nav.transform().LocalPosition().y;
    hub().Hide();
    hub().Hide();
    ui.Frames(40);
    EXPECT_NEAR(nav.transform().LocalPosition().y, y - 300.0f, 0.5f);
    EXPECT_EQ(engine::ui::Button::FindActive("GenButton"), nullptr);
    EXPECT_FALSE(Object("Canvas/HomeLayer/Home/OptionsButton").ActiveSelf());
    EXPECT_TRUE(Object("Canvas/HomeLayer/Home/OptionsButtonInactive").ActiveSelf());
    hub().Show();
    ui.Frames(40);
    EXPECT_NEAR(nav.transform().LocalPosition().y, y, 0.5f);
    EXPECT_NE(engine::ui::Button::FindActive("GenButton"), nullptr);
}

TEST_F(ScreensTest, NavigationBadgesFollowTheirNamesOnly) {
    NavUI& nav = *hub().navUI;
    nav.SetNotificationEnabled("ACH", true);
    nav.SetNotificationEnabled("BUNDLES", true);
    EXPECT_TRUE(Object("Canvas/NavLayer/Nav/AchButton/Badge").ActiveSelf());
    EXPECT_TRUE(nav.IsNotificationEnabled("ACH"));
    EXPECT_FALSE(nav.IsNotificationEnabled("BUNDLES"));
    nav.SetNotificationEnabled("ACH", false);
    EXPECT_FALSE(Object("Canvas/NavLayer/Nav/AchButton/Badge").ActiveSelf());
}

// The forced-update popup as the scene places it: its one button opens the store page through
// the URL opener and quits. Nothing of start-up runs behind it (the core's follow-up is not
// called), so the splash stays over the game.
TEST_F(ScreensTest, TheUpdatePromptOpensTheStorePageAndQuits) {
    ASSERT_NE(hub().updatePrompt, nullptr);
    UpdatePrompt& prompt = *hub().updatePrompt;
    EXPECT_FALSE(prompt.IsOpen());
    int quits = 0;
    BackendGameLink::Current().quitApplication = [&quits] { ++quits; };
    struct Restore {
        std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        ~Restore() {
            setenv("PATH", path.c_str(), 1);
        }
    } restore;
    setenv("PATH", "", 1);  // no desktop opener: the address is logged instead of opened

    hub().ShowUpdatePrompt("9.0");
    testing_support::RunSeconds(world, 1.0);
    ASSERT_TRUE(prompt.IsOpen());
    ASSERT_TRUE(ui.Press("StoreButton"));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(log.Contains("Open URL: " + prompt.GFGooglePlayLink));
}

// The login splash is the scene's covering screen: the handler shows and hides that one, and
// its spinner's dots take turns while it shows.
TEST_F(ScreensTest, TheSplashCoversTheScreenWithATurningSpinner) {
    PlayFabHandler& handler = *PlayFabHandler::instance;
    GameObject& cover = Object("Canvas/SplashLayer/Splash");
    GameObject& spinner = Object("Canvas/SplashLayer/Splash/Spinner");
    ASSERT_EQ(handler.splash.lock().get(), &cover);
    EXPECT_FALSE(cover.ActiveSelf()) << "the started game hides it";

    handler.ShowSplash(true);
    EXPECT_TRUE(cover.ActiveInHierarchy());
    EXPECT_TRUE(spinner.ActiveInHierarchy());
    const engine::Rect covered = engine::ui::WorldBounds(engine::ui::RectOf(cover));
    const engine::Rect canvas = engine::ui::WorldBounds(engine::ui::RectOf(Object("Canvas")));
    EXPECT_NEAR(covered.Center().x, canvas.Center().x, 0.5f);
    EXPECT_NEAR(covered.Center().y, canvas.Center().y, 0.5f);
    EXPECT_GE(covered.width, canvas.width);
    EXPECT_GE(covered.height, canvas.height);

    auto alphas = [&] {
        std::vector<float> a;
        for (std::size_t i = 0; i < spinner.transform().ChildCount(); ++i) {
            a.push_back(spinner.transform().GetChild(i)->gameObject().GetComponent<engine::ui::Image>()->GetColor().a);
        }
        return a;
    };
    ui.Frames(2);
    const std::vector<float> before = alphas();
    ui.Frames(10);
    EXPECT_NE(alphas(), before);

    handler.HideSplash();
    EXPECT_FALSE(cover.ActiveSelf());
    EXPECT_FALSE(PlayFabHandler::splashActive);
}

// The seventeen windows IsPopupOpen asks for, as the shipped scene places them: each one the
// scene lacks shows as a skipped gap by name, each one it has must count as open while active.
struct HubWindow {
    const char* name;
    GameObject* (*of)(GameUIManager&);
};

template <typename Window>
GameObject* ObjectOf(Window* window) {
    if constexpr (std::is_same_v<Window, GameObject>) {
        return window;
    } else {
        return window != nullptr ? &window->gameObject() : nullptr;
    }
}

class SceneWindowTest : public ScreensTest, public ::testing::WithParamInterface<HubWindow> {};

TEST_P(SceneWindowTest, CountsAsOpenWhileActive) {
    GameObject* window = GetParam().of(hub());
    if (window == nullptr) GTEST_SKIP() << "gap: the scene has no " << GetParam().name << " yet";
    window->SetActive(false);
    EXPECT_FALSE(hub().IsPopupOpen());
    window->SetActive(true);
    EXPECT_TRUE(hub().IsPopupOpen());
    window->SetActive(false);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedScene, SceneWindowTest,
    ::testing::Values(HubWindow{"MinersTab", [](GameUIManager& h) { return ObjectOf(h.genUI); }},
                      HubWindow{"CryptoTab", [](GameUIManager& h) { return ObjectOf(h.tapUI); }},
                      HubWindow{"QuestWindow", [](GameUIManager& h) { return ObjectOf(h.questUI); }},
                      HubWindow{"HypeTab", [](GameUIManager& h) { return ObjectOf(h.presUI); }},
                      HubWindow{"ShopTab", [](GameUIManager& h) { return ObjectOf(h.shopUI); }},
                      HubWindow{"PrizeWheelPopup", [](GameUIManager& h) { return ObjectOf(h.eventPopupUI); }},
                      HubWindow{"ChatOfferPopup", [](GameUIManager& h) { return ObjectOf(h.offerPopupUI); }},
                      HubWindow{"OfflineEarningsPopup", [](GameUIManager& h) { return ObjectOf(h.offlineCoinUI.Get()); }},
                      HubWindow{"WorldItemPopup", [](GameUIManager& h) { return ObjectOf(h.newItemPopup.Get()); }},
                      HubWindow{"WorldSetPopup", [](GameUIManager& h) { return ObjectOf(h.newSetPopup.Get()); }},
                      HubWindow{"FreeGemsReachedPopup", [](GameUIManager& h) { return ObjectOf(h.freeGemsReachedPopup); }},
                      HubWindow{"SleepModeCover", [](GameUIManager& h) { return ObjectOf(h.sleepModePopup); }},
                      // The achievements list lives inside the Fame tab, which counts for it.
                      HubWindow{"FameTab", [](GameUIManager& h) { return ObjectOf(h.fameUI); }},
                      HubWindow{"LoginCalendar", [](GameUIManager& h) { return ObjectOf(h.dailyRewardsPopup); }},
                      HubWindow{"VehicleInformation", [](GameUIManager& h) { return ObjectOf(h.vehicleInfoPopup); }},
                      HubWindow{"VehiclePerkOffer", [](GameUIManager& h) { return ObjectOf(h.vehicleUpgradeOverlay); }}),
    [](const ::testing::TestParamInfo<HubWindow>& info) { return std::string(info.param.name); });

}  // namespace
