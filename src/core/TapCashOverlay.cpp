/*
 * Runs one showing of a cash label. Show writes the amount, puts the reused object back to its
 * starting pose and starts the rise and the fade-in; FadeOutLater begins the fade-out, and Update
 * switches the object off once hideCounter has run down. Show first stops the tweens and coroutine
 * of an earlier showing, so the label can be shown again at any moment.
 */
#include "core/TapCashOverlay.h"

#include "core/LargeNumberConverter.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "util/ColorTool.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

void FadeText(engine::ui::Text* text, float alpha, float time, float delay) {
    if (text == nullptr) return;
    VyTween::FadeIn(text->gameObject(), time, delay, VyTween::EaseType_linear, alpha, false);
}

}  // namespace

void TapCashOverlay::Show(double value, engine::Vector3 /*startPosition*/) {
    if (cashAmountText != nullptr) cashAmountText->SetText("+$" + LargeNumberConverter::GetValue(value, false));
    if (cashNameText != nullptr) cashNameText->SetText(LargeNumberConverter::GetName(value));

    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    transform().SetLocalPosition({0.0f, 100.0f, 0.0f});
    gameObject().SetActive(true);
    if (holder != nullptr) {
        holder->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        VyTween::Stop(*holder);
        const float x = engine::Random::Range(-30.0f, 30.0f);
        const float y = engine::Random::Range(100.0f, 150.0f);
        VyTween::MoveTo(*holder, VyTweenObject(x, y, 0.0f, 0.75f, 0.0f, VyTween::EaseType_easeOutBack, true, false));
    }

    // The label is gone before the switch-off at 1 s: it fades in until 0.2 s, starts fading out
    // at 0.5 s and is clear at 0.7 s.
    hideCounter = 1.0f;
    for (engine::ui::Text* text : {cashAmountText.Get(), cashNameText.Get()}) {
        if (text == nullptr) continue;
        VyTween::Stop(text->gameObject());
        ColorTool::SetAlpha(text->gameObject(), 0.0f);
        FadeText(text, 1.0f, 0.2f, 0.0f);
    }
    // A fade-out still waiting from an earlier showing would dim the new text too early.
    StopAllCoroutines();
    StartCoroutine(FadeOutLater());
}

engine::Coroutine TapCashOverlay::FadeOutLater() {
    co_await engine::WaitForSeconds(0.5f);
    FadeText(cashAmountText, 0.0f, 0.2f, 0.0f);
    FadeText(cashNameText, 0.0f, 0.2f, 0.0f);
}

void TapCashOverlay::Update() {
    hideCounter -= engine::Time::DeltaTime();
    if (hideCounter <= 0.0f) {
        hideCounter = 0.0f;
        gameObject().SetActive(false);
    }
}
