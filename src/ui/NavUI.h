#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class Button;
}

// The bottom navigation bar: opens and closes the five main tabs (a button toggles its own tab,
// a press on another tab's button switches in one step), carries a badge per button and the
// tutorial's arrows, and slides out of the screen while the game keeps the player at home.
//
// As a plain object (the economy without a scene) it keeps the badges as flags.
class NavUI : public engine::ComponentOf<NavUI> {
public:
    // Scene references.
    engine::Ref<engine::ui::Button> shopButton;
    engine::Ref<engine::ui::Button> genButton;
    engine::Ref<engine::ui::Button> tapButton;
    engine::Ref<engine::ui::Button> prestigeButton;
    engine::Ref<engine::ui::Button> achButton;
    engine::Ref<engine::GameObject> shopNotification;
    engine::Ref<engine::GameObject> genNotification;
    engine::Ref<engine::GameObject> tapNotification;
    engine::Ref<engine::GameObject> prestigeNotification;
    engine::Ref<engine::GameObject> achNotification;
    engine::Ref<engine::GameObject> genTutorialArrow;
    engine::Ref<engine::GameObject> tapTutorialArrow;
    engine::Ref<engine::GameObject> prestigeTutorialArrow;

    float startYPos = 0.0f;
    bool tabsCanBeClosed = true;
    bool isHidden = false;
    std::vector<engine::ui::Button*> navButtons;

    // "SHOP", "GEN", "TAP", "PRES", "ACH", "BUNDLES", "GEMS" or "CASINO".
    void OnNavButtonClicked(const std::string& popupName);
    // Any name but "SHOP", "GEN", "TAP", "PRES" and "ACH" is ignored.
    void SetNotificationEnabled(const std::string& popupName, bool enabled);
    bool IsNotificationEnabled(const std::string& popupName) const;
    void UpdateHypeButton();
    void SetNavButtonsEnabled(bool enable);
    void Show();
    void Hide();
    void ShowTutorialArrowMiners();
    void ShowTutorialArrowCrypto();
    void ShowTutorialArrowHype();
    void HideTutorialArrows();
    void HideAllTabButtons();
    void DisableCloseFunction() { tabsCanBeClosed = false; }
    void EnableCloseFunction() { tabsCanBeClosed = true; }

protected:
    void Start() override;

private:
    static int BadgeIndex(const std::string& popupName);
    engine::GameObject* Badge(int index) const;
    void FillNavButtons();
    void SetButtonsInteractable(bool interactable);
    // Closes the named tab when it is open; false when it was not open.
    bool TryCloseOpenTab(const std::string& popupName);
    void OpenTab(const std::string& popupName);
    static void ClickFeedback();

    std::array<bool, 5> badges_{};
};
