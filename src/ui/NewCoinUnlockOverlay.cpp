/*
 * Show fills in the new coin's name and value and starts the value at half its target; Update then
 * counts it up frame by frame. Closing passes the current tap level to the Crypto tab, switches
 * the overlay off and triggers the character's reaction.
 */
#include "ui/NewCoinUnlockOverlay.h"

#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "ui/CharacterHandler.h"
#include "ui/GameUIManager.h"
#include "ui/TapUpgradeUIManager.h"
#include "util/AudioIDs.h"
#include "util/PopupAnimations.h"
#include "util/UiRefs.h"

namespace {
constexpr const char* kLimitedGameplayTap = AchievementKeys::LIMITED_GAMEPLAY_TAP;
}  // namespace

void NewCoinUnlockOverlay::Show() {
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(true);
    }
    if (coinImage != nullptr) {
        coinImage->gameObject().SetActive(true);
    }
    if (fader != nullptr && holder != nullptr) {
        PopupAnimations::Show(*fader, *holder, 0.2f);
    }
    engine::Audio::Play(AudioIDs::newCoinUnlock, 1.0f, 0.2f);
    ui_refs::SetText(coinNameText, CryptoManager::GetCurrentCryptoName());
    GameCore* core = GameCore::instance;
    const double coinValue = CryptoManager::GetCurrentCoinValue();
    // The value shown is the cash for one coin, or the plain coin value when there is no game
    // core.
    targetCoinValue = core != nullptr ? core->GetCashForCoins(1, coinValue, false) : coinValue;
    currentCoinValue = targetCoinValue * 0.5;
    ui_refs::SetText(coinValueText, TapUpgradeUIManager::GetCashValueString(currentCoinValue));
    // A missing core or generator manager counts as no production. The achievement needs a crypto
    // level of 5 or more reached while production is zero.
    const bool nothingProduces = core == nullptr || !core->genMan || core->genMan->GetProduction() <= 0;
    if (CryptoManager::GetCryptoLevel() > 4 && nothingProduces && AchievementManager::instance != nullptr) {
        AchievementManager::instance->SetAchievementProgress(kLimitedGameplayTap, 1, false);
    }
}

void NewCoinUnlockOverlay::Update() {
    // Covers a fifth of the remaining gap per frame: for a target of 100 the value runs 50, 60,
    // 68, 74.4 and so on, slowing as it nears. The pace follows the frame rate, not the clock.
    currentCoinValue += (targetCoinValue - currentCoinValue) / 5;
    ui_refs::SetText(coinValueText, TapUpgradeUIManager::GetCashValueString(currentCoinValue));
}

void NewCoinUnlockOverlay::OnCloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    GameCore* core = GameCore::instance;
    const int level = core != nullptr ? core->GetTapLevel() : 0;
    // The hub takes the level when there is one; the directly bound tab is only the fallback, so
    // the level is not set twice.
    if (GameUIManager* hub = GameUIManager::Of(core)) {
        hub->SetTapLevel(level, false, false);
    } else if (tapUI != nullptr) {
        tapUI->SetTapLevel(level, false, false);
    }
    if (coinImage != nullptr) {
        coinImage->gameObject().SetActive(false);
    }
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(false);
    }
    if (CharacterHandler* reactions = CharacterHandler::Current()) reactions->ShowCryptoUnlockReaction(CryptoManager::GetCryptoLevel());
}
