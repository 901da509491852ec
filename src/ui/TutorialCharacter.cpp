/*
 * Runs the tutorial's speaking figure. Showing a text sets up scale and fade tweens and starts a
 * timer that raises OnAnimatedIn; hiding plays the way out and starts a second timer that switches
 * the object off. The two coroutine handles tie these together: Show cancels a pending switch-off,
 * and a new text cancels the announcement of the one before. The button helpers at the end return
 * records of what they changed, which the caller has to keep and pass to the matching undo call.
 */
#include "ui/TutorialCharacter.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/CharacterController.h"
#include "util/ColorTool.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

engine::StaticEvent<> TutorialCharacter::OnAnimatedIn;

namespace {

// Doubles as the delay of the bubble's tweens: the figure grows from 0 to 0.5 s, the bubble from
// 0.5 to 1.0 s, and AnimatedInSeconds ends at that same 1.0 s.
constexpr float TweenSeconds = 0.5f;

void StopTweens(const engine::Ref<engine::GameObject>& object) {
    if (object) VyTween::Stop(*object);
}

}  // namespace

void TutorialCharacter::Show(const std::string& text, bool showTapToHoldLabel, CharacterEmote emote) {
    // A switch-off left over from Hide would otherwise deactivate the object in the middle of the
    // new text.
    StopCoroutine(hideEnumerator);
    if (fader) fader->SetActive(false);
    gameObject().SetActive(true);
    UpdateLooks();
    if (character) {
        VyTween::Stop(*character);
        character->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        VyTween::ScaleIn(*character, TweenSeconds, 0.0f, VyTween::EaseType_easeOutBack, false);
    }
    ShowText(text, showTapToHoldLabel, emote);
    if (miniCharacter) miniCharacter->HideAnimation();
}

void TutorialCharacter::ShowWithFader(const std::string& text, bool showTapToHoldLabel, CharacterEmote emote, float alpha) {
    Show(text, showTapToHoldLabel, emote);
    // Has to follow Show, which switches the fader off.
    ShowFader(alpha);
}

// Changes the text without scaling the figure in again. It neither activates the object nor
// cancels a pending switch-off, so it suits a figure that is already up.
void TutorialCharacter::ShowText(const std::string& text, bool showTapToHoldLabel, CharacterEmote emote) {
    text_ = text;
    StopTweens(bubble);
    StopTweens(tapToContinueLabel);
    if (bubble) {
        bubble->SetActive(true);
        if (bubbleText) bubbleText->SetText(text);
        // The bubble's size is right in the first frame of its fade-in.
        engine::ui::LayoutRebuilder::RebuildSubtree(bubble->Parent() != nullptr ? *bubble->Parent() : *bubble);
        ColorTool::SetAlpha(*bubble, 0.0f);
        bubble->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        VyTween::FadeIn(*bubble, TweenSeconds, TweenSeconds, VyTween::EaseType_linear, 1.0f, false);
        VyTween::ScaleIn(*bubble, TweenSeconds, TweenSeconds, VyTween::EaseType_easeOutBack, false);
    }
    // Cleared for every text, so a label left by the previous one is gone when this one asks for
    // none.
    if (tapToContinueLabel) ColorTool::SetAlpha(*tapToContinueLabel, 0.0f);
    if (characterController) characterController->ShowEmote(emote);
    // Restarting the timer gives one event for the latest text: a second text at 0.4 s moves the
    // event from 1.0 s to 1.4 s.
    StopCoroutine(animatedIn_);
    animatedIn_ = StartCoroutine(RaiseAnimatedIn());
    if (showTapToHoldLabel && tapToContinueLabel) {
        VyTween::FadeIn(*tapToContinueLabel, TweenSeconds, LabelDelay, VyTween::EaseType_linear, 1.0f, false);
    }
}

engine::Coroutine TutorialCharacter::RaiseAnimatedIn() {
    co_await engine::WaitForSeconds(AnimatedInSeconds);
    OnAnimatedIn.Invoke();
}

void TutorialCharacter::ShowFader(float alpha) {
    if (!fader) return;
    fader->SetActive(true);
    VyTween::Stop(*fader);
    ColorTool::SetAlpha(*fader, 0.0f);
    VyTween::FadeIn(*fader, TweenSeconds, 0.0f, VyTween::EaseType_linear, alpha, false);
}

void TutorialCharacter::HideFader() {
    if (fader) fader->SetActive(false);
}

void TutorialCharacter::Hide() {
    HideFader();
    StopCoroutine(hideEnumerator);
    // When the object is already off the tweens and the timer are skipped, but the mini character
    // still returns and OnHidden is still raised.
    if (gameObject().ActiveSelf()) {
        StopTweens(bubble);
        StopTweens(tapToContinueLabel);
        StopTweens(character);
        if (bubble) VyTween::FadeOut(*bubble, TweenSeconds, 0.0f, VyTween::EaseType_linear, 0.0f, false);
        if (tapToContinueLabel) VyTween::FadeOut(*tapToContinueLabel, TweenSeconds, 0.0f, VyTween::EaseType_linear, 0.0f, false);
        if (character) {
            // Hiding halfway through the scale-in starts the way out from full size.
            character->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            VyTween::ScaleOut(*character, TweenSeconds, 0.0f, VyTween::EaseType_easeInBack, false);
        }
        // A text hidden before its second is up raises nothing.
        StopCoroutine(animatedIn_);
        // The wait of 1.0 s outlasts the 0.5 s tweens, so they finish before the object goes off.
        hideEnumerator = StartCoroutine(SwitchOff());
    }
    if (miniCharacter) miniCharacter->ShowAnimation();
    // Raised at once, while the figure is still shrinking.
    OnHidden.Invoke();
}

engine::Coroutine TutorialCharacter::SwitchOff() {
    co_await engine::WaitForSeconds(SwitchOffSeconds);
    gameObject().SetActive(false);
}

void TutorialCharacter::HideBubble() {
    if (bubble) VyTween::ScaleOut(*bubble, TweenSeconds, 0.0f, VyTween::EaseType_easeOutQuad, false);
}

void TutorialCharacter::UpdateLooks() {
    if (characterController) characterController->UpdateLooks();
}

// For the second between Hide and SwitchOff the object is still active; the handle makes the
// answer false from the moment of hiding.
bool TutorialCharacter::IsUp() const { return gameObject().ActiveInHierarchy() && !hideEnumerator.IsRunning(); }

namespace Tutorial {
namespace {

bool Excepted(const engine::ui::Button& button, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), button.gameObject().Name()) != names.end();
}

// Buttons on active objects, whether or not they are enabled or interactable now.
std::vector<engine::ui::Button*> ButtonsOnActiveObjects(const std::vector<std::string>& exceptionNames) {
    std::vector<engine::ui::Button*> found;
    for (engine::ui::Button* button : engine::SceneManager::FindObjectsOfType<engine::ui::Button>(true)) {
        if (!button->gameObject().ActiveInHierarchy() || Excepted(*button, exceptionNames)) continue;
        found.push_back(button);
    }
    return found;
}

}  // namespace

std::vector<TutorialUtils::ButtonWithPreviousState> TutorialUtils::DisableAllButtonsExcept(
    const std::vector<std::string>& exceptionNames) {
    std::vector<ButtonWithPreviousState> records;
    for (engine::ui::Button* button : ButtonsOnActiveObjects(exceptionNames)) {
        // The state is read before the button is disabled. One that was already disabled is
        // recorded as false, so Restore leaves it disabled.
        records.push_back({button, button->Enabled()});
        button->SetEnabled(false);
    }
    return records;
}

void TutorialUtils::Restore(const std::vector<ButtonWithPreviousState>& records) {
    for (const ButtonWithPreviousState& record : records) {
        if (record.Button) record.Button->SetEnabled(record.PreviousState);
    }
}

std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ListenerId>> TutorialUtils::AddClickEventToAllButtonsExcept(
    const std::function<void()>& action, const std::vector<std::string>& exceptionNames) {
    std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ListenerId>> hooks;
    for (engine::ui::Button* button : ButtonsOnActiveObjects(exceptionNames)) {
        hooks.emplace_back(button, button->OnClick().AddListener(action));
    }
    return hooks;
}

// Takes the hooks instead of names, so a button that was hooked and has since gone inactive is
// still unhooked.
void TutorialUtils::RemoveClickEventFromAllButtonsExcept(
    const std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ListenerId>>& hooks) {
    for (const auto& [button, id] : hooks) {
        if (button) button->OnClick().RemoveListener(id);
    }
}

}  // namespace Tutorial
