/*
 * Runs the popup that gives more boost time for a watched video. Show draws the texts, hands over
 * AdFinished as the video callback and sets the bars to the saved remaining time; Update then
 * rereads that time every frame, eases the bars and rechecks the button about once a second. A
 * finished video ends in AdFinished, which books it, adds the seconds to the save and redraws.
 * With ad removal owned, the popup shows a fixed text without bars, and Update does nothing.
 */
#include "shop/AdBoostPopup.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Coroutine.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "norvane/PrivacyConsentHandler.h"
#include "persistence/SaveGameManager.h"
#include "persistence/VyNetwork.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "shop/AdPlacement.h"
#include "shop/GlobalAdHelper.h"
#include "shop/ShopScroller.h"
#include "shop/ShopUi.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

namespace {

// Without a game core or player data the answer is false, so the player is treated as one who
// still sees ads.
bool OwnsAdRemoval() {
    const GameCore* core = GameCore::instance.Get();
    return core != nullptr && core->playerData != nullptr && core->playerData->permaRemoveAds == 1;
}

void OfferConsent() {
    if (PrivacyConsentHandler* consent = PrivacyConsentHandler::Instance()) consent->ShowConsentPopupWhenAvailable();
}

engine::Coroutine OfferConsentLater() {
    co_await engine::WaitForSeconds(1.0f);
    OfferConsent();
}

void SetWidth(engine::GameObject* bar, float width) {
    if (bar == nullptr) return;
    engine::RectTransform& rect = engine::ui::RectOf(*bar);
    rect.SetSizeDelta({width, AdBoostPopup::BarHeight});
}

std::string TwoDigits(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02.0f", value);
    return buffer;
}

}  // namespace

// The cases are tested in order. 0.84 of a day is 72,576 seconds, so 75,000 seconds gets the
// maximize text, 50,000 gets the four-hours text with the bonus line, and 0 or less gets the
// doubling offer.
AdBoostPopup::Texts AdBoostPopup::TextsFor(int remainingSeconds, bool adsRemoved) {
    if (adsRemoved) return {"Your Ad Boost is running forever!", "", false};
    const auto fraction = static_cast<float>(static_cast<double>(remainingSeconds) / 3600.0 / 24.0);
    if (fraction >= MaximizeFraction) {
        return {"Watch another Ad to maximize the duration of your Ad Boost to <color=#FF5305>24 hours</color>.", ""};
    }
    if (remainingSeconds <= 0) {
        return {"Watch an Ad to <color=#FF5305>DOUBLE</color> the value of your Crypto for <color=#FF5305>4 "
                "hours</color>. Yes, it is as good as it sounds!",
                ""};
    }
    return {"Watch another Ad to increase the duration of your Ad Boost by <color=#FF5305>4 hours</color>. Smart!",
            "You can increase the Ad Boost to up to 24 hours!"};
}

// The negated test turns NaN into zero along with negative values. Each part is floored first
// because the format rounds: 59.7 seconds would print as 60. A value of 90,061 gives 25:01:01.
std::string AdBoostPopup::FormatClock(double value) {
    if (!(value > 0)) value = 0;
    return TwoDigits(std::floor(value / 3600)) + ":" + TwoDigits(std::floor(std::fmod(value / 60, 60))) + ":" +
           TwoDigits(std::floor(std::fmod(value, 60)));
}

// A full day fills the bar, so 43,200 seconds is half of it, 228.
float AdBoostPopup::Bar1Width(double value) {
    const auto days = static_cast<float>(value / 3600 / 24);
    return days * BarFullWidth;
}

// Adds the four hours before scaling: 43,200 seconds becomes 16 of 24 hours, a width of 304. With
// no time left the preview is zero wide, not four hours wide.
float AdBoostPopup::Bar2Width(double value) {
    const auto days = static_cast<float>(value / 3600 / 24);
    if (days <= 0) return 0.0f;
    return static_cast<float>((value / 3600 + 4) / 24) * BarFullWidth;
}

void AdBoostPopup::Show() {
    StandardPopup::Show();
    UpdateUI();
    // The callback keeps a Ref and tests it, so it does nothing when the popup no longer resolves
    // by the time the video ends.
    const engine::Ref<AdBoostPopup> self(this);
    GlobalAdHelper::Init(
        [self] {
            if (AdBoostPopup* popup = self.Get()) popup->AdFinished();
        },
        {});
    // Setting both values places the bars at once; otherwise they would ease in from wherever they
    // stood at the last visit.
    seconds = targetSeconds = SaveGameManager::GetAdBoostRemainingSeconds();
    const bool adsRemoved = OwnsAdRemoval();
    ui_refs::SetActive(background, !adsRemoved);
    ui_refs::SetActive(backgroundNoAds, adsRemoved);
    ui_refs::SetActive(adsRemovedHolder, adsRemoved);
    ui_refs::SetActive(removeAdsPromoBanner, !adsRemoved);
    // Consent is offered here only if no video is ready and the player was never asked.
    const bool notAsked = UserConsentState::Load() == UserConsentStates::NotAsked;
    if (!GlobalAdHelper::IsVideoReady() && notAsked) StartCoroutine(OfferConsentLater());
}

void AdBoostPopup::SetBars(bool shown) {
    ui_refs::SetActive(bar1, shown);
    ui_refs::SetActive(bar2, shown);
}

// The watch button's visibility is set before UpdateVideoButton runs, because that method leaves
// an inactive button alone. The early return for ad removal skips it altogether.
void AdBoostPopup::UpdateUI() {
    const bool adsRemoved = OwnsAdRemoval();
    const Texts texts = TextsFor(SaveGameManager::GetAdBoostRemainingSeconds(), adsRemoved);
    ui_refs::SetText(descriptionText, texts.description);
    ui_refs::SetText(bonusAmountText, texts.bonus);
    if (watchButton != nullptr) ui_refs::SetActive(&watchButton->gameObject(), texts.watchButtonShown);
    ui_refs::SetActive(watchButtonDisabled, false);
    SetBars(!adsRemoved);
    if (adsRemoved) {
        ui_refs::SetText(timeText, "");
        return;
    }
    UpdateVideoButton();
}

void AdBoostPopup::UpdateVideoButton() {
    const bool ready = GlobalAdHelper::IsVideoReady();
    const bool online = VyNetwork::InternetReachable;
    platform::Log::Info(std::string("IsUnskippableVideoAdReady:") + (ready ? "True" : "False") +
                        ", InternetReachability:" + (online ? "Reachable" : "NotReachable"));
    if (watchButton == nullptr || !watchButton->gameObject().ActiveSelf()) return;
    const bool usable = ready && online;
    watchButton->SetInteractable(usable);
    ui_refs::SetActive(watchButtonAdUnavailable, !usable);
}

// Each call closes a tenth of the gap: from 0 toward 14,400 the eased value goes to 1,440 and then
// 2,736. The clock text and the achievement use the target itself, so they don't lag behind the
// bars; 14,400 seconds reports 4 whole hours.
std::string AdBoostPopup::FormatTime() {
    seconds += (targetSeconds - seconds) / 10;
    const std::string text = FormatClock(targetSeconds);
    if (AchievementManager* achievements = AchievementManager::instance.Get()) {
        achievements->SetAchievementProgress(AchievementKeys::AD_BOOST, std::floor(targetSeconds / 3600), false);
    }
    SetWidth(bar1, Bar1Width(seconds));
    SetWidth(bar2, Bar2Width(seconds));
    return text;
}

void AdBoostPopup::Update() {
    if (OwnsAdRemoval()) return;
    targetSeconds = SaveGameManager::GetAdBoostRemainingSeconds();
    ui_refs::SetText(timeText, FormatTime());
    updateButtonTimer += engine::Time::DeltaTime();
    if (updateButtonTimer < 1.0f) return;
    updateButtonTimer = 0.0f;
    UpdateVideoButton();
}

void AdBoostPopup::WatchButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    GlobalAdHelper::ShowVideoAd();
}

void AdBoostPopup::PromoButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // The popup closes before the shop is looked up, so without a shop the press just hides it.
    Hide();
    ShopUi* shop = ShopUi::instance.Get();
    if (shop == nullptr) return;
    // Back to the boost once the player leaves the shop, once.
    auto listener = std::make_shared<engine::ListenerId>();
    const engine::Ref<AdBoostPopup> self(this);
    *listener = ShopUi::OnShopClosed.AddListener([self, listener] {
        // The id lives in shared storage because the lambda is built before AddListener returns
        // the id it has to remove. Removing it before Show keeps later shop closings from
        // reopening the popup.
        ShopUi::OnShopClosed.RemoveListener(*listener);
        if (AdBoostPopup* popup = self.Get()) popup->Show();
    });
    shop->ShowCategory(ShopScrollPosition::Permanents);
}

// The seconds are saved before UpdateUI, which reads them back, so the first video moves the text
// from the doubling offer to the four-more-hours one. The bars are left to Update, which picks up
// the longer time and eases toward it.
void AdBoostPopup::AdFinished() {
    AdPlacementBookkeeping::VideoPaidOut(AdPlacement::AdBoost);
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::AD_BOOST_AMOUNT, platform::PlayerPrefs::GetInt(PlayerPrefKeys::AD_BOOST_AMOUNT) - 1);
    SaveGameManager::AddAdBoostRemainingSeconds(SecondsPerVideo);
    OfferConsent();
    UpdateUI();
    engine::Audio::Play(AudioIDs::adBoost);
    if (TutorialManager* tutorial = TutorialManager::Of(GameCore::instance.Get())) {
        if (!tutorial->HasSeenAdBoostTutorial()) tutorial->SkipAdBoostTutorial();
    }
}

// Checked at each enabling, so ad removal bought while the button was disabled shows its effect
// when the button returns.
void WatchAdButton::OnEnable() { ui_refs::SetActive(adIcon, !OwnsAdRemoval()); }
