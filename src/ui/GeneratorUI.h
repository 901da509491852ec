/*
 * Declares the row that the Miners tab binds to one Generator and then drives from outside. The
 * tab sets genManager, calls Initialize, hands over sprites, production, price, offline figures
 * and milestone progress, and ends with Refresh. Later changes arrive through Refresh and through
 * the calls that show or hide a sub-tab view. The row's two buying presses have their counterparts
 * in the tab, which charges the player, changes the Generator and refreshes the rows again.
 */
#pragma once

#include <string>
#include <vector>

#include "core/IMinerRow.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

// These types appear below only as Refs, pointers or references, so forward declarations are
// enough. A source file that uses their members has to include the real headers.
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
    // The tab passes one sprite for each miner version, lowest version first. An entry may be a
    // default Sprite when the miner's icon id lies beyond that version's list.
    void SetInitialSprites(const std::vector<engine::ui::Sprite>& sprites);
    void SetSpritesForVersion(int version);
    // Must be repeatable: one tab switch can call it more than once on the same row, because the
    // view is refreshed both before and after the new state is stored.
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
    // The tab calls this on bound rows before it shows any sub-tab view, so it must also work when
    // no overlay is up.
    void HideOfflineOverlay(int offlineLevel);
    void ShowAddonTab(bool generatorUnlocked);
    void HideAddonTab();
    void ShowUpgradeOverlay(bool genUnlocked, bool withDelay);

    // Events.
    void BuyButtonPressed();
    void BuyGemButtonPressed();
    // The tab calls this after the cash is taken and GeneratorManager has raised the version, so
    // no payment belongs here.
    void UpgradeGenerator();
    // Reached through IMinerRow, so callers can announce a level-up without knowing this class.
    void ShowLevelUp(double multiplier) override;
    void ShowUnlockAnimation();
    void ShowSuperchargeAnim();
    void AnimIcon();

    bool isUpgradeGenerator() const;
    bool isOfflineGenerator() const;
    bool isAddOnGenerator() const;

    int genId = 0;
    // Set by the tab before it calls Initialize, so the link is already in place during set-up.
    engine::Ref<GeneratorsPopUpUIManager> genManager;
    engine::Ref<engine::GameObject> activeHolder;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Text> genName;
    engine::Ref<engine::GameObject> buyButtonsHolder;
    engine::Ref<engine::GameObject> buyOfflineHolder;
    std::vector<engine::ui::Sprite> backgroundsFirstOfKind;
    std::vector<engine::ui::Sprite> backgroundsModule;
    engine::ui::Sprite backgroundNotByable;
    engine::ui::Sprite backgroundLocked;
    engine::Ref<engine::GameObject> firstOfKindHolder;
    engine::Ref<engine::ui::Image> firstOfKindBackground;
    engine::Ref<engine::ui::Text> firstOfKindTitle;
    engine::Ref<engine::ui::Text> firstOfKindProductionText;
    engine::Color firstOfKindInactiveTextColor{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Color firstOfKindUpgradeTextColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Ref<engine::GameObject> genNew;
    engine::Ref<engine::ui::Text> productionText1;
    engine::Ref<engine::ui::Text> productionText2;
    engine::Ref<engine::ui::Text> productionName;
    engine::Ref<engine::GameObject> productuionHolder1;
    engine::Ref<engine::GameObject> productuionHolder2;
    engine::Ref<engine::ui::Text> offlineCoins;
    engine::Ref<engine::ui::Text> nextOfflineCoins;
    engine::Ref<engine::ui::Text> levelProgressText;
    engine::Ref<engine::ui::Text> nextUnlock;
    engine::Ref<BuyButton> buyButton;
    engine::Ref<GeneratorAddonPreviewUI> AddonPreviewUI;
    engine::Ref<engine::GameObject> upgradeBought;
    engine::Ref<engine::GameObject> levelup;
    engine::Ref<engine::GameObject> levelupBar;
    engine::Ref<engine::GameObject> levelupFader;
    engine::Ref<engine::GameObject> levelupMultiplier;
    engine::Ref<engine::GameObject> levleupAnim1;
    engine::Ref<engine::GameObject> levleupAnim2;
    engine::Ref<engine::GameObject> offlinePanel;
    engine::Ref<engine::GameObject> offlinePanelActive;
    engine::Ref<engine::GameObject> offlinePanelInactive;
    engine::Ref<engine::ui::Image> offlinePanelActiveImage;
    engine::Ref<engine::ui::Button> buyOfflineButton;
    engine::Ref<engine::ui::Button> superchargeOfflineButton;
    engine::Ref<engine::GameObject> maximumOfflineLevel;
    engine::Ref<engine::GameObject> buyOfflineButtonContent;
    engine::Ref<engine::GameObject> superchargeOfflineButtonContent;
    engine::Ref<engine::ui::Text> offlineButtonText;
    engine::Ref<engine::ui::Text> offlineSuperchargeButtonText;
    std::vector<engine::Ref<OfflineLevelDot>> offlineLevelDots;
    engine::Ref<engine::GameObject> progressImage;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> unlockMask;
    engine::Ref<engine::GameObject> unlockAnim;
    engine::Ref<engine::GameObject> infoHolder;
    engine::Ref<engine::GameObject> offlineLevelBackground;
    engine::Ref<engine::ui::Image> coinImage1;
    engine::Ref<engine::ui::Image> coinImage2;
    std::vector<engine::Ref<engine::GameObject>> chargeAnims;
    std::vector<engine::Ref<engine::GameObject>> superChargeAnims;
    engine::Ref<engine::GameObject> tutorialArrowBuyGen;
    engine::Ref<engine::GameObject> tutorialArrowOfflineLevel;
    // The tab switches this object off while its corners are off the screen and measures the same
    // object to decide when to switch it on again. Its rect must therefore stay valid while it is
    // inactive.
    engine::Ref<engine::GameObject> objectHolder;
    engine::Ref<engine::GameObject> questActiveImage;
    // The tab reads this together with an owned count of zero to choose the row it scrolls to when
    // it opens.
    bool isBuyable = false;
    // The leading :: is needed because the member has the same name as its class, and inside this
    // class the plain name means the member.
    engine::Ref<::GeneratorAddonUI> GeneratorAddonUI;
    int superchargedValue = 5;
    bool offlineOverlayVisible = false;
    bool isHidden = false;
    // Not owned: the tab takes the pointer from the list held by GeneratorManager, so the row must
    // not delete it or use it after that list is gone. It is null until the row is bound, and the
    // tab's view switches skip such rows.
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
