#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/TutorialCharacter.h"

enum class GeneratorUiTabState;
namespace Lootboxes {
class LootboxesForExistingUsersUI;
}
namespace engine::ui {
class Button;
}

// Guides the player once through the first unboxing and assignment (open the box, press assign,
// put the add-on on a miner), and starts the add-ons-unlocked grant when the add-on level is
// reached. The step is stored; the listeners of steps 1 and 2 live only in memory, so a player
// who leaves at step 1 or 2 does not see the rest.
class AddonsTutorial : public engine::ComponentOf<AddonsTutorial> {
public:
    static constexpr int UnlockLevel = 11;
    static constexpr float FaderAlpha = 0.75f;
    // Scene buttons the player may still press in steps 1 and 2.
    inline static const std::string AssignButtonName = "AssignButton";
    inline static const std::string SetAddonButtonName = "Set Addon Button";

    engine::Ref<::TutorialCharacter> TutorialCharacter;
    engine::Ref<Lootboxes::LootboxesForExistingUsersUI> addOnsUnlockedPopup;
    std::string OpenBoxMessage;
    std::string AssignMinerMessage;
    std::string ReassignAddonMessage;
    engine::Ref<engine::GameObject> AssignFromBoxTutorialArrow;
    // The unbox overlay's close and open-more buttons, locked while the first box waits.
    engine::Ref<engine::ui::Button> UnboxCloseButton;
    engine::Ref<engine::ui::Button> UnboxOpenMoreButton;
    bool tutorialInProgress = false;

    void TryStartTutorial() { tutorialInProgress = true; }
    void OnNewItemPopupClosed();

    // What the unbox overlay reports.
    void UnboxableAddonShown();
    void AddonWasUnboxed();
    void OpenAnimationFinished() { openAnimationFinished_ = true; }
    // The overlay went away (the back key) before the player reached the add-ons sub-tab: the
    // locked buttons come back and the tutorial waits for the next box from the start.
    void UnboxOverlayClosed();

    void GeneratorTabSwitched(GeneratorUiTabState newTab);
    void AddonWasAssigned();
    void SetupUnboxButtonsEnabled(bool buttonEnabled);
    void SetLastArrowActive(bool active);

protected:
    void Start() override { tutorialInProgress = true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine WaitAfterUnboxing();
    void GeneratorAddonTabOpened();
    void ShowMessage(const std::string& text, CharacterEmote emote);
    void StopListeningForTab();

    std::vector<Tutorial::TutorialUtils::ButtonWithPreviousState> disabledButtons;
    std::vector<Tutorial::TutorialUtils::ButtonWithPreviousState> slotStepButtons_;
    engine::ListenerId newItemClosed_;
    engine::ListenerId boxShown_;
    engine::ListenerId unboxed_;
    engine::ListenerId overlayClosed_;
    engine::ListenerId animationFinished_;
    engine::ListenerId tabSwitched_;
    engine::ListenerId assigned_;
    engine::ListenerId arrowOnHidden_;
    engine::CoroutineHandle waitAfterUnboxing_;
    bool openAnimationFinished_ = false;
    // A box of steps 0-1 was shown or opened and the overlay has not been closed since.
    bool engaged_ = false;
};
