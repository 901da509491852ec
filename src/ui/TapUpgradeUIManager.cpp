/*
 * Sells tap levels and shows what they bring. The stored amount choice gives the number of levels,
 * from which RefreshTapUI derives the price, the button state, the navigation badge and the target
 * production figures, while Update eases the displayed figures toward those targets. A purchase
 * goes through the game core, and the new level comes back through SetTapLevel, which rewrites the
 * level and coin texts, moves the bar and refreshes the rest. Show and Hide switch the tab's
 * objects and report to TabUIState as their last step, when the tab is already in its new state.
 */
#include "ui/TapUpgradeUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/CoinProductionLabel.h"
#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/LargeNumberConverter.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/TapUpgrades.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "norvane/FirebaseEventCreator.h"
#include "platform/PlayerPrefs.h"
#include "ui/BuyButton.h"
#include "ui/GameUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/NavUI.h"
#include "ui/NewCoinUnlockOverlay.h"
#include "ui/TabUIState.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/PopupAnimations.h"
#include "util/SegmentedProgressBar.h"
#include "util/UiRefs.h"

namespace {

GameCore* Core() { return GameCore::instance; }

double PlayerCash() { return Core() != nullptr ? Core()->GetCash() : 0.0; }

int PlayerTapLevel() { return Core() != nullptr ? Core()->GetTapLevel() : 0; }

// With no core to convert through, the coin value itself stands in for the cash amount.
double CashForOneCoin(double coinValue) {
    return Core() != nullptr ? Core()->GetCashForCoins(1, coinValue, false) : coinValue;
}

// Null when there is no hub to ask, so callers have to check the result.
NavUI* Nav() {
    GameCore* core = Core();
    const GameUIManager* hub = GameUIManager::Of(core);
    return hub != nullptr ? hub->navUI : nullptr;
}

}  // namespace

std::string TapUpgradeUIManager::GetCashValueString(double value) {
    std::string text = "$" + LargeNumberConverter::GetValue(value, true);
    const std::string name = LargeNumberConverter::GetName(value);
    if (!name.empty()) {
        text += "\n" + name;
    }
    return text;
}

bool TapUpgradeUIManager::IsOpen() const { return ui_refs::IsAttached(*this) && gameObject().ActiveSelf(); }

int TapUpgradeUIManager::BuyAmountIndex() {
    // The store is read once. From then on the member holds the choice, which is why
    // SwitchBuyAmount writes both the member and the store.
    if (!hasFatchedBuyAmountIndex) {
        // An index outside the list (an edited store) reads as the nearest choice.
        buyAmountIndex = std::clamp(platform::PlayerPrefs::GetInt(PlayerPrefKeys::BUY_AMOUNT_TAP), 0,
                                    static_cast<int>(buyAmounts.size()) - 1);
        hasFatchedBuyAmountIndex = true;
    }
    return buyAmountIndex;
}

// MAX is worked out anew on each call, so the amount can differ between a refresh and the press
// that follows it when the cash has changed in between.
int TapUpgradeUIManager::SelectedAmount() {
    const std::string& choice = buyAmounts[static_cast<std::size_t>(BuyAmountIndex())];
    if (choice == "MAX") {
        return TapUpgrades::GetBuyMaxAmount();
    }
    return std::atoi(choice.c_str());
}

void TapUpgradeUIManager::SetBadge(bool enabled) {
    if (NavUI* nav = Nav()) {
        nav->SetNotificationEnabled("TAP", enabled);
    }
}

void TapUpgradeUIManager::ToggleHomeFader(bool show) {
    if (homeUI != nullptr) {
        homeUI->ToggleFader(show, false);
    }
}

void TapUpgradeUIManager::SetCoinValueLabels() {
    ui_refs::SetText(currentCoinValueProductionLabel,
                     GetCashValueString(CashForOneCoin(CryptoManager::GetCurrentCoinValue())));
    ui_refs::SetText(nextCoinValueProductionLabel, GetCashValueString(CashForOneCoin(CryptoManager::GetNextCoinValue())));
}

void TapUpgradeUIManager::ShowProductionLabels() {
    if (currentProduction != nullptr) {
        currentProduction->SetProduction(currentCoinsPerTap1);
    }
    if (nextProduction != nullptr) {
        nextProduction->SetProduction(currentCoinsPerTap2);
    }
}

void TapUpgradeUIManager::Show() {
    if (navIcon != nullptr) {
        PopupAnimations::IconAnim(*navIcon);
    }
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(true);
    }
    ui_refs::SetActive(activeState, true);
    RefreshTapUI();
    ToggleHomeFader(true);
    // This has to follow RefreshTapUI, which raises the badge for an affordable level when it does
    // not find the tab open.
    SetBadge(false);
    SetCoinValueLabels();
    ui_refs::SetActive(tutorialArrow, !TutorialManager::tutorialCompleted && PlayerTapLevel() == 0);
    // Current and target figures are set together, so the labels start at the real values instead
    // of counting up from what they showed when the tab was last open.
    currentCoinsPerTap1 = targetCoinsPerTap1 = TapUpgrades::GetCoinsPerTap();
    currentCoinsPerTap2 = targetCoinsPerTap2 = targetCoinsPerTap1 + TapUpgrades::GetAdditionalCoinsPerNextTapLevel();
    ShowProductionLabels();
    TabUIState::OpenedTab(TabType::Crypto);
}

void TapUpgradeUIManager::RefreshTapUI() {
    const int amount = SelectedAmount();
    nextTapLevelPrice = TapUpgrades::GetCostsForMultiBuyGenerators(amount);
    const std::string& choice = buyAmounts[static_cast<std::size_t>(BuyAmountIndex())];
    if (upgradeTapButton != nullptr) {
        // Reading buyAmountIndex directly works here because SelectedAmount above has already
        // loaded it through BuyAmountIndex.
        upgradeTapButton->SetBuyAmount(amount, buyAmountIndex, "LEVEL UP");
        upgradeTapButton->SetPrice(nextTapLevelPrice);
    }
    ui_refs::SetText(textBuyAmount, "BUY " + choice);
    const bool affordable = nextTapLevelPrice <= PlayerCash();
    if (upgradeTapButton != nullptr) {
        affordable ? upgradeTapButton->EnableButton() : upgradeTapButton->DisableButton();
    }
    // The badge says that a level can be bought while the tab is closed. If the cash falls short
    // it goes out, and with the tab open and the level affordable it is left as it is.
    if (!affordable) {
        SetBadge(false);
    } else if (!IsOpen()) {
        SetBadge(true);
    }
    targetCoinsPerTap1 = TapUpgrades::GetCoinsPerTap();
    targetCoinsPerTap2 = targetCoinsPerTap1 + TapUpgrades::GetAdditionalCoinsPerNextTapLevel();
    // The first refresh puts the displayed figures straight on their targets. Later ones move only
    // the targets and leave the rest to Update.
    if (!initProductionSet) {
        currentCoinsPerTap1 = targetCoinsPerTap1;
        currentCoinsPerTap2 = targetCoinsPerTap2;
        initProductionSet = true;
    }
}

void TapUpgradeUIManager::Update() {
    currentCoinsPerTap1 += (targetCoinsPerTap1 - currentCoinsPerTap1) / 3;
    currentCoinsPerTap2 += (targetCoinsPerTap2 - currentCoinsPerTap2) / 3;
    ShowProductionLabels();
}

void TapUpgradeUIManager::SetTapLevel(int newTapLevel, bool initUI, bool displayFullBar) {
    // The old level must be saved before it is overwritten, since CoinUnlockedSinceLastLevel
    // examines the levels between the two. A second call with the same level makes that range
    // empty.
    lastTapLevel = tapLevel;
    tapLevel = newTapLevel;
    ui_refs::SetText(tapLevelText, "TAP LEVEL: " + std::to_string(tapLevel));
    SetCoinValueLabels();
    ui_refs::SetText(currentCoinNameText, CryptoManager::GetCurrentCryptoName());
    ui_refs::SetText(nextCoinNameText, CryptoManager::GetNextCryptoName());
    const double current = CryptoManager::GetLevelForCurrentCrypto();
    const double next = CryptoManager::GetLevelForNextCrypto();
    if (cryptoProgressBar != nullptr) {
        const double span = next - current;
        // The share of the way between the two coins' levels: with coins at 10 and 15, tap level
        // 12 gives 2 / 5 = 0.4. When both levels are equal the bar stays at 0 instead of dividing
        // by zero.
        const float progress = span != 0 ? static_cast<float>((tapLevel - current) / span) : 0.0f;
        cryptoProgressBar->SetProgress(progress, tapLevel, 0.0f, initUI, displayFullBar);
    }
    // The distance to the next coin without its sign, cut to a whole number: level 12 with the
    // next coin at 15 reads "3 TAP LEVELS".
    ui_refs::SetText(unlockAtText,
                     std::to_string(static_cast<long long>(std::abs(tapLevel - next))) + " TAP LEVELS");
    RefreshTapUI();
    if (GameUIManager* hub = GameUIManager::Of(Core())) {
        hub->RefreshCoinValue(CashForOneCoin(CryptoManager::GetCurrentCoinValue()));
    }
}

// Logs each level above fromLevel up to and including toLevel, but none at or below the stored
// one. Going from 3 to 6 with 4 stored logs 5 and 6. The stored level rises with each event, so a
// level is not reported twice.
void TapUpgradeUIManager::TrackTapLevels(int fromLevel, int toLevel) {
    for (int level = fromLevel + 1; level <= toLevel; ++level) {
        if (level <= platform::PlayerPrefs::GetInt(PlayerPrefKeys::TRACKED_TAP_LEVEL_ID)) {
            continue;
        }
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::TRACKED_TAP_LEVEL_ID, level);
        FirebaseEventCreator::LogEvent("tap_level", FirebaseEventCreator::Parameter{"level", std::to_string(level)});
    }
}

// The old level is excluded and the new one included. Going from 4 to 9 passes 5 and counts as an
// unlock, while 5 to 9 does not, because 5 was reached by the earlier change.
bool TapUpgradeUIManager::CoinUnlockedSinceLastLevel() const {
    for (int level = lastTapLevel + 1; level <= tapLevel; ++level) {
        if (level % 5 == 0) {
            return true;
        }
    }
    return false;
}

void TapUpgradeUIManager::UpgradeTapButtonPressed() {
    engine::Audio::Play(AudioIDs::buyButton);
    ui_refs::SetActive(tutorialArrow, false);
    const int amount = SelectedAmount();
    GameCore* core = Core();
    // The cost is worked out again for the amount just read rather than taken from
    // nextTapLevelPrice, and levels are added only when RemoveCash accepts it.
    if (core != nullptr && core->RemoveCash(TapUpgrades::GetCostsForMultiBuyGenerators(amount))) {
        // Read before AddTapLevel so that TrackTapLevels gets the full range, including purchases
        // of several levels at once.
        const int oldLevel = core->GetTapLevel();
        core->AddTapLevel(amount);
        // The hub passes every new tap level on to this tab; without it the tab follows itself.
        if (tapLevel != core->GetTapLevel()) {
            SetTapLevel(core->GetTapLevel(), false, true);
        }
        core->RefreshQuestProgress(false);
        TrackTapLevels(oldLevel, core->GetTapLevel());
    }
    if (newCoinUnlockOverlay != nullptr && CoinUnlockedSinceLastLevel()) {
        newCoinUnlockOverlay->Show();
    }
}

void TapUpgradeUIManager::SwitchBuyAmount() {
    engine::Audio::Play(AudioIDs::click);
    // The choice wraps around, 0 to 1 to 2 and back to 0. Going through BuyAmountIndex makes the
    // first switch start from the stored choice.
    buyAmountIndex = (BuyAmountIndex() + 1) % static_cast<int>(buyAmounts.size());
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::BUY_AMOUNT_TAP, buyAmountIndex);
    RefreshTapUI();
}

void TapUpgradeUIManager::Hide(bool skipSafe) {
    if (ui_refs::IsAttached(*this)) {
        gameObject().SetActive(false);
    }
    ui_refs::SetActive(activeState, false);
    ToggleHomeFader(false);
    if (cryptoProgressBar != nullptr) {
        cryptoProgressBar->HideSegementAnimations();
    }
    if (TutorialManager* tutorial = TutorialManager::Of(Core())) tutorial->CryptoTabClosed();
    // Runs after the object has been switched off, so IsOpen is false and the badge can come back
    // if the next level is already affordable.
    RefreshTapUI();
    // skipSafe closes the tab without saving the game.
    if (!skipSafe && Core() != nullptr) {
        Core()->SaveGame(true, false);
    }
    TabUIState::ClosedTab(TabType::Crypto);
}

void TapUpgradeUIManager::CloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide(false);
}

void TapUpgradeUIManager::LateUpdate() {
    // The new-coin overlay in front waits for its own button; the back key leaves both alone.
    const bool overlayInFront = newCoinUnlockOverlay != nullptr && ui_refs::IsAttached(*newCoinUnlockOverlay) &&
                                newCoinUnlockOverlay->gameObject().ActiveInHierarchy();
    if (!overlayInFront && engine::Input::BackKeyHeld()) {
        CloseButtonPressed();
    }
}

void TapUpgradeUIManager::SetCurrentCoinSprite(const engine::ui::Sprite& sprite) {
    if (currentCoinImage != nullptr) {
        currentCoinImage->SetSprite(sprite);
    }
    // The overlay shows the same sprite as the current coin, so it is kept in step here even while
    // it is hidden.
    if (newCoinUnlockOverlay != nullptr && newCoinUnlockOverlay->coinImage != nullptr) {
        newCoinUnlockOverlay->coinImage->SetSprite(sprite);
    }
}

void TapUpgradeUIManager::SetNextCoinSprite(const engine::ui::Sprite& sprite) {
    if (nextCoinImage != nullptr) {
        nextCoinImage->SetSprite(sprite);
    }
}

void TapUpgradeUIManager::SetSmallCoinSprites(const engine::ui::Sprite& sprite) {
    for (engine::ui::Image* image : smallCoins) {
        if (image != nullptr) {
            image->SetSprite(sprite);
        }
    }
}
