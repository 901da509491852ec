#pragma once

#include "core/IFirstRunTutorial.h"
#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "tutorial/TutorialScript.h"

class GameCore;

// The first-run tutorial, the feature gates and the one-off tips, on the scene. The rules live
// in TutorialScript; this component is its stage over the scene's screens.
// Still to be completed: the speaker, the avatar picker, the screen button and the
// notifications question are not in the scene yet, so the script cannot be played through;
// until they are, Init marks the tutorials as done (as SkipAllTutorials does) and the script
// is never entered.
class TutorialManager : public engine::ComponentOf<TutorialManager>, public IFirstRunTutorial, public ITutorialStage {
public:
    static engine::EngineStatic<bool> tutorialCompleted;

    TutorialManager();
    TutorialManager(const TutorialManager& other);
    TutorialManager& operator=(const TutorialManager&) = delete;

    // The tutorial behind the game core's tutorial handle; null without either.
    static TutorialManager* Of(const GameCore* core);

    // Writes the completion and every tip flag the skip covers.
    static void SkipAllTutorials();

    void Init() override;
    void StartTutorial() override;
    bool IsTutorialCompleted() const override { return tutorialCompleted; }
    void SkipTutorialsAtStart() override { SkipAllTutorials(); }
    void Update() override;

    bool CanGetTapBoost() const { return script_.CanGetTapBoost(); }
    bool CanGetGiftFiesta() const { return script_.CanGetGiftFiesta(); }
    bool CanGetHype() const { return script_.CanGetHype(); }
    bool CanGetFreeSpinNotification() const override { return script_.CanGetFreeSpinNotification(); }
    bool CanGetDailyRewardNotification() const override { return script_.CanGetDailyRewardNotification(); }
    int GetCurrentTutorialQuestID() const override { return script_.GetCurrentTutorialQuestID(); }
    void SetCurrentTutorialQuestID(int id) override { script_.SetCurrentTutorialQuestID(id); }
    void QuestCompleted() override { script_.QuestCompleted(); }
    void QuestClosed() override { script_.QuestClosed(); }
    void CryptoTabClosed();
    void OfflineLevelPurchased() { script_.OfflineLevelPurchased(); }
    void NotificationsPopupClosed() { script_.NotificationsPopupClosed(); }
    void ScreenButtonPressed() { script_.ScreenButtonPressed(); }

    bool PlayerCanGetGifts() const { return script_.playerCanGetGifts; }
    bool HasSeenAdBoostTutorial() const { return script_.hasSeenAdBoostTutorial; }
    void SkipAdBoostTutorial() { script_.SkipAdBoostTutorial(); }
    void ShowCasinoTutorial() { script_.ShowCasinoTutorial(); }
    void ShowVehiclePerkTutorial1() { script_.ShowVehiclePerkTutorial1(); }
    void ShowVehiclePerkTutorial2() { script_.ShowVehiclePerkTutorial2(); }

    TutorialScript& Script() { return script_; }

    // The stage.
    void Say(const std::string& text, bool tapToContinue, CharacterEmote face) override;
    void SayInPlace(const std::string& text, bool tapToContinue, CharacterEmote face) override;
    void ShowFader(float) override {}
    void HideSpeaker() override {}
    void SetScreenButtonActive(bool) override {}
    void OpenAvatarPicker() override {}
    void OpenQuestWindow() override;
    void OpenNotificationsPopup() override {}
    void OpenOfflineInfoPopup() override {}
    void HideHomeAvatarInstant() override {}
    void SetNavBarVisible(bool visible) override;
    void SetCoinVisible(bool) override {}
    void GrowCoin() override {}
    void SetQuestStripVisible(bool) override {}
    void SetShopButtonVisible(bool) override {}
    void ShowNavButtons(NavButtons) override {}
    void ShowNavArrow(NavArrow arrow) override;
    void ShowHypeNavButton() override;
    void SetNavCloseEnabled(bool enabled) override;
    void SetMinersTabButtons(MinersButtons buttons) override;
    void ShowMinersOfflineTab() override;
    void CloseMinersTab() override;
    bool HypeTabOpen() const override;
    void ShowCoinWidgetArrow() override;
    void WipeRun() override {}
    void CreateNextQuest() override {}
    void UpdateLeaderboard() override;
    void SaveGame() override;
    void TrackTutorialEvent(const std::string& attributionEvent, const std::string& type) override;

private:
    TutorialScript script_;
};
