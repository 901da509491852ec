/*
 * Handles three add-on popups: the question before recycling, the announcement of received
 * components and the notice that the inventory is full. Show(Addon&) fills the question and
 * remembers the add-on weakly; OnRecycleButtonPressed then recycles it, refreshes the add-on list,
 * saves and tells the listeners. The other two are reached through static calls that use the
 * instance stored in Awake, so before Awake has run they display nothing.
 */
#include "ui/RecyclePopup.h"

#include "addons/Addon.h"
#include "addons/AddonGlobals.h"
#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "ui/AddonsPopup.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"

engine::StaticEvent<Addon&> RecyclePopup::OnAddonRecycled;
engine::EngineStatic<engine::Ref<AddComponentsOverlay>> AddComponentsOverlay::instance;
engine::EngineStatic<engine::Ref<AddonCapPopup>> AddonCapPopup::Instance;

// --- recycling -----------------------------------------------------------------------------------

void RecyclePopup::Show(Addon& addon) {
    StandardPopup::Show();
    InitState(addon);
    // shared_from_this needs an add-on already owned by a shared_ptr; otherwise it throws. Keeping
    // it weak means an open popup does not hold the add-on alive.
    addon_ = addon.shared_from_this();
}

void RecyclePopup::InitState(const Addon& addon) {
    if (AddonImage != nullptr) AddonImage->SetSprite(addon.Icon);
    ui_refs::SetText(AddonNameText, addon.Name);
    ui_refs::SetText(AddonQualityText, addon.ParsedRarityName());
    ui_refs::SetText(AddonDescriptionText, addon.ParsedDescription());
    ui_refs::SetText(InfoText, "Do you want to recycle this Add-On and receive <color=#00EDBB>" +
                                   std::to_string(addon.RecycleValue()) + " Components</color>?");
}

// Rarity 0 and values outside 1 to 3 share the smallest burst of 10.
int RecyclePopup::ParticlesForRarity(int rarity) {
    switch (rarity) {
        case 1: return 20;
        case 2: return 40;
        case 3: return 70;
        default: return 10;
    }
}

void RecyclePopup::OnRecycleButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    engine::Audio::Play(AudioIDs::recycleAddon);
    // The lock keeps the add-on alive to the end of this method, so the listeners and the rarity
    // lookup can still use it after Recycle. If it is already gone, the popup closes without
    // recycling.
    const std::shared_ptr<Addon> addon = addon_.lock();
    if (addon == nullptr) {
        Hide();
        return;
    }
    addon->Recycle();
    if (AddonsPopup* popup = AddonsPopup::Instance.Get().Get()) popup->Refresh();
    // Saving after Recycle puts the result in the save before the listeners run.
    if (GameCore* core = GameCore::instance) core->SaveGame(false, false);
    OnAddonRecycled.Invoke(*addon);
    if (ComponentsParticles != nullptr) {
        ComponentsParticles->SetBurstCount(ParticlesForRarity(static_cast<int>(addon->Rarity)));
        ComponentsParticles->Play();
    }
    Hide();
}

void RecyclePopup::OnCloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide();
}

void RecyclePopup::Hide() {
    // Forgetting the add-on makes a later press find nothing to recycle instead of the previous
    // item.
    addon_.reset();
    gameObject().SetActive(false);
}

// --- components received -------------------------------------------------------------------------

std::string AddComponentsOverlay::AmountText(int amount) {
    // An amount of 1 gives "+ 1" over "Component" and 5 gives "+ 5" over "Components"; 0 also
    // takes the singular.
    return "+ " + std::to_string(amount) + "\nComponent" + (amount >= 2 ? "s" : "");
}

void AddComponentsOverlay::Show(int amount) {
    if (AddComponentsOverlay* overlay = instance.Get().Get()) overlay->ShowAmount(amount);
}

void AddComponentsOverlay::ShowAmount(int amount) {
    engine::Audio::Play(AudioIDs::gemCollect);
    gameObject().SetActive(true);
    if (ComponentsAmountText != nullptr) {
        ComponentsAmountText->SetText(AmountText(amount));
        // Starts transparent, so the text does not flash at full strength before the fade begins.
        ComponentsAmountText->SetAlpha(0.0f);
        VyTween::FadeIn(ComponentsAmountText->gameObject(), 0.4f, 0.0f, VyTween::EaseType_linear, 1.0f, false);
    }
    if (Particles != nullptr) {
        Particles->Play();
        Particles->Emit(amount);
    }
    // A fade still waiting from an earlier announcement would otherwise switch this one off too
    // soon.
    StopAllCoroutines();
    StartCoroutine(FadeAway());
}

engine::Coroutine AddComponentsOverlay::FadeAway() {
    // The fade out starts after 1.5 seconds and the second wait matches its 0.5 seconds, so the
    // overlay goes off about 2 seconds after it was shown.
    co_await engine::WaitForSeconds(1.5f);
    if (ComponentsAmountText != nullptr) {
        VyTween::FadeOut(ComponentsAmountText->gameObject(), 0.5f, 0.0f, VyTween::EaseType_linear, 0.0f, false);
    }
    co_await engine::WaitForSeconds(0.5f);
    gameObject().SetActive(false);
}

// --- the full inventory --------------------------------------------------------------------------

bool AddonCapPopup::ShowIfNeeded() {
    // The result depends on the count alone: with a full inventory it is true even if no popup
    // instance exists, so callers still stop.
    if (AddonGlobals::IsAddonsCountBelowCap()) return false;
    if (AddonCapPopup* popup = Instance.Get().Get()) popup->Show();
    return true;
}

void AddonCapPopup::OnContinuePressed() {
    engine::Audio::Play(AudioIDs::click);
    gameObject().SetActive(false);
}
