#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "addons/LootboxesDataAccessor.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

class Addon;
class GameUIManager;
enum class GeneratorUiTabState;

namespace engine::ui {
class Animator;
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine::ui

// One box kind on the unbox overlay: a closed box waiting to be opened or bought, then its
// opening, whose effects follow the rolled rarity. While a box is on screen no street vehicle
// starts.
class BoxUI : public engine::ComponentOf<BoxUI> {
public:
    // A box was shown that the player can open now.
    inline static engine::StaticEvent<> UnboxableAddonShown;

    void Show();
    void Hide();
    void ResetVisuals();
    void PlayAnim(int qualityID, const Addon& addon);
    void OpenButtonPressed();

    // The last step of the opening's timeline reached: "" before any, then "start", "explode"
    // (0.6 s), "open" (a Legendary's 0.75 s), "explodeBackwards" (1.35 s), "glow" (1.95 s).
    const std::string& Stage() const { return stage_; }

    engine::Ref<engine::ui::Animator> boxAnim;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::GameObject> infoText;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> OpenButton;
    engine::Ref<engine::ui::Animator> RingExplosionBlue;
    engine::Ref<engine::ui::Animator> RingExplosionPurple;
    engine::Ref<engine::ui::Animator> RingExplosionGolden;
    engine::Ref<engine::ui::ParticleSystem> SparkleParticlesBlue;
    engine::Ref<engine::ui::ParticleSystem> SparkleParticlesPurple;
    engine::Ref<engine::ui::ParticleSystem> SparkleParticlesGold;
    engine::Ref<engine::ui::ParticleSystem> LegendaryPrepareParticles;
    engine::Ref<engine::ui::ParticleSystem> BlingParticlesPurple;
    engine::Ref<engine::ui::ParticleSystem> BlingParticlesGold;
    engine::Ref<engine::ui::Image> addonImage;
    engine::Ref<engine::ui::Image> colorImage1;
    engine::Ref<engine::ui::Image> colorImage2;
    engine::Ref<engine::ui::Image> bottomBoxImage;
    std::vector<engine::ui::Sprite> bottomSprites;
    Lootboxes::LootboxType Type = Lootboxes::LootboxType::Normal;
    engine::Ref<engine::GameObject> LegendaryGlow;
    engine::Ref<engine::ui::Animator> BottomHolderAnimator;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine Timeline(int qualityID);
    void OpenAndSlideIn(const std::string& sound);
    void SetOwnAnimatorEnabled(bool enabled);

    std::string stage_;
};

// The one place where a box is opened: it rolls the rarity, has the factory make an add-on of
// it, stores both with the box taken, and only then plays the box and shows the card. Buying on
// the overlay takes the gems and adds the box in one save before opening it.
class AddonsUnboxOverlay : public engine::ComponentOf<AddonsUnboxOverlay> {
public:
    static constexpr float ButtonLockSeconds = 2.2f;
    static constexpr float CloseButtonReturnSeconds = 2.0f;

    inline static engine::StaticEvent<> OnAddonUnboxed;
    inline static engine::StaticEvent<> OnAssignButtonPressed;
    inline static engine::StaticEvent<> OnOpenAnimationFinished;
    // The player closed the overlay (its close button or the back key); not raised when it goes
    // away for assign-now or for the shop.
    inline static engine::StaticEvent<> OnOverlayClosed;

    AddonsUnboxOverlay() = default;
    AddonsUnboxOverlay(const AddonsUnboxOverlay&) = default;
    ~AddonsUnboxOverlay() override;

    // The overlay the screen hub holds, or null when its scene has none.
    static AddonsUnboxOverlay* Of(const GameUIManager& hub);

    void Show(Lootboxes::LootboxType type);
    BoxUI* GetBoxUIForType(Lootboxes::LootboxType type) const;
    void Hide();
    void BuyBoxButtonPressed();
    void BuyBox(Lootboxes::LootboxType type);
    void OpenBox(Lootboxes::LootboxType type);
    void ShowAddon(const Addon& addon);
    void OnOpenMorePressed();
    void OnAssignPressed();
    void GeneratorTabSwitched(GeneratorUiTabState state);
    void ShopOpened();
    void OnCloseButtonPressed();

    engine::Ref<BoxUI> box1;
    engine::Ref<BoxUI> box2;
    engine::Ref<BoxUI> box3;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> openMoreButton;
    engine::Ref<engine::GameObject> assignButton;
    engine::Ref<engine::GameObject> bottomHolder;
    std::vector<engine::Ref<engine::ui::Button>> BottomButtons;
    engine::Ref<engine::GameObject> gemCounterObject;
    engine::Ref<engine::ui::Text> gemAmountText;
    engine::Ref<engine::ui::Image> AddonImage;
    std::vector<engine::Color> effect_colors;
    engine::Ref<engine::ui::Image> banner_image;
    engine::Ref<engine::ui::Text> qualityText;
    engine::Ref<engine::ui::Text> addonNameText;
    engine::Ref<engine::ui::Text> abilityText;
    std::vector<engine::ui::Sprite> craft_banner_sprites;
    int gemPriceBox1 = 15;
    int gemPriceBox2 = 40;
    Lootboxes::LootboxType currentType = Lootboxes::LootboxType::Normal;
    std::shared_ptr<Addon> createdAddon;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void RefreshGemText();
    void PlaceGemCounter();
    void SetBottomButtonsInteractable(bool interactable);
    void StopListeningToTabs();
    void StopListeningToShop();
    engine::Coroutine ButtonLock();
    engine::Coroutine CloseButtonReturn();

    std::optional<engine::ListenerId> tabListener_;
    std::optional<engine::ListenerId> shopListener_;
};
