/*
 * Drives a progress bar that leads up to a lootbox. An opening normally compares the handler's
 * stored share with the share last shown, runs the bar if they differ, then pulses the text and,
 * when a box is due, starts a delayed coroutine that grants, saves and opens it. The grant ends in
 * the same refresh, so the bar also follows the progress left after the claim.
 * lastSetProgressWidth carries the shown share between openings, and two coroutine handles let the
 * bar run and the pending box be stopped on disable.
 */
#include "ui/QuestLootboxUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "addons/AddonGlobals.h"
#include "addons/LootboxesDataAccessor.h"
#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "platform/PlayerPrefs.h"
#include "rewards/QuestLootboxHandler.h"
#include "ui/AddonsUnboxOverlay.h"
#include "ui/GameUIManager.h"
#include "ui/QuestUIManager.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

constexpr float kPulseScale = 1.3f;
constexpr float kPulseUpSeconds = 0.2f;
constexpr float kPulseDownSeconds = 0.3f;

}  // namespace

QuestLootboxUI::QuestLootboxUI() { gameAwake_ = GameCore::OnGameAwake.Listen([this] { OnGameAwake(); }); }

void QuestLootboxUI::OnGameAwake() {
    const float progress = QuestLootboxHandler::NormalizedProgress();
    SetNormalizedProgressImageWidth(progress, false, nullptr);
    UpdateProgressText();
    // Despite its name this holds the normalized share from 0 to 1, not a width in units;
    // RefreshDisplayedData compares it with the stored share.
    lastSetProgressWidth = progress;
    // A full bar on the day's cooldown (a restored copy can hold both) waits for the next day.
    wasInitializedWithFullProgress = QuestLootboxHandler::CanUserReceiveQuestLootbox();
}

void QuestLootboxUI::OnEnable() {
    // Disabling can stop the pulse halfway and leave the text enlarged, so each opening starts
    // again from normal size.
    if (ProgressText) ProgressText->gameObject().transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // The bar already stood full at wake and has no way to run, so the finishing step is called
    // directly. The flag is then cleared, and later openings go through the normal comparison.
    if (wasInitializedWithFullProgress) {
        ProgressAnimationFinished();
        SetPopupButtonsInteractable(false);
        wasInitializedWithFullProgress = false;
    } else {
        RefreshDisplayedData();
    }
    RefreshDisplayState();
}

void QuestLootboxUI::OnDisable() {
    // The popup's deferred steps died with it: the bar snaps to what is stored.
    StopCoroutine(animation_);
    StopCoroutine(pendingBox_);
    UpdateProgressText();
    SetNormalizedProgressImageWidth(QuestLootboxHandler::NormalizedProgress(), false, nullptr);
    if (ProgressText) VyTween::Stop(ProgressText->gameObject());
}

void QuestLootboxUI::UpdateProgressText() {
    if (!ProgressText) return;
    ProgressText->SetText(std::to_string(QuestLootboxHandler::CurrentProgress()) + " / " +
                          std::to_string(QuestLootboxHandler::RequiredProgress));
}

float QuestLootboxUI::ProgressWidth() const {
    return ProgressImage ? engine::ui::RectOf(ProgressImage->gameObject()).SizeDelta().x : 0.0f;
}

void QuestLootboxUI::SetWidth(float width) {
    if (!ProgressImage) return;
    engine::RectTransform& rect = engine::ui::RectOf(ProgressImage->gameObject());
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

// Input is clamped, so 1.2 still gives 339. A snap calls onFinished before returning; an animated
// run calls it at the end, and not at all if the run is stopped. The callback may be empty.
void QuestLootboxUI::SetNormalizedProgressImageWidth(float normalizedProgress, bool animate, std::function<void()> onFinished) {
    const float width = std::clamp(normalizedProgress, 0.0f, 1.0f) * FullBarWidth;
    if (animate) {
        // Two runs would both write the width each frame, so the old one stops first. The new one
        // starts from the width on screen, which avoids a jump.
        StopCoroutine(animation_);
        animation_ = StartCoroutine(AnimateProgress(ProgressWidth(), width, std::move(onFinished)));
        return;
    }
    SetWidth(width);
    if (onFinished) onFinished();
}

engine::Coroutine QuestLootboxUI::AnimateProgress(float widthFrom, float widthTo, std::function<void()> onFinished) {
    co_await engine::WaitForSeconds(AnimationDelay);
    for (float t = 0.0f; t < AnimationSeconds; t += engine::Time::DeltaTime()) {
        const float share = ProgressBarCurve.Sample(t / AnimationSeconds);
        SetWidth(widthFrom + (widthTo - widthFrom) * share);
        co_await engine::WaitForFrame();
    }
    // The loop ends before the curve reaches its last key: with frames of 0.2 seconds the last
    // sample is at 0.6 of 0.7. This line closes the remaining distance.
    SetWidth(widthTo);
    if (onFinished) onFinished();
}

void QuestLootboxUI::RefreshDisplayedData() {
    const bool canReceive = QuestLootboxHandler::CanUserReceiveQuestLootbox();
    // With a box due, the claim and close buttons lock until the box has been shown.
    if (canReceive) SetPopupButtonsInteractable(false);
    const float stored = QuestLootboxHandler::NormalizedProgress();
    // Compares shares, not widths. Going from 0.3 to 0.4 exceeds the tolerance and runs the bar
    // from 101.7 to 135.6, while rounding noise does not.
    if (std::abs(stored - lastSetProgressWidth) > 0.01f) {
        SetNormalizedProgressImageWidth(stored, true, [this] { ProgressAnimationFinished(); });
        // Recorded when the run starts, not when it ends, so another refresh during the run does
        // not restart it. If the popup closes midway, OnDisable snaps the bar to the stored share.
        lastSetProgressWidth = stored;
    } else if (canReceive) {
        ProgressAnimationFinished();
    }
    RefreshDisplayState();
}

// The number changes only here, once the bar has arrived, so text and bar agree at the end of a
// run.
void QuestLootboxUI::ProgressAnimationFinished() {
    UpdateProgressText();
    if (ProgressText) {
        engine::GameObject& text = ProgressText->gameObject();
        VyTween::ScaleTo(text, VyTweenObject(kPulseScale, kPulseScale, kPulseScale, kPulseUpSeconds, 0.0f, "linear", true, false));
        // Delayed by the length of the first tween: the text grows from 0 to 0.2 seconds and
        // shrinks from 0.2 to 0.5.
        VyTween::ScaleTo(text, VyTweenObject(1.0f, 1.0f, 1.0f, kPulseDownSeconds, kPulseUpSeconds, "linear", true, false));
    }
    // This can be reached again while a box is still waiting, and a second coroutine would grant a
    // second box.
    if (QuestLootboxHandler::CanUserReceiveQuestLootbox() && !pendingBox_.IsRunning()) {
        pendingBox_ = StartCoroutine(ShowLootboxAfterWait(ShowLootboxDelay));
    }
}

engine::Coroutine QuestLootboxUI::ShowLootboxAfterWait(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ShowLootbox();
    co_await engine::WaitForFrame();
    SetPopupButtonsInteractable(true);
}

void QuestLootboxUI::ShowLootbox() {
    // Owed and paid in one save: the counter's reset and the box land together or not at all.
    Lootboxes::LootboxesDataAccessor::IncreaseLootboxAmount(Lootboxes::LootboxType::Normal, 1);
    // Has to come before the refresh below, which would otherwise still find a box due.
    QuestLootboxHandler::HandleLootboxClaimed();
    platform::PlayerPrefs::Save();
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance)) hub->ShowAddonsUnboxOverlay(Lootboxes::LootboxType::Normal);
    // Kept while the popup is closed: the overlay stays up above it, and one box is one listener.
    AddonsUnboxOverlay::OnAssignButtonPressed.RemoveListener(assignPressed_);
    assignPressed_ = AddonsUnboxOverlay::OnAssignButtonPressed.AddListener(*this, [this] { OnAssignPressed(); });
    RefreshDisplayedData();
}

void QuestLootboxUI::OnAssignPressed() {
    AddonsUnboxOverlay::OnAssignButtonPressed.RemoveListener(assignPressed_);
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance); hub != nullptr && hub->questUI != nullptr) {
        hub->questUI->Hide(false);
    }
    // Hiding the popup may stop the coroutine that would unlock the buttons, so they are unlocked
    // here as well.
    SetPopupButtonsInteractable(true);
}

// Until addons are unlocked and one has been created, both holders stay hidden. After that the
// cooldown decides which one of the two shows.
void QuestLootboxUI::RefreshDisplayState() {
    const bool shown = AddonGlobals::HasPlayerUnlockedAddons() && AddonGlobals::HasUserEverCreatedAddon();
    const bool cooldown = QuestLootboxHandler::IsQuestLootboxOnCooldown();
    if (BoxHolder) BoxHolder->SetActive(shown && !cooldown);
    if (CooldownHolder) CooldownHolder->SetActive(shown && cooldown);
}

void QuestLootboxUI::SetPopupButtonsInteractable(bool interactable) {
    for (const auto& button : {ClaimQuestRewardButton, ClosePopupButton}) {
        if (button) button->SetInteractable(interactable);
    }
}
