#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

class ReceiveOfflineCoinsUI;
class MessageManager;
class QuestProgressUI;
class TapArea;

namespace engine::ui {
class Button;
}

// The home screen: the coin to tap, the faders that darken it behind tabs and popups, and the
// home buttons with their look-alike inactive twins.
class HomeUIManager : public engine::ComponentOf<HomeUIManager> {
public:
    // Scene references.
    engine::Ref<QuestProgressUI> questProgressUI;
    engine::Ref<ReceiveOfflineCoinsUI> offlineCoinUI;
    engine::Ref<engine::GameObject> popupFader_half;
    engine::Ref<engine::GameObject> popupFader_full;
    engine::Ref<MessageManager> messageManager;
    engine::Ref<engine::GameObject> topHolder;
    engine::Ref<TapArea> tapArea;
    engine::Ref<engine::GameObject> achievementInfo;  // holds the AchievementInfo banner
    engine::Ref<engine::GameObject> optionsButton;
    engine::Ref<engine::GameObject> optionsButtonInactive;
    engine::Ref<engine::GameObject> buyGemsButton;
    engine::Ref<engine::GameObject> buyGemsButtonInactive;
    engine::Ref<engine::ui::Button> characterButton;
    engine::Ref<engine::ui::Button> adBoostButton;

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
    // The avatar button wears the stored avatar's face (its child "Face"); the picker's
    // confirmation changes it while the home screen stands.
    void RefreshCharacterButton();

protected:
    void Start() override { RefreshCharacterButton(); }
};
