/*
 * Connects the settings screen's buttons to the rules in SettingsActions and carries out what
 * those rules ask of the game. A press goes through Actions(), which may call back into the effect
 * methods near the end for sound, notifications, analytics, the shop or pages; the toggles then
 * call CheckLabels to redraw the texts. Actions() builds the rules on first use and keeps them,
 * with this popup as the receiver of their effects. The developer buttons skip the rules and
 * change the player data, the stored preferences or the game core directly. Managers and scene
 * references may be absent, so they are looked up and checked at the time of use.
 */
#include "ui/SettingsPopup.h"

#include "addons/LootboxesDataAccessor.h"
#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/LargeNumberConverter.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/SlotManager.h"
#include "engine/ApplicationQuit.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/EngageNotifications.h"
#include "norvane/FirebaseEventCreator.h"
#include "norvane/NotificationManager.h"
#include "norvane/NvkDeployment.h"
#include "norvane/PrivacyConsentHandler.h"
#include "persistence/AntiCheatTime.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyTime.h"
#include "platform/BackendClient.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/UrlOpener.h"
#include "shop/LimitedOfferManager.h"
#include "shop/ShopScroller.h"
#include "shop/ShopUi.h"
#include "traffic/VehiclePerks.h"
#include "ui/AvatarSprites.h"
#include "ui/CharacterController.h"
#include "ui/CharacterSelection.h"
#include "ui/GameUIManager.h"
#include "ui/NavUI.h"
#include "util/AudioIDs.h"
#include "util/HapticFeedbackController.h"
#if GF_DEVELOPER
#include "dev/AutoPlayAI.h"
#endif

namespace {

using platform::PlayerPrefs;

// Null before a game core exists, so callers check the result and ask again on each use instead of
// keeping the pointer.
PlayerData* Player() { return GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr; }

// A label the scene has not wired is skipped, which lets scenes leave out texts they don't show.
void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Builds a fresh snapshot for the rules. Without player data the auto-tapper level keeps its
// default, and without a backend client the player counts as logged out. The PlayFab id comes from
// the stored preferences, so it does not depend on being logged in.
SettingsActions::Player CurrentPlayer() {
    SettingsActions::Player player;
    if (const PlayerData* data = Player()) player.permaAutoTapperLevel = data->permaBoostAutoMiner;
    const platform::BackendClient* client = platform::BackendClient::Current();
    player.loggedIn = client != nullptr && client->IsClientLoggedIn();
    player.playFabId = PlayerPrefs::GetString(PlayerPrefKeys::UserPlayFabID);
    return player;
}

// Called after the developer cash buttons, so that the navigation bar's hype button is updated
// against the new amount of cash.
void ShowHypeNavButton() {
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance); hub != nullptr && hub->navUI != nullptr) {
        hub->navUI->UpdateHypeButton();
    }
}

}  // namespace

// A copy keeps the scene's settings, not the rules' pending question.
SettingsPopup::SettingsPopup(const SettingsPopup& other)
    : ComponentOf(other),
      ISettingsEffects(),
      characterSelection(other.characterSelection),
      cloudBackupPopup(other.cloudBackupPopup),
      musicToggleText(other.musicToggleText),
      soundToggleText(other.soundToggleText),
      notificationToggleText(other.notificationToggleText),
      hapticToggleText(other.hapticToggleText),
      autotapperToggleText(other.autotapperToggleText),
      cloudBackupText(other.cloudBackupText),
      playFabIDText(other.playFabIDText),
      autoplayButtonText(other.autoplayButtonText),
      characterImage(other.characterImage),
      consentButton(other.consentButton),
      hapticFeedbackButton(other.hapticFeedbackButton),
      debugButtonHolder(other.debugButtonHolder),
      debugHypeButtonText(other.debugHypeButtonText),
      debugHypeSessionCashText(other.debugHypeSessionCashText),
      resetConfirmHolder(other.resetConfirmHolder),
      termsUrl(other.termsUrl),
      privacyUrl(other.privacyUrl),
      supportMail(other.supportMail),
      addMoney(other.addMoney) {}

// Built on the first call rather than in the constructor, because the scene's addresses are read
// here. Later changes to those fields do not rebuild the rules. The rules are bound to this
// object, which is why the copy constructor leaves them out and a copy builds its own.
SettingsActions& SettingsPopup::Actions() {
    if (!actions_) {
        const std::string privacy = privacyUrl.empty() ? Norvane::NvkDeployment::Current().privacyPolicyUrl : privacyUrl;
        // CurrentPlayer is passed as a function, not as a result, so the rules can ask for the
        // player's state at the moment they need it. The device details are taken once.
        actions_.emplace(*this, CurrentPlayer, SettingsActions::Addresses{termsUrl, privacy, supportMail},
                         SettingsActions::Device{platform::DeviceInfo::ModelName(), platform::DeviceInfo::OperatingSystem(),
                                                 platform::DeviceInfo::AppVersion()});
    }
    return *actions_;
}

// The backup popup opens over this one, and the login may change there, so its closing triggers a
// relabel. The listener captures this popup and has to be removed again in OnDisable; otherwise it
// would outlive the popup's active time and add up with each enabling.
void SettingsPopup::OnEnable() {
    if (cloudBackupPopup) backupClosedListener_ = cloudBackupPopup->OnClose.AddListener(*this, [this] { CheckLabels(); });
}

void SettingsPopup::OnDisable() {
    if (cloudBackupPopup) cloudBackupPopup->OnClose.RemoveListener(backupClosedListener_);
}

// The developer panel and the reset question are switched off before the popup appears, so neither
// is left over from an earlier visit. The labels follow once the popup is active.
void SettingsPopup::Show() {
    if (debugButtonHolder) debugButtonHolder->SetActive(false);
    if (resetConfirmHolder) resetConfirmHolder->SetActive(false);
    StandardPopup::Show();
    CheckLabels();
    const PrivacyConsentHandler* consent = PrivacyConsentHandler::Instance();
    // The consent button is offered only to users within the EU; with no consent handler it stays
    // hidden.
    if (consentButton) consentButton->SetActive(consent != nullptr && consent->userWithinEU);
    const HapticFeedbackController* haptics = HapticFeedbackController::instance();
    // Devices without haptic support don't get the switch at all.
    if (hapticFeedbackButton) hapticFeedbackButton->SetActive(haptics != nullptr && haptics->IsSupported());
    RefreshDeveloperTexts();
}

void SettingsPopup::ShowButtonPressed() {
    PlayClick();
    Show();
}

// Takes all texts from one call to the rules, so the labels describe the same moment. It only
// reads state and can be repeated after any change.
void SettingsPopup::CheckLabels() {
    const SettingsActions::Labels labels = Actions().CheckLabels();
    SetLabel(musicToggleText, labels.music);
    SetLabel(soundToggleText, labels.sound);
    SetLabel(notificationToggleText, labels.notifications);
    SetLabel(hapticToggleText, labels.haptics);
    SetLabel(cloudBackupText, labels.cloudBackup);
    SetLabel(playFabIDText, labels.playFabId);
    SetLabel(autotapperToggleText, labels.autoTapper);
    // The avatar comes from the stored choice of character, not from the rules; a stored gender of
    // 1 sets the first argument to true.
    if (characterImage) {
        characterImage->SetSprite(ui::sprites::AvatarFaceId(CharacterController::StoredGender() == 1, 0,
                                                             avatars::DrawnId(CharacterController::StoredId())));
    }
}

// Prestige is what the panel calls hype: at prestige level 3 the button reads "HYPE: 3 ++".
// Without player data the old texts stay.
void SettingsPopup::RefreshDeveloperTexts() {
    const PlayerData* player = Player();
    if (player == nullptr) return;
    SetLabel(debugHypeButtonText, "HYPE: " + std::to_string(player->prestigeLevel) + " ++");
    SetLabel(debugHypeSessionCashText, LargeNumberConverter::GetValueAndName(player->cashTotalSession));
}

// This popup closes before the picker opens, so the two are not open together.
void SettingsPopup::CharacterSelectionButtonPressed() {
    PlayClick();
    Hide();
    if (characterSelection) characterSelection->Show();
}

// The rules change the setting first and the labels are read afterwards; the other way round the
// text would show the old state.
void SettingsPopup::MusicTogglePressed() {
    Actions().MusicTogglePressed();
    CheckLabels();
}

void SettingsPopup::SoundTogglePressed() {
    Actions().SoundTogglePressed();
    CheckLabels();
}

void SettingsPopup::NotificationsTogglePressed() {
    Actions().NotificationsTogglePressed();
    CheckLabels();
}

// The rules can close this popup during the press through ClosePopup, for example on the way to
// the shop, so the labels are refreshed only if it is still open.
void SettingsPopup::AutotapperTogglePressed() {
    Actions().AutotapperTogglePressed();
    if (IsOpen()) CheckLabels();
}

void SettingsPopup::HapticTogglePressed() {
    Actions().HapticTogglePressed();
    CheckLabels();
}

// The settings stay open underneath; the listener from OnEnable updates the labels when the backup
// popup closes.
void SettingsPopup::CloudBackupButtonPressed() {
    PlayClick();
    if (cloudBackupPopup) {
        cloudBackupPopup->Show();
        return;
    }
    platform::Log::Info("The cloud backup screen is not in this scene");
}

void SettingsPopup::ConcentButtonPressed() {
    PlayClick();
    if (PrivacyConsentHandler* consent = PrivacyConsentHandler::Instance()) consent->ShowConsentPopup();
}

void SettingsPopup::TermsButtonPressed() { Actions().TermsButtonPressed(); }
void SettingsPopup::PrivacyButtonPressed() { Actions().PrivacyButtonPressed(); }
void SettingsPopup::FeedbackButtonPressed() { Actions().FeedbackButtonPressed(); }
void SettingsPopup::ResetGameButtonPressed() { Actions().ResetGameButtonPressed(); }
void SettingsPopup::ResetGameAndSkipTutorialsButtonPressed() { Actions().ResetGameAndSkipTutorialsButtonPressed(); }

// The question disappears before the rules get the answer, since a confirmed reset may go on to
// change or leave the scene.
void SettingsPopup::ResetConfirmPressed() {
    PlayClick();
    if (resetConfirmHolder) resetConfirmHolder->SetActive(false);
    Actions().ResetConfirmed();
}

// The rules must hear of the refusal too, so that no reset stays pending behind a hidden question.
void SettingsPopup::ResetCancelPressed() {
    PlayClick();
    if (resetConfirmHolder) resetConfirmHolder->SetActive(false);
    Actions().ResetCancelled();
}

// Outside the developer build a press only makes the click sound.
void SettingsPopup::AutoplayButtonPressed() {
    PlayClick();
#if GF_DEVELOPER
    GameCore* core = GameCore::instance;
    AutoPlayAI* bot = core != nullptr ? core->autoPlayAi.Get() : nullptr;
    if (bot == nullptr) return;
    // Stopping leaves the popup open, while starting closes it so the bot has the game screen
    // free. The label names what the next press will do.
    if (bot->isRunning) {
        bot->StopBot();
        SetLabel(autoplayButtonText, "Start Autoplay");
        return;
    }
    bot->StartBot();
    SetLabel(autoplayButtonText, "Stop Autoplay");
    Hide();
#endif
}

void SettingsPopup::DebugGiftFiesta() {
    if (GameCore::instance != nullptr) GameCore::instance->StartGiftFiesta(3, 0);
}

// Each press gives a thousand times more than the last: with the default start 1e30, then 1e33,
// then 1e36. The growth lives in this object and is not saved.
void SettingsPopup::DebugAddMoney() {
    if (GameCore::instance == nullptr) return;
    GameCore::instance->AddCash(addMoney);
    addMoney *= 1000;
    ShowHypeNavButton();
}

void SettingsPopup::DebugAddMoney2() {
    if (GameCore::instance == nullptr) return;
    GameCore::instance->AddCash(1e33);
    ShowHypeNavButton();
}

// Goes through the game core's own Reset instead of writing the level as SetHype does, so the rest
// of the reset happens as well.
void SettingsPopup::DebugIncreaseHype() {
    if (GameCore::instance != nullptr) GameCore::instance->Reset();
}

// Negative levels become 0, so SetHypeMinus1 at level 0 asks for -1 and stays at 0. The panel's
// texts are redrawn after the change.
void SettingsPopup::SetHype(int level) {
    PlayerData* player = Player();
    if (player == nullptr) return;
    player->SetPrestigeLevel(level < 0 ? 0 : level);
    RefreshDeveloperTexts();
}

void SettingsPopup::SetHypeTwentyButtonPressed() { SetHype(20); }

void SettingsPopup::SetHypePlus1() {
    if (const PlayerData* player = Player()) SetHype(player->prestigeLevel + 1);
}

void SettingsPopup::SetHypeMinus1() {
    if (const PlayerData* player = Player()) SetHype(player->prestigeLevel - 1);
}

void SettingsPopup::GiveAutoClicker() {
    if (PlayerData* player = Player()) player->SetPermaBoostAutoMiner(4, false);
}

// Adds nine times the cash already held: 500 gains 4500 and becomes 5000. With no cash nothing
// changes.
void SettingsPopup::MoneyTimesTen() {
    if (GameCore::instance == nullptr) return;
    GameCore::instance->AddCash(GameCore::instance->GetCash() * 9);
    RefreshDeveloperTexts();
}

void SettingsPopup::ResetRemoveAds() {
    if (PlayerData* player = Player()) player->SetPermaRemoveAds(0);
}

// The perk ids serve as preference keys themselves; they are set to 0, not deleted.
void SettingsPopup::ResetVehiclePerksButtonPressed() {
    for (const char* key : VehiclePerks::AllVehiclePerkIds()) PlayerPrefs::SetInt(key, 0);
}

void SettingsPopup::ShowLeaderboard() {
    if (GameUIManager* hub = GameUIManager::Of(GameCore::instance); hub != nullptr && hub->leaderboardUI != nullptr) {
        hub->leaderboardUI->SetActive(true);
    }
    Hide();
}

// One path for all four bundles, which differ only in the member function passed in. A missing
// manager and an offer that declines to start end in the same log line; the check for null comes
// first, so the call is never made without a manager.
void SettingsPopup::StartOffer(bool (LimitedOfferManager::*activate)()) {
    Hide();
    LimitedOfferManager* offers = LimitedOfferManager::Instance();
    if (offers == nullptr || !(offers->*activate)()) platform::Log::Info("The offer did not start");
}

void SettingsPopup::ActivateStarterBundle() { StartOffer(&LimitedOfferManager::ActivateStarterBundle); }
void SettingsPopup::ActivateSuperchargeBundle() { StartOffer(&LimitedOfferManager::ActivateSuperchargeBundle); }
void SettingsPopup::ActivateExpertBundle() { StartOffer(&LimitedOfferManager::ActivateExpertBundle); }
void SettingsPopup::ActivateJackpotBundle() { StartOffer(&LimitedOfferManager::ActivateJackpotBundle); }

// The flag is set before the load so that the scene coming up can already see it.
void SettingsPopup::Reload() {
    GameCore::SetReload(true);
    engine::SceneManager::LoadScene("scene1");
}

void SettingsPopup::NextItem() {
    Hide();
    GameCore* core = GameCore::instance;
    PlayerData* player = Player();
    if (core == nullptr || player == nullptr) return;
    player->SetPlayerLevel(player->level + 1);
    // The level is read again after the change, so going from 6 to 7 queues the item for 7.
    core->worldProgress.DebugAddItemToQueue(player->level);
}

void SettingsPopup::PrevItem() {
    Hide();
    GameCore* core = GameCore::instance;
    PlayerData* player = Player();
    if (core == nullptr || player == nullptr) return;
    // At level 0 the level stays, but the set is still reloaded below.
    if (player->level > 0) player->SetPlayerLevel(player->level - 1);
    if (SlotManager* slots = core->slotManager.Get()) slots->DebugReloadSet();
}

// The number is checked against the unlock order before the cast, because the cast itself would
// accept any value. The popup closes even when the number is refused.
void SettingsPopup::ShowSet(int set) {
    Hide();
    GameCore* core = GameCore::instance;
    SlotManager* slots = core != nullptr ? core->slotManager.Get() : nullptr;
    if (slots == nullptr || set < 0 || set >= static_cast<int>(SlotManager::kUnlockOrder.size())) return;
    slots->DebugShowSet(static_cast<SlotManager::SetIDs>(set));
}

// Gems are given as a boost with a single value, then saved at once. Zero and negative amounts do
// nothing.
void SettingsPopup::AddGems(int amount) {
    GameCore* core = GameCore::instance;
    if (core == nullptr || BoostManager::instance == nullptr || amount <= 0) return;
    BoostManager::instance->ActivateBoost(BoostManager::BoostType::Gems, std::vector<int>{amount}, 0, false, false);
    core->SaveGame(true, false);
}

// Dates the last daily bonus one full day back by the game's own clock, stored in the format
// VyTime writes.
void SettingsPopup::EnableDailyReset() {
    const platform::DateTime yesterday = AntiCheatTime::Now() - platform::TimeSpan::FromDays(1);
    PlayerPrefs::SetString(PlayerPrefKeys::DAILY_BONUS_RECEIVED_TIME, VyTime::Serialize(yesterday));
}

void SettingsPopup::ResolveCloudConflict() {
    if (PlayFabHandler* backend = PlayFabHandler::instance.Get()) backend->ResolveConlictUseCloudSave();
}

void SettingsPopup::AddLootboxes() {
    for (const Lootboxes::LootboxType kind :
         {Lootboxes::LootboxType::Normal, Lootboxes::LootboxType::Epic, Lootboxes::LootboxType::Legendary}) {
        Lootboxes::LootboxesDataAccessor::IncreaseLootboxAmount(kind, 1);
    }
}

// The permanent boosts live in the player data and the bundle purchases in the preferences, so
// both are cleared. The null check comes before any write, so the two are not reset separately,
// and the save comes last to include every change.
void SettingsPopup::ResetAllPermas() {
    GameCore* core = GameCore::instance;
    PlayerData* player = Player();
    if (core == nullptr || player == nullptr) return;
    player->SetPermaBoostAutoMiner(0, true);
    player->SetPermaBoostOfflineLevel(0, true);
    player->SetPermaBoostCoinWithCash(0, true);
    player->SetPermaBoostCoinWithGems(0, true);
    player->SetMaxFreeGems(0, true);
    player->SetPermaRemoveAds(0);
    for (const char* key : {PlayerPrefKeys::HAS_PURCHASED_PERMA_BUNDLE_SMALL, PlayerPrefKeys::HAS_PURCHASED_PERMA_BUNDLE_MEDIUM,
                            PlayerPrefKeys::HAS_PURCHASED_PERMA_BUNDLE_BIG}) {
        PlayerPrefs::SetInt(key, 0);
    }
    core->SaveGame(true, true);
}

// The texts are refreshed here because the values may have moved on since the popup opened.
void SettingsPopup::ShowDeveloperPanel() {
    PlayClick();
    if (debugButtonHolder) debugButtonHolder->SetActive(true);
    RefreshDeveloperTexts();
}

void SettingsPopup::HideDeveloperPanel() {
    PlayClick();
    if (debugButtonHolder) debugButtonHolder->SetActive(false);
}

void SettingsPopup::PlayClick() { engine::Audio::Play(AudioIDs::click); }

void SettingsPopup::SetCategoryVolume(const std::string& category, float volume) {
    engine::Audio::SetCategoryVolume(category, volume);
}

void SettingsPopup::PlayGameplayMusic() { engine::Audio::PlayMusic(AudioIDs::gameplayLoop); }

void SettingsPopup::RequestNotificationPermission() {
    Norvane::Notifications::NotificationManager::Instance().RequestNotificationPermission();
}

void SettingsPopup::RescheduleNotifications() { EngageNotifications::RescheduleNotifications(); }

void SettingsPopup::CancelNotifications() { EngageNotifications::CancelNotifications(); }

void SettingsPopup::TrackEvent(const std::string& attributionEvent) {
    // The service knows the events by their tokens, not by their names.
    const Norvane::Analytics::AttributionToken* event = Norvane::Analytics::AnalyticsHandlerAdjust::Find(attributionEvent);
    // An event without a known token is sent under the name it came with, so it is not dropped.
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(event != nullptr ? event->Token() : attributionEvent);
}

void SettingsPopup::LogAppEvent(const std::string& name, const std::string& type) {
    FirebaseEventCreator::LogEvent(name, FirebaseEventCreator::Parameter{"type", type});
}

void SettingsPopup::OpenShopAtPermanents() {
    if (ShopUi* shop = ShopUi::instance.Get()) {
        shop->ShowScrolled(ShopScrollPosition::Permanents);
        return;
    }
    platform::Log::Warning("The scene has no shop to open at Permanents");
}

// An empty address never reaches the opener. It is reported like a failed opening, and the result
// tells the rules which way it went.
bool SettingsPopup::OpenUrl(const std::string& url) {
    if (!url.empty() && platform::UrlOpener().Open(url)) return true;
    platform::Log::Warning("The page could not be opened: " + url);
    return false;
}

void SettingsPopup::Quit() { engine::ApplicationQuit::Quit(); }

// Called by the rules while a reset waits for its answer, which then arrives through
// ResetConfirmPressed or ResetCancelPressed.
void SettingsPopup::AskToConfirmReset() {
    if (resetConfirmHolder) {
        resetConfirmHolder->SetActive(true);
        return;
    }
    // Without the question a reset does nothing: erasing the game unasked is worse.
    Actions().ResetCancelled();
}
