#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "rewards/DailyRewardCalendar.h"
#include "ui/StandardPopup.h"

class DailyRewardsPopup;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One tile of the login calendar: its contents (scene data) and how it shows its day.
class DailyRewardModule : public engine::ComponentOf<DailyRewardModule> {
public:
    using BoostType = DailyRewardBoostType;

    // Scene values.
    int gemAmount = 0;
    BoostType boostType = BoostType::noBoost;
    bool isBigReward = false;
    // Scene references.
    engine::Ref<DailyRewardsPopup> dailyRewardsPopup;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Text> dayText;
    engine::Ref<engine::GameObject> gemPrizeHolder;
    engine::Ref<engine::ui::Text> gemText;
    engine::Ref<engine::GameObject> boostPrizeHolder;
    engine::Ref<engine::ui::Image> boostImage;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::GameObject> glowAnim;
    engine::ui::Sprite backgroundSpriteBase;

    int day = 0;

    DailyRewardTile Tile() const { return {gemAmount, boostType, isBigReward}; }
    // backgroundSprite empty: the tile's own background.
    void SetModuleState(int dayIndex, const engine::ui::Sprite& backgroundSprite, bool isClaimed, bool isClaimable,
                        bool hasJustBeenClaimed);
    void StopAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine ShowGlowAnimDelay(float seconds);
    bool rememberedBackground_ = false;
    engine::CoroutineHandle glowStep_{};
};

// The login calendar popup: thirty tiles, today's claimable, the collect button. A collection is
// recorded, paid and saved at the press; the checkmark, the 0.7 s pause and a box tile's unbox
// overlay follow as visuals only.
class DailyRewardsPopup : public engine::ComponentOf<DailyRewardsPopup, StandardPopup> {
public:
    static constexpr float kPayoutVisualSeconds = 0.7f;

    engine::Ref<engine::ui::Text> currentDayText;
    engine::Ref<engine::GameObject> collectRewardButton;
    engine::Ref<engine::GameObject> collectRewardButtonInactive;
    std::vector<engine::Ref<DailyRewardModule>> dailyRewardModules;
    engine::ui::Sprite moduleBackgroundClaimable, moduleBackgroundClaimed;
    engine::ui::Sprite boostGift4, boostProd4, boostProd5, boostTap4, box0, box1, box2;

    int currentDay = 0;
    int rewardDay = 0;
    int dailyRewardTotalCount = DailyRewardCalendar::dailyRewardTotalCount;
    engine::Ref<DailyRewardModule> claimableDailyRewardModule;
    bool rewardJustCollected = false;

    void Show() override;
    void OnCloseButtonPressed() override;
    void OnCollectRewardButtonPressed();

    // The prize picture of a boost type; none for noBoost.
    engine::ui::Sprite PrizeSprite(DailyRewardBoostType type) const;
    DailyRewardCalendar Calendar() const;

private:
    engine::Coroutine FinishCollection(std::optional<Lootboxes::LootboxType> box);
};
