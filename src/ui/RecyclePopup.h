#pragma once

#include <memory>

#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"
#include "ui/StandardPopup.h"

class Addon;
namespace engine::ui {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine::ui

// Asks before an add-on is recycled into components.
class RecyclePopup : public engine::ComponentOf<RecyclePopup, StandardPopup> {
public:
    static engine::StaticEvent<Addon&> OnAddonRecycled;

    using StandardPopup::Show;
    void Show(Addon& addon);
    void InitState(const Addon& addon);
    void OnRecycleButtonPressed();
    void OnCloseButtonPressed() override;
    void Hide() override;

    engine::Ref<engine::ui::Image> AddonImage;
    engine::Ref<engine::ui::Text> AddonNameText;
    engine::Ref<engine::ui::Text> AddonQualityText;
    engine::Ref<engine::ui::Text> AddonDescriptionText;
    engine::Ref<engine::ui::Text> InfoText;
    engine::Ref<engine::ui::ParticleSystem> ComponentsParticles;

    // The burst of components a recycle plays, by rarity.
    static int ParticlesForRarity(int rarity);

private:
    std::weak_ptr<Addon> addon_;  // only while the popup is open
};

// Announces components received: "+ n" over "Component(s)", with a burst of particles.
class AddComponentsOverlay : public engine::ComponentOf<AddComponentsOverlay> {
public:
    static engine::EngineStatic<engine::Ref<AddComponentsOverlay>> instance;

    static void Show(int amount);
    static std::string AmountText(int amount);

    engine::Ref<engine::ui::Text> ComponentsAmountText;
    engine::Ref<engine::ui::ParticleSystem> Particles;

protected:
    void Awake() override { instance = this; }

private:
    void ShowAmount(int amount);
    engine::Coroutine FadeAway();
};

// Tells the player that the inventory is full; every way to a new add-on asks it first.
class AddonCapPopup : public engine::ComponentOf<AddonCapPopup, StandardPopup> {
public:
    static engine::EngineStatic<engine::Ref<AddonCapPopup>> Instance;

    // True when the inventory is full and the popup was shown.
    static bool ShowIfNeeded();
    void OnContinuePressed();

protected:
    void Awake() override { Instance = this; }
};
