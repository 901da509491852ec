/*
 * Puts the timed offers on screen and carries their purchase. A moment in play asks for an offer,
 * the rule object built by Model decides and stores its start date, and on success the popup
 * opens. A once-a-second pass reads those dates back and drives the shop rows, the popup rows and
 * the home countdown from a single result. A purchase first keeps the row's headline, icon and key
 * here, then asks the store; the answer marks the offer bought at once, and the confirmation reads
 * the kept texts a few frames later.
 */
#include "shop/LimitedOfferManager.h"

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "core/PrestigeManager.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "platform/Log.h"
#include "rewards/RewardManager.h"
#include "shop/BundleItem.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/PurchaseCompletePopup.h"
#include "shop/ShopUi.h"
#include "ui/TabUIState.h"
#include "util/UiRefs.h"

engine::EngineStatic<engine::Ref<LimitedOfferManager>> LimitedOfferManager::instance_;

namespace {

using Offer = LimitedOffers::Offer;
using Norvane::Analytics::AnalyticsHandlerAdjust;

// Rows are optional references, so an unassigned one is skipped.
void SetRowActive(BundleItem* row, bool active) {
    if (row != nullptr) ui_refs::SetActive(&row->gameObject(), active);
}

}  // namespace

// ---- LimitedOfferPopup ----

void LimitedOfferPopup::Show(const std::string& timerKey) {
    StandardPopup::Show();
    struct Seen {
        const char* timerKey;
        const Norvane::Analytics::AttributionToken& event;
        const char* type;
    };
    // The entries follow the order of Offer, because the loop below uses the same index for the
    // popup's rows.
    const std::array<Seen, LimitedOffers::Count> seen = {{
        {LimitedOffers::TimerKey(Offer::Starter), AnalyticsHandlerAdjust::HAS_SEEN_STARTER_BUNDLE, "starter"},
        {LimitedOffers::TimerKey(Offer::Supercharge), AnalyticsHandlerAdjust::HAS_SEEN_SUPERCHARGE_BUNDLE, "supercharge"},
        {LimitedOffers::TimerKey(Offer::Expert), AnalyticsHandlerAdjust::HAS_SEEN_EXPERT_BUNDLE, "expert"},
        {LimitedOffers::TimerKey(Offer::Jackpot), AnalyticsHandlerAdjust::HAS_SEEN_JACKPOT_BUNDLE, "jackpot"},
    }};
    // The loop does not stop at the match, since the other rows must be switched off as well. The
    // Expert timer key turns on rows[2] and turns off 0, 1 and 3; a key that fits none hides all
    // four and reports nothing.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const bool match = timerKey == seen[i].timerKey;
        if (match) {
            Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(seen[i].event);
            FirebaseEventCreator::LogEvent("has_seen_bundle", FirebaseEventCreator::Parameter{"type", seen[i].type});
        }
        SetRowActive(rows[i].Get(), match);
    }
}

// ---- LimitedOfferTimer ----

void LimitedOfferTimer::UpdateTimer(int seconds) { ui_refs::SetText(timerText, BundleItem::FormatTime(seconds)); }

void LimitedOfferTimer::Show() { gameObject().SetActive(true); }

void LimitedOfferTimer::Hide() { gameObject().SetActive(false); }

void LimitedOfferTimer::OnEnable() {
    // Keeps one pair of listeners at a time. A second registration would overwrite both ids, and
    // OnDisable could no longer remove the first pair.
    if (listening_) return;
    listening_ = true;
    // The tabs switch Visual, while UpdateBundleTime switches the timer's own object, so neither
    // condition overwrites the other.
    opened_ = TabUIState::OnFirstTabOpened.AddListener(*this, [this] { ui_refs::SetActive(Visual, false); });
    closed_ = TabUIState::OnAllTabsClosed.AddListener(*this, [this] { ui_refs::SetActive(Visual, true); });
}

void LimitedOfferTimer::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    TabUIState::OnFirstTabOpened.RemoveListener(opened_);
    TabUIState::OnAllTabsClosed.RemoveListener(closed_);
}

// ---- LimitedOfferManager ----

LimitedOfferManager* LimitedOfferManager::Instance() {
    // Falls back to a scene search when nothing has registered yet, and keeps what it finds for
    // later calls. The result can still be null, and a null is not kept, so the next call searches
    // again.
    if (LimitedOfferManager* registered = instance_.Get().Get()) return registered;
    LimitedOfferManager* found = engine::SceneManager::FindObjectOfType<LimitedOfferManager>(true);
    if (found != nullptr) instance_ = engine::Ref<LimitedOfferManager>(found);
    return found;
}

void LimitedOfferManager::Awake() {
    if (instance_.Get().Get() == nullptr) instance_ = engine::Ref<LimitedOfferManager>(this);
}

void LimitedOfferManager::OnDestroy() {
    // A duplicate that is destroyed must not clear the registration of the instance that came
    // first.
    if (instance_.Get().Get() == this) instance_ = engine::Ref<LimitedOfferManager>();
}

// Built anew for each call, so a changed duration or cooldown field counts from the next call on.
// Nothing is lost by that, as the offers' progress is in the preference store. Both lists follow
// the order of Offer.
LimitedOffers LimitedOfferManager::Model() const {
    LimitedOffers::Settings settings;
    settings.duration = {maxTimerStarterBundle, maxTimerSuperchargeBundle, maxTimerExpertBundle, maxTimerJackpotBundle};
    settings.cooldown = {0, cooldownSuperchargeBundle, cooldownExpertBundle, cooldownJackpotBundle};
    return LimitedOffers(settings);
}

// Without a game core or player data the result is all zeros, which the rules read as a player who
// owns no boost and has prestige level 0.
LimitedOffers::Player LimitedOfferManager::PlayerNow() {
    LimitedOffers::Player player;
    const GameCore* core = GameCore::instance.Get();
    if (core == nullptr || core->playerData == nullptr) return player;
    player.autoTapper = core->playerData->permaBoostAutoMiner;
    player.offlineLevel = core->playerData->permaBoostOfflineLevel;
    player.prestigeLevel = core->playerData->prestigeLevel;
    return player;
}

bool LimitedOfferManager::Activate(Offer offer) {
    if (!Model().Activate(offer, PlayerNow())) return false;
    // The popup opens before the refresh because UpdateBundleTime writes times only to active
    // rows; the other way round, the new row could wait up to a second for its countdown.
    if (LimitedOfferPopup* popup = limitedOfferPopup.Get()) popup->Show(LimitedOffers::TimerKey(offer));
    UpdateBundleTime();
    return true;
}

bool LimitedOfferManager::ActivateStarterBundle() { return Activate(Offer::Starter); }
bool LimitedOfferManager::ActivateSuperchargeBundle() { return Activate(Offer::Supercharge); }
bool LimitedOfferManager::ActivateExpertBundle() { return Activate(Offer::Expert); }
bool LimitedOfferManager::ActivateJackpotBundle() { return Activate(Offer::Jackpot); }

void LimitedOfferManager::CheckWelcomeBackBundles() {
    const LimitedOffers::Player player = PlayerNow();
    // Only an Expert offer that really starts ends the check. At prestige level 5 with Expert
    // still cooling down, the call returns false and Jackpot gets its chance.
    if (player.prestigeLevel >= 3 && ActivateExpertBundle()) return;
    const GameCore* core = GameCore::instance.Get();
    const PrestigeManager* prestige = core != nullptr ? core->GetPrestigeManager() : nullptr;
    if (prestige != nullptr && prestige->IsItem3Owned()) ActivateJackpotBundle();
}

bool LimitedOfferManager::StarterPackAsked() {
    const GameCore* core = GameCore::instance.Get();
    const GeneratorManager* miners = core != nullptr ? core->GetGeneratorManager() : nullptr;
    return miners != nullptr && miners->showStarterPack;
}

bool LimitedOfferManager::SuperchargePackAsked() {
    const GameCore* core = GameCore::instance.Get();
    return core != nullptr && core->prestigeValues.showSuperchargePack && PlayerNow().prestigeLevel > 0;
}

void LimitedOfferManager::OffersAfterShopTabClosed(bool pendingReaction) {
    if (pendingReaction) return;
    // At most one offer is tried here. A wanted starter pack takes the turn even when its
    // activation is then refused.
    if (StarterPackAsked()) {
        ActivateStarterBundle();
    } else if (SuperchargePackAsked()) {
        ActivateSuperchargeBundle();
    }
}

void LimitedOfferManager::OffersAfterMinersTabClosed(bool pendingReaction) {
    if (pendingReaction) return;
    // Unlike after the Shop tab, both offers are tried. If both start, both run, and the popup is
    // left on the Supercharge row because the later Show hides the others.
    if (StarterPackAsked()) ActivateStarterBundle();
    if (SuperchargePackAsked()) ActivateSuperchargeBundle();
}

void LimitedOfferManager::OffersAfterHypeTabOpened() {
    if (SuperchargePackAsked()) ActivateSuperchargeBundle();
}

int LimitedOfferManager::GetRemainingBundleSeconds(Offer offer) const { return Model().RemainingSeconds(offer); }

void LimitedOfferManager::Update() {
    updateBundleTime += engine::Time::DeltaTime();
    if (updateBundleTime < 1.0f) return;
    // The overshoot past one second is dropped. This causes no drift in the countdowns, since they
    // are computed from stored dates and not from this counter.
    updateBundleTime = 0.0f;
    UpdateBundleTime();
}

void LimitedOfferManager::UpdateBundleTime() {
    const GameCore* core = GameCore::instance.Get();
    if (core == nullptr || !core->gameStarted) return;
    // Refresh is not purely a read: it may rewrite a start date that lies too far in the future.
    const LimitedOffers::Shown shown = Model().Refresh(PlayerNow());
    if (LimitedOfferTimer* timer = limitedOfferTimer.Get()) {
        ui_refs::SetActive(&timer->gameObject(), shown.homeCountdown);
        // homeSeconds is a meaningful time only while homeCountdown is true; otherwise it can be a
        // huge placeholder that must not reach the text.
        if (shown.homeCountdown) timer->UpdateTimer(shown.homeSeconds);
    }
    // Rows are switched before the loop below, so a row that has just appeared gets its time in
    // the same pass.
    for (std::size_t i = 0; i < shopRows.size(); ++i) SetRowActive(shopRows[i].Get(), shown.offer[i]);
    const LimitedOfferPopup* popup = limitedOfferPopup.Get();
    for (std::size_t i = 0; i < LimitedOffers::Count; ++i) {
        // Popup rows only receive their time here; which of them is visible is decided by
        // LimitedOfferPopup::Show.
        for (BundleItem* row : {shopRows[i].Get(), popup != nullptr ? popup->rows[i].Get() : nullptr}) {
            if (row != nullptr && row->gameObject().ActiveInHierarchy()) row->UpdateTimer(shown.remaining[i]);
        }
    }
}

void LimitedOfferManager::CallBundlePurchase(const std::string& headline, const std::string& icon, const std::string& key) {
    bundleHeadline = headline;
    bundleIcon = icon;
    storeID = key;
    // The answer may come much later, so the callback holds a reference and checks it instead of
    // capturing a bare pointer.
    const engine::Ref<LimitedOfferManager> self(this);
    GlobalStoreHelper::Init([self](const std::string& bought) {
        if (LimitedOfferManager* offers = self.Get()) offers->BundlePurchased(bought);
    });
    // Comes last: the request is bound to the callbacks registered at this moment, and the answer
    // leads to code that reads the three fields set above.
    GlobalStoreHelper::PurchaseItem(key);
}

void LimitedOfferManager::BundlePurchased(const std::string& key) {
    Offer offer{};
    // A key outside the four offers skips the flag and the boost but still gets the confirmation
    // and the refresh.
    if (LimitedOffers::OfferOfStoreId(key, offer)) {
        LimitedOffers::MarkPurchased(offer);
        if (offer == Offer::Starter) platform::Log::Info("set starterbundle purchased.");
        if (offer == Offer::Expert) {
            if (BoostManager* boosts = BoostManager::instance.Get()) {
                boosts->ActivateBoost(BoostManager::BoostType::Production, RewardManager::CalcReward("GEN", 4), 4, false, false);
            }
            // MarkPurchased saved before the boost was started, so the game is saved again after
            // it.
            if (GameCore* core = GameCore::instance.Get()) core->SaveGame(true, false);
        }
    }
    platform::Log::Info(std::string("Bundle purchased: the confirmation follows; hub active: ") +
                        (gameObject().ActiveInHierarchy() ? "true" : "false"));
    // Everything paid for is already recorded here, so a quit during the delay costs only the
    // confirmation.
    StartCoroutine(TriggerPurchasePopupWithDelay());
    if (ShopUi* shop = ShopUi::instance.Get()) {
        shop->RefreshGemAmount();
        shop->SetupGlobalStoreHelper();
    }
    // Hides the bought offer's shop row now instead of at the next one-second pass.
    UpdateBundleTime();
}

engine::Coroutine LimitedOfferManager::TriggerPurchasePopupWithDelay() {
    for (int frame = 0; frame < PurchasePopupDelayFrames; ++frame) co_await engine::WaitForFrame();
    if (PurchaseCompletePopup* confirmation = PurchaseCompletePopup::Find()) {
        confirmation->SetTextAndIcon(bundleHeadline, engine::ui::Sprite{bundleIcon});
        confirmation->Show();
    }
    // The offer popup closes after the confirmation is shown, and also when no confirmation was
    // found.
    if (LimitedOfferPopup* popup = limitedOfferPopup.Get()) {
        if (popup->IsOpen()) popup->Hide();
    }
}
