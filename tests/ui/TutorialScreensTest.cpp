// The tutorial's screens in the shipped scene, played headless on the fixed step: the avatar
// picker, the speaker and its tap-to-continue surface, the settings popup's switches and resets,
// the notifications question, the home avatar's queued line and the button locks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "addons/LootboxesDataAccessor.h"
#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/GlobalSettings.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/SlotManager.h"
#include "core/WorldProgress.h"
#include "engine/ApplicationQuit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "platform/AnalyticsSink.h"
#include "persistence/AntiCheatTime.h"
#include "persistence/VyTime.h"
#include "platform/PlayerPrefs.h"
#include "shop/LimitedOfferManager.h"
#include "shop/ShopScroller.h"
#include "shop/ShopUi.h"
#include "engine/ui/ScrollRect.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/FinishedTutorial.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/Character.h"
#include "ui/CharacterController.h"
#include "ui/CharacterHandler.h"
#include "ui/CharacterSelection.h"
#include "ui/GameUIManager.h"
#include "norvane/FirebaseInitializer.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/NavUI.h"
#include "ui/NotificationsPopup.h"
#include "ui/SettingsPopup.h"
#include "ui/TutorialCharacter.h"
#include "tutorial/CharacterLines.h"
#include "ui/TutorialManager.h"

namespace {

using engine::GameObject;
using engine::scene::ResolvePath;
using platform::PlayerPrefs;
using Keys = PlayerPrefKeys;

// These are plain character pointers, so a longer path needs one side wrapped in std::string
// before the plus sign; adding two literals does not compile.
constexpr const char* kPicker = "Canvas/PopupLayer/CharacterSelection";
constexpr const char* kSettings = "Canvas/PopupLayer/SettingsPopup";
constexpr const char* kNotifications = "Canvas/PopupLayer/NotificationsPopup";
constexpr const char* kSpeaker = "Canvas/PopupLayer/TutorialCharacter";
constexpr const char* kScreenButton = "Canvas/PopupLayer/TutorialScreenButton";
constexpr const char* kHomeAvatar = "Canvas/HomeLayer/HomeAvatar";
constexpr const char* kAvatarButtonFace = "Canvas/HomeLayer/Home/CharacterButton/Face";

// The shipped scene after the logo screen, from a store the test prepares first.
class TutorialScreens : public ::testing::Test {
protected:
    // App analytics events wait for the service's dependency check, which otherwise answers from
    // a worker thread whenever the machine gets to it; answered at once, the service is ready by
    // the first frame and what the tests read from the sink does not depend on the load.
    TutorialScreens() {
        // Set in the constructor because a derived fixture starts the scene from SetUp, which runs
        // only after construction.
        FirebaseInitializer::UseDependencyCheck([](std::function<void(std::string)> done) { done(FirebaseInitializer::Available); });
    }
    // Called by the test or by a derived SetUp, not automatically, so preferences can be written
    // first and the scene starts from them. Marking the logos as shown skips them, and the second
    // of frames lets the start-up work settle before anything is checked.
    void Start() {
        IntroLogos::wasShown = true;
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        Run(1.0);
    }
    void Run(double seconds) { testing_support::RunSeconds(world, seconds); }

    GameObject& Object(const std::string& path) {
        GameObject* found = ResolvePath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    template <typename T>
    T& At(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    // Asks about the whole chain of parents, so an object inside a closed popup counts as inactive
    // even when its own switch is on.
    bool Active(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    std::string TextAt(const std::string& path) { return At<engine::ui::Text>(path).GetText(); }
    std::string SpriteAt(const std::string& path) { return At<engine::ui::Image>(path).GetSprite().id; }
    TutorialManager& Manager() { return *TutorialManager::Of(GameCore::instance); }
    int Step() { return Manager().GetCurrentTutorialStep(); }
    // Records the failing path itself and also returns the outcome, so a caller can wrap it in
    // ASSERT_TRUE and stop where later steps depend on the press.
    bool Press(const std::string& path) {
        const bool pressed = ui.PressPath(path);
        EXPECT_TRUE(pressed) << path;
        return pressed;
    }

    // The order matters at both ends. The store, log, audio and analytics sink are in place before
    // the engine is built, and because members are destroyed in reverse, the scene goes first
    // while they still exist. The scope needs the sink made just before it, and the driver needs
    // the engine.
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    std::shared_ptr<platform::RecordingAnalyticsSink> sink = std::make_shared<platform::RecordingAnalyticsSink>();
    const platform::AnalyticsSink::Scope recording{sink};
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

TEST_F(TutorialScreens, ANewPlayerStartsAtThePickerWithOnlyThePickerToPress) {
    Start();
    EXPECT_FALSE(TutorialManager::tutorialCompleted);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(Active(kPicker));
    EXPECT_FALSE(Active("Canvas/HomeLayer/Home/TapArea"));
    EXPECT_TRUE(GameUIManager::Of(GameCore::instance)->navUI->isHidden);
    // The expected height is read from the controller's own hidden position, so the check holds
    // when that value is retuned: the home avatar starts out of view while the picker is up.
    EXPECT_FLOAT_EQ(Object(std::string(kHomeAvatar) + "/Avatar").transform().LocalPosition().y,
                    At<CharacterController>(std::string(kHomeAvatar) + "/Avatar").hideYPos);
    EXPECT_EQ(GameCore::instance->GetPlayerData()->gems, 10);
    // Looks through everything logged since the fixture was built, so a scene data message from
    // any point of the start fails the test and is printed.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Scene data:"), std::string::npos) << line.text;
}

TEST_F(TutorialScreens, ThePickerWrapsAroundAndItsConfirmStoresTheChoiceAndMovesOn) {
    Start();
    const std::string preview = std::string(kPicker) + "/Holder/Preview/Avatar/";
    // The picker starts at position 1. Previous wraps to 17, Next returns to 1, and another Next
    // reaches 2. Switching gender then keeps the position and swaps the holder, which is why the
    // female face ends in 2.
    ASSERT_TRUE(Press(std::string(kPicker) + "/Holder/PrevButton"));
    EXPECT_EQ(SpriteAt(preview + "HolderMale/Body"), "avatar_body_m_17") << "the last of the base order";
    ASSERT_TRUE(Press(std::string(kPicker) + "/Holder/NextButton"));
    EXPECT_EQ(SpriteAt(preview + "HolderMale/Body"), "avatar_body_m_1");
    ASSERT_TRUE(Press(std::string(kPicker) + "/Holder/NextButton"));
    ASSERT_TRUE(Press(std::string(kPicker) + "/Holder/FemaleButton"));
    EXPECT_TRUE(Active(preview + "HolderFemale"));
    EXPECT_FALSE(Active(preview + "HolderMale"));
    EXPECT_EQ(SpriteAt(preview + "HolderFemale/Face"), "avatar_face_f_neutral_2");
    EXPECT_TRUE(Active(std::string(kPicker) + "/Holder/MaleButton"));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::SelectedCharacterID), 1) << "browsing stores nothing";
    EXPECT_EQ(SpriteAt(kAvatarButtonFace), "avatar_face_m_neutral_1");

    ASSERT_TRUE(Press(std::string(kPicker) + "/Holder/ConfirmButton"));
    // Both values are 2 for different reasons: the first is the position reached by browsing, the
    // second the gender, where 1 goes with the male holder and 2 with the female one. The change
    // counter goes up with the confirm, not with the browsing before it.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::SelectedCharacterID), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::SelectedCharacterGender), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::TimesCharacterChanges), 1);
    EXPECT_FALSE(Active(kPicker));
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(Active(kSpeaker));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the greeting may change freely.
    EXPECT_EQ(TextAt(std::string(kSpeaker) + "/Bubble/Text").rfind("Greetings, friend!", 0), 0u);
    // The speaker, the home avatar and the avatar button each draw their own figure, so each is
    // checked: a confirm has to refresh all three, not just the one now in view.
    EXPECT_EQ(SpriteAt(std::string(kSpeaker) + "/Figure/Avatar/HolderFemale/Body"), "avatar_body_f_2");
    EXPECT_EQ(SpriteAt(std::string(kHomeAvatar) + "/Avatar/HolderFemale/Face"), "avatar_face_f_neutral_2");
    EXPECT_EQ(SpriteAt(kAvatarButtonFace), "avatar_face_f_neutral_2") << "the home avatar button follows the choice";
}

TEST_F(TutorialScreens, TheSurfaceComesTwoSecondsAfterATextAndItsPressMovesOn) {
    Start();
    ASSERT_TRUE(Press(std::string(kPicker) + "/Holder/ConfirmButton"));
    // The two runs bracket the two-second mark: nothing at 1.8 seconds, the surface there at 2.1.
    // Changing the delay means moving both numbers so that they still lie on either side of it.
    Run(1.8);
    EXPECT_FALSE(Active(kScreenButton));
    Run(0.3);
    ASSERT_TRUE(Active(kScreenButton));
    ASSERT_TRUE(Press(kScreenButton));
    EXPECT_EQ(Step(), 3);
    EXPECT_FALSE(Active(kScreenButton));
    // A little over one second, to get past both the speaker's switch-off and the quest window's
    // delay, which end at about the same time.
    Run(1.2);
    EXPECT_FALSE(Active(kSpeaker)) << "switched off a second after hiding";
    EXPECT_TRUE(Active("Canvas/PopupLayer/QuestPopup")) << "the quest window a second after the text";
}

// Views of a player who finished the tutorial long ago.
class FinishedPlayerScreens : public TutorialScreens {
protected:
    // The preferences go in before Start, because the scene dresses its avatars as it starts.
    // Character 5 is used so that sprite names ending in 5 prove the stored choice was read; the
    // first character would look the same as the fallback.
    void SetUp() override {
        testing_support::FinishTutorial();
        PlayerPrefs::SetInt(Keys::SelectedCharacterID, 5);
        PlayerPrefs::SetInt(Keys::SelectedCharacterGender, 1);
        Start();
    }
    SettingsPopup& Settings() { return At<SettingsPopup>(kSettings); }
    void OpenSettings() {
        ASSERT_TRUE(Press("Canvas/HomeLayer/Home/OptionsButton"));
        ASSERT_TRUE(Active(kSettings));
    }
    // A settings row's path under the popup's holder.
    static std::string Row(const std::string& button) {
        // Only buttons inside a nested row are listed; any other name, such as ResetButton or
        // PlayFabId, is looked for directly under Rows. MusicButton becomes the settings path
        // followed by /Holder/Rows/SwitchRow1/MusicButton. A button moved to another row in the
        // scene needs its entry changed here.
        static const std::map<std::string, std::string> rows{
            {"MusicButton", "Rows/SwitchRow1/"},       {"SoundButton", "Rows/SwitchRow1/"},
            {"NotificationsButton", "Rows/SwitchRow2/"}, {"AutoTapperButton", "Rows/SwitchRow2/"},
            {"CloudBackupButton", "Rows/SwitchRow3/"}, {"HapticButton", "Rows/SwitchRow3/"},
            {"TermsButton", "Rows/PageRow/"},          {"PrivacyButton", "Rows/PageRow/"}};
        const auto row = rows.find(button);
        return std::string(kSettings) + "/Holder/" + (row != rows.end() ? row->second : "Rows/") + button;
    }
    std::string Label(const std::string& button) { return TextAt(Row(button) + "/Label"); }
};

TEST_F(FinishedPlayerScreens, TheHomeAvatarButtonWearsTheStoredAvatarFromTheStart) {
    EXPECT_EQ(SpriteAt(kAvatarButtonFace), "avatar_face_m_neutral_5");
}

TEST_F(FinishedPlayerScreens, AStoredIdOutsideTheListOpensOnTheFirstPositionAndTheStoreWaitsForAConfirm) {
    for (const int bad : {40, -3, 23}) {  // above 31, negative, a premium avatar without its flag
        PlayerPrefs::SetInt(Keys::SelectedCharacterID, bad);
        At<Character>(kHomeAvatar).UpdateLooks();
        // The two views treat 23 differently. The home avatar can draw it, so it wears body 23,
        // while the picker does not offer it without its flag and opens on position 1. For 40 and
        // -3 both fall back to the first character.
        EXPECT_EQ(SpriteAt(std::string(kHomeAvatar) + "/Avatar/HolderMale/Body"), bad == 23 ? "avatar_body_m_23" : "avatar_body_m_1")
            << bad;
        At<CharacterSelection>(kPicker).Show();
        EXPECT_EQ(At<CharacterSelection>(kPicker).Picker().Position(), 1) << bad;
        EXPECT_EQ(SpriteAt(std::string(kPicker) + "/Holder/Preview/Avatar/HolderMale/Body"), "avatar_body_m_1") << bad;
        // Neither drawing the avatar nor opening the picker repairs the stored number; it stays as
        // it was until the player confirms a choice.
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::SelectedCharacterID), bad);
        At<CharacterSelection>(kPicker).Hide();
    }
}

// The screens filled again from the record (a hype reset, a cloud copy taken over) dress the home
// avatar in the character stored now, not the one it wore since the scene started.
TEST_F(FinishedPlayerScreens, FillingTheScreensAgainDressesTheHomeAvatarInTheStoredCharacter) {
    // Pins the starting look, so that the 7 seen below can only come from the refill after the
    // preference changed.
    ASSERT_EQ(SpriteAt(std::string(kHomeAvatar) + "/Avatar/HolderMale/Body"), "avatar_body_m_5");
    PlayerPrefs::SetInt(Keys::SelectedCharacterID, 7);
    GameUIManager::Of(GameCore::instance)->InitUI(GameCore::instance->GetPlayerData());
    EXPECT_EQ(SpriteAt(std::string(kHomeAvatar) + "/Avatar/HolderMale/Body"), "avatar_body_m_7");
}

TEST_F(FinishedPlayerScreens, SettingsLabelsFollowTheSwitchesAndTheirSideEffects) {
    // Set before the popup opens, so the first label has a known value and the two presses that
    // follow run from on to off and back again.
    GlobalSettings::SetIsMusicOn(true);
    OpenSettings();
    EXPECT_EQ(Label("MusicButton"), "MUSIC: <color=yellow>ON</color>");
    EXPECT_EQ(TextAt(Row("PlayFabId")), "") << "no backend id stored";
    EXPECT_EQ(SpriteAt(std::string(kSettings) + "/Holder/AvatarButton/Face"), "avatar_face_m_neutral_5");
    ASSERT_TRUE(Press(Row("MusicButton")));
    EXPECT_EQ(Label("MusicButton"), "MUSIC: <color=#FF7800>OFF</color>");
    // Switching off turns the music category's volume down to zero, and switching on brings it
    // back to full.
    EXPECT_FLOAT_EQ(audio->CategoryVolume("Music"), 0.0f);
    ASSERT_TRUE(Press(Row("MusicButton")));
    EXPECT_EQ(Label("MusicButton"), "MUSIC: <color=yellow>ON</color>");
    EXPECT_FLOAT_EQ(audio->CategoryVolume("Music"), 1.0f);
    const auto played = audio->Played();
    EXPECT_NE(std::find(played.begin(), played.end(), "GameplayLoop"), played.end());

    // The starting state is read and not assumed. The label must then show the opposite: if
    // notifications were on, the press leaves OFF, and otherwise ON.
    const bool notifications = GlobalSettings::IsNotificationsOn();
    ASSERT_TRUE(Press(Row("NotificationsButton")));
    EXPECT_NE(GlobalSettings::IsNotificationsOn(), notifications);
    EXPECT_EQ(Label("NotificationsButton"),
              std::string("NOTIFICATIONS: ") + (notifications ? SettingsActions::Off : SettingsActions::On));
}

TEST_F(FinishedPlayerScreens, TheAutoTapperSwitchWithoutItsPermanentLevelOpensTheShopInstead) {
    GlobalSettings::SetIsAutotapperOn(false);
    OpenSettings();
    ASSERT_TRUE(Press(Row("AutoTapperButton")));
    Run(0.1);
    EXPECT_FALSE(Active(kSettings));
    EXPECT_FALSE(GlobalSettings::IsAutotapperOn());
    ShopUi& shop = *ShopUi::instance;
    ASSERT_TRUE(shop.IsOpen());
    // Where the list stands is where the Permanents button brings it, not the list's top.
    const float opened = shop.shopScroller->ScrollRect->VerticalNormalizedPosition();
    // The list is first sent somewhere else, then to the permanents. Landing on the same number as
    // when the shop opened shows that the switch scrolled there. The last comparison keeps this
    // honest: a list that could not move would give equal numbers everywhere.
    shop.shopScroller->ScrollTo(ShopScrollPosition::Bundle);
    Run(0.1);
    const float top = shop.shopScroller->ScrollRect->VerticalNormalizedPosition();
    shop.shopScroller->ScrollTo(ShopScrollPosition::Permanents);
    Run(0.1);
    EXPECT_FLOAT_EQ(opened, shop.shopScroller->ScrollRect->VerticalNormalizedPosition());
    EXPECT_NE(opened, top);
    shop.Hide();

    // With level 1 owned, the same button works as a plain switch and the popup stays open. The
    // label still starts at OFF, since the earlier press only led to the shop and changed nothing.
    GameCore::instance->GetPlayerData()->SetPermaBoostAutoMiner(1, false);
    OpenSettings();
    EXPECT_EQ(Label("AutoTapperButton"), "AUTO TAPPER: <color=#FF7800>OFF</color>");
    ASSERT_TRUE(Press(Row("AutoTapperButton")));
    EXPECT_EQ(Label("AutoTapperButton"), "AUTO TAPPER: <color=yellow>ON</color>");
    EXPECT_TRUE(Active(kSettings));
}

TEST_F(FinishedPlayerScreens, AResetAsksFirstAndOnlyAYesMarksTheEraseAndQuits) {
    OpenSettings();
    ASSERT_TRUE(Press(Row("ResetButton")));
    ASSERT_TRUE(Active(std::string(kSettings) + "/Holder/ResetConfirm"));
    ASSERT_TRUE(Press(std::string(kSettings) + "/Holder/ResetConfirm/NoButton"));
    // Answering no must leave both effects untouched, the stored mark and the quit request, before
    // the second round answers yes.
    EXPECT_EQ(PlayerPrefs::GetInt(GameCore::DeleteAllAtStartKey), 0);
    EXPECT_FALSE(engine::ApplicationQuit::Requested());

    ASSERT_TRUE(Press(Row("ResetButton")));
    ASSERT_TRUE(Press(std::string(kSettings) + "/Holder/ResetConfirm/YesButton"));
    // The yes only stores a mark and asks the application to quit. The separate mark for skipping
    // tutorials stays at 0, so this reset is told apart from one that would skip them.
    EXPECT_EQ(PlayerPrefs::GetInt(GameCore::DeleteAllAtStartKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(GameCore::SkipTutorialsAtStartKey), 0);
    EXPECT_TRUE(engine::ApplicationQuit::Requested());
}

TEST_F(FinishedPlayerScreens, OpeningTheSettingsAlwaysHidesTheDeveloperPanel) {
    SettingsPopup& settings = Settings();
    if (!settings.debugButtonHolder) GTEST_SKIP() << "a build without the developer panel";
    // Switched on by hand first, so finding it off afterwards proves that opening the popup hid it
    // and not that it was never shown.
    settings.debugButtonHolder->SetActive(true);
    OpenSettings();
    EXPECT_FALSE(settings.debugButtonHolder->ActiveSelf());
    ASSERT_TRUE(Press(std::string(kSettings) + "/Holder/DeveloperLayer/DeveloperButton"));
    EXPECT_TRUE(settings.debugButtonHolder->ActiveSelf());
    EXPECT_EQ(TextAt(std::string(kSettings) + "/Holder/DeveloperLayer/DeveloperPanel/HypeText"), "HYPE: 0 ++");
}

// The developer panel's buttons, each pressed in the shipped panel, and what it changed.
TEST_F(FinishedPlayerScreens, TheDeveloperButtonsChangeTheGameThroughItsOwnModels) {
    if (!Settings().debugButtonHolder) GTEST_SKIP() << "a build without the developer panel";
    GameCore& core = *GameCore::instance;
    PlayerData& player = *core.GetPlayerData();
    using Lootboxes::LootboxesDataAccessor;
    using Lootboxes::LootboxType;
    // These hold the amounts from before a press. The before and check functions of a case capture
    // them by reference, so they have to outlive the whole list.
    int gems = 0;
    std::array<int, 3> boxes{};
    // One button's trial: before runs while the settings are still closed and sets up or records
    // the starting state, check runs right after the press, and closes tells whether that press
    // should also shut the popup.
    struct Case {
        const char* button;
        std::function<void()> before;
        std::function<void()> check;
        bool closes;
    };
    const std::vector<Case> cases{
        {"AddGems", [&] { gems = player.gems; },
         [&] {
             EXPECT_EQ(player.gems, gems + 1000);
             EXPECT_EQ(PlayerPrefs::GetInt(Keys::GEMS), player.gems) << "saved at once";
         },
         false},
        {"Lootboxes",
         [&] {
             for (int kind = 0; kind < 3; ++kind) {
                 boxes[kind] = LootboxesDataAccessor::GetAvailableLootboxesAmount(static_cast<LootboxType>(kind));
             }
         },
         [&] {
             for (int kind = 0; kind < 3; ++kind) {
                 EXPECT_EQ(LootboxesDataAccessor::GetAvailableLootboxesAmount(static_cast<LootboxType>(kind)), boxes[kind] + 1)
                     << kind;
             }
         },
         false},
        {"PermasOff",
         [&] {
             // Everything the button clears is raised above zero first; otherwise the zeros
             // checked below would already be there without the press.
             player.SetPermaBoostAutoMiner(4, false);
             player.SetPermaBoostOfflineLevel(2, false);
             player.SetPermaBoostCoinWithCash(1, false);
             player.SetPermaBoostCoinWithGems(1, false);
             player.SetMaxFreeGems(3, false);
             player.SetPermaRemoveAds(1);
             PlayerPrefs::SetInt(Keys::HAS_PURCHASED_PERMA_BUNDLE_MEDIUM, 1);
         },
         [&] {
             EXPECT_EQ(player.permaBoostAutoMiner, 0);
             EXPECT_EQ(player.permaBoostOfflineLevel, 0);
             EXPECT_EQ(player.permaBoostCoinWithCash, 0);
             EXPECT_EQ(player.permaBoostCoinWithGems, 0);
             EXPECT_EQ(player.maxFreeGems, 0);
             EXPECT_EQ(player.permaRemoveAds, 0);
             EXPECT_EQ(PlayerPrefs::GetInt(Keys::HAS_PURCHASED_PERMA_BUNDLE_MEDIUM), 0);
             EXPECT_EQ(PlayerPrefs::GetInt(Keys::PERMA_BOOST_AUTO_MINER), 0) << "saved with force";
         },
         false},
        {"DailyReset", [] {},
         [] {
             const auto stored = VyTime::TryParse(PlayerPrefs::GetString(Keys::DAILY_BONUS_RECEIVED_TIME));
             ASSERT_TRUE(stored.has_value());
             // The reset moves the stored time back a full day. The tolerance of 0.01 hours is 36
             // seconds, room for the time that passes between the press and this check.
             EXPECT_NEAR((AntiCheatTime::Now() - *stored).TotalHours(), 24.0, 0.01);
         },
         false},
        {"NextItem", [&] { player.SetPlayerLevel(2); },
         [&] {
             EXPECT_EQ(player.level, 3);
             const std::vector<int>& queue = core.worldProgress.Queue();
             EXPECT_NE(std::find(queue.begin(), queue.end(), 3), queue.end());
         },
         true},
        {"SetBeach", [] {},
         [&] {
             // A set without an offset becomes -1, so the comparisons below report a mismatch
             // instead of reading an empty optional.
             const int offset = core.slotManager->SetOffset(SlotManager::SetIDs::Beach).value_or(-1);
             EXPECT_EQ(player.level, offset);
             EXPECT_EQ(PlayerPrefs::GetInt(Keys::HighestLevelEver), offset);
             EXPECT_EQ(core.slotManager->currentVisibleSetID, SlotManager::SetIDs::Beach);
         },
         true},
        {"StarterBundle", [] {},
         [] {
             EXPECT_GT(LimitedOfferManager::Instance()->GetRemainingBundleSeconds(LimitedOffers::Offer::Starter), 0);
         },
         true},
    };
    // All cases share one scene and one store, so what a button changed is still there for the
    // next one. A new case should set or record its own starting values in before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        c.before();
        OpenSettings();
        ASSERT_TRUE(Press(std::string(kSettings) + "/Holder/DeveloperLayer/DeveloperButton"));
        ASSERT_TRUE(Press(std::string(kSettings) + "/Holder/DeveloperLayer/DeveloperPanel/Buttons/" + c.button));
        c.check();
        EXPECT_EQ(Settings().IsOpen(), !c.closes);
        // The next case opens the settings from the home screen again, so a popup left open by
        // this one is closed here.
        if (Settings().IsOpen()) Settings().Hide();
        // A level jump's achievement banner covers the options button for a few seconds.
        Run(c.closes ? 8.0 : 0.5);
    }
}

TEST_F(FinishedPlayerScreens, TheShopBoostHintSpeaksThroughTheSpeakerAndTheShopButtonEndsIt) {
    // The hint needs its conditions in place before the event: this level and the hype tutorial
    // already seen. The event is then raised by hand, in place of actually placing an item.
    GameCore::instance->GetPlayerData()->SetPlayerLevel(14);
    PlayerPrefs::SetInt(Keys::HasSeenHypeTutorial, 1);
    WorldProgress::OnItemPlaced.Invoke();
    TutorialCharacter& speaker = At<TutorialCharacter>(kSpeaker);
    ASSERT_TRUE(speaker.IsUp());
    EXPECT_EQ(speaker.Text(), "Boost your income: the shop has boosts for gems!");
    EXPECT_TRUE(Active("Canvas/PopupLayer/ShopBoostHint/arrow"));
    Run(0.5);
    EXPECT_TRUE(Active(std::string(kSpeaker) + "/Fader"));

    ASSERT_TRUE(Press("Canvas/NavLayer/Nav/ShopButton"));
    Run(1.5);
    EXPECT_TRUE(ShopUi::instance->IsOpen());
    EXPECT_FALSE(speaker.IsUp()) << "the speaker does not talk over the shop";
    EXPECT_FALSE(Active("Canvas/PopupLayer/ShopBoostHint/arrow"));
    // The same event under the same conditions now stays silent, so it is the remembered showing
    // that holds the hint back.
    WorldProgress::OnItemPlaced.Invoke();
    EXPECT_FALSE(speaker.IsUp()) << "shown once for good";
}

TEST_F(FinishedPlayerScreens, TheSpeakerHiddenTwiceSlidesTheHomeAvatarBackAndAnnouncesBothHides) {
    TutorialCharacter& speaker = At<TutorialCharacter>(kSpeaker);
    int hidden = 0;
    speaker.OnHidden.AddListener([&hidden] { ++hidden; });
    // Zero stands for no choice made yet. Showing the speaker replaces it with character 1 and
    // gender 1 in the store, so the figure has something to draw.
    PlayerPrefs::SetInt(Keys::SelectedCharacterID, 0);
    speaker.Show("Hello", true, CharacterEmote::Wink);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::SelectedCharacterID), 1) << "an unchosen avatar becomes the first";
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::SelectedCharacterGender), 1);
    EXPECT_EQ(SpriteAt(std::string(kSpeaker) + "/Figure/Avatar/HolderMale/Face"), "avatar_face_m_wink_1");
    Run(0.6);
    // While the speaker is up the home avatar slides down out of the way; below -100 is enough to
    // tell that from its resting height of 0.
    EXPECT_LT(Object(std::string(kHomeAvatar) + "/Avatar").transform().LocalPosition().y, -100.0f);
    speaker.Hide();
    // The second call comes before the first hide has run its course. Both must notify the
    // listeners, and the avatar must still end at its resting height and not be left down or moved
    // twice.
    speaker.Hide();
    EXPECT_EQ(hidden, 2);
    Run(1.2);
    EXPECT_FALSE(Active(kSpeaker));
    EXPECT_NEAR(Object(std::string(kHomeAvatar) + "/Avatar").transform().LocalPosition().y, 0.0f, 0.5f);
}

TEST_F(FinishedPlayerScreens, ALineWaitsWhileAMainScreenIsOpenAndIsSaidOnceItCloses) {
    CharacterHandler* reactions = CharacterHandler::Current();
    ASSERT_NE(reactions, nullptr);
    ASSERT_TRUE(Press("Canvas/NavLayer/Nav/GenButton"));
    // With the miners screen open the line goes into the queue and no bubble appears, even after
    // 1.5 seconds. Closing the screen releases it, which empties the queue and shows the text.
    reactions->ShowTextBubble("A fine new item!");
    EXPECT_EQ(reactions->TextInQueue(), "A fine new item!");
    Run(1.5);
    EXPECT_FALSE(Active(std::string(kHomeAvatar) + "/Bubble"));
    ASSERT_TRUE(Press("Canvas/TabLayer/MinersScreen/CloseButton"));
    Run(1.5);
    EXPECT_EQ(reactions->TextInQueue(), "");
    EXPECT_TRUE(Active(std::string(kHomeAvatar) + "/Bubble"));
    EXPECT_EQ(TextAt(std::string(kHomeAvatar) + "/Bubble/Text"), "A fine new item!");
    // The spoken line brings a happy face on character 5, and the later check sees it return to
    // neutral once the line is over.
    EXPECT_EQ(SpriteAt(std::string(kHomeAvatar) + "/Avatar/HolderMale/Face"), "avatar_face_m_happy_5");
    Run(6.5);
    EXPECT_EQ(SpriteAt(std::string(kHomeAvatar) + "/Avatar/HolderMale/Face"), "avatar_face_m_neutral_5");
}

// The finished player's scene on a device clock the test moves, for the avatar's throttle.
class ReactingPlayerScreens : public FinishedPlayerScreens {
protected:
    void SetUp() override {
        // The clock has to be replaced before the base SetUp starts the scene, so that times taken
        // during the start already come from the test's clock.
        VyTime::SetClock(clock);
        FinishedPlayerScreens::SetUp();
    }
    std::string Bubble() { return TextAt(std::string(kHomeAvatar) + "/Bubble/Text"); }
    // Marks the bubble, so that a line said after this shows as a change.
    void MarkBubble() { At<engine::ui::Text>(std::string(kHomeAvatar) + "/Bubble/Text").SetText("(quiet)"); }
    // Which cash line is said is left open, so any entry of the list counts as a match.
    bool IsCashLine(const std::string& text) {
        const auto lines = character_lines::Cash();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    std::shared_ptr<testing_support::ManualClock> clock = std::make_shared<testing_support::ManualClock>();
};

TEST_F(ReactingPlayerScreens, CollectedOfflineCashSpeaksACashLineAtMostOnceInFiveSeconds) {
    GameCore& core = *GameCore::instance;
    clock->AdvanceSeconds(60);  // past anything said while the scene started
    core.ReceiveOfflineCash();
    Run(1.5);
    ASSERT_TRUE(Active(std::string(kHomeAvatar) + "/Bubble"));
    EXPECT_TRUE(IsCashLine(Bubble())) << Bubble();

    MarkBubble();
    clock->AdvanceSeconds(3);
    core.GetOfflineCashDoubleWithAd(false);
    Run(1.5);
    EXPECT_EQ(Bubble(), "(quiet)") << "three seconds after the first line";

    // Now six seconds after the first line, past the limit of five. The request refused at three
    // seconds must not have restarted the wait: counted from there only three seconds would have
    // passed, and the avatar would stay quiet.
    clock->AdvanceSeconds(3);
    core.GetOfflineCashTripleWithGems(false);
    Run(1.5);
    EXPECT_TRUE(IsCashLine(Bubble())) << "six seconds after the first line: " << Bubble();
}

TEST_F(FinishedPlayerScreens, LockedButtonsGoBackToTheirOwnStatesAndInactiveOnesAreLeftAlone) {
    engine::ui::Button& gems = At<engine::ui::Button>("Canvas/HomeLayer/Home/BuyGemsButton");
    // Disabled before the lock, so restoring has a case where the right answer is off. This button
    // goes off, off, off, while GenButton goes on, off, on.
    gems.SetEnabled(false);
    engine::ui::Button& yes = At<engine::ui::Button>(std::string(kNotifications) + "/Holder/YesButton");
    // The returned records carry the earlier states and are what Restore works from, so they must
    // be kept for as long as the lock lasts.
    const auto records = ::Tutorial::TutorialUtils::DisableAllButtonsExcept({"OptionsButton"});
    EXPECT_FALSE(records.empty());
    EXPECT_TRUE(At<engine::ui::Button>("Canvas/HomeLayer/Home/OptionsButton").Enabled());
    EXPECT_FALSE(At<engine::ui::Button>("Canvas/NavLayer/Nav/GenButton").Enabled());
    EXPECT_TRUE(yes.Enabled()) << "its popup is closed";
    ::Tutorial::TutorialUtils::Restore(records);
    EXPECT_TRUE(At<engine::ui::Button>("Canvas/NavLayer/Nav/GenButton").Enabled());
    EXPECT_FALSE(gems.Enabled()) << "back to disabled, not simply enabled";
}

// The question closes through any answer and the tutorial goes on; only the buttons set the
// switch. Each answer comes before the next text's tap-to-continue surface is up.
TEST_F(TutorialScreens, EveryAnswerToTheNotificationsQuestionMovesTheTutorialOn) {
    Start();
    NotificationsPopup& popup = At<NotificationsPopup>(kNotifications);
    // Starts switched on so that the No press has something visible to change; the later Yes then
    // has to turn it back on.
    GlobalSettings::SetIsNotificationsOn(true);
    const int step = Step();
    popup.Show();
    Run(0.5);  // the entrance has grown the panel
    ASSERT_TRUE(Press(std::string(kNotifications) + "/Holder/NoButton"));
    EXPECT_FALSE(Active(kNotifications));
    EXPECT_FALSE(GlobalSettings::IsNotificationsOn());
    EXPECT_EQ(Step(), step + 1);
    // Searches all events recorded for one service, so order and repeats do not matter. The
    // attribution service is matched by the event's token and app analytics by its plain name.
    auto sent = [this](const std::string& service, const std::string& name) {
        for (const auto& event : sink->EventsOf(service)) {
            if (event.name == name) return true;
        }
        return false;
    };
    EXPECT_TRUE(sent(platform::AnalyticsSink::Attribution, Norvane::Analytics::AnalyticsHandlerAdjust::NOTIFICATIONS_POPUP_OFF.Token()));
    EXPECT_TRUE(sent(platform::AnalyticsSink::AppAnalytics, "notifications_off"));

    popup.Show();
    Run(0.5);
    ASSERT_TRUE(Press(std::string(kNotifications) + "/Holder/YesButton"));
    EXPECT_TRUE(GlobalSettings::IsNotificationsOn());
    EXPECT_EQ(Step(), step + 2);

    // No wait for the entrance here, since Back does not need a button at its final size. The
    // switch is still on from the Yes before, and the step has now moved three times, once for
    // each answer.
    popup.Show();
    ui.Back();
    EXPECT_FALSE(Active(kNotifications));
    EXPECT_TRUE(GlobalSettings::IsNotificationsOn()) << "closing leaves the switch as it was";
    EXPECT_EQ(Step(), step + 3);
}

}  // namespace
