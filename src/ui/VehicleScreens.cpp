/*
 * Runs the vehicle upgrade screens: the perk offer, the cards that show what a vehicle has earned,
 * and the paid reset. When the overlay is enabled it deals the current offer to up to three cards;
 * picking one records the perk, plays the pick animation and then hands over to an embedded
 * vehicle card that uncovers the new perk. The scrolling popup uses the same card type for the
 * five vehicles and can be opened from an offer to preview a perk. Perks, looks and price are kept
 * by VehiclePerks, VehicleSkinPlayerPref and VehiclePerkOffer, so the widgets must be refreshed
 * after a change there.
 */
#include "ui/VehicleScreens.h"

#include <algorithm>
#include <cctype>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/audio/Audio.h"
#include "platform/PlayerPrefs.h"
#include "rewards/MessageManager.h"
#include "rewards/RandomGiftManager.h"
#include "shop/ShopUi.h"
#include "traffic/VehiclesManager.h"
#include "ui/CharacterSelection.h"
#include "ui/GameUIManager.h"
#include "ui/PrestigeUI.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/PopupAnimations.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"

namespace {

using platform::PlayerPrefs;

constexpr engine::Color kCoveredName{0.0f, 0.31f, 0.75f, 1.0f};
constexpr engine::Color kOwnedName{1.0f, 1.0f, 0.0f, 1.0f};
constexpr const char* kCovered = "???";
// The pick animation runs this long before the embedded card takes over.
constexpr float kPickAnimationSeconds = 2.6f;

GameCore* Core() { return GameCore::instance; }
GameUIManager* Hub() { return GameUIManager::Of(Core()); }

// The core holds the manager weakly, and the raw pointer returned here does not keep it alive, so
// use it at once and do not store it. Null means no core, no manager or one of another type.
TutorialManager* Tutorial() {
    GameCore* core = Core();
    if (core == nullptr) return nullptr;
    return dynamic_cast<TutorialManager*>(core->tutorialManager.lock().get());
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetImage(engine::ui::Image* image, const engine::ui::Sprite& sprite) {
    if (image != nullptr) image->SetSprite(sprite);
}

void SetColor(engine::ui::Text* text, engine::Color color) {
    if (text != nullptr) text->SetColor(color);
}

// An index outside the list gives null instead of reading past its end; noPerk, being -1, falls
// under this too.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

VehicleInfoPopup* InfoPopup() {
    GameUIManager* hub = Hub();
    return hub != nullptr && hub->vehicleInfoPopup != nullptr ? hub->vehicleInfoPopup->GetComponent<VehicleInfoPopup>()
                                                               : nullptr;
}

RewardLevelSprites HubRewardSprites() {
    RewardLevelSprites levels;
    if (GameUIManager* hub = Hub()) {
        levels.cash = hub->cashLevels;
        levels.tap = hub->tapLevels;
        levels.gems = hub->gemsLevels;
        levels.gen = hub->genLevels;
    }
    return levels;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The vehicle card

std::string VehicleInfoPanel::HeadlineText(int activePerks) {
    return "UPGRADES <color=white>" + std::to_string(activePerks) + "/4</color>";
}

std::string VehicleInfoPanel::CharacterUnlockText(int activePerks) {
    // Three active perks leave 1, which takes the singular. Four leave 0, and InitState hides the
    // text in that case.
    const int left = VehiclePerks::PerksPerVehicle - activePerks;
    return "<color=yellow>" + std::to_string(left) + "</color> " + (left > 1 ? "Upgrades" : "Upgrade") +
           " left to unlock Character";
}

// Fills the whole card from the current perk state. With noPerk the owned perks are shown openly;
// with a perk index that one slot stays covered, although the headline already counts it if it is
// active, until Animate uncovers it. vehicleId has to be set first, because the skin buttons and
// ChangeSkin read it from this panel.
void VehicleInfoPanel::InitState(VehicleID vehicle, int newPerkIndex) {
    vehicleId = vehicle;
    newPerkId = newPerkIndex;
    const VehicleUpgradeData* data = vehicleUpgradeData;
    if (data != nullptr) SetImage(characterImage, data->GetCharacterSprite(vehicle));
    if (CycleVehicleSkinPreviousButton != nullptr) CycleVehicleSkinPreviousButton->InitSkinButtons();
    if (CycleVehicleSkinNextButton != nullptr) CycleVehicleSkinNextButton->InitSkinButtons();
    const int active = VehiclePerks::GetActivePerkCountForVehicle(vehicle);
    ui_refs::SetText(nameText, VehicleUpgradeData::GetVehicleName(vehicle));
    ui_refs::SetText(infoText, VehicleUpgradeData::GetVehicleInfo(vehicle));
    ChangeSkin();
    ui_refs::SetText(upgradeHeadlineText, HeadlineText(active));
    ui_refs::SetText(characterUnlockText, CharacterUnlockText(active));
    // The two conditions meet: up to three active perks show the text, four show the button, so
    // exactly one of the two is on.
    if (characterUnlockText != nullptr) ui_refs::SetActive(&characterUnlockText->gameObject(), active < 4);
    ui_refs::SetActive(selectCharacterButton, active > 3);
    if (newPerkIndex != noPerk && selectCharacterButton != nullptr) {
        if (auto* animator = selectCharacterButton->GetComponent<engine::ui::Animator>()) animator->SetBool("Bling", active > 3);
    }
    const std::vector<bool> perks = VehiclePerks::GetVehiclePerksActive(vehicle);
    for (int i = 0; i < VehiclePerks::PerksPerVehicle; ++i) {
        const bool owned = i < static_cast<int>(perks.size()) && perks[static_cast<std::size_t>(i)];
        engine::ui::Image* icon = At(upgradeImages, i);
        engine::ui::Text* name = At(upgradeNameTexts, i);
        engine::ui::Text* info = At(upgradeInfoTexts, i);
        // With perks 0 and 2 owned and 2 just picked, slot 0 gets its icon and text while slot 2
        // is covered like slots 1 and 3.
        if (owned && i != newPerkIndex) {
            if (data != nullptr) SetImage(icon, data->GetUpgradeIcon(vehicle, i));
            ui_refs::SetText(info, VehicleUpgradeData::GetUpgradeText(vehicle, i));
            SetColor(name, kOwnedName);
        } else {
            if (data != nullptr) SetImage(icon, data->iconEmpty);
            ui_refs::SetText(info, kCovered);
            SetColor(name, kCoveredName);
            // An owned perk reaches this branch only when it is the new one. A tween still running
            // on its icon is stopped so that it does not disturb the covered slot.
            if (owned && icon != nullptr) VyTween::Stop(icon->gameObject());
        }
        ui_refs::SetText(name, VehicleUpgradeData::GetUpgradeName(vehicle, i));
    }
    for (const engine::Ref<engine::ui::Image>& loot : lootImages) {
        if (loot != nullptr) ui_refs::SetActive(&loot->gameObject(), false);
    }
    VehicleUpgradeData::PerkFlags flags{};
    for (std::size_t i = 0; i < perks.size() && i < flags.size(); ++i) flags[i] = perks[i];
    const std::vector<engine::ui::Sprite> sprites = VehicleUpgradeData::GetLootSprites(vehicle, flags, HubRewardSprites());
    for (std::size_t i = 0; i < sprites.size() && i < lootImages.size(); ++i) {
        engine::ui::Image* loot = lootImages[i];
        if (loot == nullptr) continue;
        loot->SetSprite(sprites[i]);
        ui_refs::SetActive(&loot->gameObject(), true);
    }
}

// Replaces the question marks of one slot and leaves its icon and name colour covered. The next
// InitState covers the text again if the perk is not owned.
void VehicleInfoPanel::PreviewPerkDescription(int perk) {
    ui_refs::SetText(At(upgradeInfoTexts, perk), VehicleUpgradeData::GetUpgradeText(vehicleId, perk));
}

void VehicleInfoPanel::ShowPerk(int perk) {
    ui_refs::SetText(At(upgradeInfoTexts, perk), VehicleUpgradeData::GetUpgradeText(vehicleId, perk));
    SetColor(At(upgradeNameTexts, perk), kOwnedName);
    engine::ui::Image* icon = At(upgradeImages, perk);
    if (icon == nullptr) return;
    if (vehicleUpgradeData != nullptr) icon->SetSprite(vehicleUpgradeData->GetUpgradeIcon(vehicleId, perk));
    icon->transform().SetLocalScale({2, 2, 2});
    VyTween::ScaleIn(icon->gameObject(), 0.3f, 0, VyTween::EaseType_easeOutBack, false);
}

void VehicleInfoPanel::Animate() {
    if (newPerkId == noPerk) return;
    StartCoroutine(Reveal());
}

// The perk is uncovered half a second after Animate, and the tip may follow one second later, at
// about 1.5 seconds.
engine::Coroutine VehicleInfoPanel::Reveal() {
    co_await engine::WaitForSeconds(0.5f);
    engine::Audio::Play(AudioIDs::skillPoint);
    ShowPerk(newPerkId);
    StartCoroutine(SecondTip());
}

engine::Coroutine VehicleInfoPanel::SecondTip() {
    co_await engine::WaitForSeconds(1.0f);
    // The second tip is due only when the first has been seen and the second has not: flags 1 and
    // 0 pass, while 0 and 0 or 1 and 1 end here. The flags are read after the wait, so a change
    // made meanwhile counts.
    if (PlayerPrefs::GetInt(PlayerPrefKeys::HasSeenVPTutorial1) != 1 || PlayerPrefs::GetInt(PlayerPrefKeys::HasSeenVPTutorial2) != 0) {
        co_return;
    }
    if (TutorialManager* tutorial = Tutorial()) tutorial->ShowVehiclePerkTutorial2();
}

void VehicleInfoPanel::ChangeSkin() {
    if (vehicleUpgradeData == nullptr) return;
    SetImage(vehicleImage, vehicleUpgradeData->GetVehicleImage(vehicleId, VehicleSkinPlayerPref::GetSkin(vehicleId)));
}

void VehicleInfoPanel::OnSelectCharacterSkinPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (selectCharacterButton != nullptr) {
        if (auto* animator = selectCharacterButton->GetComponent<engine::ui::Animator>()) animator->SetBool("Bling", false);
    }
    // Police stores 18, Tank 19. Indexing a map inserts 0 for a missing key, so a new vehicle
    // needs its own entry in vehicleToSkin. The id is stored before the picker opens.
    PlayerPrefs::SetInt(PlayerPrefKeys::SelectedCharacterID, vehicleToSkin[vehicleId]);
    GameUIManager* hub = Hub();
    CharacterSelection* picker = hub != nullptr && hub->characterSelection != nullptr
                                     ? hub->characterSelection->GetComponent<CharacterSelection>()
                                     : nullptr;
    if (picker == nullptr) return;
    // The picker opens over this popup, which the scene places in front of it.
    picker->transform().SetAsLastSibling();
    picker->Show();
    // The stored id changed under the picker: its confirm counts as a change of character.
    picker->NotifyCharacterWasForceChanged();
}

// The button hides at zero active perks, when the vehicle has no second look to cycle to. The
// count is for the panel's vehicle, which must be set before this call.
void CycleVehicleSkinButton::InitSkinButtons() {
    if (buttonImage == nullptr || vehicleInfoPanel == nullptr) return;
    ui_refs::SetActive(&buttonImage->gameObject(), VehiclePerks::GetActivePerkCountForVehicle(vehicleInfoPanel->vehicleId) > 0);
}

void CycleVehicleSkinButton::ButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    SetInSave();
}

// Moves by CycleStep through positions in the unlocked list, not through skin ids, and wraps at
// both ends. With three looks, step 1 from position 2 gives 3 and wraps to 0; step -1 from
// position 0 gives -1 and wraps to 2. The result is stored before ChangeSkin, which reads the
// saved look.
void CycleVehicleSkinButton::SetInSave() {
    if (vehicleInfoPanel == nullptr) return;
    const VehicleID vehicle = vehicleInfoPanel->vehicleId;
    const int count = static_cast<int>(VehicleSkinPlayerPref::GetUnlockedSkinIds(vehicle).size());
    int next = VehicleSkinPlayerPref::GetIndex(vehicle) + CycleStep;
    if (next >= count) next = 0;
    if (next <= -1) next = count - 1;
    VehicleSkinPlayerPref::SetIndex(vehicle, next);
    vehicleInfoPanel->ChangeSkin();
}

// ---------------------------------------------------------------------------------------------
// The vehicle popup

float VehicleInfoPopup::ScrollPosition(VehicleID vehicle) {
    switch (vehicle) {
        case VehicleID::Police: return 1.0f;
        case VehicleID::Motorbike: return 0.78f;
        case VehicleID::Icecream: return 0.5f;
        case VehicleID::Roadtrain: return 0.2f;
        case VehicleID::Tank: return 0.0f;
    }
    return 0.0f;
}

// A new vehicle needs a case here and in ScrollPosition, and a place in the list inside Show. A
// value outside the cases gives null, which the callers check.
VehicleInfoPanel* VehicleInfoPopup::PanelOf(VehicleID vehicle) const {
    switch (vehicle) {
        case VehicleID::Police: return vehicleInfoPanelPolice;
        case VehicleID::Motorbike: return vehicleInfoPanelMotorbike;
        case VehicleID::Icecream: return vehicleInfoPanelIcecream;
        case VehicleID::Roadtrain: return vehicleInfoPanelRoadtrain;
        case VehicleID::Tank: return vehicleInfoPanelTank;
    }
    return nullptr;
}

// Refills the five cards on every opening, with no perk held back. This also wipes an earlier
// description preview, so a preview has to be requested after Show.
void VehicleInfoPopup::Show() {
    StandardPopup::Show();
    for (VehicleID vehicle :
         {VehicleID::Police, VehicleID::Motorbike, VehicleID::Icecream, VehicleID::Roadtrain, VehicleID::Tank}) {
        if (VehicleInfoPanel* panel = PanelOf(vehicle)) panel->InitState(vehicle, VehicleInfoPanel::noPerk);
    }
    ui_refs::SetActive(ResetUpgradesButton, VehiclePerks::ActivePerksCount() < VehiclePerks::AllPerksCount());
}

void VehicleInfoPopup::ScrollToVehicle(VehicleID vehicle) {
    pendingScroll_ = ScrollPosition(vehicle);
    if (ScrollRect != nullptr) ScrollRect->SetVerticalNormalizedPosition(*pendingScroll_);
}

void VehicleInfoPopup::LateUpdate() {
    if (pendingScroll_ && ScrollRect != nullptr) ScrollRect->SetVerticalNormalizedPosition(*pendingScroll_);
    // Cleared after one use, otherwise the list would jump back every frame and the player could
    // not scroll it.
    pendingScroll_.reset();
    StandardPopup::LateUpdate();
}

void VehicleInfoPopup::PreviewDescription(VehicleID vehicle, int perk) {
    if (VehicleInfoPanel* panel = PanelOf(vehicle)) panel->PreviewPerkDescription(perk);
}

void VehicleInfoPopup::OnClosePressed() { OnCloseButtonPressed(); }

// ---------------------------------------------------------------------------------------------
// The perk offer

void SelectVehicleUpgradePanel::InitState(VehicleID vehicle, int perk) {
    if (GameCore* core = Core(); core != nullptr && core->VehiclesManager != nullptr) {
        core->VehiclesManager->RemoveAllActiveVehicles();
    }
    gameObject().SetActive(true);
    vehicleId = vehicle;
    UpgradeID = perk;
    ui_refs::SetText(headlineText, Upper(VehicleUpgradeData::GetVehicleName(vehicle)));
    ui_refs::SetText(upgradeNameText, Upper(VehicleUpgradeData::GetUpgradeName(vehicle, perk)));
    ui_refs::SetText(upgradeInfoText, VehicleUpgradeData::GetUpgradeText(vehicle, perk));
    if (vehicleUpgradeData != nullptr) {
        SetImage(upgradeIcon, vehicleUpgradeData->GetUpgradeIcon(vehicle, perk));
        // Look 0 is the base one, so the look that comes with a perk has the next number: perk 2
        // shows look 3.
        SetImage(vehicleImage, vehicleUpgradeData->GetVehicleImage(vehicle, perk + 1));
    }
    RefreshSkillPreviews();
    wasPressed = false;
}

// Runs when the card is dealt and again after a pick, so the row follows the perk state that Pick
// leaves behind. A preview without an entry in the perk list is turned off.
void SelectVehicleUpgradePanel::RefreshSkillPreviews() {
    const std::vector<bool> perks = VehiclePerks::GetVehiclePerksActive(vehicleId);
    for (std::size_t i = 0; i < SkillPreviews.size(); ++i) {
        engine::GameObject* preview = SkillPreviews[i];
        ui_refs::SetActive(preview, i < perks.size() && perks[i]);
        if (preview == nullptr || vehicleUpgradeData == nullptr) continue;
        // One card shows any vehicle: its previews take that vehicle's perk icons.
        SetImage(preview->GetComponent<engine::ui::Image>(), vehicleUpgradeData->GetUpgradeIcon(vehicleId, static_cast<int>(i)));
    }
}

// Takes the perk once; wasPressed blocks a second press while the card is still on screen during
// the pick animation. Pick comes first because the message check and the previews below read the
// perk state after it.
void SelectVehicleUpgradePanel::OnSelectPressed() {
    if (wasPressed) return;
    VehiclePerkOffer::Pick({vehicleId, UpgradeID});
    GameCore* core = Core();
    if (core != nullptr && core->VehiclesManager != nullptr) core->VehiclesManager->OverrideNextSpawn(vehicleId);
    if (core != nullptr && core->GetRandomGiftManager() != nullptr) core->GetRandomGiftManager()->giftTimeLeft = 0.01f;
    const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr;
    // The message stays as long as fewer perks are active than the prestige level. At level 3, two
    // active perks keep it and three hide it.
    if (player != nullptr && VehiclePerks::ActivePerksCount() >= player->prestigeLevel) {
        MessageManager::HideMessage(HomeMessageType::VehicleUprade);
    }
    engine::Audio::Play(AudioIDs::offlineUpgrade);
    if (vehicleUpgradeOverlay != nullptr) vehicleUpgradeOverlay->UpgradeSelected(*this);
    wasPressed = true;
    RefreshSkillPreviews();
}

void SelectVehicleUpgradePanel::OnInfoPressed() {
    if (wasPressed) return;
    engine::Audio::Play(AudioIDs::click);
    VehicleInfoPopup* popup = InfoPopup();
    if (popup == nullptr) return;
    // Show comes first because it refills the cards; called last, it would cover the previewed
    // description again.
    popup->Show();
    popup->ScrollToVehicle(vehicleId);
    popup->PreviewDescription(vehicleId, UpgradeID);
}

void SelectVehicleUpgradePanel::Hide() { gameObject().SetActive(false); }

std::array<SelectVehicleUpgradePanel*, 3> VehicleUpgradeOverlay::Cards() const {
    return {panel1.Get(), panel2.Get(), panel3.Get()};
}

void VehicleUpgradeOverlay::Show() { StandardPopup::Show(); }

// Deals the offer whenever the overlay is enabled, and first puts away what an earlier pick left:
// the embedded card, the large picture and the name.
void VehicleUpgradeOverlay::OnEnable() {
    if (fader != nullptr && holder != nullptr) PopupAnimations::Show(*fader, *holder, 0.0f);
    StartCoroutine(FirstTip());
    if (vehicleInfoPanel != nullptr) vehicleInfoPanel->gameObject().SetActive(false);
    // The picked look and its name belong to the pick; until then the cards speak.
    if (vehicleImage != nullptr) ui_refs::SetActive(&vehicleImage->gameObject(), false);
    ui_refs::SetText(vehicleNameText, "");
    const std::vector<VehicleWithPerk> offer = VehiclePerkOffer::CurrentOffer();
    const std::array<SelectVehicleUpgradePanel*, 3> cards = Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == nullptr) continue;
        if (i < offer.size()) {
            cards[i]->InitState(offer[i].vehicleId, offer[i].Perk);
        } else {
            cards[i]->Hide();
        }
    }
}

engine::Coroutine VehicleUpgradeOverlay::FirstTip() {
    co_await engine::WaitForSeconds(2.0f);
    if (PlayerPrefs::GetInt(PlayerPrefKeys::HasSeenVPTutorial1) != 0) co_return;
    if (TutorialManager* tutorial = Tutorial()) tutorial->ShowVehiclePerkTutorial1();
}

void VehicleUpgradeOverlay::OnClosePressed() { OnCloseButtonPressed(); }

void VehicleUpgradeOverlay::OnContinuePressed() { OnCloseButtonPressed(); }

void VehicleUpgradeOverlay::UpgradeSelected(SelectVehicleUpgradePanel& card) {
    const VehicleID vehicle = card.vehicleId;
    const int perk = card.UpgradeID;
    ui_refs::SetText(vehicleNameText, Upper(VehicleUpgradeData::GetVehicleName(vehicle, perk)));
    if (vehicleInfoPanel != nullptr && vehicleInfoPanel->vehicleUpgradeData != nullptr) {
        SetImage(vehicleImage, vehicleInfoPanel->vehicleUpgradeData->GetVehicleAnimSprite(vehicle, perk));
    }
    if (vehicleImage != nullptr) ui_refs::SetActive(&vehicleImage->gameObject(), true);
    if (contentAnimation != nullptr) {
        if (auto* animator = contentAnimation->GetComponent<engine::ui::Animator>()) {
            animator->Play("VehicleUpgradeHideAnim", -1, 0.0f);
        }
    }
    for (SelectVehicleUpgradePanel* other : Cards()) {
        if (other != nullptr && other != &card) other->Hide();
    }
    // The coroutine outlives this call, so it gets copies of vehicle and perk and a Ref to the
    // card instead of a plain reference.
    StartCoroutine(SetUpRevealCard(vehicle, perk, engine::Ref<SelectVehicleUpgradePanel>(&card)));
}

// Waits 2.6 seconds and a frame, then swaps the picked card for the embedded one. Together with
// the half second in Reveal, the perk is uncovered roughly 3.1 seconds after the press.
engine::Coroutine VehicleUpgradeOverlay::SetUpRevealCard(VehicleID vehicle, int perk,
                                                         engine::Ref<SelectVehicleUpgradePanel> card) {
    co_await engine::WaitForSeconds(kPickAnimationSeconds);
    co_await engine::WaitForFrame();
    if (VehicleInfoPanel* panel = vehicleInfoPanel) {
        panel->gameObject().SetActive(true);
        panel->InitState(vehicle, perk);
        // Nothing else starts the reveal, so the card starts it once it is set up.
        panel->Animate();
    }
    if (SelectVehicleUpgradePanel* picked = card) picked->Hide();
}

// ---------------------------------------------------------------------------------------------
// The reskill

engine::EngineStatic<engine::Ref<ConfirmVehicleReskillUI>> ConfirmVehicleReskillUI::instance;

void ConfirmVehicleReskillUI::ShowConfirmation() {
    engine::Audio::Play(AudioIDs::click);
    ConfirmVehicleReskillUI* confirmation = instance.Get();
    if (confirmation != nullptr) confirmation->Show();
}

void ConfirmVehicleReskillUI::Show() {
    StandardPopup::Show();
    ui_refs::SetText(GemCostText, std::to_string(CurrentCost()));
}

// Either points the player to more gems or performs the reskill. The cost is read once, so the
// amount checked is the amount removed, whatever IncreaseCost does afterwards.
void ConfirmVehicleReskillUI::OnConfirmButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    GameCore* core = Core();
    if (core == nullptr) return;
    const int cost = CurrentCost();
    if (core->GetGems() < cost) {
        if (GameUIManager* hub = Hub()) hub->ShowNotEnoughGemsPopup(false, false, false);
        // The popup stays open here and waits for the shop. Testing shopListener_ keeps repeated
        // presses from adding a second listener whose id would overwrite the first.
        if (!shopListener_) shopListener_ = ShopUi::OnShopOpened.AddListener(*this, [this] { ShopOpened(); });
        return;
    }
    core->RemoveGems(cost);
    IncreaseCost();
    // A reskill with no perk to reset still costs its price: the button is offered whenever
    // the popup is open.
    VehiclePerks::ResetAllPerks();
    CloseVehicleScreens();
    core->SaveGame(true, true);
}

// Called from within OnShopOpened, and the Hide it leads to removes this very listener.
void ConfirmVehicleReskillUI::ShopOpened() { CloseVehicleScreens(); }

void ConfirmVehicleReskillUI::CloseVehicleScreens() {
    Hide();
    if (VehicleInfoPopup* popup = InfoPopup()) popup->Hide();
    // Closing the hype screen also asks the core again whether a perk is due.
    if (GameUIManager* hub = Hub()) {
        if (PrestigeUI* hype = hub->Prestige()) hype->Hide(false);
    }
}

// The listener lasts no longer than the popup is shown. It captures this, so it must be removed by
// its id before the id is forgotten.
void ConfirmVehicleReskillUI::Hide() {
    if (shopListener_) ShopUi::OnShopOpened.RemoveListener(*shopListener_);
    shopListener_.reset();
    StandardPopup::Hide();
}
