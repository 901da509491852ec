// The game core's facade: the only way cash, coins, gems and taps change, the paced save, the
// offline payouts, the daily free gems, the hype reset and the forwarders to the managers.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/BoostManager.h"
#include "core/BoostUIHandler.h"
#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/ICoinTapArea.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/PrestigeManager.h"
#include "core/SlotManager.h"
#include "core/TapUpgrades.h"
#include "engine/audio/Audio.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "persistence/SaveGameManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "rewards/IGift.h"
#include "rewards/MessageManager.h"
#include "rewards/QuestManager.h"
#include "rewards/RandomGiftManager.h"
#include "addons/AddonGlobals.h"
#include "shop/GlobalAdHelper.h"
#include "shop/PermaBoostValues.h"
#include "shop/ShopItemManager.h"
#include "shop/ShopUi.h"
#include "traffic/VehiclesManager.h"
#include "util/AudioIDs.h"
#if GF_DEVELOPER
#include "dev/AutoPlayAI.h"
#endif

namespace {

using Keys = PlayerPrefKeys;
using ItemType = ShopItemManager::ItemType;

// PayReward adds this step after each claimed quest. The limit is tested before the step is added,
// so a difficulty just under kMaxQuestDifficulty can end slightly above it: 0.95 becomes 1.05 and
// then stays there.
constexpr float kQuestDifficultyStep = 0.1f;
constexpr float kMaxQuestDifficulty = 1.0f;
// The same 120 as updateLeaderboardEverySeconds in the header. Writing it into the timer makes a
// full interval count as elapsed, so the two values have to change together.
constexpr float kLeaderboardDueNow = 120.0f;
// Hype levels whose first arrival is logged by Reset. The match is exact, so level 10 logs an
// event and level 11 does not.
constexpr std::array<int, 5> kResetMilestones{5, 10, 15, 20, 25};
// Indexed by playerData->maxFreeGems, the same index DailyGemsReachedEvent takes. Both tables need
// the same length and order, or the two analytics events for one level would disagree.
constexpr std::array<const char*, 6> kDailyGemsTypes{"25", "50", "75", "100", "150", "200"};
// Inclusive: cap levels up to 4 get the popup, while level 5, the last entry of kDailyGemsTypes,
// reaches its cap without one.
constexpr int kLastLevelWithFreeGemsPopup = 4;
// Only the developer build reads this delay; the attribute keeps other builds free of an
// unused-constant warning.
[[maybe_unused]] constexpr float kBotRestartDelay = 3.0f;

// Does no range check of its own; the caller must pass an index below 6, as RefreshFreeGems does
// by testing the level against kDailyGemsTypes first.
const std::string& DailyGemsReachedEvent(std::size_t level) {
    using Adjust = Norvane::Analytics::AnalyticsHandlerAdjust;
    const std::array<const Norvane::Analytics::AttributionToken*, 6> events{
        &Adjust::DAILY_GEMS_REACHED_25,  &Adjust::DAILY_GEMS_REACHED_50,  &Adjust::DAILY_GEMS_REACHED_75,
        &Adjust::DAILY_GEMS_REACHED_100, &Adjust::DAILY_GEMS_REACHED_150, &Adjust::DAILY_GEMS_REACHED_200};
    return *events[level];
}

// False when there is no quest manager or no current quest, so callers need no null checks of
// their own.
bool QuestTypeIs(const QuestManager* quests, std::initializer_list<const char*> types) {
    if (quests == nullptr || !quests->currQuest) {
        return false;
    }
    const std::string type = quests->currQuest->GetQuestType();
    // The left side is a std::string, so this compares characters; comparing two const char*
    // values would compare addresses.
    return std::any_of(types.begin(), types.end(), [&type](const char* t) { return type == t; });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Money

double GameCore::GetCashForCoins(double coins, double coinValue, bool offlineCash) const {
    // -1 means "use the current price". The exact comparison works because the marker is passed as
    // a literal; any other value, 0 included, is taken as the price.
    if (coinValue == -1) {
        coinValue = CryptoManager::GetCurrentCoinValue();
    }
    // The bonus is a percentage, and it is the one bonus that offline income also receives. For
    // 100 coins at a price of 2 with a bonus of 50, cash goes from 200 to 300; a running ad boost
    // would then make it 600.
    const double bonus = presMan ? presMan->GetPrestigeBonus(false) : 0.0;
    double cash = coinValue * coins;
    cash = cash + cash * (bonus / 100);
    if (!offlineCash && adBoostActive) {
        cash = cash * 2;
    }
    // The two permanent boosts are looked up by their stored level and multiply each other as well
    // as the cash. With multipliers of 2 and 3, 300 becomes 1800. Offline payouts skip both.
    if (!offlineCash && playerData) {
        cash = PermaBoostValues::GetVal(ItemType::PermaCoinBoostWithGems, playerData->permaBoostCoinWithGems) *
               (PermaBoostValues::GetVal(ItemType::PermaCoinBoostWithCash, playerData->permaBoostCoinWithCash) * cash);
    }
    // Offline income is already counted in real seconds away; only play is sped up.
#if GF_DEVELOPER
    if (!offlineCash && BotRunning()) {
        cash = cash * static_cast<double>(static_cast<float>(AutoPlayAI::speed));
    }
#endif
    return cash;
}

void GameCore::AddCoins(double coins, bool accountIps) {
    if (!playerData) {
        return;
    }
    // Converted once, so that the balance, the level progress and the income display all receive
    // the same amount even if the price moves between calls.
    const double cash = GetCashForCoins(coins);
    playerData->AddCash(cash);
    // Coins earned in play advance the world level here; AddCash makes no such call, so cash
    // booked through it has no effect on this progress from this class.
    worldProgress.UpdateCash(cash);
    if (IGameScreens* screens = Screens()) {
        screens->RefreshPlayerLevelBar();
    }
    ShowCashOnTopBar();
    // The sum in ips builds up until SetIps shows it and sets it back to zero. Pass false for
    // coins that the display already counts another way, or they would show twice.
    if (accountIps) {
        ips += cash;
    }
}

// Booked cash (boost payouts, offline income) and spent cash show at once: nothing else
// refreshes the top bar while no miner produces.
void GameCore::AddCash(double amount) {
    if (!playerData) {
        return;
    }
    // The amount is final cash. No bonus is applied here, so a caller holding coins has to convert
    // them with GetCashForCoins first.
    playerData->AddCash(amount);
    ShowCashOnTopBar();
}

double GameCore::GetCash() const { return playerData ? playerData->cash : 0.0; }

// All or nothing: a price equal to the balance is accepted, a higher one changes nothing and
// returns false. Callers must check the result before handing over what was bought.
bool GameCore::RemoveCash(double costs) {
    if (!playerData) {
        return false;
    }
    if (playerData->cash >= costs) {
        playerData->RemoveCash(costs);
        ShowCashOnTopBar();
        return true;
    }
    platform::Log::Warning("ERROR: Insufficient funds. Costs: " + platform::TextFormat::RoundTrip(costs) + ", Cash " +
                           platform::TextFormat::RoundTrip(playerData->cash));
    return false;
}

double GameCore::GetGems() const { return playerData ? static_cast<double>(playerData->gems) : 0.0; }

void GameCore::AddGems(int amount, bool save) {
    if (!playerData) {
        return;
    }
    playerData->AddGems(amount);
    if (IGameScreens* screens = Screens()) {
        screens->SetGemAmount(playerData->gems);
    }
    if (ShopUi::instance != nullptr) {
        ShopUi::instance->RefreshGemAmount();
    }
    // This asks for a cloud upload without forcing it, so several grants in quick succession are
    // each stored locally but uploaded only when the pacing in SaveGame allows it.
    if (save) SaveGame(true, false);
}

// Unlike AddGems, this does not call SaveGame. The caller saves after granting what the gems paid
// for, so that price and purchase are stored together.
bool GameCore::RemoveGems(int costs) {
    if (!playerData) {
        return false;
    }
    if (playerData->gems < costs) {
        platform::Log::Warning("ERROR: Insufficient gems. Costs: " + std::to_string(costs) + ", Gems " +
                               std::to_string(playerData->gems));
        return false;
    }
    playerData->RemoveGems(costs);
    if (IGameScreens* screens = Screens()) {
        screens->SetGemAmount(playerData->gems);
    }
    if (ShopUi::instance != nullptr) {
        ShopUi::instance->RefreshGemAmount();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Taps

void GameCore::AddTaps(int amount) {
    if (!playerData) {
        return;
    }
    // Counts towards the taps-per-second measurement, whereas tapCounter below counts only while a
    // tap boost has its counting switched on.
    tapPerSecCounter += amount;
    playerData->AddTaps(amount);
    AddToAchievement(AchievementKeys::TAP, amount);
    if (countTapBoostTaps) {
        tapCounter += amount;
    }
    // Only these quest types are rechecked from here. Taps come many times a second, and
    // rechecking for other types would repeat the quest check and the text refresh for nothing.
    if (QuestTypeIs(questMan.get(), {"TAP", "MINE"})) {
        RefreshQuestProgress(false);
    }
}

void GameCore::AddTap() { AddTaps(1); }

void GameCore::AddTapLevel(int amount) {
    if (!playerData) {
        return;
    }
    playerData->AddTapLevel(amount);
    if (IGameScreens* screens = Screens()) {
        screens->SetTapLevel(playerData->tapLevel, false, true);
        screens->RefreshCoinSprite();
    }
    // The achievement advances by the number of levels bought, not by the number of purchases: one
    // call with 10 counts as 10.
    AddToAchievement(AchievementKeys::TAP_UPGRADE, amount);
}

int GameCore::GetTapLevel() const { return playerData ? playerData->tapLevel : 0; }

int GameCore::GetTimesTapped() const { return playerData ? playerData->timesTapped : 0; }

// Starts from zero, so an earlier boost cannot leak into this count. StopTapBoostCount leaves the
// total in place, which lets it still be rounded and read until ClearTapBoostCount or the next
// start.
void GameCore::StartTapBoostCount() {
    countTapBoostTaps = true;
    tapCounter = 0;
}

// Taps counted during a tap-value boost with the auto-tapper are lifted to the next hundred
// when they fall short of it by at most 9.
void GameCore::RoundTapBoostTapsForAutoTapper() {
    if (!playerData || playerData->permaBoostAutoMiner <= 0) {
        return;
    }
    const float counted = static_cast<float>(tapCounter);
    // 291 taps are 9 short of 300 and become 300; 290 are 10 short and stay as they are. An exact
    // hundred, and zero, give a shortfall of 0 and do not change.
    const float missing = std::ceil(counted / 100.0f) * 100.0f - counted;
    if (missing <= 9) {
        tapCounter += static_cast<int>(missing);
    }
}

void GameCore::AddToAchievement(const char* id, double amount) {
    // Goes through the manager's global instance, while SaveGame uses the achievementManager
    // member. Without an instance the amount is dropped, not kept for later.
    if (AchievementManager::instance != nullptr) {
        AchievementManager::instance->AddToAchievementProgress(id, amount);
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

bool GameCore::CanSaveNow() const { return gameStarted && TutorialCompleted() && playerData && !reloadScene; }

// Refuses silently in the cases CanSaveNow lists; otherwise the quest and the achievements are
// written ahead of the player data. `uploadToCloud` is a request that the pacing below can turn
// down, while the local save still goes ahead.
void GameCore::SaveGame(bool uploadToCloud, bool force) {
    if (!gameStarted || !TutorialCompleted() || !playerData) {
        return;
    }
    // A reload is pending for a cloud copy already written to the store; this game core's
    // memory is stale, and saving it would write it back over the copy just taken.
    if (reloadScene) {
        return;
    }
    // The quest is stored through static calls, apart from the player data. With no current quest,
    // nothing is written and whatever quest was stored before remains.
    if (questMan && questMan->currQuest) {
        const IQuest& quest = *questMan->currQuest;
        SaveGameManager::SaveQuest(quest.GetBeginValue(), quest.GetGoalValue(), quest.GetQuestType(),
                                   questMan->genQuestId, questMan->nextRewardType, questMan->currDifficulty,
                                   questMan->QuestSize);
    }
    if (achievementManager != nullptr) {
        // Only what changed since the last save: rewriting all 76 every time doubled the save.
        SaveAchievements(achievementManager->TakeChangedForSave());
    }
    // With the default delay of 15, a reading of 10 without force still saves locally but clears
    // the upload request. Force opens the window but does not ask for an upload: SaveGame(false,
    // true) passes false on to the save manager.
    if (lastTimeSavedToCloud > minDelayBetweenSaves || force) {
        platform::PlayerPrefs::SetInt(Keys::LocalDataSuccessfullyUploaded, -1);
        lastTimeSavedToCloud = 0;
    } else {
        uploadToCloud = false;
    }
    sgm->Save(*playerData, uploadToCloud);
    // Every completed save, whatever triggered it, puts the scheduled autosave off by a full
    // interval.
    autosaveTimer = 0;
}

// This and the three loaders below call static functions, so they work without sgm or playerData.
// They also bypass the conditions SaveGame checks.
void GameCore::SaveAchievements(const std::map<std::string, SavedAchievement>& table) {
    SaveGameManager::SaveAchievements(table);
}

double GameCore::LoadAchievementProgress(const std::string& id) const {
    return SaveGameManager::LoadAchievementProgress(id);
}

int GameCore::LoadAchievementLastUnrewardedLevel(const std::string& id) const {
    return SaveGameManager::LoadAchievementLastUnrewardedLevel(id);
}

int GameCore::LoadAchievementHighestUnlockedReward(const std::string& id) const {
    return SaveGameManager::LoadAchievementHighestUnlockedReward(id);
}

// ---------------------------------------------------------------------------------------------
// Offline income

void GameCore::AddOfflineData(double coins, double secondsGone) {
    // Only collects coins and time away. The conversion to cash happens in PayOfflineCash, at the
    // coin price of the moment the player claims them.
    if (playerData) {
        playerData->AddOfflineCoins(coins);
        playerData->AddOfflineTime(secondsGone);
    }
}

// Requires playerData; the three public payouts check it first. The factor multiplies coins before
// conversion: 1000 coins with factor 3, a price of 2 and a hype bonus of 50 percent pay 9000. The
// collected coins are left untouched, so the caller has to reset them.
void GameCore::PayOfflineCash(double factor) {
    const double cash = GetCashForCoins(playerData->offlineCoins * factor, -1, true);
    // The boost manager, when present, is handed the finished cash amount; otherwise the cash is
    // booked directly, so exactly one of the two paths pays.
    if (BoostManager::instance != nullptr) {
        BoostManager::instance->ActivateBoost(BoostManager::BoostType::ExactCash, std::vector<double>{cash}, -1, false,
                                              false);
    } else {
        AddCash(cash);
    }
}

void GameCore::ReceiveOfflineCash() {
    if (!playerData) {
        return;
    }
    // Paying reads offlineCoins, so it has to come before RefreshOfflineCoins. The views that
    // depend on the balance are refreshed after the payout, and the save comes last so that it
    // holds the finished state.
    PayOfflineCash(1);
    playerData->RefreshOfflineCoins();
    MessageManager::HideMessage(HomeMessageType::OfflineCoins);
    React(ICharacterReactions::Reaction::Cash);
    RefreshCryptoTab();
    genMan->CheckNotification();
    RefreshPrestige(false);
    SaveGame(false, true);
    // The next frame submits the new lifetime cash.
    updateLeaderboardTimer = kLeaderboardDueNow;
}

void GameCore::GetOfflineCashDoubleWithAd(bool updateAchievement) {
    if (!playerData) {
        return;
    }
    PayOfflineCash(2);
    playerData->RefreshOfflineCoins();
    // The doubled and tripled payouts also call this, which the plain payout does not.
    playerData->RefreshOfflineDoubleTime();
    MessageManager::HideMessage(HomeMessageType::OfflineCoins);
    if (updateAchievement) {
        AddToAchievement(AchievementKeys::DOUBLE_OFFLINE, 1);
    }
    React(ICharacterReactions::Reaction::Cash);
    RefreshCryptoTab();
    genMan->CheckNotification();
    RefreshPrestige(false);
    SaveGame(false, true);
}

void GameCore::GetOfflineCashTripleWithGems(bool updateAchievement) {
    if (!playerData) {
        return;
    }
    // Takes no gems itself; it pays the triple amount and resets the offline values, so the charge
    // has to be made separately.
    PayOfflineCash(3);
    playerData->RefreshOfflineCoins();
    playerData->RefreshOfflineDoubleTime();
    MessageManager::HideMessage(HomeMessageType::OfflineCoins);
    // Tripling counts towards the same achievement as doubling, one step per claim.
    if (updateAchievement) {
        AddToAchievement(AchievementKeys::DOUBLE_OFFLINE, 1);
    }
    React(ICharacterReactions::Reaction::Cash);
    RefreshCryptoTab();
    genMan->CheckNotification();
    RefreshPrestige(false);
    SaveGame(false, true);
}

// ---------------------------------------------------------------------------------------------
// Income display

void GameCore::UpdateIncomePerSecondsUI() {
    // Adds the miners' production and the held auto-tapper to whatever AddCoins and CalculateIps
    // have gathered in ips since the last display. With 5 coins per tap and a speed of 4, the
    // auto-tapper contributes 20 coins before conversion.
    double coins = genMan ? genMan->GetProduction() : 0.0;
    if (AutoTapperHeld()) {
        coins += TapUpgrades::GetCoinsPerTap() * tapArea->AutoTapSpeed();
    }
    // Converted with the online bonuses, so the displayed rate follows a running ad boost and the
    // permanent boosts.
    ips += GetCashForCoins(coins);
    SetIps();
}

void GameCore::SetIps() {
#if GF_DEVELOPER
    // The bot's copy has to be taken before ips is cleared at the end of this method.
    if (BotRunning()) {
        autoPlayAi->ips = ips;
    }
#endif
    if (IGameScreens* screens = Screens()) {
        screens->SetIncomePerSecond(ips);
    }
    // Cleared even when no screen is present; otherwise the next reading would include income from
    // earlier periods.
    ips = 0;
}

// ---------------------------------------------------------------------------------------------
// Free gems of the day

void GameCore::CountFreeGems(int amount) {
    if (!playerData) {
        return;
    }
    // Counts gems towards the daily cap without adding them to the balance; that is the job of
    // AddGems. The refresh follows so that the cap is tested against the new count.
    playerData->AddDailyGems(amount);
    RefreshFreeGems();
    AddToAchievement(AchievementKeys::COLLECT_GEMS, amount);
}

bool GameCore::MaxFreeGemsReached() const {
    // Overshooting counts as reached: with a cap of 50, both 50 and 60 collected gems return true.
    // Without player data the cap is never reached.
    return playerData && PermaBoostValues::GetVal(ItemType::MaxFreeGems, playerData->maxFreeGems) <= playerData->dailyGems;
}

double GameCore::GetDailyGemsLeft() const {
    if (!playerData) {
        return 0;
    }
    // Not clamped at zero: with a cap of 50 and 60 gems counted, this returns -10. Callers should
    // treat anything at or below zero as none left.
    return PermaBoostValues::GetVal(ItemType::MaxFreeGems, playerData->maxFreeGems) - playerData->dailyGems;
}

void GameCore::RefreshFreeGems() {
    if (IGameScreens* screens = Screens(); screens != nullptr && playerData) {
        screens->SetDailyGemText(playerData->dailyGems);
    }
    if (!MaxFreeGemsReached()) {
        return;
    }
    // playerData needs no check from here on, because MaxFreeGemsReached returns false without it.
    const int level = playerData->maxFreeGems;
    // Protects both table lookups. A level outside the tables skips the analytics only; the popup
    // test below is made separately.
    if (level >= 0 && level < static_cast<int>(kDailyGemsTypes.size())) {
        const auto index = static_cast<std::size_t>(level);
        Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(DailyGemsReachedEvent(index));
        FirebaseEventCreator::LogEvent("daily_gems_reached", FirebaseEventCreator::Parameter{"type", kDailyGemsTypes[index]});
    }
    IGameScreens* screens = Screens();
    if (level <= kLastLevelWithFreeGemsPopup && screens != nullptr) {
        screens->ShowFreeGemsReachedPopupWithDelay();
    }
}

// ---------------------------------------------------------------------------------------------
// The hype reset

void GameCore::Reset() {
    if (!playerData) {
        return;
    }
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(Norvane::Analytics::AnalyticsHandlerAdjust::RESETS);
    FirebaseEventCreator::LogEvent("resets");

    const int newLevel = playerData->prestigeLevel + 1;
    playerData->SetPrestigeLevel(newLevel);
    // A newly made array starts with all three entries at zero, and being a new object it leaves
    // any other holder of the previous array unaffected.
    playerData->SetPitemsOwned(std::make_shared<std::array<std::int32_t, 3>>());
    // Clears the flag on every second hype level, 2, 4, 6 and so on, which allows the question
    // again.
    if (newLevel % 2 == 0) {
        platform::PlayerPrefs::SetInt(Keys::HAS_ASKED_FOR_REVIEW, 0);
    }

    // Has to follow SetPrestigeLevel, so that the hype rules and the items created next are based
    // on the new level.
    RefreshPrestige(true);
    if (presMan) {
        presMan->CreatePrestigeItems();
    }

    // Removing exactly the current balance passes the "enough cash" test, so this is not refused.
    // Offline coins still waiting to be claimed are given up with it.
    RemoveCash(playerData->cash);
    playerData->RefreshOfflineCoins();

    for (const auto& generator : genMan->generators()) {
        generator->Reset(false);
    }
    worldProgress.ResetLevelUpQueue();
    playerData->ResetTapLevel();
    if (questMan) {
        questMan->CreateNewQuest();
    }
    playerData->ResetTotalCashSession();
    // World progress and the player's stored level are two separate records; both go back to 0
    // here so that they agree.
    worldProgress.Init(0);
    playerData->SetPlayerLevel(0);
    if (slotManager != nullptr) {
        slotManager->Reset();
    }
    // The screens are rebuilt only after the miners, tap level, quest and player level are reset,
    // since they are filled from playerData and would otherwise show the old run.
    if (IGameScreens* screens = Screens()) {
        screens->InitUI(playerData.get());
    }
    RestartBotAfterReset();

    RefreshAchievementProgress(true, "", false);
    ScrollMinersToLastOwned();
    if (IGameScreens* screens = Screens()) {
        screens->CloseAllHypeLocks();
    }
    if (ICharacterReactions* reactions = characterHandler.Get()) {
        reactions->ShowResetReaction();
    }
    // Both waits begin again, so time built up before the reset does not bring an event or offer
    // early in the new run.
    if (randomGiftMan) {
        randomGiftMan->RestartEventTimer();
        randomGiftMan->RestartOfferTimer();
    }

    if (std::find(kResetMilestones.begin(), kResetMilestones.end(), newLevel) != kResetMilestones.end()) {
        const int days = platform::PlayerPrefs::GetInt(Keys::dailyRewardDaysTotal);
        FirebaseEventCreator::LogEvent("reset_" + std::to_string(newLevel) + "_reached",
                                       FirebaseEventCreator::Parameter{"days", std::to_string(days)});
    }
}

#if GF_DEVELOPER
bool GameCore::BotRunning() const {
    // The reference is resolved on each call, so a bot whose component is gone counts as not
    // running.
    const AutoPlayAI* bot = autoPlayAi.Get();
    return bot != nullptr && bot->isRunning;
}

// The bot pauses over the reset, so that the new run starts from its first miner.
void GameCore::RestartBotAfterReset() {
    // A bot that was not running stays stopped; only one interrupted by the reset is started
    // again.
    if (!BotRunning()) {
        return;
    }
    autoPlayAi->StopBot();
    const engine::Ref<AutoPlayAI> bot = autoPlayAi;
    // The bot reference is passed as a parameter instead of being captured. Parameters are copied
    // into the coroutine's frame, while the lambda object itself is gone before the wait ends, and
    // captures would go with it.
    StartDeferredStepHelper([](engine::Ref<AutoPlayAI> restart) -> engine::Coroutine {
        co_await engine::WaitForSeconds(kBotRestartDelay);
        // Resolved again after the wait, because the bot may have disappeared in the meantime.
        if (AutoPlayAI* again = restart.Get()) {
            again->StartBot();
        }
    }(bot));
}
#else
bool GameCore::BotRunning() const { return false; }
void GameCore::RestartBotAfterReset() {}
#endif

// ---------------------------------------------------------------------------------------------
// Forwarders

void GameCore::AddMinedInQuest(double amount) {
    if (playerData) {
        playerData->AddMinedInQuest(amount);
    }
    RefreshQuestProgress(false);
}

// Unlike AddMinedInQuest, this does not recheck the quest; a caller that wants progress and text
// to follow has to call RefreshQuestProgress.
void GameCore::SetMinedInQuest(double amount) {
    if (playerData) {
        playerData->SetMinedInQuest(amount);
    }
}

double GameCore::GetMinedInQuest() const { return playerData ? playerData->minedInQuest : 0.0; }

void GameCore::AddOpenedGift() {
    if (playerData) {
        playerData->AddOpenedGift();
    }
    RefreshQuestProgress(false);
}

int GameCore::GetOpenedGifts() const { return playerData ? playerData->openedGifts : 0; }

void GameCore::RefreshQuestProgress(bool isStartGameCall) {
    if (!questMan) {
        return;
    }
    // The check comes first so that the text is written from the state it leaves behind.
    questMan->CheckQuestProgress(isStartGameCall);
    questMan->RefreshQuestText();
}

void GameCore::PayReward() {
    // Only a finished quest pays: a stray second press after the claim meets the next quest.
    if (!questMan || !questMan->questDone) {
        return;
    }
    // The reward is collected while the finished quest is still current; CreateNewQuest replaces
    // it. The difficulty is raised in between, so the next quest is created with the higher value.
    questMan->ReceiveReward();
    if (questMan->currDifficulty < kMaxQuestDifficulty) {
        questMan->currDifficulty += kQuestDifficultyStep;
    }
    questMan->CreateNewQuest();
}

// Pays nothing and leaves the difficulty as it was, unlike a claim through PayReward.
void GameCore::SkipQuest() {
    if (questMan) {
        questMan->CreateNewQuest();
    }
}

void GameCore::UnboxGift(std::shared_ptr<IGift> gift) {
    AddToAchievement(AchievementKeys::UNBOX_GIFTS, 1);
    if (randomGiftMan) {
        // The reward runs as a deferred step that takes over this reference to the gift, so the
        // caller need not keep its own. The achievement above is counted without waiting for it.
        StartDeferredStepHelper(randomGiftMan->GetGiftReward(std::move(gift)));
    }
}

void GameCore::DeclineGift() {
    if (randomGiftMan) {
        randomGiftMan->DeclineGiftReward();
    }
}

void GameCore::UnboxEvent(int reward, int wheelNo) {
    if (!randomGiftMan) {
        return;
    }
    // The wheel's popup shows the new prize itself once this returns.
    randomGiftMan->CreateNextEvent(wheelNo, reward);
    // Read after CreateNextEvent, so it is the level of the prize just won. Levels 0 and 1, and a
    // missing event, play the small win sound.
    const int level = randomGiftMan->actEvent ? randomGiftMan->actEvent->GetLevel() : 0;
    engine::Audio::Play(level < 2 ? AudioIDs::casinoWinSmall : AudioIDs::casinoWin);
}

void GameCore::GetEventReward() {
    platform::Log::Info("GetEventReward");
    if (randomGiftMan) {
        randomGiftMan->GetEventReward();
    }
    AddToAchievement(AchievementKeys::UNBOX_EVENTS, 1);
}

// The three doubled payouts differ only in how the player paid for the doubling (nothing, a
// video, gems) and in the line they log.
void GameCore::PayDoubleEventReward(const char* logLine) {
    platform::Log::Info(logLine);
    if (randomGiftMan) {
        randomGiftMan->GetDoubleEventReward();
    }
    AddToAchievement(AchievementKeys::UNBOX_EVENTS, 1);
}

void GameCore::GetEventDouble() { PayDoubleEventReward("GetEventDouble"); }
void GameCore::GetEventDoubleWithAd() { PayDoubleEventReward("GetEventDoubleWithAd"); }
void GameCore::GetEventDoubleWithGems() { PayDoubleEventReward("GetEventDoubleWithGems"); }

void GameCore::GetOfferReward() {
    if (randomGiftMan) {
        randomGiftMan->GetOfferReward();
    }
    AddToAchievement(AchievementKeys::UNBOX_OFFERS, 1);
}

void GameCore::RefuseOffer() {
    MessageManager::HideMessage(HomeMessageType::Offer);
    // The next offer's wait starts from the refusal, not from when this offer appeared.
    if (randomGiftMan) {
        randomGiftMan->RestartOfferTimer();
    }
}

void GameCore::StartGiftFiesta(int amount, int level) {
    // A fiesta of no vehicles would never end, and the navigation would stay hidden.
    if (amount <= 0) {
        platform::Log::Warning("A gift fiesta of " + std::to_string(amount) + " vehicles was refused");
        return;
    }
    // The street is cleared before the fiesta starts; done afterwards, it could also remove
    // vehicles belonging to the fiesta.
    RemoveVehicleFromStreet();
    if (randomGiftMan) {
        randomGiftMan->StartGiftFiesta(amount);
    }
    if (BoostManager::instance != nullptr && BoostManager::instance->uiHandler != nullptr) {
        BoostManager::instance->uiHandler->ShowGiftFiestaOverlay(amount, level);
    }
    React(ICharacterReactions::Reaction::GiftFiesta);
}

void GameCore::React(ICharacterReactions::Reaction kind) {
    if (ICharacterReactions* reactions = characterHandler.Get()) {
        reactions->ShowCharacterReaction(kind);
    }
}

void GameCore::ReactToReward(const std::string& giftKey) {
    if (giftKey == "CASH") {
        React(ICharacterReactions::Reaction::Cash);
    } else if (giftKey == "GEMS") {
        React(ICharacterReactions::Reaction::Gems);
    } else if (giftKey == "GEN") {
        React(ICharacterReactions::Reaction::GeneratorBoost);
    }
}

void GameCore::RemoveVehicleFromStreet() {
    // Inside this class the name means the member, not the type; the type has to be written as
    // ::VehiclesManager, as the header does.
    if (VehiclesManager != nullptr) {
        VehiclesManager->RemoveAllActiveVehicles();
    }
}

void GameCore::RefreshAchievementProgress(bool refreshUI, const std::string& achId, bool isInitialization) {
    if (IGameScreens* screens = Screens()) {
        screens->RefreshAchievementProgress(refreshUI, achId, isInitialization);
    }
}

void GameCore::ShowAchievementInfoText(const std::string& title, int level, int maxLevel,
                                       const std::string& achievementId) {
    if (IGameScreens* screens = Screens()) {
        screens->ShowAchievementInfoText(title, level, maxLevel, achievementId);
    }
}

void GameCore::UpdateAchievementNotificationBubble() {
    if (IGameScreens* screens = Screens()) {
        screens->UpdateAchievementNotificationBubble();
    }
}

void GameCore::SetNavButtonsEnabled(bool enabled) {
    IGameScreens* screens = Screens();
    if (screens == nullptr) {
        return;
    }
    // The hub moves the navigation and the home screen together; a hidden bar's buttons stop reacting.
    if (enabled) {
        screens->Show();
    } else {
        screens->Hide();
    }
}

std::string GameCore::FormatTime(double seconds) {
    // Hours are neither wrapped at 24 nor padded, while minutes and seconds take two digits. 3725
    // seconds give 1 hour, 02 minutes and 05 seconds; 90061 give 25, 01 and 01. Fractions of a
    // second are dropped.
    const double hours = std::floor(seconds / 3600);
    const auto minutes = static_cast<std::int64_t>(std::floor(std::fmod(seconds / 60, 60)));
    const auto secs = static_cast<std::int64_t>(std::floor(std::fmod(seconds, 60)));
    return platform::TextFormat::RoundTrip(hours) + ":" + platform::TextFormat::ZeroPad(minutes, 2) + ":" +
           platform::TextFormat::ZeroPad(secs, 2);
}

// Many of these functions capture `this`, so the returned gates must not be used after the game
// core is gone. They look up the tutorial, screens and boosts at each call, which keeps the
// answers current when one of those appears or disappears.
RandomGiftGates GameCore::MakeGiftGates() {
    RandomGiftGates gates;
    gates.giftsAllowed = [this] {
        IFirstRunTutorial* tutorial = Tutorial();
        // A missing tutorial allows gifts. A present one must be completed and must also permit
        // them.
        return tutorial == nullptr || (tutorial->IsTutorialCompleted() && tutorial->PlayerCanGetGifts());
    };
    gates.adRunning = [] { return GlobalAdHelper::IsAdRunning.Get(); };
    gates.tapBoostRunning = [] {
        return BoostManager::instance != nullptr && BoostManager::instance->currentTapValueBoost != nullptr;
    };
    gates.popupOpen = [this] {
        IGameScreens* screens = Screens();
        // Without screens no popup can be open, so the gift timers are not held up in a core
        // without a scene.
        return screens != nullptr && screens->IsPopupOpen();
    };
    gates.tapValuePopupShown = [] {
        BoostManager* boosts = BoostManager::instance;
        return boosts != nullptr && boosts->uiHandler != nullptr && boosts->uiHandler->IsTapValuePopupShown();
    };
    gates.canGetTapBoost = [this] {
        IFirstRunTutorial* tutorial = Tutorial();
        return tutorial == nullptr || tutorial->CanGetTapBoost();
    };
    gates.canGetGiftFiesta = [this] {
        IFirstRunTutorial* tutorial = Tutorial();
        return tutorial == nullptr || tutorial->CanGetGiftFiesta();
    };
    gates.maxFreeGemsReached = [this] { return MaxFreeGemsReached(); };
    gates.dailyGemsLeft = [this] { return GetDailyGemsLeft(); };
    gates.addonsUnlocked = [] { return AddonGlobals::HasPlayerUnlockedAddons(); };
    // Returns false both when there is no vehicle manager and when it could not start one, so true
    // means a vehicle was started.
    gates.tryStartVehicle = [this] { return VehiclesManager != nullptr && VehiclesManager->TryStartVehicle(); };
    gates.setNavButtonsEnabled = [this](bool enabled) { SetNavButtonsEnabled(enabled); };
    gates.addOpenedGift = [this] { AddOpenedGift(); };
    gates.countFreeGems = [this](int amount) { CountFreeGems(amount); };
    // AddToAchievement is private; through this function the gift manager can report progress
    // without access to the class.
    gates.addToAchievement = [this](const char* id, double amount) { AddToAchievement(id, amount); };
    gates.showMessage = [](HomeMessageType type) { MessageManager::ShowMessage(type); };
    gates.hideMessage = [](HomeMessageType type) { MessageManager::HideMessage(type); };
    gates.reactToGift = [this](const std::string& key) { ReactToReward(key); };
    return gates;
}

void GameCore::ShowComponentsReceived(int amount) {
    if (IGameScreens* screens = Screens()) screens->ShowComponentsReceived(amount);
}
