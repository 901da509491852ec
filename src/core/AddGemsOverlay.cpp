/*
 * Shows a gem gain on one reused object. Show cancels what the previous gain left running, sets
 * the text and burst size, and starts two coroutines whose handles it keeps for the next cancel:
 * one fades the text in and out, the other plays the sound and burst shortly after.
 */
#include "core/AddGemsOverlay.h"

#include <algorithm>
#include <string>

#include "core/UnitNameUtil.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"

engine::ui::ParticleSystem* AddGemsOverlay::ParticleSystem() const {
    return particles != nullptr ? particles->GetComponentInChildren<engine::ui::ParticleSystem>(true) : nullptr;
}

void AddGemsOverlay::Show(int value, int /*level*/) {
    if (!ui_refs::IsAttached(*this)) {
        return;
    }
    gameObject().SetActive(true);
    VyTween::Stop(gameObject());
    if (gemAmountText != nullptr) {
        VyTween::Stop(gemAmountText->gameObject());
    }
    // Without this stop, a burst still waiting from the previous gain would fire as well as the
    // new one.
    StopCoroutine(particleEnumerator);
    ui_refs::SetText(gemAmountText,
                     "+ " + std::to_string(value) + UnitNameUtil::ChooseUnit(" Gem", " Gems", static_cast<double>(value)));
    gameObject().transform().SetLocalScale({0, 0, 0});
    VyTween::ScaleIn(gameObject(), 0.5f, 0.0f, VyTween::EaseType_easeOutBack, false);
    StopCoroutine(fadeText);
    fadeText = StartCoroutine(FadeTextStep());
    if (engine::ui::ParticleSystem* system = ParticleSystem()) {
        // The text names the full amount while the burst is capped: 5 gems give 5 particles, 5000
        // give 60, and a negative value gives 0.
        system->SetBurstCount(std::clamp(value, 0, MaxBurstParticles));
    }
    ui_refs::SetActive(particles, false);
    particleEnumerator = StartCoroutine(ParticleStep());
}

void AddGemsOverlay::Hide() {
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(false);
    }
}

engine::Coroutine AddGemsOverlay::FadeTextStep() {
    if (gemAmountText == nullptr) {
        co_return;
    }
    engine::GameObject& text = gemAmountText->gameObject();
    gemAmountText->SetAlpha(0.0f);
    VyTween::FadeIn(text, 0.5f, 0.0f, VyTween::EaseType_linear, 1.0f, false);
    // Counted from the start of the fade-in, so the text stays fully visible for about 2.5
    // seconds. Afterwards the object remains active with a transparent text until Hide.
    co_await engine::WaitForSeconds(3.0f);
    VyTween::FadeOut(text, 0.5f, 0.0f, VyTween::EaseType_linear, 0.0f, false);
}

engine::Coroutine AddGemsOverlay::ParticleStep() {
    co_await engine::WaitForSeconds(0.1f);
    engine::Audio::Play(AudioIDs::gemCollect);
    ui_refs::SetActive(particles, true);
    if (engine::ui::ParticleSystem* system = ParticleSystem()) {
        system->Play();
    }
}
