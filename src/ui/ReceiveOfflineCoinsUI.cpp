/*
 * Shows the cash earned while away and turns the player's choice into one claim on the game core.
 * OnShowButtonPressed registers the video callback, fills the texts and sets the buttons for the
 * ad-removal state before Update takes over and polls the video button. GetReward, AdFinished and
 * DoubleWithGems share a pattern: check IsOpen, ask the core for a payout, then close through
 * OnHideButtonPressed, which also saves. Closing deactivates the object, so IsOpen turns false and
 * a second claim from the same opening is ignored.
 */
#include "ui/ReceiveOfflineCoinsUI.h"

#include <cmath>

#include "core/GameCore.h"
#include "core/LargeNumberConverter.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "persistence/SaveGameManager.h"
#include "persistence/VyNetwork.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "shop/AdPlacement.h"
#include "shop/GlobalAdHelper.h"
#include "shop/LimitedOfferManager.h"
#include "shop/ShopUi.h"
#include "ui/GameUIManager.h"
#include "util/AudioIDs.h"
#include "util/EngineEventExtension.h"
#include "util/PopupAnimations.h"
#include "util/UiRefs.h"

namespace {

using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;
using Norvane::Analytics::AnalyticsHandlerAdjust;

// Null without a core or player data, so callers test the result; OwnsAdRemoval then reads as not
// owned.
PlayerData* Player() {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->playerData.get() : nullptr;
}

void TrackAttribution(const std::string& token) { Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(token); }

constexpr float kAdsRemovedPanelY = -50.0f;
constexpr float kGreyedAlpha = 0.45f;

}  // namespace

// Each unit is taken from the total on its own. For 93784 seconds, 93784 / 3600 floors to 26
// hours, 1563 whole minutes modulo 60 give 3, and 93784 modulo 60 gives 4, so the text is
// 26:03:04.
std::string ReceiveOfflineCoinsUI::FormatTimeAway(double seconds) {
    // The negated comparison also catches NaN, for which seconds <= 0 would be false; infinity
    // needs the second test.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        seconds = 0;
    }
    // Hours stay a double because they have no upper limit, while minutes and seconds are below 60
    // and fit an integer cast easily.
    const double hours = std::floor(seconds / 3600.0);
    const auto minutes = static_cast<std::int64_t>(std::floor(std::fmod(seconds / 60.0, 60.0)));
    const auto secs = static_cast<std::int64_t>(std::floor(std::fmod(seconds, 60.0)));
    return platform::TextFormat::RoundTrip(hours) + ":" + platform::TextFormat::ZeroPad(minutes, 2) + ":" +
           platform::TextFormat::ZeroPad(secs, 2);
}

bool ReceiveOfflineCoinsUI::OwnsAdRemoval() const {
    const PlayerData* player = Player();
    return player != nullptr && player->permaRemoveAds == 1;
}

bool ReceiveOfflineCoinsUI::IsOpen() const { return ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy(); }

void ReceiveOfflineCoinsUI::OnShowButtonPressed() {
    // The video callback can run long after this method returns, so it holds a Ref and tests it
    // instead of using a bare this.
    const engine::Ref<ReceiveOfflineCoinsUI> self = this;
    GlobalAdHelper::Init(
        [self] {
            if (ReceiveOfflineCoinsUI* popup = self) popup->AdFinished();
        },
        {});
    const bool adsRemoved = OwnsAdRemoval();
    ui_refs::SetActive(backgroundDefault, !adsRemoved);
    ui_refs::SetActive(backgroundAdsRemoved, adsRemoved);
    if (holder) {
        engine::RectTransform& rect = engine::ui::RectOf(*holder);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, adsRemoved ? kAdsRemovedPanelY : 0.0f});
    }
    GameCore* core = GameCore::instance;
    const PlayerData* player = Player();
    // Without a core or player the popup still opens, with the texts it had before.
    if (core != nullptr && player != nullptr) {
        SetOfflineCoins(core->GetCashForCoins(player->offlineCoins, -1, true));
        SetOfflineTime(player->secondsGone);
        ui_refs::SetText(gemAmountText, std::to_string(player->gems));
    }
    // Sets the ad and gem buttons by availability alone; the ad-removal adjustments further down
    // must come after it, or it would switch the ad button back on.
    CheckForDoubleOfflineCoins();
    gameObject().SetActive(true);
    if (fader && holder) {
        PopupAnimations::Show(*fader, *holder, 0.0f);
    }
    updateButtonTimer = 0;
    UpdateVideoButton();
    ui_refs::SetActive(removeAdsPromoBanner, !adsRemoved);
    // A player who owns ad removal gets the doubled amount from the claim button itself, so the
    // separate video button goes away and the claim label changes to match.
    if (doubleWithAdButton && adsRemoved) {
        doubleWithAdButton->gameObject().SetActive(false);
    }
    ui_refs::SetActive(claimRewardButton, !adsRemoved);
    ui_refs::SetActive(claimRewardButtonSmall, adsRemoved);
    ui_refs::SetText(claimButtonLabel, adsRemoved ? "DOUBLE AMOUNT" : "GET CASH");
}

// Both amount labels get the same text, but one is shown: coinText1 when the amount has no name,
// otherwise coinText2 together with the name.
void ReceiveOfflineCoinsUI::SetOfflineCoins(double cash) {
    const std::string amount = "$" + LargeNumberConverter::GetValue(cash, false);
    ui_refs::SetText(coinText1, amount);
    ui_refs::SetText(coinText2, amount);
    const std::string name = LargeNumberConverter::GetName(cash);
    ui_refs::SetText(coinNameText, name);
    const bool named = !name.empty();
    if (coinText1) ui_refs::SetActive(&coinText1->gameObject(), !named);
    if (coinText2) ui_refs::SetActive(&coinText2->gameObject(), named);
    if (coinNameText) ui_refs::SetActive(&coinNameText->gameObject(), named);
}

void ReceiveOfflineCoinsUI::SetOfflineTime(double seconds) {
    // Kept because the claims later compare it with kAchievementSeconds; exactly 14400 seconds
    // does not count, since the comparison is strict.
    secondsGone = seconds;
    ui_refs::SetText(timeText, "Welcome back!\nYou've been offline for <color=red>" + FormatTimeAway(seconds) + "</color>.");
}

// The wait notice and the two bonus buttons exclude each other. The ad button is made interactable
// here without asking for a video; UpdateVideoButton corrects that afterwards.
void ReceiveOfflineCoinsUI::CheckForDoubleOfflineCoins() {
    const bool available = SaveGameManager::IsDoubleOfflineCoinsAvailable();
    ui_refs::SetActive(waitTimeHolder, !available);
    ui_refs::SetActive(tripleWithGemsButton, available);
    if (doubleWithAdButton) {
        ui_refs::SetActive(&doubleWithAdButton->gameObject(), available);
        doubleWithAdButton->SetInteractable(available);
    }
}

void ReceiveOfflineCoinsUI::UpdateVideoButton() {
    // A button hidden by the wait time or by ad removal is left alone, so polling cannot bring up
    // the unavailable notice for it.
    if (!doubleWithAdButton || !doubleWithAdButton->gameObject().ActiveSelf()) {
        return;
    }
    const bool ready = GlobalAdHelper::IsVideoReady() && VyNetwork::InternetReachable;
    doubleWithAdButton->SetInteractable(ready);
    if (auto* image = doubleWithAdButton->GetComponent<engine::ui::Image>()) {
        image->SetAlpha(ready ? 1.0f : kGreyedAlpha);
    }
    ui_refs::SetActive(doubleWithAdButtonUnavailable, !ready && !OwnsAdRemoval());
}

void ReceiveOfflineCoinsUI::Update() {
    updateButtonTimer += engine::Time::DeltaTime();
    // OnShowButtonPressed refreshes the button directly, so this interval applies to later
    // changes, such as a video finishing loading or the connection dropping.
    if (updateButtonTimer >= kVideoButtonRefreshSeconds) {
        updateButtonTimer = 0;
        UpdateVideoButton();
    }
}

void ReceiveOfflineCoinsUI::LateUpdate() {
    // Going back closes without a claim. A key held over several frames acts once, because
    // OnHideButtonPressed returns when the popup is no longer open.
    if (engine::Input::BackKeyHeld()) {
        OnHideButtonPressed();
    }
}

void ReceiveOfflineCoinsUI::GetReward() {
    if (!IsOpen()) {
        return;  // one claim per opening
    }
    GameCore* core = GameCore::instance;
    if (core != nullptr) {
        // Ad removal stands in for the video: the same doubled payout as AdFinished, without the
        // placement bookkeeping.
        if (OwnsAdRemoval()) {
            core->GetOfflineCashDoubleWithAd(secondsGone > kAchievementSeconds);
        } else {
            core->ReceiveOfflineCash();
        }
    }
    OnHideButtonPressed();
}

// Starts the video and pays nothing; the payout comes through the callback registered in
// OnShowButtonPressed.
void ReceiveOfflineCoinsUI::DoubleWithAd() {
    GlobalAdHelper::ShowVideoAd();
}

// A video that ends after the popup was closed is neither booked nor paid here.
void ReceiveOfflineCoinsUI::AdFinished() {
    if (!IsOpen()) {
        return;
    }
    AdPlacementBookkeeping::VideoPaidOut(AdPlacement::DoubleOffline);
    if (GameCore* core = GameCore::instance) {
        core->GetOfflineCashDoubleWithAd(secondsGone > kAchievementSeconds);
    }
    OnHideButtonPressed();
}

void ReceiveOfflineCoinsUI::DoubleWithGems() {
    if (!IsOpen()) {
        return;
    }
    // Recorded before the gem check, so an attempt without enough gems is counted as well.
    TrackAttribution(AnalyticsHandlerAdjust::DOUBLE_OFFLINE_WITH_GEMS);
    FirebaseEventCreator::LogEvent("double_offline_with_gems");
    GameCore* core = GameCore::instance;
    if (core == nullptr) {
        return;
    }
    // The balance is tested first and the payout depends on RemoveGems succeeding. At the default
    // price of 4, a player with 3 gems keeps them, sees the not-enough-gems popup and can still
    // choose another claim here.
    if (core->GetGems() >= gemPriceDoubleUp && core->RemoveGems(gemPriceDoubleUp)) {
        core->GetOfflineCashTripleWithGems(secondsGone > kAchievementSeconds);
        OnHideButtonPressed();
        return;
    }
    if (GameUIManager* hub = GameUIManager::Of(core)) {
        hub->ShowNotEnoughGemsPopup(false, false, true);
    }
}

// The common way out for claims and for plain closing. Hide runs before the bundle check and the
// save, so the popup is already inactive while those run.
void ReceiveOfflineCoinsUI::OnHideButtonPressed() {
    if (!IsOpen()) {
        return;
    }
    engine::Audio::Play(AudioIDs::click);
    Hide();
    CheckBundles();
    if (GameCore* core = GameCore::instance) {
        core->SaveGame(true, false);
    }
}

void ReceiveOfflineCoinsUI::CheckBundles() {
    if (LimitedOfferManager* offers = LimitedOfferManager::Instance()) offers->CheckWelcomeBackBundles();
}

void ReceiveOfflineCoinsUI::PromoButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // The coins stay stored: the popup comes back, with fresh texts, when the player leaves the shop.
    const engine::Ref<ReceiveOfflineCoinsUI> self = this;
    EngineEventExtension::AddSingleCallListener(ShopUi::OnShopClosed, [self] {
        if (ReceiveOfflineCoinsUI* popup = self) popup->OnShowButtonPressed();
    });
    // Hide is used instead of OnHideButtonPressed because nothing was claimed: no bundle check and
    // no save. It also drops the video callback, which OnShowButtonPressed registers again when
    // the shop closes.
    Hide();
    if (ShopUi* shop = ShopUi::instance.Get()) shop->ShowCategory(ShopScrollPosition::Permanents);
}

void ReceiveOfflineCoinsUI::Hide() {
    GlobalAdHelper::Init({}, {});
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(false);
    }
}
