/*
 * Takes a game session from scene load to quit: it builds the managers, loads the save, restores
 * quest and prestige, pays income per frame and saves. Control passes from Awake to
 * PreStartInitalization, then StartGame, then StartFollowUp; each stage relies on objects made by
 * the one before. Once StartGame sets gameStarted, AdvanceFrame drives a set of independent timers
 * that share playerData and the sleep flag. Offline income runs beside this, as a coroutine
 * restarted whenever a time answer or a resume comes in. Late callbacks look the core up again
 * before using it, because a scene reload may have destroyed it.
 */
#include "core/GameCore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "addons/AddonGlobals.h"
#include "core/BoostManager.h"
#include "core/CryptoManager.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/GlobalSettings.h"
#include "core/ICoinTapArea.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/PrestigeManager.h"
#include "core/SlotManager.h"
#include "core/TapUpgrades.h"
#include "core/LargeNumberConverter.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Camera.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/EngageNotifications.h"
#include "norvane/FirebaseEventCreator.h"
#include "norvane/IOSAppTrackingTool.h"
#include "norvane/NotificationManager.h"
#include "norvane/NvkConfiguration.h"
#include "norvane/PrivacyConsentHandler.h"
#include "persistence/AntiCheatTime.h"
#include "persistence/GrabEventHandler.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/SaveGameManager.h"
#include "persistence/RequiredVersionCheck.h"
#include "persistence/VyNetwork.h"
#include "persistence/VyTime.h"
#include "platform/DeviceInfo.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "rewards/IGift.h"
#include "rewards/MessageManager.h"
#include "rewards/QuestLootboxHandler.h"
#include "rewards/QuestManager.h"
#include "rewards/RandomGiftManager.h"
#include "shop/GlobalAdHelper.h"
#include "shop/PermaBoostValues.h"
#include "shop/ShopItemManager.h"
#include "shop/ShopUi.h"
#include "traffic/VehiclePerks.h"
#include "traffic/VehiclesManager.h"
#include "util/AudioIDs.h"
#include "util/IPhoneXResize.h"

engine::Ref<GameCore> GameCore::instance;
// Static, so it outlives the core that a scene reload destroys. The next Awake reads it to start
// without waiting for the intro, and StartGame clears it.
engine::EngineStatic<bool> GameCore::reloadScene{false};
engine::StaticEvent<> GameCore::OnGameAwake;
engine::StaticEvent<> GameCore::OnGameStarted;
engine::StaticEvent<> GameCore::OnGameUnpaused;

namespace {

using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;

constexpr int kTargetFrameRate = 60;
constexpr float kDefaultQuestDifficulty = 0.2f;
// The difficulty stops rising just above 1; anything far beyond was never written by the game.
constexpr float kMaxStoredQuestDifficulty = 1.5f;
constexpr int kLastRewardRoll = 99;
constexpr float kOfflineStepDelay = 0.1f;
constexpr float kOfflineHintDelay = 2.0f;
// Shared by both offline messages, so absences under 10 seconds stay silent with or without server
// time.
constexpr double kOfflineMessageMinSeconds = 10;
constexpr int kAdBoostsPerDay = 6;
constexpr double kRemoveAdsBoostProgress = 10;
constexpr float kWorldCameraSize = 10.2f;
constexpr float kLargeScreenWorldCameraSize = 12.1f;
// These flags are set back to 0 by RefreshDailyBonuses; a new once-a-day tracking key has to be
// listed here to be reset with them.
constexpr std::array<const char*, 4> kDailyEngagementKeys{
    Keys::DAILY_ENGAGEMENT_ADBOOST_TRACKED, Keys::DAILY_ENGAGEMENT_DOUBLE_OFFLINE_TRACKED,
    Keys::DAILY_ENGAGEMENT_DOUBLE_WHEEL_TRACKED, Keys::DAILY_ENGAGEMENT_MESSAGE_TRACKED};
constexpr const char* kConversationIdKey = "CONVERSATION_ID";

bool QuestTypeIs(const QuestManager* quests, std::initializer_list<const char*> types) {
    if (quests == nullptr || !quests->currQuest) {
        return false;
    }
    const std::string type = quests->currQuest->GetQuestType();
    // The type is held as a std::string, so this compares characters; comparing two const char
    // pointers would compare addresses.
    return std::any_of(types.begin(), types.end(), [&type](const char* t) { return type == t; });
}

}  // namespace

// The device list comes with the cloud copy, so the shorter periods only reach game cores made
// after it arrived (after a scene reload).
GameCore::GameCore() : sgm(std::make_unique<SaveGameManager>()) {
    const bool crossDevice = PlayFabHandler::IsCrossDevicePlayer();
    // RunAutosave compares its timer with this period, so a cross-device player is saved four
    // times as often.
    autoSaveAfterSeconds = crossDevice ? 30.0f : 120.0f;
    minDelayBetweenSaves = crossDevice ? 10.0f : 15.0f;
}

GameCore::~GameCore() {
    // A newer core may already have put itself into instance during its Awake; destroying the
    // older one must not clear that.
    if (instance == this) {
        instance = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Creation and start-up

void GameCore::Awake() {
    // Marks a core that the engine runs. Without it, coroutines are not started and no achievement
    // component is added, so the later stages test this flag or the resulting pointer.
    attached_ = true;
    if (::NvkConfiguration* nvk = NvkConfiguration.Get()) {
        nvk->Init();
    }
    instance = this;
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    gameStarted = false;
    gameInitialized = false;
    // Handled before PreStartInitalization loads the save, so a requested wipe comes ahead of that
    // read.
    ApplyDeveloperKeys();

    genMan = std::make_unique<GeneratorManager>(this);
    shopItemManager = std::make_unique<ShopItemManager>();
    // The achievements list sets its miner icons itself (AchievementsUI::InitGeneratorIcons) when
    // it builds its tiles, the first time it is shown or asked; at this point it has none yet.
    if (!characterHandler) characterHandler = gameObject().GetComponent<ICharacterReactions>();

    // After a reload the whole start-up, StartGame included, runs inside this call, so OnGameAwake
    // listeners then find the game already started. On a first launch they are called before it.
    if (reloadScene) {
        PreStartInitalization();
    }
    OnGameAwake.Invoke();
}

void GameCore::ApplyDeveloperKeys() {
    // Both requests are read before anything is deleted, because DeleteAll would remove them too.
    const int deleteAll = PlayerPrefs::GetInt(DeleteAllAtStartKey);
    const int skipTutorials = PlayerPrefs::GetInt(SkipTutorialsAtStartKey);
    // A skip request lasts for one start; the value read above is still used at the end of this
    // method.
    PlayerPrefs::SetInt(SkipTutorialsAtStartKey, 0);
    if (deleteAll != 1) {
        // Once the request is gone the marker goes as well, so a later request can wipe again.
        // While the request stays at 1, the first start wipes and sets the marker, and the next
        // start finds the marker and leaves the data alone.
        PlayerPrefs::DeleteKey(DeleteAllAtStartDoneKey);
    } else if (PlayerPrefs::GetInt(DeleteAllAtStartDoneKey) != 1) {
        PlayerPrefs::DeleteAll();
        // The backend handler reads the flag to skip the stale cloud copy once and clears it.
        // Until it does, the flag outlives this start; the done marker keeps a later start
        // from wiping the progress made since.
        PlayerPrefs::SetInt(DeleteAllAtStartKey, 1);
        PlayerPrefs::SetInt(DeleteAllAtStartDoneKey, 1);
    }
    if (IFirstRunTutorial* tutorial = Tutorial(); skipTutorials == 1 && tutorial != nullptr) {
        tutorial->SkipTutorialsAtStart();
    }
}

void GameCore::Start() {
    // The loop is started even with music switched off; it then plays at volume 0.
    engine::Audio::PlayMusic(AudioIDs::gameplayLoop);
    engine::Audio::SetCategoryVolume("Music", GlobalSettings::IsMusicOn() ? 1.0f : 0.0f);
    engine::Audio::SetCategoryVolume("SFX", GlobalSettings::IsSfxOn() ? 1.0f : 0.0f);
}

void GameCore::PreStartInitalization() {
    // Guards against a second call, which would replace playerData and the quest manager under the
    // objects already using them.
    if (preInitializationDone) {
        return;
    }
    if (IFirstRunTutorial* tutorial = Tutorial()) {
        tutorial->Init();
    }
    questMan = std::make_unique<QuestManager>(engine::Ref<GameCore>(this));
    // Everything below works on this loaded data: the world progress takes its session cash and
    // the screens get a pointer to it. The core keeps ownership, so the screens must not outlive
    // it with that pointer.
    playerData = std::make_unique<PlayerData>(sgm->Load());
    for (const auto& generator : genMan->generators()) {
        generator->Init();
    }
    // Follows the loop above, so every generator has been initialised when the highest unlocked
    // version is set.
    genMan->InitMaxUnlockedVersion();
    // The world first: the stored level queue keeps only levels that have a world item.
    if (slotManager != nullptr) {
        slotManager->Init();
    }
    worldProgress.Init(playerData->cashTotalSession);
    if (IGameScreens* screens = Screens()) {
        screens->InitUI(playerData.get());
    }
    GlobalSettings::Init();
    if (IOSAppTrackingTool::NeedToAskForPermission() && platform::DeviceInfo::Platform() == "iOS") {
        IOSAppTrackingTool::RequestPermission();
    }
    preInitializationDone = true;
    // Has to be set before the call below, since StartGame returns at once while it is false.
    gameInitialized = true;
    // While the intro has not been shown, the start is left to a later StartGame call.
    if (IntroLogos::wasShown || reloadScene) {
        StartGame();
    }
}

void GameCore::StartGame() {
    // Makes repeated calls harmless and rejects one that comes before the save is loaded.
    if (gameStarted || !gameInitialized) {
        return;
    }
    if (PrivacyConsentHandler* consent = PrivacyConsentHandler::Instance()) {
        consent->StartHandler();
    }
    engine::Time::SetTimeScale(1.0f);
    // A core that is not attached keeps a null achievementManager, which is why the use further
    // down checks it.
    if (attached_) {
        achievementManager = gameObject().AddComponent<AchievementManager>();
    }
    // The quest must exist before CheckQuestProgress below looks at it, and its restore needs the
    // quest manager made in PreStartInitalization.
    RestoreQuest();
    if (IFirstRunTutorial* tutorial = Tutorial(); tutorial != nullptr && !tutorial->IsTutorialCompleted()) {
        tutorial->StartTutorial();
    }
    // RefreshPrestige does nothing until this object exists, so it is made just before the first
    // full refresh, which also sets the level display.
    presMan = std::make_unique<PrestigeManager>(playerData->prestigeLevel, playerData->pItemsOwned);
    RefreshPrestige(true);
    questMan->CheckQuestProgress(false);

    // If the server time came in before the game was ready, no further event may follow, so the
    // income step is started directly instead of waiting for one.
    if (VyTime::HasReceivedServerTime) {
        ReturnTimeLoaded();
    } else {
        RunOfflineIncomeOnServerTime();
    }

    ScrollMinersToLastOwned();
    PlayerPrefs::SetInt(kConversationIdKey, -1);
    AdjustCameraSize();
    RefreshAchievementProgress(true, "", true);

    // Owners of the ad removal get the ad boost achievement's progress raised to 10. It is only
    // ever raised: a stored 4 becomes 10, a stored 12 stays.
    if (achievementManager != nullptr && PlayerPrefs::GetInt(Keys::PERMA_REMOVE_ADS) == 1) {
        const Achievement* adBoost = achievementManager->GetAchievement(AchievementKeys::AD_BOOST);
        if (adBoost == nullptr || adBoost->progress < kRemoveAdsBoostProgress) {
            achievementManager->SetAchievementProgress(AchievementKeys::AD_BOOST, kRemoveAdsBoostProgress, false);
        }
    }

    if (ShopUi::instance != nullptr) {
        ShopUi::instance->ShowDailyBoosterDeal(SaveGameManager::LoadDailyDeal());
    }
    randomGiftMan = std::make_unique<RandomGiftManager>(MakeGiftGates());
    if (IGameScreens* screens = Screens()) {
        screens->RefreshPlayerLevelBar();
    }

    // From here on AdvanceFrame does its work. The slices use genMan, questMan and playerData, so
    // this must stay behind their creation.
    gameStarted = true;
    // Cleared only now because PreStartInitalization still needed it to decide on the direct
    // start.
    reloadScene = false;
    if (IGameScreens* screens = Screens()) {
        screens->UpdateHypeButton();
        screens->RefreshCharacterLooks();
    }

    // An attached core lets the version check decide whether the follow-up runs; otherwise there
    // is no coroutine to wait on and it runs directly.
    if (attached_) {
        StartCoroutine(ForcedUpdateCheckStep());
    } else {
        StartFollowUp();
    }
}

void GameCore::RestoreQuest() {
    const QuestManager::StoredQuest stored{SaveGameManager::LoadQuestBegin(), SaveGameManager::LoadQuestGoal(),
                                           SaveGameManager::LoadQuestType(), SaveGameManager::LoadGenQuestID(),
                                           SaveGameManager::LoadQuestSize()};
    // An empty type means that no quest was stored, as on a first start.
    if (stored.type.empty()) {
        questMan->CreateNewQuest();
        return;
    }
    // The stored quest may come from the cloud copy: one that cannot be counted is replaced.
    if (const std::optional<std::string> fault = questMan->StoredQuestFault(stored)) {
        platform::Log::Warning("Stored quest (" + std::string(Keys::QUEST_TYPE) + " \"" + stored.type + "\") has " +
                               *fault + "; a new quest is made.");
        questMan->CreateNewQuest();
        return;
    }
    // The generator id only has a meaning for this quest type, and it is set before
    // CreateCurrQuest builds the quest.
    if (stored.type == "GEN") {
        questMan->genQuestId = stored.genQuestId;
    }
    const float difficulty = SaveGameManager::LoadQuestDifficulty();
    // A stored 0 is taken as "nothing stored" and becomes 0.2.
    questMan->currDifficulty = difficulty == 0 ? kDefaultQuestDifficulty : difficulty;
    // The finite test is needed for NaN, which would pass both range comparisons because each of
    // them is false for it.
    if (!std::isfinite(questMan->currDifficulty) || questMan->currDifficulty < 0 ||
        questMan->currDifficulty > kMaxStoredQuestDifficulty) {
        platform::Log::Warning(std::string("Stored ") + Keys::QUEST_DIFFICULTY + " is out of range; 0.2 is used.");
        questMan->currDifficulty = kDefaultQuestDifficulty;
    }
    questMan->nextRewardType = SaveGameManager::LoadRewardType();
    if (questMan->nextRewardType < 0 || questMan->nextRewardType > kLastRewardRoll) {
        platform::Log::Warning(std::string("Stored ") + Keys::REWARD_TYPE + " is outside 0..99; the reward is rolled again.");
        // The upper bound is one past the last roll, so that 99 can still come up.
        questMan->nextRewardType = engine::Random::Range(0, kLastRewardRoll + 1);
    }
    // The last argument marks a restored quest. The reward and the progress display come after it
    // because they belong to the quest made here.
    questMan->CreateCurrQuest(stored.begin, stored.goal, stored.type, true);
    questMan->CreateCurrReward(stored.questSize);
    RefreshQuestProgress(true);
}

void GameCore::RunOfflineIncomeOnServerTime() {
    if (attached_) {
        StartCoroutine(OfflineHintStep());
    }
    // Only the game core's own listener goes: other subsystems wait on the same event for their
    // one-shot time callbacks.
    VyTime::OnServerTimeReceived.RemoveListener(serverTimeListener_);
    // The attached form ties the listener to this object. The other form captures nothing and
    // looks up the current instance when the time arrives, so it cannot touch a destroyed core.
    serverTimeListener_ = attached_ ? VyTime::OnServerTimeReceived.AddListener(*this, [this](EngineDateTime) {
        ReturnTimeLoaded();
    })
                                    : VyTime::OnServerTimeReceived.AddListener([](EngineDateTime) {
                                          if (GameCore::instance != nullptr) {
                                              GameCore::instance->ReturnTimeLoaded();
                                          }
                                      });
}

engine::Coroutine GameCore::ForcedUpdateCheckStep() {
    // The answer may come after a scene reload, so the callbacks hold the core weakly and lock it
    // only while they run.
    const std::weak_ptr<GameCore> self = WeakSelf<GameCore>();
    // Named callbacks, not temporaries of the co_await expression: the compiler's coroutines
    // have destroyed such temporaries twice, releasing the captured reference twice.
    const std::function<void()> followUp = [self] {
        if (const std::shared_ptr<GameCore> core = self.lock()) {
            core->StartFollowUp();
        }
    };
    // The follow-up does not run: an outdated client stops behind the popup.
    const std::function<void(const std::string&)> askForUpdate = [self](const std::string& requiredVersion) {
        const std::shared_ptr<GameCore> core = self.lock();
        // Null both when the core is gone and when it has no screens, so one test covers the two
        // cases. The shared pointer keeps the screens alive during the call.
        const std::shared_ptr<IGameScreens> screens = core ? core->gameUI.lock() : nullptr;
        if (screens == nullptr) {
            platform::Log::Warning("Update to " + requiredVersion + " required, but there are no screens to ask");
            return;
        }
        screens->ShowUpdatePrompt(requiredVersion);
    };
    // A failed title-data read counts as "no update required": the game must never be left
    // without its follow-up.
    co_await RequiredVersionCheck::GetRequiredVersion(followUp, askForUpdate, followUp);
}

// The last stage of start-up, reached when no update is required or the check failed. The frame
// loop does not wait for it: gameStarted is already true by now.
void GameCore::StartFollowUp() {
    if (PlayFabHandler::instance != nullptr) {
        PlayFabHandler::instance->HideSplash();
    }
    if (grabEventHandler != nullptr) {
        grabEventHandler->Init();
    }
    if (IsLoggedIn()) {
        UpdateLeaderboard();
    }
    // The permission is not asked for during the tutorial; a player who is still in it is asked on
    // a later start.
    if (GlobalSettings::IsNotificationsOn() && TutorialCompleted()) {
        Norvane::Notifications::NotificationManager::Instance().RequestNotificationPermission();
    }
    TryShowVehicleUpgrade();
    // Raised last, so listeners run after the splash is hidden and the grab events are
    // initialised.
    OnGameStarted.Invoke();
}

// ---------------------------------------------------------------------------------------------
// Offline income and the daily refresh

void GameCore::ReturnTimeLoaded() {
    if (!attached_) {
        return;
    }
    // A second time answer within the 0.1 second delay replaces the waiting step, so the absence
    // is not handled by two steps side by side.
    StopCoroutine(timeReceived);
    timeReceived = StartCoroutine(OfflineIncomeStep());
}

engine::Coroutine GameCore::OfflineIncomeStep() {
    co_await engine::WaitForSeconds(kOfflineStepDelay);
    // The daily reset comes before the idle time is worked out, so the offline doubling is enabled
    // again by the time the message can show.
    RefreshDailyBonuses();
    genMan->HandleIdleTime(PlayerPrefs::GetString(Keys::PLAYER_OFFLINE_TIME));
    // HandleIdleTime has updated these figures just before, so the test sees the new absence and
    // not an earlier one.
    if (playerData && playerData->secondsGone >= kOfflineMessageMinSeconds && playerData->offlineCoins > 0) {
        MessageManager::ShowMessage(HomeMessageType::OfflineCoins);
    }
}

engine::Coroutine GameCore::OfflineHintStep() {
    co_await engine::WaitForSeconds(kOfflineHintDelay);
    // Covers a player without server time: after 2 seconds the message shows the figures already
    // in playerData. If the time did arrive, OfflineIncomeStep shows the message and this one
    // stays quiet.
    if (!VyTime::HasReceivedServerTime && playerData && playerData->secondsGone >= kOfflineMessageMinSeconds &&
        playerData->offlineCoins > 0) {
        MessageManager::ShowMessage(HomeMessageType::OfflineCoins);
    }
}

void GameCore::RefreshDailyBonuses() {
    const std::optional<platform::DateTime> last = SaveGameManager::GetDailyBonusReceivedTime();
    if (last) {
        const platform::DateTime now = AntiCheatTime::Now();
        // A stored date later in the same year counts as today.
        if (last->Year() == now.Year() && last->DayOfYear() >= now.DayOfYear()) {
            return;
        }
    }
    if (playerData) {
        playerData->SetDailyGems(0);
    }
    SaveGameManager::SetAdBoostAmount(kAdBoostsPerDay);
    SaveGameManager::EnableDoubleOfflineCoins();
    SaveGameManager::PlayerReceivedDailyBonus();
    SaveGameManager::EnableFreeSpin();
    SaveGameManager::EnableDailyReward();
    SaveGameManager::EnableDailyTankReward();
    if (shopItemManager) {
        shopItemManager->CreateDailyDeal();
    }
    // Shown after CreateDailyDeal, so that the shop loads the new day's deal and not the old one.
    if (ShopUi::instance != nullptr) {
        ShopUi::instance->ShowDailyBoosterDeal(SaveGameManager::LoadDailyDeal());
    }
    for (const char* key : kDailyEngagementKeys) {
        PlayerPrefs::SetInt(key, 0);
    }
    QuestLootboxHandler::SetIsQuestLootboxOnCooldown(false);
    AddonGlobals::SetDailyComponentOfferPopupCount(0);
}

// ---------------------------------------------------------------------------------------------
// The per-frame loop

void GameCore::Update() { AdvanceFrame(engine::Time::DeltaTime()); }

void GameCore::AdvanceFrame(float deltaTime) {
    // The slices use the managers and playerData without null checks; this test is what guarantees
    // that they exist.
    if (!gameStarted) {
        return;
    }
    RunProductionSlice(deltaTime);
    RunAutoTapperSlice(deltaTime);
    if (randomGiftMan) {
        randomGiftMan->AdvanceTime(deltaTime);
    }
    RunQuarterSecondRefresh(deltaTime);
    RunAutosave(deltaTime);
    RunTapsPerSecond(deltaTime);
    RunLeaderboard(deltaTime);
    RunSleepMode(deltaTime);
}

// The excess over the slice is dropped, not carried; while asleep the timer keeps growing and
// the first slice after waking pays 0.1 s once.
void GameCore::RunProductionSlice(float deltaTime) {
    timer += deltaTime;
    // With steps of 0.04 s the timer reads 0.04, 0.08, 0.12: the third frame pays for 0.1 s and
    // the remaining 0.02 is dropped.
    if (timer > static_cast<float>(refreshProductionIncome) && !isSleeping) {
        AddCoins(genMan->GetProduction() * refreshProductionIncome, false);
        timer = 0;
    }
}

// While asleep the timer is not reduced, so after waking one slice is paid per frame until it is
// below the slice again.
void GameCore::RunAutoTapperSlice(float deltaTime) {
    updateMultiTapTimer += deltaTime;
    if (updateMultiTapTimer <= static_cast<float>(multiTapIncomeUpdateRate) || isSleeping) {
        return;
    }
    // This also proves that tapArea is not null for the next line.
    if (AutoTapperHeld()) {
        const float speed = tapArea->AutoTapSpeed();
        // The coins keep their fraction while the tap count below is cut to a whole number.
        const double coins = TapUpgrades::GetCoinsPerTap() * speed * multiTapIncomeUpdateRate;
        AddCoins(coins, false);
        AddTaps(static_cast<int>(speed * static_cast<float>(multiTapIncomeUpdateRate)));
        // A mining quest counts cash, so the coins are converted at their current value first.
        if (QuestTypeIs(questMan.get(), {"MINE"})) {
            AddMinedInQuest(GetCashForCoins(coins));
        }
    }
    // Taken off even when nobody holds the coin, so idle time does not build up into a burst at
    // the next hold.
    updateMultiTapTimer -= static_cast<float>(multiTapIncomeUpdateRate);
}

void GameCore::RunQuarterSecondRefresh(float deltaTime) {
    notificationTimer += deltaTime;
    if (notificationTimer <= notificationRefreshSeconds) {
        return;
    }
    notificationTimer = 0;
    RefreshCryptoTab();
    genMan->CheckNotification();
    // Without the level display, which changes rarely. This call also ends in
    // TryShowVehicleUpgrade, so that hint is checked at the same pace.
    RefreshPrestige(false);
    if (!TutorialCompleted()) {
        return;
    }
    const IFirstRunTutorial* tutorial = Tutorial();
    // A player with at least one prestige level gets both hints at once; before that, the tutorial
    // decides for each hint separately.
    const bool hyped = playerData->prestigeLevel > 0;
    const bool freeSpinHint = hyped || (tutorial != nullptr && tutorial->CanGetFreeSpinNotification());
    if (SaveGameManager::IsFreeSpinAvailable() && freeSpinHint) {
        MessageManager::ShowMessage(HomeMessageType::FreeSpin);
    }
    const bool dailyHint = hyped || (tutorial != nullptr && tutorial->CanGetDailyRewardNotification());
    // Unlike the free spin, the daily reward is only announced while the internet is reachable.
    if (VyNetwork::InternetReachable && SaveGameManager::IsDailyRewardAvailable() && dailyHint) {
        MessageManager::ShowMessage(HomeMessageType::DailyReward);
    }
}

void GameCore::RunAutosave(float deltaTime) {
    autosaveTimer += deltaTime;
    lastTimeSavedToCloud += deltaTime;
    // forceAutosave makes the next frame save whatever the timer says, and is cleared after the
    // save so that it works once.
    if (autosaveTimer >= autoSaveAfterSeconds || forceAutosave) {
        SaveGame(true, false);
        forceAutosave = false;
    }
}

void GameCore::RunTapsPerSecond(float deltaTime) {
    tapPerSecTimeCounter += deltaTime;
    if (tapPerSecTimeCounter <= tapsPerSecondUpdateRate) {
        return;
    }
    // Divided by the time really elapsed, not the nominal window: 7 taps in 1.25 s is 5.6, rounded
    // up to 6.
    const float rate = std::ceil(static_cast<float>(tapPerSecCounter) / tapPerSecTimeCounter);
    tapPerSecCounter = 0;
    tapPerSecTimeCounter -= tapsPerSecondUpdateRate;
    // The cap is applied while the rate is still a float, so the cast to int gets a bounded
    // number.
    tapsPerSecond = static_cast<int>(std::min(rate, static_cast<float>(maxTapsPerSecond)));
    if (IGameScreens* screens = Screens()) {
        screens->SetTapsPerSecond(tapsPerSecond);
    }
    UpdateIncomePerSecondsUI();
    if (IGameScreens* screens = Screens()) {
        // Asks for the cash of one coin, which is the coin's current value.
        screens->RefreshCoinValue(GetCashForCoins(1));
    }
}

void GameCore::RunLeaderboard(float deltaTime) {
    updateLeaderboardTimer += deltaTime;
    if (updateLeaderboardTimer < updateLeaderboardEverySeconds) {
        return;
    }
    // The excess is carried over, so the average period stays exact. This happens even when
    // nothing is sent, so a player who logs in waits for the next full period.
    updateLeaderboardTimer -= updateLeaderboardEverySeconds;
    if (IsLoggedIn() && playerData->lifetimeCash > 0) {
        UpdateLeaderboard();
    }
}

void GameCore::RunSleepMode(float deltaTime) {
    // A running advertisement counts as activity, because the player cannot touch the game
    // meanwhile.
    if (engine::Input::TouchCount() > 0 || GlobalAdHelper::IsAdRunning) {
        sleepModeTimer = 0;
    }
    sleepModeTimer += deltaTime;
    // A running boost holds sleep back but does not reset the timer. If the limit passed during
    // the boost, sleep begins on the first frame after it ends.
    const bool productionBoostRuns = BoostManager::instance != nullptr && BoostManager::instance->currentProdBoost;
    // The cover is shown once, when sleep begins; it stays until the player wakes the game.
    if (isSleeping || sleepModeTimer < sleepAfterSeconds || productionBoostRuns ||
        !TutorialCompleted()) {
        return;
    }
    if (IGameScreens* screens = Screens()) {
        screens->ShowSleepModePopup();
    }
    // Set even when there are no screens to show the cover. Both income slices stop paying while
    // it is true.
    isSleeping = true;
}

void GameCore::ResetSleepModeTimer() {
    // A touch in RunSleepMode only restarts the timer; this call is what also ends the sleep and
    // lets income run again.
    isSleeping = false;
    sleepModeTimer = 0;
}

bool GameCore::AutoTapperHeld() const {
    // The null test comes first, so the later calls are not made without a tap area.
    return tapArea != nullptr && tapArea->FingersOnCoin() > 0 && tapArea->AutoTapSpeed() > 0 &&
           tapArea->IsAutoTapperActive();
}

bool GameCore::IsLoggedIn() const {
    return PlayFabHandler::instance != nullptr && PlayFabHandler::instance->IsClientLoggedIn();
}

// The pointer does not own the screens. Use it within the current call and ask again after a
// co_await or in a callback, since they may be gone by then.
IGameScreens* GameCore::Screens() const { return gameUI.lock().get(); }

IFirstRunTutorial* GameCore::Tutorial() const { return tutorialManager.lock().get(); }

// A core without a tutorial (the economy's tests and benchmarks) has nothing left to complete.
bool GameCore::TutorialCompleted() const {
    const IFirstRunTutorial* tutorial = Tutorial();
    return tutorial == nullptr || tutorial->IsTutorialCompleted();
}

void GameCore::ShowCashOnTopBar() const {
    if (IGameScreens* screens = Screens(); screens != nullptr && playerData) {
        screens->SetCashAmount(playerData->cash);
    }
}

void GameCore::RefreshCryptoTab() const {
    if (IGameScreens* screens = Screens()) {
        screens->RefreshTapUI();
    }
}

void GameCore::ScrollMinersToLastOwned() const {
    if (IGameScreens* screens = Screens()) {
        screens->ScrollToLastOwnedGenerator();
    }
}

// ---------------------------------------------------------------------------------------------
// Pause, resume and quit

void GameCore::OnApplicationPause(bool paused) {
    if (paused) {
        // Before the start there is no running game to save, so only the pending writes are
        // flushed.
        if (gameStarted) {
            SaveGame(false, false);
            applicationWasPausedBefore = true;
            EngageNotifications::ScheduleNotifications();
        }
        // Comes after SaveGame, so that the values just written are part of the flush.
        SaveGameManager::Flush();
        return;
    }
    if (!gameStarted) {
        return;
    }
    // Skips the offline step for a resume call that no pause of the started game came before.
    if (applicationWasPausedBefore) {
        // A fresh server time is requested when the player is online and logged in and no request
        // is running. Otherwise the income is worked out at once, so a resume offline is still
        // paid.
        if (PlayFabHandler::instance != nullptr && !VyTime::IsRequestingTimeFromServer && IsLoggedIn() &&
            VyNetwork::InternetReachable) {
            const std::weak_ptr<GameCore> self = WeakSelf<GameCore>();
            VyTime::CheckServerTime([self] {
                if (const std::shared_ptr<GameCore> core = self.lock()) {
                    core->ReturnTimeLoaded();
                }
            });
        } else {
            ReturnTimeLoaded();
        }
    }
    // Raised without waiting for the server time, so listeners may run before the offline income
    // is added.
    OnGameUnpaused.Invoke();
}

void GameCore::OnApplicationQuit() {
    SaveGame(false, false);
    SaveGameManager::Flush();
}

// ---------------------------------------------------------------------------------------------
// Hype, vehicles, leaderboard, camera

void GameCore::RefreshPrestige(bool updateLevelUI) {
    // The prestige manager is only made in StartGame, so earlier calls end here.
    if (!presMan || !playerData) {
        return;
    }
    // The manager is brought up to date first, because the values set below are taken from it.
    presMan->RefreshPrestigeSettings(playerData->prestigeLevel, playerData->pItemsOwned);
    prestigeValues.SetPrestigeValues(*presMan, GetCash());
    prestigeValues.SetPrestigeMasterValues(*presMan, playerData->cashTotalSession);
    if (updateLevelUI) {
        prestigeValues.SetPrestigeLevel(playerData->prestigeLevel);
    }
    if (IGameScreens* screens = Screens()) {
        screens->ShowPrestigeValues(updateLevelUI);
    }
    TryShowVehicleUpgrade();
}

bool GameCore::TryShowVehicleUpgrade() {
    if (!playerData) {
        return false;
    }
    const int prestigeLevel = playerData->prestigeLevel;
    const auto& items = *playerData->pItemsOwned;
    // True for an empty list as well, since all_of finds no item that fails.
    const bool allItemsOwned = std::all_of(items.begin(), items.end(), [](std::int32_t owned) { return owned == 1; });
    // Asked four times a second: the perks are read from the store only once the hype allows one.
    if (prestigeLevel <= 0 && !allItemsOwned) {
        return false;
    }
    const int activePerks = VehiclePerks::ActivePerksCount();
    // At prestige level 3 the hint shows with up to 3 active perks and stops at 4. At level 0 with
    // all items owned it shows with none active and stops after the first.
    if (activePerks > prestigeLevel || activePerks >= VehiclePerks::AllPerksCount()) {
        return false;
    }
    MessageManager::ShowMessage(HomeMessageType::VehicleUprade);
    return true;
}

void GameCore::UpdateLeaderboard() {
    PlayFabHandler* backend = PlayFabHandler::instance;
    if (backend == nullptr || !playerData) {
        return;
    }
    const int score = LargeNumberConverter::ConvertNumberToShortInt(playerData->lifetimeCash);
    // An unattached core passes an empty pointer, which counts as expired, so the callback below
    // then stops at its first test.
    const std::weak_ptr<GameCore> self = attached_ ? WeakSelf<GameCore>() : std::weak_ptr<GameCore>();
    backend->UpdateLeaderboard(PlayFabHandler::LifetimeEarningMain, score, [self] {
        // The backend is tested again because it may have gone between the upload and its answer.
        if (self.expired() || PlayFabHandler::instance == nullptr) {
            return;
        }
        // Its answer moves the top bar's placement badge (through the backend's game link).
        PlayFabHandler::instance->GetLeaderboardAroundPlayer(
            PlayFabHandler::LifetimeEarningMain, [](const PlayFabHandler::Board&) {},
            [](const platform::BackendError&) {});
    });
}

void GameCore::AdjustCameraSize() {
    if (worldCamera != nullptr) {
        // A larger orthographic size shows more of the world, so large screens get the wider view.
        worldCamera->SetOrthographicSize(IPhoneXResize::IsLargeScreen() ? kLargeScreenWorldCameraSize : kWorldCameraSize);
    }
}

engine::CoroutineHandle GameCore::StartDeferredStepHelper(engine::Coroutine step) {
    // Without the engine the step is not run, and the caller gets an empty handle.
    if (!attached_) {
        return {};
    }
    return StartCoroutine(std::move(step));
}

bool GameCore::IsShopOpened() const { return ShopUi::instance != nullptr && ShopUi::instance->IsActiveAndEnabled(); }

void GameCore::ShowSyncConflictPopup(const std::string& localLevel, const std::string& localPrestige,
                                     const std::string& localGems, const std::string& localDate,
                                     const std::string& cloudLevel, const std::string& cloudPrestige,
                                     const std::string& cloudGems, const std::string& cloudDate) {
    IGameScreens* screens = Screens();
    // A false result means that the popup could not be shown, and is handled like having no
    // screens at all.
    if (screens != nullptr && screens->ShowSyncConflictPopup(localLevel, localPrestige, localGems, localDate, cloudLevel,
                                                             cloudPrestige, cloudGems, cloudDate)) {
        return;
    }
    // Nobody to ask: an open conflict would hold the game behind its splash for good. The copy
    // in hand plays on; the cloud's stays where it is until this device uploads.
    platform::Log::Warning("Save conflict with no chooser to show; the local copy is kept");
    if (PlayFabHandler::instance != nullptr) PlayFabHandler::instance->ResolveConlictUseLocalSave();
}
