/*
 * Presents one boost offer and carries the player's answer to the boost code. Show stores the
 * offer, fills the texts, starts the entrance animation and locks both answers until UnlockAnswers
 * has waited. Starting hands the stored values to the tap-value overlay and begins the tap count,
 * while declining reports the boost as finished and the gift as declined. The back key takes the
 * decline path through OnCloseButtonPressed.
 */
#include "ui/TapValuePopup.h"

#include "core/BoostManager.h"
#include "core/BoostUIHandler.h"
#include "core/GameCore.h"
#include "core/TapValueOverlay.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/TextFormat.h"
#include "util/AudioIDs.h"
#include "util/ColorHelper.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"

void TapValuePopup::Show(int value, float timeInSeconds, int myLevel, bool disableDecline) {
    engine::Audio::Play(AudioIDs::itemCollect);
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(true);
    }
    multiplier = value;
    time = timeInSeconds;
    level = myLevel;
    // A level outside the icon list leaves the icon as it was. The sign is tested before the cast,
    // which would turn a negative level into a huge index.
    if (tapBoostIcon != nullptr && myLevel >= 0 && static_cast<std::size_t>(myLevel) < tapBoostIcons.size()) {
        tapBoostIcon->SetSprite(tapBoostIcons[static_cast<std::size_t>(myLevel)]);
    }
    if (headlineText != nullptr) {
        headlineText->SetColor(ColorHelper::GetColorForLevel(myLevel, false));
    }
    ui_refs::SetText(bodyText, "Tap value x" + std::to_string(value) + " for " +
                                   platform::TextFormat::Float7(timeInSeconds) + " seconds.");
    SetupDeclineButton(!disableDecline);
    if (fader != nullptr) {
        if (auto* graphic = fader->GetComponent<engine::ui::Graphic>()) {
            graphic->SetAlpha(0.0f);
        }
        VyTween::FadeIn(*fader, 0.25f, 0.0f, VyTween::EaseType_linear, 0.75f, false);
    }
    if (holder != nullptr) {
        holder->transform().SetLocalScale({0.7f, 0.7f, 0.7f});
        VyTween::ScaleIn(*holder, 0.25f, 0.0f, VyTween::EaseType_easeOutBack, false);
    }
    // Each showing locks the answers again, and this has to happen before the coroutine that lifts
    // the lock is started.
    canBeClosed = false;
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) {
        StartCoroutine(UnlockAnswers());
    }
}

engine::Coroutine TapValuePopup::UnlockAnswers() {
    co_await engine::WaitForSeconds(0.5f);
    canBeClosed = true;
}

void TapValuePopup::SetupDeclineButton(bool active) {
    // Kept apart from the button's own state because the back key does not pass through the button
    // and has to ask for itself.
    declineAllowed_ = active;
    if (declineButton != nullptr) {
        declineButton->SetInteractable(active);
    }
    if (declineButtonText != nullptr) {
        declineButtonText->SetAlpha(active ? 1.0f : 0.5f);
    }
}

void TapValuePopup::StartButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // The click is heard even while the answer is still locked, but nothing else happens.
    if (!canBeClosed) {
        return;
    }
    Hide();
    BoostManager* boosts = BoostManager::instance;
    if (boosts != nullptr && boosts->uiHandler != nullptr && boosts->uiHandler->tapValueOverlay != nullptr) {
        boosts->uiHandler->tapValueOverlay->Show(multiplier, time, level);
    }
    if (GameCore* core = GameCore::instance) {
        core->SetNavButtonsEnabled(false);
        core->StartTapBoostCount();
    }
}

void TapValuePopup::DeclineButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (!canBeClosed) {
        return;
    }
    engine::Audio::Play(AudioIDs::deny);
    Hide();
    if (BoostManager::instance != nullptr) {
        BoostManager::instance->BoostFinished(BoostManager::BoostType::TapValue);
    }
    if (GameCore::instance != nullptr) {
        GameCore::instance->DeclineGift();
    }
}

void TapValuePopup::OnCloseButtonPressed() {
    if (!declineAllowed_) {
        return;
    }
    // During the lock the first frame of a held key goes on to DeclineButtonPressed, which only
    // clicks, and the following frames stop here. If the key is still down when the lock lifts,
    // the decline goes through.
    if (!canBeClosed) {
        if (lockedBackClicked_) {
            return;
        }
        lockedBackClicked_ = true;
    }
    DeclineButtonPressed();
}

void TapValuePopup::LateUpdate() {
    if (!engine::Input::BackKeyHeld()) {
        // Letting go of the key re-arms the click for the next hold. It comes before the base
        // class handles the key for this frame.
        lockedBackClicked_ = false;
    }
    StandardPopup::LateUpdate();
}
