/*
 * Takes a box from its closed picture to the card of the add-on it held. Show puts the view for
 * one box kind on screen; OpenBox rolls and stores the result first, then gives the quality to
 * that view for its timed effects and the add-on to the card. BuyBox pays and then joins the same
 * path. Two coroutines on the overlay hold back the buttons meanwhile, and static events report
 * the progress to listeners. currentType and createdAddon carry the choice over to the buttons
 * pressed later.
 */
#include "ui/AddonsUnboxOverlay.h"

#include "addons/Addon.h"
#include "addons/AddonFactory.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonRarityFunctions.h"
#include "addons/AddonsAnalytics.h"
#include "addons/LootboxOpening.h"
#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "shop/ShopUi.h"
#include "traffic/VehiclesManager.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/RecyclePopup.h"
#include "ui/TopUIManager.h"
#include "util/AudioIDs.h"
#include "util/IPhoneXResize.h"
#include "util/UiRefs.h"

using Lootboxes::LootboxesDataAccessor;
using Lootboxes::LootboxOpening;
using Lootboxes::LootboxType;

namespace {

constexpr int kLegendaryQuality = 3;
// Show holds this state on its first frame as the closed box, and OpenAndSlideIn runs the same
// state as the opening.
constexpr const char* kOpenState = "BoxOpenAnim";

// The object is activated before the trigger is set, so a ring that was switched off can play. A
// scene without that ring is skipped.
void Trigger(engine::ui::Animator* animator, const char* trigger) {
    if (animator == nullptr) return;
    animator->gameObject().SetActive(true);
    animator->SetTrigger(trigger);
}

void TurnOn(engine::ui::ParticleSystem* particles) {
    if (particles == nullptr) return;
    particles->gameObject().SetActive(true);
    particles->Play();
}

// The object is switched off too, which is why TurnOn activates it again before playing.
void TurnOff(engine::ui::ParticleSystem* particles) {
    if (particles == nullptr) return;
    particles->Stop(true);
    particles->gameObject().SetActive(false);
}

// The rarity's hue; the picture keeps its own transparency (a soft halo stays soft).
void SetHue(engine::ui::Image* image, engine::Color color) {
    if (image != nullptr) image->SetColor(color.WithAlpha(image->GetAlpha()));
}

// Averages the four world corners, a quarter each, so the pivot has no influence. Corners at x 0,
// 0, 10 and 10 give 5.
engine::Vector3 Centre(const engine::RectTransform& rect) {
    engine::Vector3 centre{};
    for (const engine::Vector3& corner : rect.GetWorldCorners()) centre = centre + corner * 0.25f;
    return centre;
}

// Everything an opening or a purchase changed goes to the store at once.
void SaveNow() {
    // With a core the whole game is saved through it; without one only the preferences are
    // flushed.
    if (GameCore* core = GameCore::instance) {
        core->SaveGame(true, true);
        return;
    }
    platform::PlayerPrefs::Save();
}

void AddAchievement(const char* id) {
    if (AchievementManager* achievements = AchievementManager::instance) achievements->AddToAchievementProgress(id, 1);
}

}  // namespace

// --- the box view ------------------------------------------------------------------------------

void BoxUI::OnEnable() { VehiclesManager::CanSpawnVehicles = false; }

// The flag is a plain switch shared by the boxes, not a count, so the last box to change decides.
// The overlay's Show therefore hides the boxes before it shows one; in the other order vehicles
// would start while a box is up.
void BoxUI::OnDisable() { VehiclesManager::CanSpawnVehicles = true; }

// This is the animator on the box's own object, separate from boxAnim. Show turns it on for the
// closed box and PlayAnim turns it off for the opening.
void BoxUI::SetOwnAnimatorEnabled(bool enabled) {
    if (auto* own = gameObject().GetComponent<engine::ui::Animator>()) own->SetEnabled(enabled);
}

// Runs on showing, on hiding and at the start of the timeline, so effects of an interrupted
// opening do not carry over into the next one.
void BoxUI::ResetVisuals() {
    for (engine::ui::ParticleSystem* particles :
         {SparkleParticlesBlue.Get(), SparkleParticlesPurple.Get(), SparkleParticlesGold.Get(), LegendaryPrepareParticles.Get(),
          BlingParticlesPurple.Get(), BlingParticlesGold.Get()}) {
        TurnOff(particles);
    }
    ui_refs::SetActive(LegendaryGlow, false);
}

void BoxUI::Show() {
    ResetVisuals();
    stage_.clear();
    gameObject().SetActive(true);
    // PlayAnim switches these off, so a box that has been opened before needs them back.
    for (engine::GameObject* closed : {banner.Get(), infoText.Get(), buyButton.Get()}) ui_refs::SetActive(closed, true);
    SetOwnAnimatorEnabled(true);
    if (boxAnim != nullptr) {
        // Playing from time 0 and then setting the speed to 0 freezes the animation on its first
        // frame, the closed box.
        boxAnim->Play(kOpenState, -1, 0.0f);
        boxAnim->SetSpeed(0.0f);
    }
    const bool canOpen = LootboxesDataAccessor::CanOpenLootbox(Type);
    // The buy button stays visible either way; the open button and the event depend on a box being
    // ready to open.
    ui_refs::SetActive(OpenButton, canOpen);
    if (canOpen) UnboxableAddonShown.Invoke();
}

void BoxUI::Hide() {
    // The timeline is stopped before the reset; otherwise a later step of it could switch effects
    // on again.
    StopAllCoroutines();
    ResetVisuals();
    gameObject().SetActive(false);
}

void BoxUI::PlayAnim(int qualityID, const Addon& addon) {
    if (addonImage != nullptr) addonImage->SetSprite(addon.Icon);
    const engine::Color color = AddonRarityFunctions::GetColorForRarity(addon.Rarity);
    SetHue(colorImage1, color);
    SetHue(colorImage2, color);
    // A quality without a matching sprite leaves the bottom picture as it was.
    if (bottomBoxImage != nullptr && qualityID >= 0 && qualityID < static_cast<int>(bottomSprites.size())) {
        bottomBoxImage->SetSprite(bottomSprites[static_cast<std::size_t>(qualityID)]);
    }
    for (engine::GameObject* closed : {banner.Get(), infoText.Get(), buyButton.Get(), OpenButton.Get()}) {
        ui_refs::SetActive(closed, false);
    }
    SetOwnAnimatorEnabled(false);
    // A timeline still waiting from an earlier opening would fire its effects in the middle of
    // this one.
    StopAllCoroutines();
    StartCoroutine(Timeline(qualityID));
}

void BoxUI::OpenAndSlideIn(const std::string& sound) {
    engine::Audio::Play(sound);
    if (BottomHolderAnimator != nullptr) {
        BottomHolderAnimator->SetTrigger(IPhoneXResize::IsLargeScreen() ? "SlideInIphoneX" : "SlideIn");
    }
    if (boxAnim != nullptr) {
        // Show left the speed at 0; without this the box would stay frozen on its first frame.
        boxAnim->SetSpeed(1.0f);
        boxAnim->Play(kOpenState, -1, 0.0f);
    }
}

engine::Coroutine BoxUI::Timeline(int qualityID) {
    ResetVisuals();
    stage_ = "start";
    if (qualityID == kLegendaryQuality) {
        // The gold ring pulls in and the box waits for it before it bursts open.
        Trigger(RingExplosionGolden, "Implosion");
        TurnOn(LegendaryPrepareParticles);
        engine::Audio::Play(AudioIDs::bigOpenPre);
        co_await engine::WaitForSeconds(0.75f);
        stage_ = "open";
        OpenAndSlideIn(AudioIDs::openBoxBig);
        co_await engine::WaitForSeconds(0.6f);
        stage_ = "explodeBackwards";
        Trigger(RingExplosionGolden, "ExplodeBackwards");
        TurnOn(SparkleParticlesGold);
        TurnOn(BlingParticlesGold);
        co_await engine::WaitForSeconds(0.6f);
        stage_ = "glow";
        ui_refs::SetActive(LegendaryGlow, true);
        co_return;
    }
    OpenAndSlideIn(qualityID == 2 ? AudioIDs::openBoxBig : AudioIDs::openBox);
    if (qualityID == 0) co_return;
    co_await engine::WaitForSeconds(0.6f);
    stage_ = "explode";
    if (qualityID == 1) {
        Trigger(RingExplosionBlue, "Explode");
        TurnOn(SparkleParticlesBlue);
        co_return;
    }
    Trigger(RingExplosionPurple, "Explode");
    TurnOn(SparkleParticlesPurple);
    TurnOn(BlingParticlesPurple);
}

// Goes through the overlay, so that the roll, the save and the button locks happen for this press
// as for a purchase. Without a hub or overlay the press does nothing.
void BoxUI::OpenButtonPressed() {
    GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    AddonsUnboxOverlay* overlay = hub != nullptr ? AddonsUnboxOverlay::Of(*hub) : nullptr;
    if (overlay != nullptr) overlay->OpenBox(Type);
}

// --- the overlay -------------------------------------------------------------------------------

AddonsUnboxOverlay::~AddonsUnboxOverlay() {
    // The events are static and outlive the overlay, while the listeners hold a pointer to it.
    StopListeningToTabs();
    StopListeningToShop();
}

AddonsUnboxOverlay* AddonsUnboxOverlay::Of(const GameUIManager& hub) {
    return hub.addonsUnboxOverlay != nullptr ? hub.addonsUnboxOverlay->GetComponent<AddonsUnboxOverlay>() : nullptr;
}

// A type other than Epic or Legendary gets box1. The result is null when the scene has no such
// box, so callers check it.
BoxUI* AddonsUnboxOverlay::GetBoxUIForType(LootboxType type) const {
    switch (type) {
        case LootboxType::Epic: return box2;
        case LootboxType::Legendary: return box3;
        default: return box1;
    }
}

void AddonsUnboxOverlay::Show(LootboxType type) {
    gameObject().SetActive(true);
    for (BoxUI* box : {box1.Get(), box2.Get(), box3.Get()}) {
        if (box != nullptr) box->Hide();
    }
    currentType = type;
    if (BoxUI* box = GetBoxUIForType(type)) box->Show();
    ui_refs::SetActive(openMoreButton, type != LootboxType::Legendary);
    // An opening hides the close button, and if the overlay goes away before CloseButtonReturn has
    // finished, nothing else brings it back.
    ui_refs::SetActive(closeButton, true);
    ui_refs::SetActive(bottomHolder, false);
    RefreshGemText();
    PlaceGemCounter();
}

void AddonsUnboxOverlay::Hide() { gameObject().SetActive(false); }

void AddonsUnboxOverlay::OnDisable() {
    // The locks run on this component and end with it; the buttons must not stay locked for the
    // next opening.
    SetBottomButtonsInteractable(true);
}

void AddonsUnboxOverlay::RefreshGemText() {
    const GameCore* core = GameCore::instance;
    if (core != nullptr) ui_refs::SetText(gemAmountText, std::to_string(static_cast<long long>(core->GetGems())));
}

// Moves the overlay's gem counter over the one already visible: the shop's while the shop is
// active, else the top bar's. With centres at (500, 900) and (480, 850) the shift is (20, 50); a
// second call finds them aligned and shifts by 0.
void AddonsUnboxOverlay::PlaceGemCounter() {
    if (gemCounterObject == nullptr) return;
    engine::GameObject* under = nullptr;
    ShopUi* shop = ShopUi::instance.Get();
    if (shop != nullptr && shop->gameObject().ActiveInHierarchy()) {
        under = shop->gemCounterObject;
    } else if (const GameUIManager* hub = GameUIManager::Of(GameCore::instance); hub != nullptr && hub->topUI != nullptr) {
        under = hub->topUI->gemCounterObject;
    }
    const auto* target = under != nullptr ? under->GetComponent<engine::RectTransform>() : nullptr;
    const auto* own = gemCounterObject->GetComponent<engine::RectTransform>();
    if (target == nullptr || own == nullptr) return;
    // Centre on centre: the counters differ in size and pivot.
    const engine::Vector3 shift = Centre(*target) + Centre(*own) * -1.0f;
    gemCounterObject->transform().SetPosition(gemCounterObject->transform().Position() + shift);
}

void AddonsUnboxOverlay::BuyBoxButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // Checked before paying, because BuyBox takes the gems before OpenBox makes the same check.
    if (AddonCapPopup::ShowIfNeeded()) return;
    BuyBox(currentType);
}

void AddonsUnboxOverlay::BuyBox(LootboxType type) {
    const int price = LootboxOpening::PriceOf(type, gemPriceBox1, gemPriceBox2);
    GameCore* core = GameCore::instance;
    // A price of 0 or less means the box is not for sale here.
    if (price <= 0 || core == nullptr) return;
    // Buy is not called at all when the gems do not suffice. It receives the payment and the save
    // as functions.
    const bool bought = core->GetGems() >= price &&
                        LootboxOpening::Buy(type, price, [core](int gems) { return core->RemoveGems(gems); }, SaveNow);
    if (!bought) {
        if (GameUIManager* hub = GameUIManager::Of(core)) hub->ShowNotEnoughGemsPopup(false, false, false);
        // Registered once, however often the purchase fails, so that the overlay makes way when
        // the player goes on to the shop.
        if (!shopListener_) shopListener_ = ShopUi::OnShopOpened.AddListener(*this, [this] { ShopOpened(); });
        return;
    }
    OpenBox(type);
    // OpenBox can return before its own refresh, and the gems are already spent by then.
    RefreshGemText();
    AddonsAnalytics::SendBoughtAnalyticsEvent(type);
}

void AddonsUnboxOverlay::ShopOpened() {
    StopListeningToShop();
    Hide();
}

void AddonsUnboxOverlay::OpenBox(LootboxType type) {
    if (AddonCapPopup::ShowIfNeeded()) return;
    const AddonFactory* factory = AddonFactory::Instance.Get().Get();
    if (factory == nullptr) return;
    // Stored before anything is shown: a kill during the animation keeps the add-on and the
    // used box, and a refused opening spends nothing.
    const auto unboxed = LootboxOpening::Open(type, factory->Catalogue(), engine::Random::Source(), SaveNow);
    if (!unboxed) return;
    engine::Audio::Play(AudioIDs::click);
    AddAchievement(AchievementKeys::UNBOX_ADDONS);
    ui_refs::SetActive(closeButton, false);
    ui_refs::SetActive(bottomHolder, true);
    StartCoroutine(ButtonLock());
    RefreshGemText();
    // Kept after the opening because OnAssignPressed hands it on.
    createdAddon = unboxed->addon;
    AddonRarityFunctions::TriggerFeedbackForRarity(createdAddon->Rarity, 0.5f);
    if (createdAddon->Rarity == AddonRarity::Legendary) AddAchievement(AchievementKeys::UNBOX_LEGENDARY_ADDON);
    if (BoxUI* box = GetBoxUIForType(type)) box->PlayAnim(unboxed->quality, *createdAddon);
    ShowAddon(*createdAddon);
    AddonsAnalytics::SendUnboxedAnalyticsEvent(type);
    // Raised last, so listeners find createdAddon set and the card filled in.
    OnAddonUnboxed.Invoke();
}

void AddonsUnboxOverlay::ShowAddon(const Addon& addon) {
    const auto rarity = static_cast<std::size_t>(addon.Rarity);
    // As an unsigned index a negative rarity becomes huge and fails the same check; the banner
    // then keeps its old sprite.
    if (banner_image != nullptr && rarity < craft_banner_sprites.size()) banner_image->SetSprite(craft_banner_sprites[rarity]);
    ui_refs::SetText(qualityText, addon.ParsedRarityName());
    ui_refs::SetText(addonNameText, addon.Name);
    ui_refs::SetText(abilityText, addon.ParsedDescription());
    StartCoroutine(CloseButtonReturn());
}

engine::Coroutine AddonsUnboxOverlay::ButtonLock() {
    SetBottomButtonsInteractable(false);
    co_await engine::WaitForSeconds(ButtonLockSeconds);
    SetBottomButtonsInteractable(true);
    // The event comes from this 2.2 s lock, not from the box's timeline, whose longest run of 1.95
    // s is over by then. The close button returns slightly earlier, at 2.0 s.
    OnOpenAnimationFinished.Invoke();
}

engine::Coroutine AddonsUnboxOverlay::CloseButtonReturn() {
    co_await engine::WaitForSeconds(CloseButtonReturnSeconds);
    ui_refs::SetActive(closeButton, true);
}

void AddonsUnboxOverlay::SetBottomButtonsInteractable(bool interactable) {
    for (engine::ui::Button* button : BottomButtons) {
        if (button != nullptr) button->SetInteractable(interactable);
    }
}

void AddonsUnboxOverlay::OnOpenMorePressed() {
    engine::Audio::Play(AudioIDs::click);
    // Goes back to the closed box and opens nothing, so the player chooses again between opening
    // and buying.
    Show(currentType);
}

void AddonsUnboxOverlay::OnAssignPressed() {
    // An older listener is dropped first, since its id is overwritten below and could then no
    // longer be removed.
    StopListeningToTabs();
    engine::Audio::Play(AudioIDs::click);
    Hide();
    // Set before the sub-tab is shown, so that it is in place when the tab opens.
    AddonGlobals::CurrentAssignAddon = createdAddon;
    GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    if (hub != nullptr && hub->genUI != nullptr) {
        hub->genUI->Show();
        hub->genUI->ShowTab(GeneratorUiTabState::Addons);
    }
    if (ShopUi* shop = ShopUi::instance.Get(); shop != nullptr && shop->IsOpen()) shop->Hide();
    // Registered after the sub-tab was shown, so only a switch the player makes counts.
    tabListener_ = GeneratorsPopUpUIManager::OnTabSwitched.AddListener(
        *this, [this](GeneratorUiTabState state) { GeneratorTabSwitched(state); });
    OnAssignButtonPressed.Invoke();
}

// Reacts to one switch: leaving the add-ons sub-tab drops the pending assignment, and in either
// case listening ends.
void AddonsUnboxOverlay::GeneratorTabSwitched(GeneratorUiTabState state) {
    if (state != GeneratorUiTabState::Addons) AddonGlobals::CurrentAssignAddon = nullptr;
    StopListeningToTabs();
}

void AddonsUnboxOverlay::OnCloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide();
    OnOverlayClosed.Invoke();
}

void AddonsUnboxOverlay::Update() {
    // Works while the close button is still hidden. Hiding the overlay also ends its updates, so a
    // held key does not close it again each frame.
    if (engine::Input::BackKeyHeld()) OnCloseButtonPressed();
}

void AddonsUnboxOverlay::StopListeningToTabs() {
    if (tabListener_) GeneratorsPopUpUIManager::OnTabSwitched.RemoveListener(*tabListener_);
    // Emptied after removal, so a second call does nothing and a new listener can be stored.
    tabListener_.reset();
}

void AddonsUnboxOverlay::StopListeningToShop() {
    if (shopListener_) ShopUi::OnShopOpened.RemoveListener(*shopListener_);
    shopListener_.reset();
}
