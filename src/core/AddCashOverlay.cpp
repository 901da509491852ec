/*
 * Shows a cash gain as a short-lived text line with a particle burst. Show copies the template,
 * fills in the amount and starts two coroutines: LineStep places, fades and destroys that one
 * copy, while ParticleStep plays a sound and the burst. The lines share currentlyShowingNum and
 * curDelay, which pick the height of the next line; Update starts the heights over once curDelay
 * has run out.
 */
#include "core/AddCashOverlay.h"

#include "core/LargeNumberConverter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"

namespace {

// FadeIn serves both directions here, since alpha is the target: LineStep passes 1 to make a text
// appear and 0 to make it vanish.
void FadeText(engine::ui::Text* text, float alpha, float seconds) {
    if (text != nullptr) {
        VyTween::FadeIn(text->gameObject(), seconds, 0.0f, VyTween::EaseType_linear, alpha, false);
    }
}

}  // namespace

void AddCashOverlay::Start() {
    if (Particles != nullptr && particleSys == nullptr) {
        particleSys = Particles->GetComponentInChildren<engine::ui::ParticleSystem>(true);
    }
}

int AddCashOverlay::BurstSize(int level) const {
    // With the default table level 2 gives 55. The size check covers a table shorter than four
    // entries, and an empty table gives 0.
    if (level >= 0 && level <= 3 && static_cast<std::size_t>(level) < particleBurstSize.size()) {
        return particleBurstSize[static_cast<std::size_t>(level)];
    }
    return particleBurstSize.empty() ? 0 : particleBurstSize.front();
}

void AddCashOverlay::Show(double value, int level) {
    if (lineTemplate == nullptr || !ui_refs::IsAttached(*this)) {
        return;
    }
    if (!gameObject().ActiveInHierarchy()) {
        gameObject().SetActive(true);
    }
    engine::GameObject& line = engine::GameObject::Instantiate(*lineTemplate, &gameObject());
    line.SetActive(true);
    AddCashUI* texts = line.GetComponent<AddCashUI>();
    if (texts == nullptr) {
        texts = &line.AddComponent<AddCashUI>();
    }
    engine::Audio::Play(AudioIDs::itemCollect);
    // Show may run before the engine has called Start, so the particle system is looked up here
    // too; a reference already set is kept.
    Start();
    VyTween::Stop(line);
    ui_refs::SetText(texts->CashAmountText, "+$" + LargeNumberConverter::GetValue(value, true));
    ui_refs::SetText(texts->CashNameText, LargeNumberConverter::GetName(value));
    line.transform().SetLocalScale({0, 0, 0});
    texts->StartCoroutine(LineStep(line, *texts));
    StartCoroutine(ParticleStep(BurstSize(level)));
}

engine::Coroutine AddCashOverlay::LineStep(engine::GameObject& line, AddCashUI& texts) {
    VyTween::ScaleIn(line, 0.5f, 0.0f, VyTween::EaseType_easeOutBack, false);
    for (engine::ui::Text* text : {texts.CashAmountText.Get(), texts.CashNameText.Get()}) {
        if (text != nullptr) {
            text->SetAlpha(0.0f);
        }
        FadeText(text, 1.0f, 0.5f);
    }
    curDelay = delay;
    // With the three default heights, successive lines take -10, -40, 20 and then -10 again; the
    // remainder below keeps the index inside positions.
    const float height = positions.empty() ? 0.0f : positions[static_cast<std::size_t>(currentlyShowingNum)];
    engine::ui::RectOf(line).SetAnchoredPosition({0.0f, height});
    currentlyShowingNum = positions.empty() ? 0 : (currentlyShowingNum + 1) % static_cast<int>(positions.size());
    co_await engine::WaitForSeconds(1.0f);
    FadeText(texts.CashAmountText, 0.0f, 0.5f);
    FadeText(texts.CashNameText, 0.0f, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
    engine::GameObject::Destroy(line, 0.1f);
}

engine::Coroutine AddCashOverlay::ParticleStep(int burst) {
    co_await engine::WaitForSeconds(0.0f);
    engine::Audio::Play(AudioIDs::cashCollect);
    if (particleSys != nullptr) {
        particleSys->SetBurstCount(burst);
        particleSys->Play();
    }
}

void AddCashOverlay::Update() {
    curDelay -= engine::Time::DeltaTime();
    if (curDelay <= 0) {
        currentlyShowingNum = 0;
    }
}
