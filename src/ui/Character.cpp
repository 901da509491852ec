/*
 * Runs the speech bubble and the face that goes with it on one shared timetable. ShowText starts
 * the bubble's tweens, a coroutine for the face and the delayed Hide together, all counted from
 * the same delay. With a delay of 1 second, bubble and face appear at 1, and at 7 the bubble
 * starts to shrink as the face turns neutral.
 */
#include "ui/Character.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/CharacterController.h"
#include "util/ColorTool.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

constexpr float BubbleSeconds = 0.25f;

}  // namespace

void Character::Start() {
    if (bubble) bubble->SetActive(false);
    UpdateLooks();
}

void Character::UpdateLooks() {
    if (characterController) characterController->UpdateLooks();
}

void Character::SwitchOn() { gameObject().SetActive(true); }

void Character::ShowText(const std::string& text, float delay, CharacterEmote emote) {
    if (bubble) {
        // Ends the previous line's tweens first, as its pending shrink would otherwise close the
        // new bubble early.
        VyTween::Stop(*bubble);
        bubble->SetActive(true);
        if (bubbleText) bubbleText->SetText(text);
        // The bubble fits its text before its first visible frame.
        engine::ui::LayoutRebuilder::RebuildSubtree(*bubble);
        // The bubble is already active during the delay, so zero alpha and zero scale keep it
        // unseen until the tweens begin.
        ColorTool::SetAlpha(*bubble, 0.0f);
        bubble->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        VyTween::FadeIn(*bubble, BubbleSeconds, delay, VyTween::EaseType_linear, 1.0f, false);
        VyTween::ScaleIn(*bubble, BubbleSeconds, delay, VyTween::EaseType_easeOutBack, false);
    }
    // Without this stop, an earlier line's coroutine would turn the face neutral in the middle of
    // the new line.
    StopCoroutine(emoteEnumerator);
    emoteEnumerator = StartCoroutine(ChangeFace(delay, emote));
    Hide(delay + SpeakSeconds);
}

engine::Coroutine Character::ChangeFace(float delay, CharacterEmote emote) {
    co_await engine::WaitForSeconds(delay);
    if (characterController) characterController->ShowEmote(emote);
    co_await engine::WaitForSeconds(SpeakSeconds);
    if (characterController) characterController->ShowEmote(CharacterEmote::Neutral);
}

void Character::Hide(float delay) {
    if (!bubble) return;
    VyTween::ScaleOut(*bubble, BubbleSeconds, delay, VyTween::EaseType_easeInBack, false);
}

void Character::DisableAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) object->SetActive(false);
    }
}
