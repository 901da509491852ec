/*
 * Declares the scene component that stands between the game and TutorialScript. Calls from the
 * game core and the screens are mostly one-line forwards into script_, while the stage overrides
 * are the way back, called by the script to change what is on screen. Completion is the exception
 * to plain forwarding: it is answered from a static flag, so the methods that can change it are
 * written out in the source file, where they refresh that flag.
 */
#pragma once

#include "core/IFirstRunTutorial.h"
#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "tutorial/TutorialScript.h"

class CharacterController;
class CharacterSelection;
class GameCore;
class NotificationsPopup;
class OfflineIncomeInfoPopup;
class TutorialCharacter;

// The first-run tutorial, the feature gates and the one-off tips, on the scene. The rules live
// in TutorialScript; this component is its stage over the scene's screens. Screens the scene
// does not name are reached through the screen hub.
class TutorialManager : public engine::ComponentOf<TutorialManager>, public IFirstRunTutorial, public ITutorialStage {
public:
    // Shared by all instances and readable without one. IsTutorialCompleted answers from here and
    // does not ask the script.
    static engine::EngineStatic<bool> tutorialCompleted;

    // Scene references.
    engine::Ref<CharacterSelection> characterSelection;
    // May be left empty; speech then goes to the log.
    engine::Ref<TutorialCharacter> tutorialCharacter;
    engine::Ref<engine::GameObject> screenButton;
    engine::Ref<CharacterController> miniCharacter;
    engine::Ref<NotificationsPopup> notificationsPopup;
    engine::Ref<OfflineIncomeInfoPopup> offlineIncomeInfoPopup;
    // A separate reference from the shop button in the navigation bar, which ShowNavButtons
    // handles.
    engine::Ref<engine::GameObject> shopButton;

    TutorialManager();
    // Written by hand because script_ is bound to the object it was built for; a memberwise copy
    // would go on speaking through the original.
    TutorialManager(const TutorialManager& other);
    // An existing script_ cannot be rebound to another stage, so copying is possible only at
    // construction.
    TutorialManager& operator=(const TutorialManager&) = delete;

    // The tutorial behind the game core's tutorial handle; null without either.
    static TutorialManager* Of(const GameCore* core);

    // Writes the completion and every tip flag the skip covers.
    static void SkipAllTutorials();

    // Init and StartTutorial both refresh tutorialCompleted after the script has run.
    void Init() override;
    void StartTutorial() override;
    bool IsTutorialCompleted() const override { return tutorialCompleted; }
    // Leads from the interface to the static skip, which also works without an instance.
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
    // Not a plain forward: at the last step the flag has to be true before the script saves, and
    // it is read back afterwards.
    void CryptoTabClosed();
    void OfflineLevelPurchased() { script_.OfflineLevelPurchased(); }
    void NotificationsPopupClosed() { script_.NotificationsPopupClosed(); }
    void ScreenButtonPressed() { script_.ScreenButtonPressed(); }
    void CoinTapped() override { script_.CoinTapped(); }
    void ShowNewItemTutorial() override { script_.ShowNewItemTutorial(); }
    int GetCurrentTutorialStep() const { return script_.GetCurrentTutorialStep(); }

    bool PlayerCanGetGifts() const { return script_.playerCanGetGifts; }
    bool HasSeenAdBoostTutorial() const { return script_.hasSeenAdBoostTutorial; }
    void SkipAdBoostTutorial() { script_.SkipAdBoostTutorial(); }
    void ShowCasinoTutorial() { script_.ShowCasinoTutorial(); }
    void ShowVehiclePerkTutorial1() { script_.ShowVehiclePerkTutorial1(); }
    void ShowVehiclePerkTutorial2() { script_.ShowVehiclePerkTutorial2(); }

    // Calls made through this reference go straight to the script, without the refresh of
    // tutorialCompleted that Init, StartTutorial and CryptoTabClosed make.
    TutorialScript& Script() { return script_; }

    // The stage.
    void Say(const std::string& text, bool tapToContinue, CharacterEmote face) override;
    void SayInPlace(const std::string& text, bool tapToContinue, CharacterEmote face) override;
    void ShowFader(float alpha) override;
    void HideSpeaker() override;
    void SetScreenButtonActive(bool active) override;
    void OpenAvatarPicker() override;
    void OpenQuestWindow() override;
    void OpenNotificationsPopup() override;
    void OpenOfflineInfoPopup() override;
    void HideHomeAvatarInstant() override;
    // Showing the bar also puts back the arrow that was last requested.
    void SetNavBarVisible(bool visible) override;
    void SetCoinVisible(bool visible) override;
    void GrowCoin() override;
    void SetQuestStripVisible(bool visible) override;
    void SetShopButtonVisible(bool visible) override;
    void ShowNavButtons(NavButtons buttons) override;
    void ShowNavArrow(NavArrow arrow) override;
    void ShowHypeNavButton() override;
    void SetNavCloseEnabled(bool enabled) override;
    void SetMinersTabButtons(MinersButtons buttons) override;
    void ShowMinersOfflineTab() override;
    void CloseMinersTab() override;
    bool HypeTabOpen() const override;
    void ShowCoinWidgetArrow() override;
    void WipeRun() override;
    void CreateNextQuest() override;
    void UpdateLeaderboard() override;
    void SaveGame() override;
    void TrackTutorialEvent(const std::string& attributionEvent, const std::string& type) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TutorialScript script_;
    // Both ids are set in OnEnable and used up in OnDisable, so they mean something only while the
    // component is enabled.
    engine::ListenerId animatedInListener_;
    engine::ListenerId itemPlacedListener_;
    // The arrow last requested, kept even while no bar exists, because showing the bar clears what
    // it had drawn.
    NavArrow arrow_ = NavArrow::None;
};
