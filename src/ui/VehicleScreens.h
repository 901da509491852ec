#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "traffic/VehiclePerkOffer.h"
#include "traffic/VehicleUpgradeData.h"
#include "ui/StandardPopup.h"

class CycleVehicleSkinButton;
class VehicleUpgradeOverlay;

// One vehicle's card: its four perks (the active ones named and described), its loot, its
// chosen look with the buttons that cycle the unlocked looks, and the character it unlocks.
class VehicleInfoPanel : public engine::ComponentOf<VehicleInfoPanel> {
public:
    static constexpr int noPerk = -1;

    engine::Ref<engine::ui::Text> nameText, infoText, upgradeHeadlineText, characterUnlockText;
    engine::Ref<engine::ui::Image> vehicleImage, characterImage;
    std::vector<engine::Ref<engine::ui::Image>> lootImages, upgradeImages;
    std::vector<engine::Ref<engine::ui::Text>> upgradeNameTexts, upgradeInfoTexts;
    engine::Ref<VehicleUpgradeData> vehicleUpgradeData;
    engine::Ref<CycleVehicleSkinButton> CycleVehicleSkinPreviousButton, CycleVehicleSkinNextButton;
    engine::Ref<engine::GameObject> selectCharacterButton;

    VehicleID vehicleId = VehicleID::Police;
    int newPerkId = noPerk;
    // The avatar each fully perked vehicle unlocks.
    std::map<VehicleID, int> vehicleToSkin{{VehicleID::Police, 18}, {VehicleID::Tank, 19}, {VehicleID::Motorbike, 20},
                                           {VehicleID::Roadtrain, 21}, {VehicleID::Icecream, 22}};

    static std::string HeadlineText(int activePerks);
    static std::string CharacterUnlockText(int activePerks);

    void InitState(VehicleID vehicle, int newPerkIndex);
    void PreviewPerkDescription(int perk);
    // The reveal of the perk just taken, after the pick animation.
    void Animate();
    void ChangeSkin();
    void OnSelectCharacterSkinPressed();

private:
    engine::Coroutine Reveal();
    engine::Coroutine SecondTip();
    void ShowPerk(int perk);
};

class CycleVehicleSkinButton : public engine::ComponentOf<CycleVehicleSkinButton> {
public:
    int CycleStep = 1;
    engine::Ref<VehicleInfoPanel> vehicleInfoPanel;
    engine::Ref<engine::ui::Image> buttonImage;

    void InitSkinButtons();
    void ButtonPressed();
    void SetInSave();
};

// The five vehicle cards in one scrolling list, with the paid reset of every perk.
class VehicleInfoPopup : public engine::ComponentOf<VehicleInfoPopup, StandardPopup> {
public:
    engine::Ref<VehicleInfoPanel> vehicleInfoPanelPolice, vehicleInfoPanelMotorbike, vehicleInfoPanelIcecream,
        vehicleInfoPanelRoadtrain, vehicleInfoPanelTank;
    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    engine::Ref<engine::GameObject> ResetUpgradesButton;

    static float ScrollPosition(VehicleID vehicle);

    void Show() override;
    void ScrollToVehicle(VehicleID vehicle);
    void PreviewDescription(VehicleID vehicle, int perk);
    void OnClosePressed();
    VehicleInfoPanel* PanelOf(VehicleID vehicle) const;

protected:
    void LateUpdate() override;

private:
    // A popup opened this frame has its list laid out only at the frame's end: the scroll is
    // applied again then.
    std::optional<float> pendingScroll_;
};

// One offered perk.
class SelectVehicleUpgradePanel : public engine::ComponentOf<SelectVehicleUpgradePanel> {
public:
    engine::Ref<engine::ui::Text> headlineText, upgradeNameText, upgradeInfoText;
    engine::Ref<engine::ui::Image> vehicleImage, upgradeIcon, backgroundImage;
    std::vector<engine::Ref<engine::GameObject>> SkillPreviews;
    engine::Ref<VehicleUpgradeData> vehicleUpgradeData;
    engine::Ref<VehicleUpgradeOverlay> vehicleUpgradeOverlay;

    VehicleID vehicleId = VehicleID::Police;
    int UpgradeID = 0;
    bool wasPressed = false;

    void InitState(VehicleID vehicle, int perk);
    void OnSelectPressed();
    void OnInfoPressed();
    void Hide();

private:
    void RefreshSkillPreviews();
};

// The one vehicle perk each prestige reset earns: up to three cards, one to take.
class VehicleUpgradeOverlay : public engine::ComponentOf<VehicleUpgradeOverlay, StandardPopup> {
public:
    engine::Ref<SelectVehicleUpgradePanel> panel1, panel2, panel3;
    engine::Ref<engine::GameObject> contentAnimation;
    engine::Ref<engine::ui::Image> vehicleImage;
    engine::Ref<engine::ui::Text> vehicleNameText;
    engine::Ref<VehicleInfoPanel> vehicleInfoPanel;

    void Show() override;
    void OnClosePressed();
    void OnContinuePressed();
    void UpgradeSelected(SelectVehicleUpgradePanel& card);
    std::array<SelectVehicleUpgradePanel*, 3> Cards() const;

protected:
    void OnEnable() override;

private:
    engine::Coroutine FirstTip();
    engine::Coroutine SetUpRevealCard(VehicleID vehicle, int perk, engine::Ref<SelectVehicleUpgradePanel> card);
};

// The paid reskill: every perk back to unearned for a price in gems that grows with each buy.
class ConfirmVehicleReskillUI : public engine::ComponentOf<ConfirmVehicleReskillUI, StandardPopup> {
public:
    static engine::EngineStatic<engine::Ref<ConfirmVehicleReskillUI>> instance;

    engine::Ref<engine::ui::Text> GemCostText;

    static void ShowConfirmation();
    static int CurrentCost() { return VehiclePerkOffer::CurrentCost(); }
    static void IncreaseCost() { VehiclePerkOffer::IncreaseCost(); }

    void Show() override;
    void Hide() override;
    void OnConfirmButtonPressed();
    // The player went to the shop from the not-enough-gems popup: the screens that asked close.
    void ShopOpened();

protected:
    void Awake() override { instance = engine::Ref<ConfirmVehicleReskillUI>(this); }

private:
    void CloseVehicleScreens();

    std::optional<engine::ListenerId> shopListener_;
};

class VehicleReskillButton : public engine::ComponentOf<VehicleReskillButton> {
public:
    void OnVehicleReskillButtonPressed() { ConfirmVehicleReskillUI::ShowConfirmation(); }
};
