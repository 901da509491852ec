#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class Generator;
namespace engine::ui {
class Animator;
class Button;
class Image;
}  // namespace engine::ui

// One of a slot's two swap buttons: the first press starts swap mode on its miner, a press on
// another miner's button then moves or swaps the two add-ons.
class AddonSwapButtonUI : public engine::ComponentOf<AddonSwapButtonUI> {
public:
    static engine::StaticEvent<> OnAddonsSwapped;

    engine::Ref<engine::ui::Animator> animator;
    engine::Ref<engine::ui::Image> ButtonImage;
    engine::Ref<engine::ui::Button> ButtonComponent;

    void Init(const Generator& generator);
    void SwitchButtonPressed();
    void SwapAddonWithActive();
    // The miner, looked up by id: the miner list owns its miners.
    Generator* AssignedGenerator() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetWiggle(bool on);
    void SetPressable(bool on);
    void SwapAddonWithActive(AddonSwapButtonUI& active);

    // The button that started swap mode.
    static engine::EngineStatic<engine::Ref<AddonSwapButtonUI>> activeButton;
    std::optional<int> generatorId_;
};
