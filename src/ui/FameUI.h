#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

class AchievementsUI;
class HomeUIManager;

namespace engine {
class GameObject;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

// The Fame tab: the achievements and the leaderboard as two sub-tabs, opening on the
// achievements. The achievements tab holds the hub's achievements list; until the leaderboard
// exists its sub-tab is a panel object of the scene that is only shown and hidden.
class FameUI : public engine::ComponentOf<FameUI> {
public:
    void Show();
    void Hide(bool skipSafe);
    void ShowAchievementsTab();
    void ShowLeaderboardsTab();
    void CloseButtonPressed();
    bool IsOpen() const;

    // Scene references.
    engine::Ref<engine::GameObject> achievementsUI;
    engine::Ref<engine::GameObject> leaderboardUI;
    engine::Ref<HomeUIManager> homeUI;
    engine::Ref<engine::GameObject> acheivementButton_active;
    engine::Ref<engine::GameObject> acheivementButton_inactive;
    engine::Ref<engine::GameObject> leaderboardButton_active;
    engine::Ref<engine::GameObject> leaderboardButton_inactive;
    engine::Ref<engine::GameObject> activeState;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::ui::Sprite spriteAchievements;
    engine::ui::Sprite spriteLeaderboard;

protected:
    void LateUpdate() override;

private:
    void SetLooks(bool achievements);
    AchievementsUI* AchievementsList() const;
};
