#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Sprite.h"

class TapArea;

namespace engine::ui {
class Button;
}

// The home screen: the coin to tap, the faders that darken it behind tabs and popups, and the
// home buttons with their look-alike inactive twins.
class HomeUIManager : public engine::ComponentOf<HomeUIManager> {
public:
    // Scene references.
    // Still to be completed: the quest progress widget, the offline earnings popup and the
    // achievement banner are scene objects until their screens exist.
    engine::GameObject* questProgressUI = nullptr;
    engine::GameObject* offlineCoinUI = nullptr;
    engine::GameObject* popupFader_half = nullptr;
    engine::GameObject* popupFader_full = nullptr;
    engine::GameObject* messageManager = nullptr;
    engine::GameObject* topHolder = nullptr;
    TapArea* tapArea = nullptr;
    engine::GameObject* achievementInfo = nullptr;
    engine::GameObject* optionsButton = nullptr;
    engine::GameObject* optionsButtonInactive = nullptr;
    engine::GameObject* buyGemsButton = nullptr;
    engine::GameObject* buyGemsButtonInactive = nullptr;
    engine::ui::Button* characterButton = nullptr;
    engine::ui::Button* adBoostButton = nullptr;

    // The half fader behind the Miners, Crypto and Hype tabs, the full one behind Fame and Shop.
    void ToggleFader(bool show, bool fullFader);
    void Show();
    void Hide();
    void SetButtonsEnabled(bool enable);
    void SetQuestProgressText(const std::string& progress, const std::string& percentage, bool done);
    void SetCoinSprite(const engine::ui::Sprite& sprite);
    void ShowAchievementInfoText(const std::string& achText, int level, int maxLevel, const engine::ui::Sprite& icon);
    void ShowOfflinePopup();
    bool IsOfflinePopupVisible() const;
};
