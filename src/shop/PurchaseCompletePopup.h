#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/EngineStatic.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "ui/StandardPopup.h"

class ShopItem;

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// What the popup shows for one product key of a queue ("OnlyGems": a gem total).
struct ShopSet {
    std::string storeID;
    std::string itemName;
    engine::ui::Sprite icon;
};

// The confirmation of every purchase and unlock. A queue shows several items one after the
// other (a server grant): closing one shows the next, and only the last close announces the end.
class PurchaseCompletePopup : public engine::ComponentOf<PurchaseCompletePopup, StandardPopup> {
public:
    inline static engine::StaticEvent<> OnCloseButtonTriggered;
    static constexpr const char* defaultTitleText = "PURCHASE COMPLETE";
    static constexpr const char* grabHandlerTitleText = "ITEM UNLOCKED";
    static constexpr const char* OnlyGems = "OnlyGems";

    PurchaseCompletePopup() = default;
    PurchaseCompletePopup(const PurchaseCompletePopup&) = default;

    // The shop's popup, or the scene's when the shop is not there.
    static PurchaseCompletePopup* Find();
    // Confirms the product STOREID with its set's name and icon, when the scene has both.
    static void ShowFor(const std::string& storeID);

    void SetItem(const ShopItem& row);
    void SetTextAndIcon(const std::string& text, const engine::ui::Sprite& icon);
    void AddToQueue(const std::string& storeID);
    void ShowQueue();
    void SetGrabHandlerTitle();
    void SetDefaultTitle();
    void AddTempGemRewardValue(double value) { gemReward = value; }
    void OnCloseButtonPressed() override;

    // Scene data.
    engine::Ref<engine::ui::Text> itemNameText;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> titleText;
    std::vector<ShopSet> shopItemSets;

    // Run time.
    std::deque<ShopSet> rewardQueue;
    double gemReward = 0;
    std::string itemText;
    engine::ui::Sprite itemIcon;

protected:
    void OnEnable() override;
};
