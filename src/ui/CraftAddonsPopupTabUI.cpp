/*
 * Crafts add-ons from components and plays the machine's animation for the result. A press is
 * checked, the add-on is created and paid for, and the result texts are filled in before the
 * animation starts, so the animation only delays the unlocking of the buttons. CraftAnimationUI
 * runs the timed stages in a coroutine and calls back at the end, where the tab refreshes its
 * buttons. The tab's static event also triggers a one-time hint for new users.
 */
#include "ui/CraftAddonsPopupTabUI.h"

#include "addons/AddonCrafting.h"
#include "addons/AddonFactory.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonRarityFunctions.h"
#include "addons/AddonsAnalytics.h"
#include "addons/AddonsHolder.h"
#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "rewards/AchievementManager.h"
#include "ui/RecyclePopup.h"
#include "util/AudioIDs.h"
#include "util/EngineEventExtension.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

engine::StaticEvent<> CraftAddonsPopupTabUI::OnCraftAddonsPopupShown;

namespace {

constexpr const char* kCraftAddons = "CRAFT_ADDONS";

void Play(engine::ui::ParticleSystem* particles) {
    if (particles != nullptr) particles->Play();
}

void Emit(engine::ui::ParticleSystem* particles, int count) {
    if (particles != nullptr) particles->Emit(count);
}

// The animators of the machine are drawn pictures: a trigger shows the picture and pops it in.
void Trigger(engine::GameObject* object) {
    if (object == nullptr) return;
    ui_refs::SetActive(object, true);
    // Set at each trigger, because a picture left at full size by the previous craft would
    // otherwise have no small start to pop in from.
    object->transform().SetLocalScale({0.3f, 0.3f, 1.0f});
    VyTween::ScaleIn(*object, 0.35f, 0.0f, VyTween::EaseType_easeOutBack, false);
}

}  // namespace

// --- the animation -------------------------------------------------------------------------------

CraftAnimationUI::CraftAnimationUI() = default;

// ParticlesAmount is the burst for each side: a Legendary craft emits 500 on the left and 500 on
// the right. DoAnimation looks the rarity up with at(), which throws for one missing here, so a
// new rarity needs an entry.
const std::map<AddonRarity, CraftAnimationUI::AnimationInfo>& CraftAnimationUI::AnimatorTriggers() {
    static const std::map<AddonRarity, AnimationInfo> triggers{
        {AddonRarity::Common, {"CreateCommon", 20}},
        {AddonRarity::Rare, {"CreateRare", 50}},
        {AddonRarity::Epic, {"CreateEpic", 100}},
        {AddonRarity::Legendary, {"CreateLegendary", 500}},
    };
    return triggers;
}

void CraftAnimationUI::DoAnimation(AddonRarity rarity, std::function<void()> onFinished) {
    // Stored first, since Run, Explode and ShowFinishSparks read the member after the waits.
    rarity_ = rarity;
    HideCraftedAddon();
    ResetVisual();
    onFinished_ = std::move(onFinished);
    Play(StartParticlesLeft);
    Play(StartParticlesRight);
    for (engine::GameObject* coil : {LeftCoil.Get(), RightCoil.Get()}) {
        if (coil == nullptr) continue;
        // Ends a spin still running from before, so two rotations never work on one coil.
        VyTween::Stop(*coil);
        // The spin time is ExplosionAt either way, so Legendary coils turn three times as fast.
        const float turns = rarity == AddonRarity::Legendary ? 3.0f : 1.0f;
        VyTween::RotateBy(*coil, VyTweenObject(0.0f, 0.0f, turns, ExplosionAt, 0.0f, VyTween::EaseType_linear, true, false));
    }
    stage_ = "charging";
    StartCoroutine(Run(AnimatorTriggers().at(rarity).ParticlesAmount));
}

// The waits add up: the explosion comes at ExplosionAt, the sparks SparksAfter later, and the
// callback at ExplosionAt + SparksAfter + FinishAfter. The created add-on's picture stays hidden
// until the explosion.
engine::Coroutine CraftAnimationUI::Run(int particles) {
    co_await engine::WaitForSeconds(ExplosionAt);
    SettleCoils();
    Emit(EndParticlesLeft, particles);
    Emit(EndParticlesRight, particles);
    Trigger(AddonCreationAnimator);
    AddonRarityFunctions::TriggerFeedbackForRarity(rarity_, 0.0f);
    Explode();
    stage_ = "created";
    co_await engine::WaitForSeconds(SparksAfter);
    ShowFinishSparks();
    co_await engine::WaitForSeconds(FinishAfter);
    stage_ = "finished";
    // Moved into a local before the call, so a callback that starts another animation can set
    // onFinished_ without replacing the function that is running. An empty callback is skipped.
    if (auto done = std::move(onFinished_)) done();
}

// The charge is over: the coils stand exactly upright again. A spin that ends a hair off
// upright would leave them turned quads, which a software renderer fills slowly, on every frame
// the tab shows after a craft.
void CraftAnimationUI::SettleCoils() {
    for (engine::GameObject* coil : {LeftCoil.Get(), RightCoil.Get()}) {
        if (coil == nullptr) continue;
        VyTween::Stop(*coil);
        coil->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

// Effects grow with rarity: Common gets none, Rare an explosion, Epic and Legendary an explosion
// plus sparkles. Whatever is switched on here must also be listed in ResetVisual, or it would
// still show at the next craft.
void CraftAnimationUI::Explode() {
    switch (rarity_) {
        case AddonRarity::Rare: Trigger(ExplosionAnimator); break;
        case AddonRarity::Epic:
            Trigger(ExplosionAnimatorPurple);
            ui_refs::SetActive(SparkleParticlesPurple, true);
            break;
        case AddonRarity::Legendary:
            Trigger(ExplosionAnimatorGolden);
            ui_refs::SetActive(SparkleParticlesGolden, true);
            break;
        default: break;
    }
}

void CraftAnimationUI::ShowFinishSparks() {
    switch (rarity_) {
        case AddonRarity::Rare: ui_refs::SetActive(FinishSparksBlue, true); break;
        case AddonRarity::Epic: ui_refs::SetActive(FinishSparksPurple, true); break;
        case AddonRarity::Legendary: ui_refs::SetActive(FinishSparksGold, true); break;
        default: break;
    }
}

void CraftAnimationUI::HideCraftedAddon() { ui_refs::SetActive(AddonCreationAnimator, false); }

// Clears the effects only. The add-on picture is separate, in HideCraftedAddon, so OnDisable
// leaves it and the next OnEnable or DoAnimation hides it.
void CraftAnimationUI::ResetVisual() {
    for (engine::GameObject* object :
         {SparkleParticlesGolden.Get(), SparkleParticlesPurple.Get(), FinishSparksBlue.Get(), FinishSparksPurple.Get(),
          FinishSparksGold.Get(), ExplosionAnimator.Get(), ExplosionAnimatorPurple.Get(), ExplosionAnimatorGolden.Get()}) {
        ui_refs::SetActive(object, false);
    }
}

void CraftAnimationUI::OnEnable() {
    // A popup hidden mid-charge stopped the coils wherever they were.
    SettleCoils();
    HideCraftedAddon();
    ResetVisual();
}

void CraftAnimationUI::OnDisable() { ResetVisual(); }

// --- the tab -------------------------------------------------------------------------------------

void CraftAddonsPopupTabUI::Show() {
    AddonsPopupTabUI::Show();
    ui_refs::SetActive(craft_infoText, true);
    ui_refs::SetActive(craft_banner, false);
    UpdateCraftButtons();
    // Raised last, so listeners find the tab already set up.
    OnCraftAddonsPopupShown.Invoke();
}

void CraftAddonsPopupTabUI::Hide() {
    AddonsPopupTabUI::Hide();
    // A craft locks these buttons until its animation ends; a tab hidden before that would
    // otherwise open again with them still locked.
    SetLeaveButtons(true);
}

// Index i ties a rarity to its button in both lists, and exactly one of the pair shows. Owning
// exactly the price is enough. A list shorter than the rarities is tolerated.
void CraftAddonsPopupTabUI::UpdateCraftButtons() {
    const int components = AddonCrafting::ComponentsCount();
    for (std::size_t i = 0; i < AddonRarityFunctions::RaritiesList.size(); ++i) {
        const bool affordable = components >= AddonRarityFunctions::GetCraftValueForRarity(AddonRarityFunctions::RaritiesList[i]);
        if (i < craftButtons.size()) ui_refs::SetActive(craftButtons[i], affordable);
        if (i < craft_buttons_inactive.size()) ui_refs::SetActive(craft_buttons_inactive[i], !affordable);
    }
}

// Switching off shows the inactive button for every rarity, whatever the player can afford;
// switching on returns to the price test instead of showing all.
void CraftAddonsPopupTabUI::SetCraftingButtons(bool enabled) {
    if (enabled) {
        UpdateCraftButtons();
        return;
    }
    for (const auto& button : craftButtons) ui_refs::SetActive(button, false);
    for (const auto& button : craft_buttons_inactive) ui_refs::SetActive(button, true);
}

void CraftAddonsPopupTabUI::SetLeaveButtons(bool enabled) {
    if (OtherTabButton != nullptr) {
        OtherTabButton->SetInteractable(enabled);
        OtherTabButton->SetAlpha(enabled ? 1.0f : 0.5f);
    }
    if (CloseButton != nullptr) CloseButton->SetInteractable(enabled);
}

void CraftAddonsPopupTabUI::OnCraftAddonPressed(int rarityNumber) {
    if (AddonCapPopup::ShowIfNeeded()) return;
    // Checked before the conversion to a rarity; with four entries in the list, 0 to 3 would pass.
    if (rarityNumber < 0 || rarityNumber >= static_cast<int>(AddonRarityFunctions::RaritiesList.size())) return;
    const AddonRarity rarity = AddonRarityFunctions::GetRarityFromNumber(rarityNumber);
    // A press on a button that should not have shown spends nothing.
    if (!AddonCrafting::CanAfford(rarity)) return;
    OnCraftAddonPressed(rarity);
}

void CraftAddonsPopupTabUI::OnCraftAddonPressed(AddonRarity rarity) {
    AddonFactory* factory = AddonFactory::Instance.Get().Get();
    if (factory == nullptr) return;
    // Check, create, then spend and save together: without an add-on nothing is spent.
    const std::shared_ptr<Addon> addon =
        AddonCrafting::Craft(rarity, factory->Catalogue(), engine::Random::Source(), [] {
            if (GameCore* core = GameCore::instance) core->SaveGame(true, false);
        });
    // A failed craft stops here, before the sounds, the achievement progress and the analytics.
    if (addon == nullptr) return;
    if (AddonsPopup* popup = AddonsPopup::Instance.Get().Get()) popup->UpdateComponentsAmount();
    engine::Audio::Play(AudioIDs::click);
    engine::Audio::Play(AudioIDs::craftAddon);
    if (AchievementManager* achievements = AchievementManager::instance) {
        achievements->AddToAchievementProgress(kCraftAddons, 1);
    }
    if (craft_addonIcon != nullptr) craft_addonIcon->SetSprite(addon->Icon);
    ui_refs::SetText(craft_addonNameText, addon->Name);
    ui_refs::SetText(craft_abilityText, addon->ParsedDescription());
    ui_refs::SetActive(craft_infoText, false);
    ui_refs::SetActive(craft_banner, true);
    // The enum value is the sprite index. A rarity beyond the list keeps the old banner picture,
    // but the texts are still set.
    const auto bannerIndex = static_cast<std::size_t>(addon->Rarity);
    if (craft_banner_image != nullptr && bannerIndex < craft_banner_sprites.size()) {
        craft_banner_image->SetSprite(craft_banner_sprites[bannerIndex]);
    }
    ui_refs::SetText(craft_qualityText, addon->ParsedRarityName());
    AddonsAnalytics::SendCraftedAnalyticsEvent(rarity);
    // Both locks go on before the animation, which keeps a second craft from starting over the
    // running one. ShowCraftedAddonUI is what lifts them.
    SetCraftingButtons(false);
    SetLeaveButtons(false);
    // An inactive animation object could not be relied on to reach its callback, and the buttons
    // would stay locked, so that case unlocks them directly.
    if (CraftAnimation != nullptr && CraftAnimation->gameObject().ActiveInHierarchy()) {
        CraftAnimation->DoAnimation(rarity, [this] { ShowCraftedAddonUI(); });
    } else {
        ShowCraftedAddonUI();
    }
}

void CraftAddonsPopupTabUI::ShowCraftedAddonUI() {
    // Prices are compared anew, because the craft has spent components: a rarity affordable before
    // may now show as inactive.
    UpdateCraftButtons();
    SetLeaveButtons(true);
}

// --- the hint ------------------------------------------------------------------------------------

void CraftAddonsTutorial::Start() {
    if (AddonGlobals::HasUserDoneCraftingTutorial()) return;
    // True only while the listener waits for the event, which tells OnDestroy whether there is
    // anything to remove.
    listening_ = true;
    listener_ = EngineEventExtension::AddSingleCallListener(CraftAddonsPopupTabUI::OnCraftAddonsPopupShown, [this] {
        listening_ = false;
        ShowHint();
    });
}

void CraftAddonsTutorial::ShowHint() {
    // Asked again because the tab may open long after Start, and the hint may have been marked as
    // done in between.
    if (AddonGlobals::HasUserDoneCraftingTutorial()) return;
    ui_refs::SetText(speechText, CraftAddonsMessage);
    ui_refs::SetActive(TutorialCharacter, true);
    // The backdrop carries the 0.75 dimming itself: a fade of the whole tree would dim the speech too.
    AddonGlobals::SetHasUserDoneCraftingTutorial(true);
}

void CraftAddonsTutorial::Dismiss() {
    engine::Audio::Play(AudioIDs::click);
    ui_refs::SetActive(TutorialCharacter, false);
}

void CraftAddonsTutorial::OnDestroy() {
    // The event is static and outlives this component, while the listener captures this; left
    // registered, it would call into a destroyed object at the next opening.
    if (listening_) CraftAddonsPopupTabUI::OnCraftAddonsPopupShown.RemoveListener(listener_);
}
