/*
 * Sets a popup's starting look and then queues its tweens, all sharing one delay so that backdrop
 * and panel start together.
 */
#include "util/PopupAnimations.h"

#include "engine/GameObject.h"
#include "util/ColorTool.h"
#include "util/VyTween.h"

void PopupAnimations::Show(engine::GameObject& fader, engine::GameObject& holder, float delay) {
    ColorTool::SetAlpha(fader, 0.0f);
    VyTween::FadeIn(fader, 0.15f, delay, VyTween::EaseType_linear, 0.9f, false);
    holder.transform().SetLocalScale({0.9f, 0.9f, 0.0f});
    // The scale tween alone would leave the shrunken panel visible during the delay, so it is made
    // transparent and a zero-length fade shows it when the delay ends.
    if (delay > 0.0f) {
        ColorTool::SetAlpha(holder, 0.0f);
        VyTween::FadeIn(holder, 0.0f, delay, VyTween::EaseType_linear, 1.0f, false);
    }
    VyTween::ScaleIn(holder, 0.25f, delay, VyTween::EaseType_easeOutBack, false);
}

void PopupAnimations::IconAnim(engine::GameObject& /*icon*/) {}
