#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

class BuyButton;
class CoinProductionLabel;
class HomeUIManager;
class NewCoinUnlockOverlay;
class SegmentedProgressBar;

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The Crypto tab: buys tap levels for cash (1, 5 or as many as affordable), shows what a tap
// mines now and after the next level, the current and next coin with their cash values and
// the bar toward the next coin. Every fifth tap level unlocks a coin, which the new-coin
// overlay celebrates.
class TapUpgradeUIManager : public engine::ComponentOf<TapUpgradeUIManager> {
public:
    // "$" and the short value, then the size name on a second line when there is one.
    static std::string GetCashValueString(double value);

    void Show();
    void Hide(bool skipSafe);
    void CloseButtonPressed();
    void RefreshTapUI();
    void SetTapLevel(int newTapLevel, bool initUI, bool displayFullBar);
    void UpgradeTapButtonPressed();
    void SwitchBuyAmount();
    void SetCurrentCoinSprite(const engine::ui::Sprite& sprite);
    void SetNextCoinSprite(const engine::ui::Sprite& sprite);
    void SetSmallCoinSprites(const engine::ui::Sprite& sprite);

    // The chosen amount: 1, 5, or the most levels the cash pays for (at least 1).
    int SelectedAmount();
    int BuyAmountIndex();
    bool IsOpen() const;

    // Scene references.
    engine::Ref<engine::ui::Text> tapLevelText;
    engine::Ref<engine::ui::Text> textBuyAmount;
    engine::Ref<BuyButton> upgradeTapButton;
    engine::Ref<CoinProductionLabel> currentProduction;
    engine::Ref<CoinProductionLabel> nextProduction;
    engine::Ref<SegmentedProgressBar> cryptoProgressBar;
    engine::Ref<engine::ui::Text> currentCoinValueProductionLabel;
    engine::Ref<engine::ui::Text> nextCoinValueProductionLabel;
    engine::Ref<engine::ui::Text> currentCoinNameText;
    engine::Ref<engine::ui::Text> nextCoinNameText;
    engine::Ref<engine::ui::Text> unlockAtText;
    engine::Ref<HomeUIManager> homeUI;
    engine::Ref<NewCoinUnlockOverlay> newCoinUnlockOverlay;
    engine::Ref<engine::GameObject> activeState;
    engine::Ref<engine::GameObject> navIcon;
    engine::Ref<engine::ui::Image> currentCoinImage;
    engine::Ref<engine::ui::Image> nextCoinImage;
    std::vector<engine::Ref<engine::ui::Image>> smallCoins;
    engine::Ref<engine::GameObject> tutorialArrow;

    std::array<std::string, 3> buyAmounts{"1", "5", "MAX"};
    int buyAmountIndex = 0;
    bool hasFatchedBuyAmountIndex = false;
    double nextTapLevelPrice = 0;
    int tapLevel = 0;
    int lastTapLevel = 0;
    double currentCoinsPerTap1 = 0;
    double targetCoinsPerTap1 = 0;
    double currentCoinsPerTap2 = 0;
    double targetCoinsPerTap2 = 0;
    bool initProductionSet = false;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void SetCoinValueLabels();
    void SetBadge(bool enabled);
    void ShowProductionLabels();
    void TrackTapLevels(int fromLevel, int toLevel);
    bool CoinUnlockedSinceLastLevel() const;
    void ToggleHomeFader(bool show);
};
