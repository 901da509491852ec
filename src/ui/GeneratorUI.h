#pragma once

#include <string>
#include <vector>

#include "core/IMinerRow.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/ui/Sprite.h"

class BuyButton;
class Generator;
class GeneratorAddonPreviewUI;
class GeneratorAddonUI;
class GeneratorsPopUpUIManager;
class OfflineLevelDot;

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One miner's row on the Miners tab: its picture for the miner's version, its name, its
// production eased toward the true value, its progress to the next milestone, its buy button,
// the card of a miner not owned yet (or of the next version on the Upgrades sub-tab) and the
// offline panel with its dots and gem buttons. The row takes the press; the tab buys.
//
// The row works as a plain object too (the economy without a scene): every scene reference may
// be missing and is then skipped.
class GeneratorUI : public engine::ComponentOf<GeneratorUI>, public IMinerRow {
public:
    enum class FirstOfKindType { Locked = 0, Inactive = 1, Active = 2 };

    // Set-up and refresh, called by the Miners tab.
    void Initialize(Generator* generator, bool hidden, int index);
    void SetInitialSprites(const std::vector<engine::ui::Sprite>& sprites);
    void SetSpritesForVersion(int version);
    void Refresh();
    void UpdateText();
    void SetProduction(double production);
    void SetProductionForFirst(double production);
    void SetNextUnlock(int nextUnlockAt);
    void SetLevelProgress(int levelProgress, int lastUnlock, int nextUnlockAt);
    void SetPrice(double price);
    void UpdateButton();
    void SetOfflineCoins(Generator& generator, float offlineShare, int offlineLevel, float offlineHoursNow);
    void CheckUpgradeOfflineButton();
    void CheckQuestActive();
    void SetOfflineBuyButtonInteractable(bool enabled);
    void SetNextOfflineLevelPrice(int priceInGems);
    void SetBuyAmount(int amount, int index, const std::string& prefix);
    void SetCoinSprites(const engine::ui::Sprite& sprite);
    void SetupFirstOfKind(FirstOfKindType type, int version);

    // Sub-tab views.
    void ShowOfflineOverlay(bool genUnlocked);
    void HideOfflineOverlay(int offlineLevel);
    void ShowAddonTab(bool generatorUnlocked);
    void HideAddonTab();
    void ShowUpgradeOverlay(bool genUnlocked, bool withDelay);

    // Events.
    void BuyButtonPressed();
    void BuyGemButtonPressed();
    void UpgradeGenerator();
    void ShowLevelUp(double multiplier) override;
    void ShowUnlockAnimation();
    void ShowSuperchargeAnim();
    void AnimIcon();

    bool isUpgradeGenerator() const;
    bool isOfflineGenerator() const;
    bool isAddOnGenerator() const;

    int genId = 0;
    GeneratorsPopUpUIManager* genManager = nullptr;
    engine::GameObject* activeHolder = nullptr;
    engine::ui::Image* backgroundImage = nullptr;
    engine::ui::Text* genName = nullptr;
    engine::GameObject* buyButtonsHolder = nullptr;
    engine::GameObject* buyOfflineHolder = nullptr;
    std::vector<engine::ui::Sprite> backgroundsFirstOfKind;
    std::vector<engine::ui::Sprite> backgroundsModule;
    engine::ui::Sprite backgroundNotByable;
    engine::ui::Sprite backgroundLocked;
    engine::GameObject* firstOfKindHolder = nullptr;
    engine::ui::Image* firstOfKindBackground = nullptr;
    engine::ui::Text* firstOfKindTitle = nullptr;
    engine::ui::Text* firstOfKindProductionText = nullptr;
    engine::Color firstOfKindInactiveTextColor{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Color firstOfKindUpgradeTextColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::GameObject* genNew = nullptr;
    engine::ui::Text* productionText1 = nullptr;
    engine::ui::Text* productionText2 = nullptr;
    engine::ui::Text* productionName = nullptr;
    engine::GameObject* productuionHolder1 = nullptr;
    engine::GameObject* productuionHolder2 = nullptr;
    engine::ui::Text* offlineCoins = nullptr;
    engine::ui::Text* nextOfflineCoins = nullptr;
    engine::ui::Text* levelProgressText = nullptr;
    engine::ui::Text* nextUnlock = nullptr;
    BuyButton* buyButton = nullptr;
    GeneratorAddonPreviewUI* AddonPreviewUI = nullptr;
    engine::GameObject* upgradeBought = nullptr;
    engine::GameObject* levelup = nullptr;
    engine::GameObject* levelupBar = nullptr;
    engine::GameObject* levelupFader = nullptr;
    engine::GameObject* levelupMultiplier = nullptr;
    engine::GameObject* levleupAnim1 = nullptr;
    engine::GameObject* levleupAnim2 = nullptr;
    engine::GameObject* offlinePanel = nullptr;
    engine::GameObject* offlinePanelActive = nullptr;
    engine::GameObject* offlinePanelInactive = nullptr;
    engine::ui::Image* offlinePanelActiveImage = nullptr;
    engine::ui::Button* buyOfflineButton = nullptr;
    engine::ui::Button* superchargeOfflineButton = nullptr;
    engine::GameObject* maximumOfflineLevel = nullptr;
    engine::GameObject* buyOfflineButtonContent = nullptr;
    engine::GameObject* superchargeOfflineButtonContent = nullptr;
    engine::ui::Text* offlineButtonText = nullptr;
    engine::ui::Text* offlineSuperchargeButtonText = nullptr;
    std::vector<OfflineLevelDot*> offlineLevelDots;
    engine::GameObject* progressImage = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Image* unlockMask = nullptr;
    engine::GameObject* unlockAnim = nullptr;
    engine::GameObject* infoHolder = nullptr;
    engine::GameObject* offlineLevelBackground = nullptr;
    engine::ui::Image* coinImage1 = nullptr;
    engine::ui::Image* coinImage2 = nullptr;
    std::vector<engine::GameObject*> chargeAnims;
    std::vector<engine::GameObject*> superChargeAnims;
    engine::GameObject* tutorialArrowBuyGen = nullptr;
    engine::GameObject* tutorialArrowOfflineLevel = nullptr;
    engine::GameObject* objectHolder = nullptr;
    engine::GameObject* questActiveImage = nullptr;
    bool isBuyable = false;
    ::GeneratorAddonUI* GeneratorAddonUI = nullptr;
    int superchargedValue = 5;
    bool offlineOverlayVisible = false;
    bool isHidden = false;
    Generator* MyGenerator = nullptr;
    double currentProduction = 0;
    double targetProduction = 0;
    double targetProductionInstant = 0;
    bool initProductionSet = false;
    std::vector<engine::ui::Sprite> iconSprites;
    engine::CoroutineHandle hideLevelUpAnimationDelay;
    engine::CoroutineHandle hideUnlockAnimationDelay;
    float updateTimer = 0;
    float updateTimerDelay = 0.5f;
    bool updateWithDelay = false;

    // Milestone level-ups asked of this row, and the last multiplier (read by the economy's
    // tests, which run rows without a scene).
    int levelUpsShown = 0;
    double lastLevelUpMultiplier = 0.0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool Owned() const;
    bool PermaOffline() const;
    int GeneratorVersion() const;
    void ShowMainView(bool mainView);
    void SetLockedCard();
    engine::Coroutine HideLevelUpStep();
    engine::Coroutine HideUnlockStep();
};
