/*
 * Runs the first-run tutorial as a numbered step machine and shows the one-off tips that share its
 * speaker and screen button. Reports from the game advance the stored step through
 * NextTutorialStep, which saves the new number and then lets EnterStep set up the scene for it.
 * Timed actions wait in delays_, so they depend on Advance being called. Init has to run before
 * StartTutorial, because it loads completed_ and puts an unfinished script back to step 0. Once
 * Complete has run, presses of the screen button drive the follow-ups of the tips instead of the
 * steps.
 */
#include "tutorial/TutorialScript.h"

#include "core/PlayerPrefKeys.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

using Keys = PlayerPrefKeys;
using Stage = ITutorialStage;
using Face = CharacterEmote;
using platform::PlayerPrefs;

// These delays are in seconds on the clock passed to Advance, so they stand still while nobody
// advances it.
constexpr double QuestWindowDelayAfterFirstText = 1.0;
constexpr double QuestWindowDelay = 0.7;
constexpr double ScreenButtonDelay = 1.0;
constexpr double HypeTipDelay = 2.0;
constexpr double AdBoostTipDelay = 3.0;

constexpr const char* GreetingText =
    "Greetings, friend!\nThis place could use a few upgrades, don't you think? \nLet's start mining Cryptos and earn "
    "some cash!";
constexpr const char* TapText = "Tap repeatedly on this Coin to mine. You can even use multiple fingers!";
constexpr const char* MinersText = "Awesome! Miners earn you income every second you are playing without having to tap.";
constexpr const char* OfflineText =
    "Upgrading the Offline Level of a Miner allows you to earn cash whenever the game is closed.";
constexpr const char* TapLevelText = "Great! Let's make the Tap more effective to spice things up!";
constexpr const char* CryptoText =
    "We are now mining 2 Coins every Tap! Keep on upgrading to unlock more valuable Cryptos and increase your overall "
    "income.";

// Only a stored value of exactly 1 counts as seen.
bool Seen(const char* key) { return PlayerPrefs::GetInt(key) == 1; }

}  // namespace

TutorialScript::TutorialScript(ITutorialStage& stage, std::function<Player()> player)
    : stage_(stage), player_(std::move(player)) {}

// Without a player function the level and prestige are both 0, which keeps the gates closed at
// their default levels.
TutorialScript::Player TutorialScript::CurrentPlayer() const { return player_ ? player_() : Player{}; }

void TutorialScript::Init() {
    stage_.SetScreenButtonActive(false);
    completed_ = PlayerPrefs::GetInt(Keys::TutorialCompleted) == 1;
    HideSpeaker();
    if (!completed_) {
        // The quest ID goes back together with the step, so a script that was interrupted halfway
        // does not resume with a later quest.
        SetCurrentTutorialQuestID(1);
        ResetTutorial();
    }
    // Read after the reset, so for an unfinished script both flags come out false.
    playerCanGetGifts = Seen(Keys::PlayerHasPlacedFirstItem);
    hasSeenAdBoostTutorial = Seen(Keys::PlayerHasSeenAdBoostTutorial);
}

// Clears each member together with its stored key so the two cannot disagree.
// TutorialWasStartedLastSession is left alone on purpose of order: StartTutorial still needs it to
// recognise an earlier start.
void TutorialScript::ResetTutorial() {
    platform::Log::Info("ResetTutorial");
    SetStep(0);
    completed_ = false;
    PlayerPrefs::SetInt(Keys::TutorialCompleted, 0);
    playerCanGetGifts = false;
    PlayerPrefs::SetInt(Keys::PlayerHasPlacedFirstItem, 0);
    hasSeenAdBoostTutorial = false;
    PlayerPrefs::SetInt(Keys::PlayerHasSeenAdBoostTutorial, 0);
}

void TutorialScript::StartTutorial() {
    // The key is still 1 from an earlier start, so this is a restart. The quest ID must be back at
    // 1 before CreateNextQuest runs.
    if (PlayerPrefs::GetInt(Keys::TutorialWasStartedLastSession) == 1) {
        SetCurrentTutorialQuestID(1);
        stage_.CreateNextQuest();
    }
    PlayerPrefs::SetInt(Keys::TutorialWasStartedLastSession, 1);
    stage_.WipeRun();
    // Init left an unfinished script at step 0, so this enters step 1. Without that reset it would
    // carry on from the stored step.
    NextTutorialStep();
}

int TutorialScript::GetCurrentTutorialStep() const { return PlayerPrefs::GetInt(Keys::CurrentTutorialStep); }

void TutorialScript::SetStep(int step) { PlayerPrefs::SetInt(Keys::CurrentTutorialStep, step); }

int TutorialScript::GetCurrentTutorialQuestID() const { return PlayerPrefs::GetInt(Keys::CurrentTutorialQuest); }

void TutorialScript::SetCurrentTutorialQuestID(int id) { PlayerPrefs::SetInt(Keys::CurrentTutorialQuest, id); }

// The number is stored before the step is entered, so a report that arrives while the stage is
// being set up already sees the new step.
void TutorialScript::NextTutorialStep() {
    const int step = GetCurrentTutorialStep() + 1;
    SetStep(step);
    EnterStep(step);
}

// A negative fader leaves the fader as it is, while 0 still sets it: step 2 passes -1 and makes no
// ShowFader call, step 4 passes 0 and calls ShowFader(0).
void TutorialScript::Say(const std::string& text, bool label, Face face, float fader) {
    stage_.Say(text, label, face);
    if (fader >= 0) stage_.ShowFader(fader);
}

void TutorialScript::EnterStep(int step) {
    // Numbers outside 1 to 15 change nothing in the scene.
    if (step < 1 || step > StepCount) return;
    // Step 12 leaves the shop button in whatever state it has; the other steps hide it, and
    // Complete brings it back.
    if (step != 12) stage_.SetShopButtonVisible(false);
    switch (step) {
        case 1:
            // AvatarConfirmed moves on from step 1.
            stage_.TrackTutorialEvent("TUTORIAL_STEP_CHARACTER_SELECTION", "character_selection");
            stage_.OpenAvatarPicker();
            stage_.SetNavBarVisible(false);
            stage_.SetCoinVisible(false);
            stage_.SetQuestStripVisible(false);
            stage_.HideHomeAvatarInstant();
            return;
        case 2:
            // This text waits for the screen button, which SpeakerAnimatedIn switches on a second
            // after the text is up.
            Say(GreetingText, true, Face::Neutral, -1);
            stage_.SetNavBarVisible(false);
            stage_.SetCoinVisible(false);
            stage_.SetQuestStripVisible(false);
            return;
        case 3:
            stage_.TrackTutorialEvent("TUTORIAL_STEP_TAP_1", "tap_1");
            HideSpeaker();
            stage_.SetNavBarVisible(false);
            stage_.SetCoinVisible(false);
            // The step ends when this window is closed, through QuestClosed, and not when it
            // opens.
            delays_.After(QuestWindowDelayAfterFirstText, [this] { stage_.OpenQuestWindow(); });
            return;
        case 4:
            // No tap-to-continue label here, because the tap that counts is the one on the coin:
            // CoinTapped leads to step 5.
            Say(TapText, false, Face::Wink, 0.0f);
            stage_.GrowCoin();
            stage_.SetQuestStripVisible(true);
            stage_.SetNavBarVisible(false);
            return;
        case 5:
            // Nothing opens yet. QuestCompleted opens the quest window after 0.7 seconds, and
            // closing that window leads to step 6.
            HideSpeaker();
            stage_.SetNavBarVisible(false);
            return;
        case 6:
            // The player is led to the miners tab, and closing the navigation stays disabled until
            // step 9. QuestCompleted ends this step.
            stage_.TrackTutorialEvent("TUTORIAL_STEP_MINER", "miner");
            stage_.ShowNavButtons(Stage::NavButtons::MinersOnly);
            stage_.ShowNavArrow(Stage::NavArrow::Miners);
            stage_.SetNavBarVisible(true);
            stage_.SetMinersTabButtons(Stage::MinersButtons::NoneInteractive);
            stage_.SetNavCloseEnabled(false);
            return;
        case 7:
            Say(MinersText, true, Face::Neutral, TextFader);
            stage_.SetMinersTabButtons(Stage::MinersButtons::NoneInteractive);
            stage_.ShowNavButtons(Stage::NavButtons::MinersOnly);
            return;
        case 8:
            stage_.TrackTutorialEvent("TUTORIAL_STEP_OFFLINE", "offline");
            HideSpeaker();
            // Only the offline tab can be used, since the script now waits for
            // OfflineLevelPurchased.
            stage_.SetMinersTabButtons(Stage::MinersButtons::OnlyOfflineTab);
            stage_.ShowNavButtons(Stage::NavButtons::MinersOnly);
            return;
        case 9:
            // Leaving step 9 takes a detour: the screen button opens the notifications popup, and
            // closing that popup leads to step 10.
            Say(OfflineText, true, Face::Wink, TextFader);
            stage_.ShowMinersOfflineTab();
            stage_.SetMinersTabButtons(Stage::MinersButtons::AllInteractive);
            stage_.ShowNavButtons(Stage::NavButtons::MinersOnly);
            stage_.SetNavCloseEnabled(true);
            return;
        case 10:
            stage_.TrackTutorialEvent("TUTORIAL_STEP_TAP_2", "tap_2");
            stage_.ShowNavButtons(Stage::NavButtons::MinersOnly);
            // Closing this window does not advance the script, because QuestClosed ignores step
            // 10. Completing the quest does.
            delays_.After(QuestWindowDelay, [this] { stage_.OpenQuestWindow(); });
            return;
        case 11:
            Say(TapLevelText, true, Face::Neutral, TextFader);
            stage_.ShowNavButtons(Stage::NavButtons::MinersOnly);
            return;
        case 12:
            stage_.TrackTutorialEvent("TUTORIAL_STEP_CRYPTO", "crypto");
            HideSpeaker();
            stage_.ShowNavButtons(Stage::NavButtons::None);
            // Opens without a delay, and closing it leads to step 13.
            stage_.OpenQuestWindow();
            return;
        case 13:
            // QuestCompleted ends this step, and the text of step 14 follows.
            stage_.ShowNavButtons(Stage::NavButtons::MinersAndCrypto);
            stage_.ShowNavArrow(Stage::NavArrow::Crypto);
            return;
        case 14:
            Say(CryptoText, true, Face::Happy, TextFader);
            stage_.UpdateLeaderboard();
            return;
        case 15:
            // Hiding the speaker also switches the screen button off. That matters here, since a
            // press would store step 16 and CryptoTabClosed finishes the script only at 15.
            HideSpeaker();
            return;
        default:
            return;
    }
}

// Covers the steps that end with a closed quest window; at other steps the player may close it
// without effect.
void TutorialScript::QuestClosed() {
    if (completed_) return;
    const int step = GetCurrentTutorialStep();
    if (step == 3 || step == 5 || step == 12) NextTutorialStep();
}

// Step 5 needs two reports: completion only schedules the window, and QuestClosed then advances.
// Steps 6, 10 and 13 advance on completion itself.
void TutorialScript::QuestCompleted() {
    if (completed_) return;
    const int step = GetCurrentTutorialStep();
    if (step == 5) {
        delays_.After(QuestWindowDelay, [this] { stage_.OpenQuestWindow(); });
        return;
    }
    if (step == 6 || step == 10 || step == 13) NextTutorialStep();
}

void TutorialScript::OfflineLevelPurchased() {
    if (!completed_ && GetCurrentTutorialStep() == 8) NextTutorialStep();
}

// Step 9 stays current while the popup is open, so this close moves on to 10. The step is not
// checked, so opening the popup elsewhere during the script would also advance it.
void TutorialScript::NotificationsPopupClosed() {
    // Only the script's notifications step opens the popup.
    if (!completed_) NextTutorialStep();
}

void TutorialScript::AvatarConfirmed() {
    if (!completed_ && GetCurrentTutorialStep() == 1) NextTutorialStep();
}

void TutorialScript::CoinTapped() {
    if (!completed_ && GetCurrentTutorialStep() == 4) NextTutorialStep();
}

// A text taken away before its tap-to-continue surface came up leaves no surface behind: at the
// coin step it would cover the coin and a tap would skip the quest.
void TutorialScript::HideSpeaker() {
    delays_.Cancel(screenButtonDelay_);
    stage_.SetScreenButtonActive(false);
    stage_.HideSpeaker();
}

// A new report restarts the wait, so there is one pending switch-on at a time. If a second text is
// up 0.4 seconds after the first, the button appears 1.4 seconds after the first.
void TutorialScript::SpeakerAnimatedIn() {
    delays_.Cancel(screenButtonDelay_);
    screenButtonDelay_ = delays_.After(ScreenButtonDelay, [this] {
        screenButtonDelay_ = 0;
        stage_.SetScreenButtonActive(true);
    });
}

void TutorialScript::ScreenButtonPressed() {
    // Switched off before anything else, so a quick second tap cannot skip the next step; the next
    // text has to animate in first.
    stage_.SetScreenButtonActive(false);
    if (!completed_) {
        if (GetCurrentTutorialStep() != 9) {
            NextTutorialStep();
            return;
        }
        // The step number is not changed here. NotificationsPopupClosed does that once the player
        // has dealt with the popup.
        HideSpeaker();
        stage_.ShowNavArrow(Stage::NavArrow::None);
        stage_.CloseMinersTab();
        stage_.OpenNotificationsPopup();
        return;
    }
    // The supercharge tip takes two more presses: the first swaps the text and arms step 2, the
    // second hides the speaker and opens the offline info. Each flag is cleared as it is used, so
    // one press moves one link.
    if (superchargeStep1_) {
        superchargeStep1_ = false;
        superchargeStep2_ = true;
        stage_.SayInPlace("Supercharges persist until you reset your progress to start over. Pretty neat!", true,
                          Face::Neutral);
        return;
    }
    if (superchargeStep2_) {
        superchargeStep2_ = false;
        HideSpeaker();
        stage_.OpenOfflineInfoPopup();
        return;
    }
    // Armed by ShowVehiclePerkTutorial2. The supercharge flags are checked first, so this text
    // waits if both are pending.
    if (willShowVPStep3_) {
        willShowVPStep3_ = false;
        Say("You can check out your\nvehicles and upgrades\nfrom the Hype tab.", true, Face::Wink, TextFader);
        return;
    }
    // A tip with no follow-up just closes.
    HideSpeaker();
}

// Closing the crypto tab at an earlier step does not finish the script.
void TutorialScript::CryptoTabClosed() {
    if (completed_ || GetCurrentTutorialStep() != StepCount) return;
    Complete();
}

void TutorialScript::Complete() {
    stage_.ShowNavArrow(Stage::NavArrow::None);
    stage_.ShowNavButtons(Stage::NavButtons::AllAfterTutorial);
    completed_ = true;
    PlayerPrefs::SetInt(Keys::TutorialCompleted, 1);
    stage_.SetShopButtonVisible(true);
    stage_.TrackTutorialEvent("TUTORIAL_COMPLETE", "complete");
    // Saved last, after the completed flag is in the store.
    stage_.SaveGame();
}

// Writes only the store. A live TutorialScript keeps its own flags until Init reads them again.
// The hype reset, miner upgrade and vehicle perk keys are not touched.
void TutorialScript::SkipAllTutorials() {
    for (const char* key : {Keys::HasSeenHypeTutorial, Keys::HasSeenCasinoTutorial, Keys::HasSeenNewItemTutorial,
                            Keys::PlayerHasTappedVehicle, Keys::PlayerHasPlacedFirstItem,
                            Keys::PlayerHasSeenAdBoostTutorial, Keys::HasSeenSuperchargeTutorial,
                            Keys::TutorialWasStartedLastSession, Keys::TutorialCompleted}) {
        PlayerPrefs::SetInt(key, 1);
    }
}

// One prestige opens the gate for good at any level: with a gate of 3, level 1 with prestige 1
// passes, level 2 with prestige 0 does not.
bool TutorialScript::LevelOrPrestige(int level) const {
    const Player player = CurrentPlayer();
    return player.level >= level || player.prestigeLevel > 0;
}

bool TutorialScript::CanGetTapBoost() const { return LevelOrPrestige(gates.noTapBoosUntilLevel); }

bool TutorialScript::CanGetGiftFiesta() const { return LevelOrPrestige(gates.noGiftFiestaUntilLevel); }

// Prestige does not count here, so a player whose level has dropped below the gate loses access
// until it is reached again.
bool TutorialScript::CanGetHype() const { return CurrentPlayer().level >= gates.prestigeTabFromPlayerLevel; }

bool TutorialScript::CanGetFreeSpinNotification() const {
    return CurrentPlayer().level >= gates.freeSpinNotificationFromLevel;
}

bool TutorialScript::CanGetDailyRewardNotification() const {
    return CurrentPlayer().level >= gates.dailyRewardNotificationFromLevel;
}

void TutorialScript::ItemPlaced() {
    if (!playerCanGetGifts) {
        PlayerPrefs::SetInt(Keys::PlayerHasPlacedFirstItem, 1);
        playerCanGetGifts = true;
    }
    const int level = CurrentPlayer().level;
    // With the default gates, level 6 and up gets the hype tip, levels 2 to 5 the ad boost tip,
    // and level 1 neither.
    if (!Seen(Keys::HasSeenHypeTutorial) && level >= gates.prestigeTabFromPlayerLevel) {
        StartHypeTutorial();
        return;
    }
    if (!hasSeenAdBoostTutorial && level > 1 && level < gates.prestigeTabFromPlayerLevel) ShowAdBoostTutorial();
}

void TutorialScript::StartHypeTutorial() {
    delays_.Cancel(hypeDelay_);
    // Set at once, not when the text appears, and cleared only by ShowOpenHypeTutorial.
    hypeTutorialRunning_ = true;
    hypeDelay_ = delays_.After(HypeTipDelay, [this] {
        hypeDelay_ = 0;
        // Stored when the delay fires, even if the open tab makes the text needless. Quitting
        // within the two seconds leaves the tip unseen, so a later placement can start it again.
        PlayerPrefs::SetInt(Keys::HasSeenHypeTutorial, 1);
        if (stage_.HypeTabOpen()) return;
        stage_.ShowNavArrow(Stage::NavArrow::Hype);
        stage_.ShowHypeNavButton();
        stage_.SetScreenButtonActive(false);
        Say("There is a another way to increase your income. Hype! Let's check it out.", true, Face::Happy, TextFader);
    });
}

void TutorialScript::ShowOpenHypeTutorial() {
    stage_.SetScreenButtonActive(false);
    Say("Fuel the Crypto hype to gain huge bonuses on your income. Expensive but worth it.", true, Face::Wink,
        TextFader);
    stage_.ShowNavArrow(Stage::NavArrow::None);
    hypeTutorialRunning_ = false;
}

// Calling this again during the wait restarts the three seconds and does not queue a second tip.
void TutorialScript::ShowAdBoostTutorial() {
    delays_.Cancel(adBoostDelay_);
    adBoostDelay_ = delays_.After(AdBoostTipDelay, [this] {
        adBoostDelay_ = 0;
        SkipAdBoostTutorial();
        Say("Did you know that you can double your Crypto value? \nTap on the upper right corner of the Home Screen to "
            "learn more.",
            true, Face::Wink, TextFader);
        stage_.ShowCoinWidgetArrow();
    });
}

// Both copies are needed: ItemPlaced checks the member, and Init reads the stored key in the next
// session.
void TutorialScript::SkipAdBoostTutorial() {
    PlayerPrefs::SetInt(Keys::PlayerHasSeenAdBoostTutorial, 1);
    hasSeenAdBoostTutorial = true;
}

// Does not check the key, so callers decide whether the tip is due. It is marked as seen before
// the text is shown.
void TutorialScript::Tip(const char* key, const std::string& text, Face face) {
    PlayerPrefs::SetInt(key, 1);
    Say(text, true, face, TextFader);
}

void TutorialScript::ShowNewItemTutorial() {
    Tip(Keys::HasSeenNewItemTutorial,
        "Hey! An item to upgrade this place has arrived! \nTap on the icon on the left of the Home Screen to unpack it.",
        Face::Happy);
}

void TutorialScript::ShowCasinoTutorial() {
    Tip(Keys::HasSeenCasinoTutorial,
        "Why don't you try your luck on one of the Slot Machines? You are guaranteed to get your money's worth or even "
        "more! You can't lose!",
        Face::Wink);
}

void TutorialScript::ShowSuperchargeTutorial() {
    Tip(Keys::HasSeenSuperchargeTutorial,
        "Awesome! This Miner now produces 40% of its Cryptos for 4 hours while you are offline!\nSupercharge it to "
        "boost it up to 100% for 10 hours!",
        Face::Happy);
    // Makes the next press of the screen button continue the tip, provided the script is
    // completed.
    superchargeStep1_ = true;
}

void TutorialScript::ShowHypeResetTutorial1() {
    Tip(Keys::HasSeenHypeResetTutorial1,
        "All aboard the hype train!\n Keep on earning cash to activate the ultimate Hype event: Sell your famous "
        "business to get a huge bonus!",
        Face::Happy);
}

void TutorialScript::ShowHypeResetTutorial2() {
    Tip(Keys::HasSeenHypeResetTutorial2,
        "You did it! Now is a good time to sell your business. Don't worry! You will get a huge bonus to reach new "
        "heights.",
        Face::Happy);
}

void TutorialScript::ShowMinerUpgradeTutorial1() {
    Tip(Keys::HasSeenMinerUpgradeTutorial1,
        "You own every Miner! Impressive! You can now upgrade your Miners to the next level!", Face::Happy);
}

void TutorialScript::ShowMinerUpgradeTutorial2() {
    Tip(Keys::HasSeenMinerUpgradeTutorial2,
        "Upgrading a Miner will greatly improve its power but will set its quantity to 1. You will keep the Offline "
        "Level.\nPro Tip: It's worth it. ",
        Face::Neutral);
}

// The number goes into the text as it is, so 3 gives "Upgrade to v3".
void TutorialScript::ShowMinerUpgradeTutorial3ForVersion(int version) {
    Tip(Keys::HasSeenMinerUpgradeTutorial3,
        "The next generation of miners is available! Upgrade to v" + std::to_string(version) +
            " to stay ahead. The future is now!",
        Face::Happy);
}

void TutorialScript::ShowVehiclePerkTutorial1() {
    Tip(Keys::HasSeenVPTutorial1, "You just earned one of three random Vehicle Upgrades.\nTake your pick!",
        Face::Neutral);
}

void TutorialScript::ShowVehiclePerkTutorial2() {
    Tip(Keys::HasSeenVPTutorial2,
        "Good choice! You will get another upgrade each time\nyou sell your business.\nCollect them all!", Face::Happy);
    // The third vehicle text has no method of its own; the next free press in ScreenButtonPressed
    // shows it.
    willShowVPStep3_ = true;
}
