#pragma once

#include <functional>
#include <string>

#include "tutorial/CharacterReactions.h"
#include "tutorial/DelayedSteps.h"

// What the tutorial switches on and off in the scene. The tutorial component implements it over
// its scene references; the script's tests record the calls.
class ITutorialStage {
public:
    enum class NavButtons { None, MinersOnly, MinersAndCrypto, AllAfterTutorial };
    enum class NavArrow { None, Miners, Crypto, Hype };
    enum class MinersButtons { AllInteractive, NoneInteractive, OnlyOfflineTab };

    virtual ~ITutorialStage() = default;
    virtual void Say(const std::string& text, bool tapToContinue, CharacterEmote face) = 0;
    // Replaces the text of a speaker that is already up.
    virtual void SayInPlace(const std::string& text, bool tapToContinue, CharacterEmote face) = 0;
    virtual void ShowFader(float alpha) = 0;
    virtual void HideSpeaker() = 0;
    virtual void SetScreenButtonActive(bool active) = 0;

    virtual void OpenAvatarPicker() = 0;
    virtual void OpenQuestWindow() = 0;
    virtual void OpenNotificationsPopup() = 0;
    virtual void OpenOfflineInfoPopup() = 0;
    virtual void HideHomeAvatarInstant() = 0;
    virtual void SetNavBarVisible(bool visible) = 0;
    virtual void SetCoinVisible(bool visible) = 0;
    virtual void GrowCoin() = 0;
    virtual void SetQuestStripVisible(bool visible) = 0;
    virtual void SetShopButtonVisible(bool visible) = 0;
    virtual void ShowNavButtons(NavButtons buttons) = 0;
    virtual void ShowNavArrow(NavArrow arrow) = 0;
    virtual void ShowHypeNavButton() = 0;
    virtual void SetNavCloseEnabled(bool enabled) = 0;
    virtual void SetMinersTabButtons(MinersButtons buttons) = 0;
    virtual void ShowMinersOfflineTab() = 0;
    virtual void CloseMinersTab() = 0;
    virtual bool HypeTabOpen() const = 0;
    virtual void ShowCoinWidgetArrow() = 0;

    // The run is wiped at every start of the script: tap level, miners with their offline
    // levels, cash, gems to 10, session cash, world, player level, slots, and the screens.
    virtual void WipeRun() = 0;
    virtual void CreateNextQuest() = 0;
    virtual void UpdateLeaderboard() = 0;
    virtual void SaveGame() = 0;
    virtual void TrackTutorialEvent(const std::string& attributionEvent, const std::string& type) = 0;

protected:
    ITutorialStage() = default;
};

// The first-run script of fifteen steps, the feature gates and the one-off tips. State lives in
// the preference store so that an interrupted script starts over; delays run on the game clock
// handed in through Advance.
class TutorialScript {
public:
    struct Player {
        int level = 0;
        int prestigeLevel = 0;
    };

    struct Gates {
        int noTapBoosUntilLevel = 3;
        int noGiftFiestaUntilLevel = 3;
        int prestigeTabFromPlayerLevel = 6;
        int freeSpinNotificationFromLevel = 3;
        int dailyRewardNotificationFromLevel = 2;
    };

    static constexpr int StepCount = 15;
    static constexpr float TextFader = 0.75f;

    TutorialScript(ITutorialStage& stage, std::function<Player()> player);

    void Init();
    void StartTutorial();
    void NextTutorialStep();
    void Advance(double seconds) { delays_.Advance(seconds); }

    bool IsTutorialCompleted() const { return completed_; }
    int GetCurrentTutorialStep() const;
    int GetCurrentTutorialQuestID() const;
    void SetCurrentTutorialQuestID(int id);

    // Reports from the rest of the game; each acts only at the step that waits for it.
    void QuestClosed();
    void QuestCompleted();
    void OfflineLevelPurchased();
    void CryptoTabClosed();
    void NotificationsPopupClosed();
    void ScreenButtonPressed();
    void AvatarConfirmed();
    void CoinTapped();
    // The speaker's text is up: the tap-to-continue surface follows a second later.
    void SpeakerAnimatedIn();

    static void SkipAllTutorials();

    bool CanGetTapBoost() const;
    bool CanGetGiftFiesta() const;
    bool CanGetHype() const;
    bool CanGetFreeSpinNotification() const;
    bool CanGetDailyRewardNotification() const;
    bool IsHypeTutorialRunning() const { return hypeTutorialRunning_; }

    // One-off tips.
    void ItemPlaced();
    void StartHypeTutorial();
    void ShowOpenHypeTutorial();
    void ShowAdBoostTutorial();
    void SkipAdBoostTutorial();
    void ShowNewItemTutorial();
    void ShowCasinoTutorial();
    void ShowSuperchargeTutorial();
    void ShowHypeResetTutorial1();
    void ShowHypeResetTutorial2();
    void ShowMinerUpgradeTutorial1();
    void ShowMinerUpgradeTutorial2();
    void ShowMinerUpgradeTutorial3ForVersion(int version);
    void ShowVehiclePerkTutorial1();
    void ShowVehiclePerkTutorial2();

    Gates gates;
    bool playerCanGetGifts = false;
    bool hasSeenAdBoostTutorial = false;

private:
    void ResetTutorial();
    void EnterStep(int step);
    void Complete();
    void Say(const std::string& text, bool label, CharacterEmote face, float fader);
    void HideSpeaker();
    void Tip(const char* key, const std::string& text, CharacterEmote face);
    void SetStep(int step);
    Player CurrentPlayer() const;
    bool LevelOrPrestige(int level) const;

    ITutorialStage& stage_;
    std::function<Player()> player_;
    DelayedSteps delays_;
    DelayedSteps::Handle screenButtonDelay_ = 0;
    DelayedSteps::Handle hypeDelay_ = 0;
    DelayedSteps::Handle adBoostDelay_ = 0;
    bool completed_ = false;
    bool hypeTutorialRunning_ = false;
    bool superchargeStep1_ = false;
    bool superchargeStep2_ = false;
    bool willShowVPStep3_ = false;
};
