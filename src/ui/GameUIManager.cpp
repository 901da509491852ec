#include "ui/GameUIManager.h"

#include <algorithm>

#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "engine/audio/Audio.h"
#include "rewards/MessageManager.h"
#include "shop/ShopUi.h"
#include "ui/GeneratorUI.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/MultiTouchInfoPopup.h"
#include "ui/NavUI.h"
#include "ui/NewGamePopup.h"
#include "ui/NewItemPopup.h"
#include "ui/ReceiveOfflineCoinsUI.h"
#include "ui/QuestUIManager.h"
#include "ui/SleepModePopup.h"
#include "ui/TapUpgradeUIManager.h"
#include "persistence/UpdatePrompt.h"
#include "platform/Log.h"
#include "ui/TopUIManager.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

namespace {

bool IsActive(const engine::GameObject* window) { return window != nullptr && window->ActiveInHierarchy(); }

bool IsActive(const engine::Component* window) { return window != nullptr && ui_refs::IsAttached(*window) && IsActive(&window->gameObject()); }

}  // namespace

GameUIManager* GameUIManager::Of(const GameCore* core) {
    if (core == nullptr) return nullptr;
    const std::shared_ptr<IGameScreens> screens = core->gameUI.lock();
    return dynamic_cast<GameUIManager*>(screens.get());
}

void GameUIManager::Awake() {
    // The Miners tab's rows belong to the scene from its start, before the first coin picture
    // is pushed to them.
    if (genUI != nullptr) genUI->MakeRows();
}

void GameUIManager::InitUI(PlayerData* playerData) {
    if (playerData == nullptr) return;
    if (topUI != nullptr) {
        topUI->SetGemAmount(playerData->gems);
        topUI->SetCashAmount(playerData->cash);
        const double coinValue = GameCore::instance != nullptr
                                     ? GameCore::instance->GetCashForCoins(1, CryptoManager::GetCurrentCoinValue())
                                     : CryptoManager::GetCurrentCoinValue();
        topUI->SetCoinValue(coinValue);
    }
    SetTapLevel(playerData->tapLevel, true, false);
    // Still to be completed: the home avatar's looks and hiding the limited-offer countdown, once
    // the avatar and the offers exist.
    ui_refs::SetActive(limitedOfferTimer, false);
    if (genUI != nullptr) genUI->Init();
    // The bar is set up once; a hype reset fills the screens again but keeps its icons.
    MessageManager* bar = messageUI != nullptr ? messageUI->GetComponent<MessageManager>() : nullptr;
    if (bar != nullptr && !bar->initialized) bar->Init();
}

void GameUIManager::SetGemAmount(int amount) {
    if (topUI != nullptr) topUI->SetGemAmount(amount);
    // Still to be completed: the shop's gem counter.
}

void GameUIManager::RefreshCoinValue(double coinValue) {
    if (topUI != nullptr) topUI->SetCoinValue(coinValue);
}

void GameUIManager::SetTapLevel(int tapLevel, bool initUI, bool displayFullBar) {
    if (tapUI != nullptr) tapUI->SetTapLevel(tapLevel, initUI, displayFullBar);
    RefreshCoinSprite();
}

engine::ui::Sprite GameUIManager::CoinSprite(int coinLevel, bool small) const {
    const int level = std::max(0, coinLevel);
    const int version = std::clamp(CryptoManager::GetCryptoVersion(level), 1, static_cast<int>(coinImages.size()));
    const auto& table = (small ? smallCoinImages : coinImages)[static_cast<std::size_t>(version - 1)];
    if (table.empty()) return engine::ui::Sprite{small ? "coin_small" : "coin"};
    const auto index = static_cast<std::size_t>(level % CryptoManager::CoinsPerVersion);
    return table[std::min(index, table.size() - 1)];
}

void GameUIManager::RefreshCoinSprite() {
    const int level = CryptoManager::GetCryptoLevel();
    const engine::ui::Sprite current = CoinSprite(level, false);
    const engine::ui::Sprite small = CoinSprite(level, true);
    if (homeUI != nullptr) homeUI->SetCoinSprite(current);
    if (tapUI != nullptr) {
        tapUI->SetCurrentCoinSprite(current);
        tapUI->SetNextCoinSprite(CoinSprite(level + 1, false));
        tapUI->SetSmallCoinSprites(small);
    }
    if (topUI != nullptr) topUI->SetCoinSprite(small);
    if (genUI != nullptr) {
        for (GeneratorUI* row : genUI->genUIs) {
            if (row != nullptr) row->SetCoinSprites(small);
        }
    }
}

void GameUIManager::UpdateLeaderboardPlacement() {
    if (topUI != nullptr) topUI->UpdateLeaderboardPlacement();
}

void GameUIManager::LevelUp() {
    // Still to be completed: the player level bar's level-up animation.
}

void GameUIManager::SetAchievementInfo(const std::string& /*id*/, bool /*hidden*/) {
    // Still to be completed: forwards to the achievements panel.
}

void GameUIManager::Show() {
    if (navUI != nullptr) navUI->Show();
    if (homeUI != nullptr) homeUI->Show();
}

void GameUIManager::Hide() {
    if (navUI != nullptr) navUI->Hide();
    if (homeUI != nullptr) homeUI->Hide();
}

void GameUIManager::HideTabStandIn(engine::GameObject* window, TabType type) {
    ui_refs::SetActive(window, false);
    TabUIState::ClosedTab(type);
}

void GameUIManager::CloseAllPopups() {
    if (genUI != nullptr) genUI->Hide(true, false);
    if (tapUI != nullptr) tapUI->Hide(true);
    if (questUI != nullptr) questUI->Hide(true);
    HideTabStandIn(presUI, TabType::Hype);
    HideTabStandIn(nullptr, TabType::Shop);
    HideTabStandIn(fameUI, TabType::Fame);
}

bool GameUIManager::IsPopupOpen() const {
    return IsActive(genUI) || IsActive(tapUI) || IsActive(questUI) || IsActive(presUI) || IsActive(shopUI) ||
           IsActive(achUI) || IsActive(eventPopupUI) || IsActive(offerPopupUI) || IsActive(offlineCoinUI.Get()) ||
           IsActive(newItemPopup.Get()) || IsActive(newSetPopup.Get()) || IsActive(freeGemsReachedPopup) ||
           IsActive(sleepModePopup) || IsActive(fameUI) || IsActive(dailyRewardsPopup) || IsActive(vehicleInfoPopup) ||
           IsActive(vehicleUpgradeOverlay);
}

void GameUIManager::ShowResetInfoPopup(bool /*firstReset*/) {
    // Still to be completed: ResetInfoPopup::Show (firstReset) once the hype popups exist.
    ui_refs::SetActive(resetInfoPopup, true);
}

void GameUIManager::ShowResetProgressPopup() {
    engine::Audio::Play(AudioIDs::click);
    const GameCore* core = GameCore::instance;
    const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr;
    bool anySupercharged = false;
    if (core != nullptr && core->GetGeneratorManager() != nullptr) {
        for (const auto& miner : core->GetGeneratorManager()->generators()) {
            anySupercharged = anySupercharged || miner->offlineLevel >= miner->superchargedValue;
        }
    }
    const bool offerOfflineLevels = player != nullptr && player->permaBoostOfflineLevel != 1 && anySupercharged;
    // Still to be completed: the popups' own Show once the hype popups exist.
    ui_refs::SetActive(offerOfflineLevels ? resetProgress1Popup : resetProgress2Popup, true);
}

void GameUIManager::ShowNotEnoughGemsPopup(bool /*isAlreadyInShop*/, bool /*eventIsOpen*/, bool /*recieveOfflineCashIsOpen*/) {
    // Still to be completed: the shop's not-enough-gems popup with its three flags.
    engine::Audio::Play(AudioIDs::notEnoughGems);
    ui_refs::SetActive(notEnoughGemsPopup, true);
}

void GameUIManager::ShowFreeGemsReachedPopupWithDelay() {
    if (!ui_refs::IsAttached(*this) || !gameObject().ActiveInHierarchy()) return;
    StartCoroutine(FreeGemsReachedStep());
}

engine::Coroutine GameUIManager::FreeGemsReachedStep() {
    co_await engine::WaitForSeconds(1.5f);
    // Still to be completed: FreeGemsReachedPopup::ShowAsSoonAsPossible once the shop popups exist.
    ui_refs::SetActive(freeGemsReachedPopup, true);
}

void GameUIManager::ShowSleepModePopup() {
    if (sleepModePopup != nullptr) sleepModePopup->Show();
}

void GameUIManager::ShowMultiTouchInfoPopup() {
    if (multiTouchInfoPopup != nullptr) multiTouchInfoPopup->Show();
}

bool GameUIManager::ShowWorldItemPopup(int playerLevel, bool newSet) {
    if (newSet) {
        if (!newSetPopup) return false;
        newSetPopup->SetPlayerLevel(playerLevel);
        newSetPopup->Show();
        return true;
    }
    if (!newItemPopup) return false;
    newItemPopup->SetPlayerLevel(playerLevel);
    newItemPopup->Show();
    return true;
}

void GameUIManager::ShowUpdatePrompt(const std::string& requiredVersion) {
    if (updatePrompt == nullptr) {
        platform::Log::Warning("Update to " + requiredVersion + " required, but the scene has no update prompt");
        return;
    }
    updatePrompt->Show(requiredVersion);
}

void GameUIManager::AddCash(double /*cash*/) {
    // Still to be completed: the player level bar's cash.
}

void GameUIManager::SetCashAmount(double cash) {
    if (topUI != nullptr) topUI->SetCashAmount(cash);
}

void GameUIManager::SetIncomePerSecond(double ips) {
    if (topUI != nullptr) topUI->SetIncomePerSecond(ips);
}

void GameUIManager::SetTapsPerSecond(int tapsPerSecond) {
    if (topUI != nullptr) topUI->SetTapsPerSecond(tapsPerSecond);
}

void GameUIManager::SetDailyGemText(int dailyGems) {
    if (topUI != nullptr) topUI->SetDailyGemText(dailyGems);
}

void GameUIManager::RefreshTapUI() {
    if (tapUI != nullptr) tapUI->RefreshTapUI();
}

void GameUIManager::ScrollToLastOwnedGenerator() {
    if (genUI != nullptr) genUI->ScrollToLastOwnedGenerator();
}

void GameUIManager::RefreshUpgradeViewWithDelay(int maxUnlockedVersion) {
    if (genUI != nullptr) genUI->RefreshUpgradeViewWithDelay(maxUnlockedVersion);
}

bool GameUIManager::IsMinersScreenOpen() const { return genUI != nullptr && genUI->IsActive(); }

void GameUIManager::SetNotificationEnabled(const std::string& tab, bool enabled) {
    if (navUI != nullptr) navUI->SetNotificationEnabled(tab, enabled);
}

void GameUIManager::UpdateHypeButton() {
    if (navUI != nullptr) navUI->UpdateHypeButton();
}

void GameUIManager::ShowAchievementInfoText(const std::string& achText, int level, int maxLevel, const engine::ui::Sprite& icon) {
    if (homeUI != nullptr) homeUI->ShowAchievementInfoText(achText, level, maxLevel, icon);
}

IQuestScreen* GameUIManager::QuestScreen() { return questUI; }
