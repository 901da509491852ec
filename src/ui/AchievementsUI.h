#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class ParticleSystem;
class ScrollRect;
class Text;
}  // namespace engine::ui

class AchievementUI;
class ScrollScript;

// The achievements tab: a scrolling list of tiles and the info panel of the selected one with
// its stars, progress and the claim button.
class AchievementsUI : public engine::ComponentOf<AchievementsUI> {
public:
    // How one tile of the list is made from the template.
    struct TileSpec {
        std::string id;
        int generatorID = -1;
        bool isHidden = false;
        engine::ui::Sprite icon;
    };

    void Show();
    void Hide(bool skipSafe);
    // Scene bound: click and Hide(false).
    void CloseButtonPressed();
    // Redraws the tile of achId, or every tile for an empty id.
    void RefreshLvlStatus(bool refreshUI, const std::string& achId, bool isInitialization, bool justOpenedTab);
    void SetAchievementInfo(const std::string& id, bool hidden);
    // Scene bound: the claim.
    void OnReceiveRewardButtonPressed();
    void JumpToNextAchievement();
    void UpdateNotificationBubble();
    engine::ui::Sprite GetIconSprite(const std::string& id);
    void InitGeneratorIcons();
    bool IsOpen() const;

    std::vector<engine::Ref<AchievementUI>> achievementsUis;
    std::string actId;
    std::string lastSelectedAch;

    engine::Ref<engine::ui::Text> achievementTitle;
    engine::Ref<engine::ui::Text> achievementDesc;
    engine::Ref<engine::ui::Text> achievementProg;
    engine::Ref<engine::GameObject> progressImage;
    engine::Ref<engine::GameObject> checkmark;
    std::array<engine::Ref<engine::GameObject>, 5> stars;
    std::array<engine::Ref<engine::GameObject>, 5> stars_fill;
    engine::Ref<engine::GameObject> GetRewardButton;
    engine::Ref<engine::ui::Text> RewardButtonText;
    engine::Ref<engine::GameObject> GemReward;
    engine::Ref<engine::ui::Text> GemRewardText;
    engine::Ref<engine::ui::Text> rewardDescription;
    engine::Ref<engine::GameObject> unlockHolder;
    engine::Ref<engine::GameObject> unlockedHolder;
    engine::Ref<engine::GameObject> levelProgress;
    engine::Ref<engine::GameObject> achievementInfoHolder;
    engine::Ref<engine::ui::Text> gemAmountText;
    engine::Ref<engine::ui::ParticleSystem> GemParticles;
    engine::Ref<ScrollScript> scroll;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> contentFader;
    engine::Ref<engine::GameObject> activeState;
    engine::Ref<engine::GameObject> navIcon;
    engine::Ref<engine::GameObject> achievementsTab;
    engine::ui::Sprite questionMark;
    std::vector<engine::ui::Sprite> generatorIconSprites;

    // The list is made from the template on first use: one copy per spec, under the content.
    engine::Ref<engine::GameObject> tileTemplate;
    engine::Ref<engine::GameObject> contentHolder;
    std::vector<TileSpec> tiles;

    AchievementsUI();

private:
    void EnsureTiles();
    AchievementUI* TileOf(const std::string& id);
    // The first active tile in list order whose achievement has an open reward.
    AchievementUI* FirstTileWithOpenReward();
    void ShowGems();
    engine::Coroutine OpeningStep();

    bool tilesMade_ = false;
};
