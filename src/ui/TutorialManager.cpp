/*
 * Connects TutorialScript to the scene. Engine callbacks, events and calls from other screens go
 * into the script, and the script answers through the stage methods, which move the speaker, the
 * navigation bar, the coin and the popups. Stage calls cope with an absent screen: speech goes to
 * the log, a missing notifications popup counts as closed, and the screen lookups end in an early
 * return. The static tutorialCompleted flag mirrors the script's completion for readers elsewhere
 * and is refreshed after the calls here that can change it.
 */
#include "ui/TutorialManager.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "core/SlotManager.h"
#include "core/TapArea.h"
#include "core/WorldProgress.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/Time.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "platform/Log.h"
#include "rewards/QuestManager.h"
#include "ui/CharacterController.h"
#include "ui/CharacterSelection.h"
#include "ui/CryptoValueHolder.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/NavUI.h"
#include "ui/NotificationsPopup.h"
#include "ui/OfflineIncomeInfoPopup.h"
#include "ui/QuestProgressUI.h"
#include "ui/QuestUIManager.h"
#include "ui/TabUIState.h"
#include "ui/TopUIManager.h"
#include "ui/TutorialCharacter.h"
#include "util/VyTween.h"

// Reads true until Init or StartTutorial replaces it with the script's own answer.
engine::EngineStatic<bool> TutorialManager::tutorialCompleted{true};

namespace {

constexpr float kCoinGrowSeconds = 0.5f;
constexpr int kStartGems = 10;

// Handed to the script as a function, not as a value, so the script can ask again after the level
// or prestige has changed. Without a core or player data it yields a default Player.
TutorialScript::Player CurrentPlayer() {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    if (player == nullptr) return {};
    return {player->level, player->prestigeLevel};
}

GameUIManager* Hub() { return GameUIManager::Of(GameCore::instance); }

NavUI* Nav() {
    GameUIManager* hub = Hub();
    return hub != nullptr ? hub->navUI : nullptr;
}

// Follows hub, home screen and tap area, and gives null at the first missing link, so callers need
// a single test.
TapArea* Coin() {
    GameUIManager* hub = Hub();
    HomeUIManager* home = hub != nullptr ? hub->homeUI : nullptr;
    return home != nullptr ? home->tapArea.Get() : nullptr;
}

GeneratorsPopUpUIManager* MinersTab() {
    GameUIManager* hub = Hub();
    return hub != nullptr ? hub->genUI : nullptr;
}

}  // namespace

// The script keeps this object as its stage, which is why a copy needs a script of its own.
TutorialManager::TutorialManager() : script_(*this, CurrentPlayer) {}

// A copy (a cloned prefab) speaks on its own stage, keeping the scene's gate values.
TutorialManager::TutorialManager(const TutorialManager& other)
    : ComponentOf(other),
      IFirstRunTutorial(other),
      ITutorialStage(),
      characterSelection(other.characterSelection),
      tutorialCharacter(other.tutorialCharacter),
      screenButton(other.screenButton),
      miniCharacter(other.miniCharacter),
      notificationsPopup(other.notificationsPopup),
      offlineIncomeInfoPopup(other.offlineIncomeInfoPopup),
      shopButton(other.shopButton),
      script_(*this, CurrentPlayer) {
    // The script above is built anew, bound to this copy. Only these values are carried over; the
    // listener ids and the remembered arrow start at their defaults.
    script_.gates = other.script_.gates;
    script_.playerCanGetGifts = other.script_.playerCanGetGifts;
}

// The lock holds the tutorial only for the length of this call. The returned pointer owns nothing,
// so fetch it again when needed instead of keeping it. The cast gives null when the handle holds
// some other kind of first-run tutorial.
TutorialManager* TutorialManager::Of(const GameCore* core) {
    if (core == nullptr) return nullptr;
    const std::shared_ptr<IFirstRunTutorial> tutorial = core->tutorialManager.lock();
    return dynamic_cast<TutorialManager*>(tutorial.get());
}

void TutorialManager::SkipAllTutorials() {
    TutorialScript::SkipAllTutorials();
    // There is no instance to ask in a static method, so the flag is set directly.
    tutorialCompleted = true;
}

void TutorialManager::Init() {
    script_.Init();
    // Copied after the script has initialised, so the flag replaces its initial true with the real
    // state.
    tutorialCompleted = script_.IsTutorialCompleted();
}

void TutorialManager::StartTutorial() {
    script_.StartTutorial();
    tutorialCompleted = script_.IsTutorialCompleted();
}

void TutorialManager::Update() { script_.Advance(engine::Time::DeltaTime()); }

void TutorialManager::OnEnable() {
    // The listeners capture this object, so the ids are kept for OnDisable to remove them. The
    // first one closes the speech loop: Say shows a text, the speaker raises OnAnimatedIn a second
    // later, and the script hears of it here.
    animatedInListener_ = TutorialCharacter::OnAnimatedIn.AddListener(*this, [this] { script_.SpeakerAnimatedIn(); });
    itemPlacedListener_ = WorldProgress::OnItemPlaced.AddListener(*this, [this] { script_.ItemPlaced(); });
}

void TutorialManager::OnDisable() {
    TutorialCharacter::OnAnimatedIn.RemoveListener(animatedInListener_);
    WorldProgress::OnItemPlaced.RemoveListener(itemPlacedListener_);
}

void TutorialManager::CryptoTabClosed() {
    // The completion saves, and the game core saves only once the flag reads complete.
    if (script_.GetCurrentTutorialStep() == TutorialScript::StepCount) tutorialCompleted = true;
    script_.CryptoTabClosed();
    // Reads the script again, so the early true above stays only if the script agrees that the
    // tutorial is complete.
    tutorialCompleted = script_.IsTutorialCompleted();
}

// Brings the whole figure in, with its scale animation; SayInPlace changes only the text, bubble
// and face of a figure that is already standing.
void TutorialManager::Say(const std::string& text, bool tapToContinue, CharacterEmote face) {
    if (tutorialCharacter) {
        tutorialCharacter->Show(text, tapToContinue, face);
        return;
    }
    platform::Log::Info("Tutorial text: " + text);
}

void TutorialManager::SayInPlace(const std::string& text, bool tapToContinue, CharacterEmote face) {
    if (tutorialCharacter) {
        tutorialCharacter->ShowText(text, tapToContinue, face);
        return;
    }
    platform::Log::Info("Tutorial text: " + text);
}

void TutorialManager::ShowFader(float alpha) {
    if (tutorialCharacter) tutorialCharacter->ShowFader(alpha);
}

void TutorialManager::HideSpeaker() {
    if (tutorialCharacter) tutorialCharacter->Hide();
}

void TutorialManager::SetScreenButtonActive(bool active) {
    if (screenButton) screenButton->SetActive(active);
}

void TutorialManager::OpenAvatarPicker() {
    if (characterSelection) characterSelection->Show();
}

void TutorialManager::OpenNotificationsPopup() {
    if (notificationsPopup) {
        notificationsPopup->Show();
        return;
    }
    // Without the question the script would wait for good.
    NotificationsPopupClosed();
}

void TutorialManager::OpenOfflineInfoPopup() {
    if (offlineIncomeInfoPopup) offlineIncomeInfoPopup->Show();
}

void TutorialManager::HideHomeAvatarInstant() {
    if (miniCharacter) miniCharacter->HideInstant();
}

void TutorialManager::SetCoinVisible(bool visible) {
    // Works on the tap area's whole object, so hiding the coin also takes away the place to tap.
    if (TapArea* coin = Coin()) coin->gameObject().SetActive(visible);
}

void TutorialManager::GrowCoin() {
    TapArea* coin = Coin();
    if (coin == nullptr) return;
    engine::GameObject& object = coin->gameObject();
    object.SetActive(true);
    // Stopping comes before the reset to zero, so that a tween still running cannot write its own
    // scale over it. The coin then grows to full size in half a second.
    VyTween::Stop(object);
    object.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    VyTween::ScaleIn(object, kCoinGrowSeconds, 0.0f, VyTween::EaseType_easeOutBack, false);
}

void TutorialManager::SetQuestStripVisible(bool visible) {
    GameUIManager* hub = Hub();
    HomeUIManager* home = hub != nullptr ? hub->homeUI : nullptr;
    if (home == nullptr || !home->questProgressUI) return;
    home->questProgressUI->gameObject().SetActive(visible);
}

void TutorialManager::SetShopButtonVisible(bool visible) {
    if (shopButton) shopButton->SetActive(visible);
}

void TutorialManager::ShowNavButtons(NavButtons buttons) {
    NavUI* nav = Nav();
    if (nav == nullptr) return;
    // Everything is hidden first, so each case below lists the complete set of buttons that stay
    // visible. Going from MinersAndCrypto to MinersOnly therefore removes the crypto button
    // without a line for it.
    nav->HideAllTabButtons();
    auto show = [](const engine::Ref<engine::ui::Button>& button) {
        if (button) button->gameObject().SetActive(true);
    };
    switch (buttons) {
        case NavButtons::None: return;
        case NavButtons::MinersOnly: show(nav->genButton); return;
        case NavButtons::MinersAndCrypto:
            show(nav->genButton);
            show(nav->tapButton);
            return;
        case NavButtons::AllAfterTutorial:
            show(nav->genButton);
            show(nav->tapButton);
            show(nav->achButton);
            show(nav->shopButton);
            // The hype button is not forced on like the others; the bar decides about it in its
            // own update.
            nav->UpdateHypeButton();
            return;
    }
}

// Puts the running game back to its start. Both the core and the player are checked before
// anything is changed, so a missing one leaves the run untouched instead of half wiped.
void TutorialManager::WipeRun() {
    GameCore* core = GameCore::instance;
    if (core == nullptr) return;
    PlayerData* player = core->GetPlayerData();
    if (player == nullptr) return;
    player->ResetTapLevel();
    if (GeneratorManager* generators = core->GetGeneratorManager()) {
        for (const auto& generator : generators->generators()) generator->Reset(true);
    }
    // Takes away exactly the current balance: with 250 in hand it removes 250 and leaves 0.
    core->RemoveCash(core->GetCash());
    // Sets the amount and does not add to it, so a player with 35 gems also ends with 10.
    player->SetGems(kStartGems);
    player->ResetTotalCashSession();
    core->worldProgress.Init(0);
    player->SetPlayerLevel(0);
    if (core->slotManager) core->slotManager->Reset();
    // Comes last, so the screens are set up from the values that were just reset.
    if (GameUIManager* hub = Hub()) hub->InitUI(player);
}

void TutorialManager::CreateNextQuest() {
    GameCore* core = GameCore::instance;
    // The initialiser gives null both without a core and without a quest manager, so one test
    // covers the two.
    if (QuestManager* quests = core != nullptr ? core->GetQuestManager() : nullptr) quests->CreateNewQuest();
}

void TutorialManager::OpenQuestWindow() {
    if (GameUIManager* hub = Hub(); hub != nullptr && hub->questUI != nullptr) hub->questUI->Show();
}

void TutorialManager::SetNavBarVisible(bool visible) {
    NavUI* nav = Nav();
    if (nav == nullptr) return;
    if (!visible) {
        nav->Hide();
        return;
    }
    // Sliding in clears the arrows; the step's arrow stays.
    nav->Show();
    ShowNavArrow(arrow_);
}

void TutorialManager::ShowNavArrow(NavArrow arrow) {
    // Remembered before the bar is looked up. An arrow requested while there is no bar is not
    // lost: the next SetNavBarVisible(true) that finds one draws it.
    arrow_ = arrow;
    NavUI* nav = Nav();
    if (nav == nullptr) return;
    // Clearing first keeps at most one arrow on screen, and makes None a plain clear.
    nav->HideTutorialArrows();
    switch (arrow) {
        case NavArrow::Miners: nav->ShowTutorialArrowMiners(); return;
        case NavArrow::Crypto: nav->ShowTutorialArrowCrypto(); return;
        case NavArrow::Hype: nav->ShowTutorialArrowHype(); return;
        case NavArrow::None: return;
    }
}

void TutorialManager::ShowHypeNavButton() {
    if (NavUI* nav = Nav()) nav->UpdateHypeButton();
}

void TutorialManager::SetNavCloseEnabled(bool enabled) {
    NavUI* nav = Nav();
    if (nav == nullptr) return;
    if (enabled) {
        nav->EnableCloseFunction();
    } else {
        nav->DisableCloseFunction();
    }
}

void TutorialManager::SetMinersTabButtons(MinersButtons buttons) {
    GeneratorsPopUpUIManager* tab = MinersTab();
    // AllInteractive changes nothing on the tab; the other values go on to disable its buttons.
    if (tab == nullptr || buttons == MinersButtons::AllInteractive) return;
    tab->DisableAllButtons(buttons == MinersButtons::OnlyOfflineTab);
    // Has to follow the call that disables the buttons, which would otherwise switch this one off
    // again.
    if (buttons == MinersButtons::OnlyOfflineTab) tab->EnableOfflineCoinsButton();
}

void TutorialManager::ShowMinersOfflineTab() {
    if (GeneratorsPopUpUIManager* tab = MinersTab()) tab->ShowOfflineTab();
}

void TutorialManager::CloseMinersTab() {
    if (GeneratorsPopUpUIManager* tab = MinersTab()) tab->Hide(false, false);
}

bool TutorialManager::HypeTabOpen() const {
    const std::vector<TabType>& open = TabUIState::OpenTabs();
    // The hype tab may be anywhere among the open tabs, so the whole list is searched.
    return std::find(open.begin(), open.end(), TabType::Hype) != open.end();
}

void TutorialManager::ShowCoinWidgetArrow() {
    GameUIManager* hub = Hub();
    if (hub == nullptr || hub->topUI == nullptr) return;
    if (CryptoValueHolder* widget = hub->topUI->cryptoValueHolder.Get()) widget->ShowArrow();
}

void TutorialManager::UpdateLeaderboard() {
    if (GameCore::instance != nullptr) GameCore::instance->UpdateLeaderboard();
}

void TutorialManager::SaveGame() {
    if (GameCore::instance != nullptr) GameCore::instance->SaveGame(true, false);
}

void TutorialManager::TrackTutorialEvent(const std::string& attributionEvent, const std::string& type) {
    // The service knows the events by their tokens, not by their names.
    const Norvane::Analytics::AttributionToken* event = Norvane::Analytics::AnalyticsHandlerAdjust::Find(attributionEvent);
    // An event without a known token is sent under its plain name, so it is still tracked. The
    // second call logs the same step to Firebase as a "tutorial" event, told apart by its type
    // parameter.
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(event != nullptr ? event->Token() : attributionEvent);
    FirebaseEventCreator::LogEvent("tutorial", FirebaseEventCreator::Parameter{"type", type});
}
