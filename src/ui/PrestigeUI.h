#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

class HomeUIManager;
class PrestigeItemLock;
class PrestigeItemUI;
class PrestigeManager;
class PrestigeResetItemUI;
class PrestigeScreenValues;

namespace engine {
class GameObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

// The hype screen: the three hype items of the current hype level behind their locks, the reset
// row, the hype bonus (counted up after a purchase), the resets done and the next reset's
// vehicle reward. Its numbers come from the game core's hype values; it only shows them and
// forwards the purchases.
class PrestigeUI : public engine::ComponentOf<PrestigeUI> {
public:
    // Frames of the bonus count-up after a purchase.
    static constexpr int countUpFrames = 20;

    // "<color=yellow>" + bonus + "%</color> increased income", the bonus as a whole number with
    // "," between thousands.
    static std::string BonusText(double bonus);
    // "+" + percent + "%".
    static std::string PercentLabel(const std::string& percent);

    void Show();
    void Hide(bool skipSafe);
    bool IsOpen() const;

    // Scene buttons.
    void BuyPrestigeItem(int id);
    void BuyReset();
    void CloseButtonPressed();
    void InfoButtonPressed();
    void OnOpenVehicleUpgradePopup();

    // The game core's refresh: prices, percentages, names and icons from its hype values.
    void ShowValues(const PrestigeScreenValues& values, const PrestigeManager& manager);
    void SetPrestigeLevel(int level, double bonus);
    void UpdateButtons(bool initCall);
    void CloseAllLocks();

    // Scene references.
    engine::Ref<PrestigeItemUI> pItem1;
    engine::Ref<PrestigeItemUI> pItem2;
    engine::Ref<PrestigeItemUI> pItem3;
    engine::Ref<PrestigeItemLock> pLock1;
    engine::Ref<PrestigeItemLock> pLock2;
    engine::Ref<PrestigeItemLock> pLock3;
    engine::Ref<PrestigeResetItemUI> pItemReset;
    engine::Ref<engine::ui::Text> hypeLevelText;
    engine::Ref<engine::ui::Text> hypeLevelTextBig;
    engine::Ref<engine::GameObject> resetCount;
    engine::Ref<engine::ui::Text> resetCountText;
    engine::Ref<HomeUIManager> homeUI;
    engine::Ref<engine::GameObject> activeState;
    engine::Ref<engine::GameObject> navIcon;
    std::vector<engine::ui::Sprite> iconSprites;
    engine::Ref<engine::GameObject> hypeBonusHolder_small;
    engine::Ref<engine::GameObject> hypeBonusHolder_big;
    engine::Ref<engine::GameObject> unlockAboveInfoHolder;
    engine::Ref<engine::ui::Text> debugText;
    engine::Ref<engine::GameObject> touchBlocker;
    engine::Ref<engine::GameObject> VehicleUpgradeButton;
    engine::Ref<engine::GameObject> vehicleUpgradeReward;
    engine::Ref<engine::GameObject> premiumBoxReward;
    engine::Ref<engine::GameObject> vehicleMaxText;

    std::array<int, 3> itemsOwned{};
    float notificationTimer = 0.0f;
    // The bonus on the small line; -1 takes the next bonus as it comes.
    double currentBonus = -1;
    double nextBonus = 0;
    engine::CoroutineHandle playBuyItemAnimDelay;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    std::array<PrestigeItemUI*, 3> Rows() const;
    std::array<PrestigeItemLock*, 3> Locks() const;
    bool AllItemsOwned() const;
    bool GoalReached() const;
    void RefreshOwnedFlags();
    void SetBigHolderScale(float scale);
    engine::Coroutine PurchaseAnimation();
    engine::Coroutine ResetTipStep();
};
