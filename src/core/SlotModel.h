#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// Marks the parts of a world item (its direct children) that grow in and take the item's tint.
class SlotSubModel : public engine::ComponentOf<SlotSubModel> {};

// One world item of a property set: a scene object whose marked parts grow in when the item is
// placed. Its name and the avatar's line are scene data.
class SlotModel : public engine::ComponentOf<SlotModel> {
public:
    static constexpr float kGrowSeconds = 0.75f;
    static constexpr float kGrowFromShare = 1.0f / 8.0f;

    std::string displayName;
    std::string characterText;
    engine::Vector3 startScale = engine::Vector3::One();
    engine::Vector3 startPosition;
    bool isNewSet = false;

    // Records the item's designed scale and position, and those of its marked parts, so that a
    // grow-in started while an earlier one still runs ends at the designed size, not at the
    // shrunk size it caught.
    void Init();
    void AnimateIn();
    void AnimateInInstant();
    void AnimateOut();
    void ColorSubModels(engine::Color color);
    // Deferred steps the game does not start on its own.
    engine::Coroutine BlinkAnim();
    engine::Coroutine SetActiveFalse(float delay);

    // The marked direct children, in sibling order.
    std::vector<engine::GameObject*> SubModels() const;

private:
    void RestoreScales();
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vector3>> subScales_;
    bool initialized_ = false;
};
