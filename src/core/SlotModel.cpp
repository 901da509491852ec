/*
 * Animates one world item by scaling its marked child parts. Init stores the designed scales, and
 * both ways of showing the item go through RestoreScales first, so an interrupted animation leaves
 * no trace in the next one.
 */
#include "core/SlotModel.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

std::vector<engine::GameObject*> SlotModel::SubModels() const {
    std::vector<engine::GameObject*> parts;
    const engine::GameObject& item = gameObject();
    for (std::size_t i = 0; i < item.ChildCount(); ++i) {
        engine::GameObject& child = item.Child(i);
        if (child.GetComponent<SlotSubModel>() != nullptr) {
            parts.push_back(&child);
        }
    }
    return parts;
}

// Takes the current scales as the designed ones, so it belongs before any grow-in. RestoreScales
// calls it if nobody has yet.
void SlotModel::Init() {
    startScale = transform().LocalScale();
    startPosition = transform().LocalPosition();
    subScales_.clear();
    for (engine::GameObject* part : SubModels()) {
        subScales_.emplace_back(part, part->transform().LocalScale());
    }
    initialized_ = true;
}

void SlotModel::RestoreScales() {
    if (!initialized_) {
        Init();
    }
    // The tweens stop before the scales are written, or a running one would overwrite them on its
    // next step.
    VyTween::Stop(gameObject());
    transform().SetLocalScale(startScale);
    for (auto& [part, scale] : subScales_) {
        if (part) {
            VyTween::Stop(*part);
            part->transform().SetLocalScale(scale);
        }
    }
}

void SlotModel::AnimateIn() {
    RestoreScales();
    for (auto& [part, scale] : subScales_) {
        if (!part) {
            continue;
        }
        // A part designed at scale 0.8 starts at 0.1 and grows back to 0.8 in 0.75 seconds,
        // passing it briefly because of the easing. The item's own scale is not animated.
        part->transform().SetLocalScale(scale * kGrowFromShare);
        VyTween::ScaleTo(*part, VyTweenObject(scale.x, scale.y, scale.z, kGrowSeconds, 0.0f, VyTween::EaseType_easeOutBack,
                                              true, false));
    }
}

void SlotModel::AnimateInInstant() { RestoreScales(); }

// Switches the item off at once. Parts caught while growing keep their scale until the next
// RestoreScales.
void SlotModel::AnimateOut() {
    VyTween::Stop(gameObject());
    gameObject().SetActive(false);
}

void SlotModel::ColorSubModels(engine::Color color) {
    for (engine::GameObject* part : SubModels()) {
        if (auto* image = part->GetComponent<engine::ui::Image>()) {
            image->SetColor(color);
        }
    }
}

// Waits 0.3 seconds, then holds five opacities for 0.3 seconds each, 1.8 seconds in all. 150 of
// 255 is about 59 % opacity.
engine::Coroutine SlotModel::BlinkAnim() {
    constexpr std::array<float, 5> kAlphas{150.0f, 255.0f, 150.0f, 255.0f, 150.0f};
    co_await engine::WaitForSeconds(0.3f);
    for (const float alpha : kAlphas) {
        ColorSubModels({1.0f, 1.0f, 1.0f, alpha / 255.0f});
        co_await engine::WaitForSeconds(0.3f);
    }
    // The last blink step is a faded one, so full opacity has to be put back.
    ColorSubModels(engine::Color::White());
}

engine::Coroutine SlotModel::SetActiveFalse(float delay) {
    co_await engine::WaitForSeconds(delay);
    gameObject().SetActive(false);
}
