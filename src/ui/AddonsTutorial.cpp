/*
 * Leads the player through a first add-on: open a box, go to the miner's add-on tab, assign the
 * add-on. Events from the box overlay, the tabs and the add-on slot drive it, and the step kept in
 * AddonGlobals decides which of them still count. Closing the overlay before the tab is reached
 * undoes the changes and returns to the first step. The buttons disabled at each stage are stored,
 * so that they can be restored when it ends.
 */
#include "ui/AddonsTutorial.h"

#include "addons/AddonGlobals.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/PlayerData.h"
#include "engine/ui/Button.h"
#include "ui/AddonsUnboxOverlay.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorAddonUI.h"
#include "ui/GeneratorUI.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/LootboxesHolderUI.h"
#include "ui/NewItemPopup.h"
#include "util/EngineEventExtension.h"

namespace {

using Tutorial::TutorialUtils;

// An unscoped enum, so its values compare directly with the int step that AddonGlobals returns.
enum Step { NotStarted = 0, BoxOpened = 1, AddonTabReached = 2, Done = 3 };

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void AddonsTutorial::OnEnable() {
    // The returned handles are kept because OnDisable needs them to remove exactly these
    // listeners.
    newItemClosed_ = NewItemPopup::OnPopupWasClosed.AddListener(*this, [this] { OnNewItemPopupClosed(); });
    boxShown_ = BoxUI::UnboxableAddonShown.AddListener(*this, [this] { UnboxableAddonShown(); });
    unboxed_ = AddonsUnboxOverlay::OnAddonUnboxed.AddListener(*this, [this] { AddonWasUnboxed(); });
    overlayClosed_ = AddonsUnboxOverlay::OnOverlayClosed.AddListener(*this, [this] { UnboxOverlayClosed(); });
}

void AddonsTutorial::OnDisable() {
    // Only this tutorial's own listeners go: the top bar listens to the same assignment event.
    NewItemPopup::OnPopupWasClosed.RemoveListener(newItemClosed_);
    BoxUI::UnboxableAddonShown.RemoveListener(boxShown_);
    AddonsUnboxOverlay::OnAddonUnboxed.RemoveListener(unboxed_);
    AddonsUnboxOverlay::OnOverlayClosed.RemoveListener(overlayClosed_);
    // This handle and the two removed after it are set by later steps rather than by OnEnable, and
    // may still be waiting when the tutorial is disabled.
    AddonsUnboxOverlay::OnOpenAnimationFinished.RemoveListener(animationFinished_);
    StopListeningForTab();
    GeneratorAddonUI::AddonWasAssigned.RemoveListener(assigned_);
}

void AddonsTutorial::OnNewItemPopupClosed() {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    // The level must match exactly: a player past UnlockLevel, or one who has prestiged, does not
    // get the popup here.
    if (player == nullptr || player->level != UnlockLevel || player->prestigeLevel != 0) return;
    // The popup itself keeps the grant to once per player.
    if (addOnsUnlockedPopup) addOnsUnlockedPopup->Show();
}

void AddonsTutorial::ShowMessage(const std::string& text, CharacterEmote emote) {
    if (TutorialCharacter) TutorialCharacter->ShowWithFader(text, true, emote, FaderAlpha);
}

void AddonsTutorial::UnboxableAddonShown() {
    if (AddonGlobals::CurrentAddonsTutorialStep() != NotStarted) return;
    engaged_ = true;
    ShowMessage(OpenBoxMessage, CharacterEmote::Happy);
    // Close and open-more stay disabled until the add-on tab is reached or the overlay closes.
    SetupUnboxButtonsEnabled(false);
}

void AddonsTutorial::AddonWasUnboxed() {
    // The step stays at NotStarted during the opening animation, so the running check is what
    // stops a second box from starting a second wait.
    if (AddonGlobals::CurrentAddonsTutorialStep() != NotStarted || waitAfterUnboxing_.IsRunning()) return;
    engaged_ = true;
    waitAfterUnboxing_ = StartCoroutine(WaitAfterUnboxing());
}

engine::Coroutine AddonsTutorial::WaitAfterUnboxing() {
    // Reset before listening; a true left from an earlier box would end the wait at once.
    openAnimationFinished_ = false;
    AddonsUnboxOverlay::OnOpenAnimationFinished.RemoveListener(animationFinished_);
    animationFinished_ = EngineEventExtension::AddSingleCallListener(AddonsUnboxOverlay::OnOpenAnimationFinished,
                                                                     [this] { OpenAnimationFinished(); });
    co_await engine::WaitUntil([this] { return openAnimationFinished_; });
    disabledButtons = TutorialUtils::DisableAllButtonsExcept({AssignButtonName});
    ShowMessage(AssignMinerMessage, CharacterEmote::Neutral);
    if (TutorialCharacter) {
        // The arrow appears only after the speaker has gone. The lambda holds its own copy of the
        // reference.
        arrowOnHidden_ = EngineEventExtension::AddSingleCallListener(TutorialCharacter->OnHidden, [arrow = AssignFromBoxTutorialArrow] {
            SetActive(arrow, true);
        });
    }
    // Drops an earlier tab listener so that one switch is not handled twice.
    StopListeningForTab();
    tabSwitched_ = GeneratorsPopUpUIManager::OnTabSwitched.AddListener(
        *this, [this](GeneratorUiTabState tab) { GeneratorTabSwitched(tab); });
    // Set only after the animation and the message, so boxes opened from now on no longer restart
    // this part.
    AddonGlobals::SetCurrentAddonsTutorialStep(BoxOpened);
}

void AddonsTutorial::UnboxOverlayClosed() {
    const int step = AddonGlobals::CurrentAddonsTutorialStep();
    // A close the tutorial took no part in (no box of its steps shown) leaves the speaker alone.
    if (!engaged_ || (step != NotStarted && step != BoxOpened)) return;
    engaged_ = false;
    // The overlay may close during the animation; stopping the wait keeps it from disabling
    // buttons afterwards.
    StopCoroutine(waitAfterUnboxing_);
    AddonsUnboxOverlay::OnOpenAnimationFinished.RemoveListener(animationFinished_);
    StopListeningForTab();
    // Must come before Hide below, or hiding the speaker would switch the arrow on again.
    if (TutorialCharacter) TutorialCharacter->OnHidden.RemoveListener(arrowOnHidden_);
    TutorialUtils::Restore(disabledButtons);
    disabledButtons.clear();
    SetupUnboxButtonsEnabled(true);
    SetActive(AssignFromBoxTutorialArrow, false);
    if (TutorialCharacter && TutorialCharacter->IsUp()) TutorialCharacter->Hide();
    // The next box starts the tutorial from its first message.
    AddonGlobals::SetCurrentAddonsTutorialStep(NotStarted);
}

void AddonsTutorial::StopListeningForTab() {
    GeneratorsPopUpUIManager::OnTabSwitched.RemoveListener(tabSwitched_);
    tabSwitched_ = {};
}

void AddonsTutorial::GeneratorTabSwitched(GeneratorUiTabState newTab) {
    if (newTab != GeneratorUiTabState::Addons) return;
    // The first set of buttons is given back before GeneratorAddonTabOpened disables its own.
    TutorialUtils::Restore(disabledButtons);
    disabledButtons.clear();
    StopListeningForTab();
    GeneratorAddonTabOpened();
}

void AddonsTutorial::GeneratorAddonTabOpened() {
    // From here a closing overlay no longer resets the step, because UnboxOverlayClosed returns
    // when this is false.
    engaged_ = false;
    SetActive(AssignFromBoxTutorialArrow, false);
    SetupUnboxButtonsEnabled(true);
    slotStepButtons_ = TutorialUtils::DisableAllButtonsExcept({SetAddonButtonName, AssignButtonName});
    // Fires once, on the first assignment: it returns the buttons, hides the arrow and finishes
    // the tutorial.
    assigned_ = EngineEventExtension::AddSingleCallListener(GeneratorAddonUI::AddonWasAssigned, [this] {
        TutorialUtils::Restore(slotStepButtons_);
        slotStepButtons_.clear();
        SetLastArrowActive(false);
        AddonWasAssigned();
    });
    SetLastArrowActive(true);
    AddonGlobals::SetCurrentAddonsTutorialStep(AddonTabReached);
}

void AddonsTutorial::AddonWasAssigned() {
    ShowMessage(ReassignAddonMessage, CharacterEmote::Neutral);
    AddonGlobals::SetCurrentAddonsTutorialStep(Done);
}

void AddonsTutorial::SetupUnboxButtonsEnabled(bool buttonEnabled) {
    for (const auto& button : {UnboxCloseButton, UnboxOpenMoreButton}) {
        if (button) button->SetEnabled(buttonEnabled);
    }
}

// Searches from the end for the last row whose miner is owned: with owned counts 5, 2 and 0, the
// second row gets the arrow. Nothing happens if no miner is owned or the miner screen is absent.
void AddonsTutorial::SetLastArrowActive(bool active) {
    GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    if (hub == nullptr || hub->genUI == nullptr) return;
    const auto& rows = hub->genUI->genUIs;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const GeneratorUI* ui = *row;
        if (ui == nullptr || ui->MyGenerator == nullptr || ui->MyGenerator->generatorsOwned < 1) continue;
        if (ui->GeneratorAddonUI) SetActive(ui->GeneratorAddonUI->TutorialArrow, active);
        return;
    }
}
