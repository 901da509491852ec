#include "ui/TutorialManager.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "engine/Time.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "platform/Log.h"
#include "ui/CryptoValueHolder.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/NavUI.h"
#include "ui/QuestUIManager.h"
#include "ui/TabUIState.h"
#include "ui/TopUIManager.h"

engine::EngineStatic<bool> TutorialManager::tutorialCompleted{true};

namespace {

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

GeneratorsPopUpUIManager* MinersTab() {
    GameUIManager* hub = Hub();
    return hub != nullptr ? hub->genUI : nullptr;
}

}  // namespace

TutorialManager::TutorialManager() : script_(*this, CurrentPlayer) {}

// A copy (a cloned prefab) speaks on its own stage, keeping the scene's gate values.
TutorialManager::TutorialManager(const TutorialManager& other)
    : ComponentOf(other), IFirstRunTutorial(other), ITutorialStage(), script_(*this, CurrentPlayer) {
    script_.gates = other.script_.gates;
    script_.playerCanGetGifts = other.script_.playerCanGetGifts;
}

TutorialManager* TutorialManager::Of(const GameCore* core) {
    if (core == nullptr) return nullptr;
    const std::shared_ptr<IFirstRunTutorial> tutorial = core->tutorialManager.lock();
    return dynamic_cast<TutorialManager*>(tutorial.get());
}

void TutorialManager::SkipAllTutorials() {
    TutorialScript::SkipAllTutorials();
    tutorialCompleted = true;
}

void TutorialManager::Init() {
    SkipAllTutorials();
    script_.Init();
    tutorialCompleted = script_.IsTutorialCompleted();
}

void TutorialManager::StartTutorial() {
    script_.StartTutorial();
    tutorialCompleted = script_.IsTutorialCompleted();
}

void TutorialManager::Update() { script_.Advance(engine::Time::DeltaTime()); }

void TutorialManager::CryptoTabClosed() {
    // The completion saves, and the game core saves only once the flag reads complete.
    if (script_.GetCurrentTutorialStep() == TutorialScript::StepCount) tutorialCompleted = true;
    script_.CryptoTabClosed();
    tutorialCompleted = script_.IsTutorialCompleted();
}

void TutorialManager::Say(const std::string& text, bool, CharacterEmote) {
    // Still to be completed: the tutorial speaker says it.
    platform::Log::Info("Tutorial text: " + text);
}

void TutorialManager::SayInPlace(const std::string& text, bool tapToContinue, CharacterEmote face) {
    Say(text, tapToContinue, face);
}

void TutorialManager::OpenQuestWindow() {
    if (GameUIManager* hub = Hub(); hub != nullptr && hub->questUI != nullptr) hub->questUI->Show();
}

void TutorialManager::SetNavBarVisible(bool visible) {
    NavUI* nav = Nav();
    if (nav == nullptr) return;
    if (visible) {
        nav->Show();
    } else {
        nav->Hide();
    }
}

void TutorialManager::ShowNavArrow(NavArrow arrow) {
    NavUI* nav = Nav();
    if (nav == nullptr) return;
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
    if (tab == nullptr || buttons == MinersButtons::AllInteractive) return;
    tab->DisableAllButtons(buttons == MinersButtons::OnlyOfflineTab);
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
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(attributionEvent);
    FirebaseEventCreator::LogEvent("tutorial", FirebaseEventCreator::Parameter{"type", type});
}
