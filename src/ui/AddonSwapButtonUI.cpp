/*
 * Swaps the add-ons of two generators with two button presses. The first press enters the switch
 * mode of AddonSwapState and keeps the button in the static activeButton; a press on another
 * button leaves the mode and swaps. Each button follows the mode's events for its wiggle and
 * becomes pressable again on exit. Init has to supply the generator id beforehand, or no swap
 * takes place.
 */
#include "ui/AddonSwapButtonUI.h"

#include "addons/AddonSwapState.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "util/AudioIDs.h"

engine::StaticEvent<> AddonSwapButtonUI::OnAddonsSwapped;
engine::EngineStatic<engine::Ref<AddonSwapButtonUI>> AddonSwapButtonUI::activeButton;

void AddonSwapButtonUI::Awake() {
    // A row's copy wires its own press: a binding in the row's scene data would reach the template.
    if (ButtonComponent) ButtonComponent->OnClick().AddListener(*this, [this] { SwitchButtonPressed(); });
    AddonSwapState::EnteredSwitchMode.AddListener(*this, [this] { SetWiggle(true); });
    AddonSwapState::ExitedSwitchMode.AddListener(*this, [this] {
        SetWiggle(false);
        SetPressable(true);
    });
}

// A button may be enabled while the mode is already on, so it reads the current state instead of
// waiting for an event.
void AddonSwapButtonUI::OnEnable() { SetWiggle(AddonSwapState::IsInSwitchmode()); }

void AddonSwapButtonUI::Init(const Generator& generator) { generatorId_ = generator.id; }

// Looks the generator up by id at each call and gives null before Init or without a game core or
// manager.
Generator* AddonSwapButtonUI::AssignedGenerator() const {
    const GameCore* core = GameCore::instance;
    if (!generatorId_ || core == nullptr || core->GetGeneratorManager() == nullptr) return nullptr;
    return core->GetGeneratorManager()->GetGeneratorById(*generatorId_);
}

void AddonSwapButtonUI::SwitchButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    AddonSwapState::Toggle();
    if (AddonSwapState::IsInSwitchmode()) {
        activeButton = engine::Ref<AddonSwapButtonUI>(this);
        SetPressable(false);
        return;
    }
    AddonSwapButtonUI* active = activeButton.Get().Get();
    // Cleared before the swap, so no button stays active even when the swap returns early.
    activeButton = engine::Ref<AddonSwapButtonUI>();
    if (active != nullptr && active != this) SwapAddonWithActive(*active);
}

void AddonSwapButtonUI::SwapAddonWithActive() {
    if (AddonSwapButtonUI* active = activeButton.Get().Get(); active != nullptr && active != this) SwapAddonWithActive(*active);
}

void AddonSwapButtonUI::SwapAddonWithActive(AddonSwapButtonUI& active) {
    Generator* from = active.AssignedGenerator();
    Generator* to = AssignedGenerator();
    if (from == nullptr || to == nullptr) return;
    engine::Audio::Play(AudioIDs::swapAddon);
    AddonSwapState::SwapAddons(*from, *to);
    OnAddonsSwapped.Invoke();
}

void AddonSwapButtonUI::SetWiggle(bool on) {
    if (animator) animator->SetBool("Wiggle", on);
}

void AddonSwapButtonUI::SetPressable(bool on) {
    if (ButtonImage) ButtonImage->SetEnabled(on);
    if (ButtonComponent) ButtonComponent->SetInteractable(on);
}
