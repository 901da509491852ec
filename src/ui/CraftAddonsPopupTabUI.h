#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "addons/Addon.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "ui/AddonsPopup.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine::ui

// The crafting machine: two coils charge, then the new add-on appears with an explosion and
// sparks by rarity; the callback comes 3.4 s after the start for every rarity.
class CraftAnimationUI : public engine::ComponentOf<CraftAnimationUI> {
public:
    struct AnimationInfo {
        std::string TriggerName;
        int ParticlesAmount = 0;
    };
    static constexpr float ExplosionAt = 2.4f;
    static constexpr float SparksAfter = 0.2f;
    static constexpr float FinishAfter = 0.8f;

    CraftAnimationUI();

    void DoAnimation(AddonRarity rarity, std::function<void()> onFinished);
    void HideCraftedAddon();
    void ResetVisual();
    static const std::map<AddonRarity, AnimationInfo>& AnimatorTriggers();

    engine::Ref<engine::ui::ParticleSystem> StartParticlesLeft;
    engine::Ref<engine::ui::ParticleSystem> StartParticlesRight;
    engine::Ref<engine::ui::ParticleSystem> EndParticlesLeft;
    engine::Ref<engine::ui::ParticleSystem> EndParticlesRight;
    engine::Ref<engine::GameObject> LeftCoil;
    engine::Ref<engine::GameObject> RightCoil;
    engine::Ref<engine::GameObject> AddonCreationAnimator;
    engine::Ref<engine::GameObject> ExplosionAnimator;
    engine::Ref<engine::GameObject> ExplosionAnimatorPurple;
    engine::Ref<engine::GameObject> ExplosionAnimatorGolden;
    engine::Ref<engine::GameObject> SparkleParticlesGolden;
    engine::Ref<engine::GameObject> SparkleParticlesPurple;
    engine::Ref<engine::GameObject> FinishSparksBlue;
    engine::Ref<engine::GameObject> FinishSparksPurple;
    engine::Ref<engine::GameObject> FinishSparksGold;

    // What the last animation has reached, for the screen's tests: "", "charging", "created", "finished".
    const std::string& Stage() const { return stage_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine Run(int particles);
    void SettleCoils();
    void Explode();
    void ShowFinishSparks();

    std::function<void()> onFinished_;
    AddonRarity rarity_ = AddonRarity::Common;
    std::string stage_;
};

// The Crafting tab: one craft button per rarity, usable while the components suffice.
class CraftAddonsPopupTabUI : public engine::ComponentOf<CraftAddonsPopupTabUI, AddonsPopupTabUI> {
public:
    static engine::StaticEvent<> OnCraftAddonsPopupShown;

    void Show() override;
    // A tab hidden mid-animation gives the popup's buttons back, or they would stay dead.
    void Hide() override;
    void OnCraftAddonPressed(int rarityNumber);
    void OnCraftAddonPressed(AddonRarity rarity);
    void SetCraftingButtons(bool enabled);
    void UpdateCraftButtons();
    void ShowCraftedAddonUI();

    engine::Ref<engine::ui::Text> craft_addonNameText;
    engine::Ref<engine::ui::Text> craft_qualityText;
    engine::Ref<engine::ui::Text> craft_abilityText;
    engine::Ref<engine::GameObject> craft_infoText;
    engine::Ref<engine::ui::Image> craft_addonIcon;
    engine::Ref<engine::GameObject> craft_banner;
    engine::Ref<engine::ui::Image> craft_banner_image;
    std::vector<engine::Ref<engine::GameObject>> craftButtons;
    std::vector<engine::Ref<engine::GameObject>> craft_buttons_inactive;
    std::vector<engine::ui::Sprite> craft_banner_sprites;
    // The other tabs' buttons, as one group: the player cannot leave while the machine runs.
    engine::Ref<engine::ui::CanvasGroup> OtherTabButton;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<CraftAnimationUI> CraftAnimation;

private:
    void SetLeaveButtons(bool enabled);
};

// The one-time hint the first time the crafting tab shows.
class CraftAddonsTutorial : public engine::ComponentOf<CraftAddonsTutorial> {
public:
    // The speaker's panel (dimmed backdrop and text); a tap on it dismisses it.
    engine::Ref<engine::GameObject> TutorialCharacter;
    engine::Ref<engine::ui::Text> speechText;
    std::string CraftAddonsMessage;

    void Dismiss();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowHint();
    engine::ListenerId listener_;
    bool listening_ = false;
};
