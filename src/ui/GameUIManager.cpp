/*
 * Forwards requests from the game core to the windows of the scene and tells the core whether a
 * window is in the way. Calls mostly end in a null check and one forward, so a scene that lacks a
 * window loses just that part. Windows held as plain objects have their screen component looked up
 * at the time of the call, and several fall back to switching the object on or off when the
 * component is absent. InitUI fills the screens from the player data, the setters then update
 * single values, and coin pictures spread from RefreshCoinSprite. Between calls the only state
 * kept here is the cached answer of IsPopupOpen.
 */
#include "ui/GameUIManager.h"

#include "ui/AddonsUnboxOverlay.h"
#include "ui/AchievementsUI.h"
#include "ui/Character.h"

#include <algorithm>

#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "core/PrestigeManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "rewards/MessageManager.h"
#include "shop/ShopUi.h"
#include "ui/AddonsPopup.h"
#include "shop/UpsellPopups.h"
#include "ui/FameUI.h"
#include "ui/GeneratorUI.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/MultiTouchInfoPopup.h"
#include "ui/NavUI.h"
#include "ui/NewGamePopup.h"
#include "ui/NewItemPopup.h"
#include "ui/PlayerLevelUI.h"
#include "ui/PrestigeUI.h"
#include "ui/ReceiveOfflineCoinsUI.h"
#include "ui/RecyclePopup.h"
#include "ui/QuestUIManager.h"
#include "ui/ResetPopups.h"
#include "ui/SleepModePopup.h"
#include "ui/SyncConflictUI.h"
#include "ui/TapUpgradeUIManager.h"
#include "persistence/UpdatePrompt.h"
#include "platform/Log.h"
#include "ui/TopUIManager.h"
#include "ui/VehicleMinerDropUI.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

namespace {

// A window whose own switch is on still counts as inactive when a parent is switched off, because
// the whole chain above it is asked.
bool IsActive(const engine::GameObject* window) { return window != nullptr && window->ActiveInHierarchy(); }

// The attachment test has to come before gameObject(), since a component that is not on an object
// has none to return.
bool IsActive(const engine::Component* window) { return window != nullptr && ui_refs::IsAttached(*window) && IsActive(&window->gameObject()); }

// Nothing is cached: each call searches the object again. Null comes back both for an unset window
// and for one without the component, so callers treat the two cases alike.
template <typename T>
T* ComponentOn(engine::GameObject* window) {
    return window != nullptr ? window->GetComponent<T>() : nullptr;
}

}  // namespace

// The shared pointer taken from the lock ends with this call, so the raw pointer returned does not
// keep the screens alive. Use it at once rather than storing it. Expired screens lock to null, and
// the cast passes that null on.
GameUIManager* GameUIManager::Of(const GameCore* core) {
    if (core == nullptr) return nullptr;
    const std::shared_ptr<IGameScreens> screens = core->gameUI.lock();
    return dynamic_cast<GameUIManager*>(screens.get());
}

PrestigeUI* GameUIManager::Prestige() const { return ComponentOn<PrestigeUI>(presUI); }

void GameUIManager::RefreshCharacterLooks() {
    if (Character* avatar = ComponentOn<Character>(miniCharacter)) avatar->UpdateLooks();
}
FameUI* GameUIManager::Fame() const { return ComponentOn<FameUI>(fameUI); }
PlayerLevelUI* GameUIManager::PlayerLevel() const { return ComponentOn<PlayerLevelUI>(playerLevelUI); }
ResetInfoPopup* GameUIManager::ResetInfo() const { return ComponentOn<ResetInfoPopup>(resetInfoPopup); }
ResetProgress1Popup* GameUIManager::ResetProgress1() const { return ComponentOn<ResetProgress1Popup>(resetProgress1Popup); }
ResetProgress2Popup* GameUIManager::ResetProgress2() const { return ComponentOn<ResetProgress2Popup>(resetProgress2Popup); }

// Stops at the first miner that qualifies, and an empty list gives false. The entries are
// dereferenced directly, so the manager's list must hold no null miner.
bool GameUIManager::AnyMinerSupercharged() {
    const GameCore* core = GameCore::instance;
    if (core == nullptr || core->GetGeneratorManager() == nullptr) return false;
    const auto& miners = core->GetGeneratorManager()->generators();
    return std::any_of(miners.begin(), miners.end(), [](const auto& miner) { return miner->IsSupercharged(); });
}

void GameUIManager::Awake() {
    // The Miners tab's rows belong to the scene from its start, before the first coin picture
    // is pushed to them.
    if (genUI != nullptr) genUI->MakeRows();
}

// Expected to run again after a hype reset, so the steps here must bear repeating. Null player
// data leaves the screens untouched.
void GameUIManager::InitUI(PlayerData* playerData) {
    if (playerData == nullptr) return;
    if (topUI != nullptr) {
        topUI->SetGemAmount(playerData->gems);
        topUI->SetCashAmount(playerData->cash);
        // The top bar shows what one coin brings through the core's own conversion. Without a
        // core, the plain coin value stands in for it.
        const double coinValue = GameCore::instance != nullptr
                                     ? GameCore::instance->GetCashForCoins(1, CryptoManager::GetCurrentCoinValue())
                                     : CryptoManager::GetCurrentCoinValue();
        topUI->SetCoinValue(coinValue);
    }
    // Setting the tap level also pushes the coin pictures to the home screen, top bar and miner
    // rows, so InitUI needs no separate call for them.
    SetTapLevel(playerData->tapLevel, true, false);
    RefreshCharacterLooks();
    ui_refs::SetActive(limitedOfferTimer, false);
    if (genUI != nullptr) genUI->Init();
    // The bar is set up once; a hype reset fills the screens again but keeps its icons.
    MessageManager* bar = messageUI != nullptr ? messageUI->GetComponent<MessageManager>() : nullptr;
    if (bar != nullptr && !bar->initialized) bar->Init();
}

void GameUIManager::SetGemAmount(int amount) {
    if (topUI != nullptr) topUI->SetGemAmount(amount);
    // The shop receives no number, only a request to refresh, so the player's gem count should be
    // up to date before this is called.
    if (shopUI != nullptr) shopUI->RefreshGemAmount();
}

void GameUIManager::RefreshCoinValue(double coinValue) {
    if (topUI != nullptr) topUI->SetCoinValue(coinValue);
}

void GameUIManager::SetTapLevel(int tapLevel, bool initUI, bool displayFullBar) {
    if (tapUI != nullptr) tapUI->SetTapLevel(tapLevel, initUI, displayFullBar);
    // Runs even without the tap screen, because the home coin, the top bar and the miner rows show
    // the same coin.
    RefreshCoinSprite();
}

// Turns a coin level into a table (by version) and a position in it (by remainder). If
// CoinsPerVersion were 34, level 40 would give position 6. A negative level is treated as 0, and a
// version above 5 stays on the fifth table while the position goes on cycling.
engine::ui::Sprite GameUIManager::CoinSprite(int coinLevel, bool small) const {
    const int level = std::max(0, coinLevel);
    const int version = std::clamp(CryptoManager::GetCryptoVersion(level), 1, static_cast<int>(coinImages.size()));
    const auto& table = (small ? smallCoinImages : coinImages)[static_cast<std::size_t>(version - 1)];
    // Besides giving a general picture by name, this return protects the last line: size() - 1 on
    // an empty table would wrap round to a huge index.
    if (table.empty()) return engine::ui::Sprite{small ? "coin_small" : "coin"};
    const auto index = static_cast<std::size_t>(level % CryptoManager::CoinsPerVersion);
    // With 10 pictures in the table and a position of 33, the tenth picture (index 9) is used.
    return table[std::min(index, table.size() - 1)];
}

void GameUIManager::RefreshCoinSprite() {
    const int level = CryptoManager::GetCryptoLevel();
    const engine::ui::Sprite current = CoinSprite(level, false);
    const engine::ui::Sprite small = CoinSprite(level, true);
    if (homeUI != nullptr) homeUI->SetCoinSprite(current);
    if (tapUI != nullptr) {
        tapUI->SetCurrentCoinSprite(current);
        // The next level may belong to the next version. CoinSprite works out table and position
        // afresh, so no special case is needed at the boundary.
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
    if (PlayerLevelUI* bar = PlayerLevel()) bar->PlayLevelUpAnimation();
}

void GameUIManager::RefreshPlayerLevelBar() {
    if (PlayerLevelUI* bar = PlayerLevel()) bar->UpdateCash();
}

void GameUIManager::CloseAllHypeLocks() {
    if (PrestigeUI* hype = Prestige()) hype->CloseAllLocks();
}

// Reads the values the core has already stored in prestigeValues and computes no prices itself, so
// the core has to refresh them first. Without a core, prestige manager or player nothing changes,
// not even the badge.
void GameUIManager::ShowPrestigeValues(bool updateLevelUI) {
    const GameCore* core = GameCore::instance;
    const PrestigeManager* manager = core != nullptr ? core->GetPrestigeManager() : nullptr;
    const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr;
    if (manager == nullptr || player == nullptr) return;
    const PrestigeScreenValues& values = core->prestigeValues;
    PrestigeUI* hype = Prestige();
    if (hype != nullptr) {
        hype->ShowValues(values, *manager);
        if (updateLevelUI) hype->SetPrestigeLevel(player->prestigeLevel, manager->GetPrestigeBonus(false));
    }
    // The badge calls the player to the closed screen: for an item that can be bought, and once
    // the three are owned, for a reset whose goal this run has passed.
    const bool closed = hype == nullptr || !hype->IsOpen();
    // A missing hype screen counts as closed, so the badge still works without one.
    bool badge = values.isItemAvailable && closed;
    // Replaces the item rule rather than adding to it. With item4Price at 1000, session cash of
    // 1500 lights the badge, while exactly 1000 does not, as the comparison is strict.
    if (manager->AllItemsOwned()) badge = values.item4Price < player->cashTotalSession && closed;
    SetNotificationEnabled("PRES", badge);
    // The popup is given the bonus asked for with true, whereas the hype screen above gets the one
    // asked for with false. The two figures are separate requests and should not be merged.
    if (ResetInfoPopup* info = ResetInfo()) info->UpdateHypeBonus(manager->GetPrestigeBonus(true));
}

void GameUIManager::SetAchievementInfo(const std::string& id, bool hidden) {
    if (achUI != nullptr) achUI->SetAchievementInfo(id, hidden);
}

void GameUIManager::ShowAchievements() {
    // The fame screen opens on its achievements tab, which shows the list.
    if (FameUI* fame = Fame()) {
        fame->Show();
        return;
    }
    if (achUI == nullptr) return;
    achUI->Show();
    // The list stands in for the fame tab here, so that tab must be reported open. CloseAllPopups
    // reports it closed again when it hides the list.
    TabUIState::OpenedTab(TabType::Fame);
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

// Covers the tabs and the quest window only. Others, such as the offline earnings or the sleep
// cover, stay up, so IsPopupOpen can still return true afterwards.
void GameUIManager::CloseAllPopups() {
    if (genUI != nullptr) genUI->Hide(true, false);
    if (tapUI != nullptr) tapUI->Hide(true);
    if (questUI != nullptr) questUI->Hide(true);
    if (PrestigeUI* hype = Prestige()) {
        hype->Hide(true);
    } else {
        HideTabStandIn(presUI, TabType::Hype);
    }
    // A shop that exists but is not open takes the other branch too: its Hide is skipped and the
    // tab is just reported closed. No window is passed there, because there is nothing to switch
    // off.
    if (shopUI != nullptr && shopUI->IsOpen()) {
        shopUI->Hide();
    } else {
        HideTabStandIn(nullptr, TabType::Shop);
    }
    if (FameUI* fame = Fame()) {
        fame->Hide(true);
    } else {
        HideTabStandIn(fameUI, TabType::Fame);
        // Reached only without a fame screen, when the achievements list may be open on its own.
        if (achUI != nullptr && achUI->IsOpen()) {
            achUI->Hide(true);
            TabUIState::ClosedTab(TabType::Fame);
        }
    }
}

// On the first call popupCheckedAt_ is empty and so differs from any version, which forces a real
// check. After a check at version 7, further calls at 7 return the stored answer, and version 8
// triggers a new check. Assigning a different window to a field does not by itself make the answer
// stale, so that must not happen in mid-game.
bool GameUIManager::IsPopupOpen() const {
    const std::uint64_t version = engine::Engine::Current().HierarchyVersion();
    if (popupCheckedAt_ != version) {
        popupOpen_ = AnyListedWindowActive();
        popupCheckedAt_ = version;
    }
    return popupOpen_;
}

// A new window that should stop the street has to be added here, as nothing registers itself. The
// reset confirmations and the not-enough-gems popup are not in the list and therefore do not count
// as open.
bool GameUIManager::AnyListedWindowActive() const {
    return IsActive(genUI) || IsActive(tapUI) || IsActive(questUI) || IsActive(presUI) || IsActive(shopUI) ||
           IsActive(achUI) || IsActive(eventPopupUI) || IsActive(offerPopupUI) || IsActive(offlineCoinUI.Get()) ||
           IsActive(newItemPopup.Get()) || IsActive(newSetPopup.Get()) || IsActive(freeGemsReachedPopup) ||
           IsActive(sleepModePopup) || IsActive(fameUI) || IsActive(dailyRewardsPopup) || IsActive(vehicleInfoPopup) ||
           IsActive(vehicleUpgradeOverlay);
}

void GameUIManager::ShowResetInfoPopup(bool firstReset) {
    if (ResetInfoPopup* info = ResetInfo()) {
        info->Show(firstReset);
    } else {
        ui_refs::SetActive(resetInfoPopup, true);
    }
}

// The first confirmation warns a player whose supercharged miners would lose offline levels
// and offers to keep them; everyone else gets the plain one.
void GameUIManager::ShowResetProgressPopup() {
    engine::Audio::Play(AudioIDs::click);
    const GameCore* core = GameCore::instance;
    const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr;
    // The offer needs both conditions: a player whose permaBoostOfflineLevel is 1 gets the plain
    // confirmation even with supercharged miners, and so does one without a supercharged miner.
    const bool offerOfflineLevels = player != nullptr && player->permaBoostOfflineLevel != 1 && AnyMinerSupercharged();
    // The two popups are different types, so both branches are cast to their common base to give
    // the expression one type. A missing component stays null through the cast and leads to the
    // fallback below.
    StandardPopup* popup = offerOfflineLevels ? static_cast<StandardPopup*>(ResetProgress1())
                                              : static_cast<StandardPopup*>(ResetProgress2());
    if (popup != nullptr) {
        popup->Show();
    } else {
        ui_refs::SetActive(offerOfflineLevels ? resetProgress1Popup : resetProgress2Popup, true);
    }
}

void GameUIManager::ShowNotEnoughGemsPopup(bool isAlreadyInShop, bool eventIsOpen, bool recieveOfflineCashIsOpen) {
    if (NotEnoughGemsPopup* popup = ComponentOn<NotEnoughGemsPopup>(notEnoughGemsPopup)) {
        popup->Show(isAlreadyInShop, eventIsOpen, recieveOfflineCashIsOpen);
        return;
    }
    // The sound is played here only when the bare object is switched on. The popup component's
    // path has already returned.
    engine::Audio::Play(AudioIDs::notEnoughGems);
    ui_refs::SetActive(notEnoughGemsPopup, true);
}

void GameUIManager::ShowFreeGemsReachedPopupWithDelay() {
    // The delay runs as a coroutine on this component, so the request is dropped, not queued,
    // while the hub is detached or inactive.
    if (!ui_refs::IsAttached(*this) || !gameObject().ActiveInHierarchy()) return;
    StartCoroutine(FreeGemsReachedStep());
}

engine::Coroutine GameUIManager::FreeGemsReachedStep() {
    co_await engine::WaitForSeconds(1.5f);
    // The popup is looked up after the wait, so the pointer is fresh and not one held across 1.5
    // seconds in which the scene may have changed.
    if (FreeGemsReachedPopup* popup = ComponentOn<FreeGemsReachedPopup>(freeGemsReachedPopup)) {
        popup->ShowAsSoonAsPossible();
    } else {
        ui_refs::SetActive(freeGemsReachedPopup, true);
    }
}

void GameUIManager::ShowSleepModePopup() {
    if (sleepModePopup != nullptr) sleepModePopup->Show();
}

void GameUIManager::ShowMultiTouchInfoPopup() {
    if (multiTouchInfoPopup != nullptr) multiTouchInfoPopup->Show();
}

// Returns whether a popup was there to show, so the caller can tell when nothing appeared. A
// missing set popup does not fall back to the item popup. The level is handed over before Show so
// that the window opens with it.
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

// True means that the chooser was put on screen, not that the player has picked a save. On false
// nothing is displayed, and the caller has to deal with the conflict itself.
bool GameUIManager::ShowSyncConflictPopup(const std::string& localLevel, const std::string& localResets,
                                          const std::string& localGems, const std::string& localDate,
                                          const std::string& cloudLevel, const std::string& cloudResets,
                                          const std::string& cloudGems, const std::string& cloudDate) {
    if (syncConflictPopup == nullptr) {
        platform::Log::Warning("The scene has no save-conflict chooser");
        return false;
    }
    syncConflictPopup->SetSyncConflictData(localLevel, localResets, localGems, localDate, cloudLevel, cloudResets,
                                           cloudGems, cloudDate);
    syncConflictPopup->Show();
    return true;
}

void GameUIManager::ShowUpdatePrompt(const std::string& requiredVersion) {
    if (updatePrompt == nullptr) {
        platform::Log::Warning("Update to " + requiredVersion + " required, but the scene has no update prompt");
        return;
    }
    updatePrompt->Show(requiredVersion);
}

// The amount is ignored: the level bar is told to update itself and receives no sum, so the
// payment should already be booked when this is called.
void GameUIManager::AddCash(double /*cash*/) { RefreshPlayerLevelBar(); }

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

void GameUIManager::RefreshAchievementProgress(bool refreshUI, const std::string& achId, bool isInitialization) {
    if (achUI != nullptr) achUI->RefreshLvlStatus(refreshUI, achId, isInitialization, false);
}

// Finds the icon for the achievement id and passes it to the overload that takes a picture.
// Without the achievements list the text is still shown, with a default-made sprite.
void GameUIManager::ShowAchievementInfoText(const std::string& title, int level, int maxLevel,
                                            const std::string& achievementId) {
    const engine::ui::Sprite icon = achUI != nullptr ? achUI->GetIconSprite(achievementId) : engine::ui::Sprite{};
    ShowAchievementInfoText(title, level, maxLevel, icon);
}

void GameUIManager::UpdateAchievementNotificationBubble() {
    if (achUI != nullptr) achUI->UpdateNotificationBubble();
}

void GameUIManager::ShowAchievementInfoText(const std::string& achText, int level, int maxLevel, const engine::ui::Sprite& icon) {
    if (homeUI != nullptr) homeUI->ShowAchievementInfoText(achText, level, maxLevel, icon);
}

// Null when the scene has no quest window, so callers must check before use.
IQuestScreen* GameUIManager::QuestScreen() { return questUI; }

void GameUIManager::ShowAddonsUnboxOverlay(Lootboxes::LootboxType type) {
    // The overlay is found through its own lookup from this hub, not through the
    // addonsUnboxOverlay field.
    if (AddonsUnboxOverlay* overlay = AddonsUnboxOverlay::Of(*this)) overlay->Show(type);
}

void GameUIManager::ShowMinerDrop(const Generator& generator, const engine::Vector3& from) {
    // The drop is purely a display matter here: without an instance in the scene the call does
    // nothing.
    if (VehicleMinerDropUI* drops = VehicleMinerDropUI::Instance.Get().Get()) drops->Drop(generator, from);
}

void GameUIManager::ShowComponentsReceived(int amount) {
    // The count in the addons popup is refreshed only if that popup exists, while the overlay with
    // the received amount is requested either way.
    if (AddonsPopup* popup = AddonsPopup::Instance.Get().Get()) popup->UpdateComponentsAmount();
    AddComponentsOverlay::Show(amount);
}
