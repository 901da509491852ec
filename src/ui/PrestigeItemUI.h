#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

class BuyButton;

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One hype item row of the hype screen: icon, name, percentage and its buy button, in a plain
// look while for sale and a "bought" look with a check mark once owned.
class PrestigeItemUI : public engine::ComponentOf<PrestigeItemUI> {
public:
    void SetPrestigeItemBoostPercent(const std::string& percent);
    void SetModuleState(bool bought);
    void SetPrestigeItemButtonText(double price);
    void SetBuyButtonInteractable(bool interactable);
    void SetIcon(const engine::ui::Sprite& sprite);
    void SetText(const std::string& name);

    // Scene references.
    engine::Ref<engine::ui::Image> prestigeItemImage;
    engine::Ref<engine::ui::Text> prestigeItemDescription;
    engine::Ref<engine::ui::Text> prestigeItemBoostPercent;
    engine::Ref<BuyButton> prestigeBuyButton;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::GameObject> buttonHolder;
    engine::Ref<engine::GameObject> backgroundImage;
    engine::Ref<engine::GameObject> backgroundImageBought;
    engine::Ref<engine::GameObject> sub1backgroundImage;
    engine::Ref<engine::GameObject> sub1backgroundImageBought;
    engine::Ref<engine::GameObject> sub2backgroundImage;
    engine::Ref<engine::GameObject> sub2backgroundImageBought;
    engine::Ref<engine::GameObject> UnlockHolder;
};

// The two doors over an item's icon: they part when the item is bought and meet again for the
// next level's items.
class PrestigeItemLock : public engine::ComponentOf<PrestigeItemLock> {
public:
    static constexpr float openTopY = 100.0f;
    static constexpr float openBottomY = -120.0f;
    static constexpr float openSeconds = 0.3f;

    void OpenLock(bool instant);
    void CloseLock();

    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> bottom;
};

// The reset row: the cash earned in this run against the reset goal, the reset button once the
// goal is reached, and a cover over it all until the three items are owned.
class PrestigeResetItemUI : public engine::ComponentOf<PrestigeResetItemUI> {
public:
    static constexpr float uncoverSeconds = 1.5f;
    static constexpr float uncoverDelay = 0.25f;

    // "$" and the short value on the first text, the size name on the second.
    static void SetCashTexts(engine::ui::Text* value, engine::ui::Text* name, double cash);

    // The cash earned in this run, on the current and the reached texts.
    void UpdateCashNumbers();
    void SetPrestigeResetItemGoal(double price);
    void SetPrestigeItemBoostPercent(const std::string& percent);
    void SetBuyButtonInteractable(bool on);
    void SetUnlockHolderActive(bool active, bool anim);
    bool IsResetButtonActive() const;
    bool IsCovered() const;

    // Scene references.
    engine::Ref<engine::GameObject> currentHolder;
    engine::Ref<engine::GameObject> reachedHolder;
    engine::Ref<engine::GameObject> goalHolder;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::GameObject> unlockHolder;
    engine::Ref<engine::GameObject> unlockImage;
    engine::Ref<engine::GameObject> prestigeResetButton;
    engine::Ref<engine::GameObject> prestigeResetButtonInactive;
    engine::Ref<engine::ui::Text> currentCashText1;
    engine::Ref<engine::ui::Text> currentCashText2;
    engine::Ref<engine::ui::Text> reachedCashText1;
    engine::Ref<engine::ui::Text> reachedCashText2;
    engine::Ref<engine::ui::Text> goalCashText1;
    engine::Ref<engine::ui::Text> goalCashText2;
    engine::Ref<engine::ui::Text> percentageText;
    engine::Ref<engine::ui::Text> infoText1;
    engine::Ref<engine::ui::Text> infoText2;
    // The row's height while covered and once uncovered (scene data).
    float marker1 = 0.0f;
    float marker2 = 0.0f;
};
