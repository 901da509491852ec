/*
 * Formats the numbers handed to the top bar and switches between layouts for amounts with and
 * without a size name. An add-on change takes a longer path: the income is recalculated, the old
 * figure is put back and held while the holders pulse, and a coroutine then reveals the new one.
 * The daily gem line runs on a coroutine too, restarted by each new amount. Leaderboard badges are
 * chosen from the position kept by the PlayFab handler.
 */
#include "ui/TopUIManager.h"

#include <cmath>
#include <string>

#include "core/GameCore.h"
#include "core/ICoinTapArea.h"
#include "core/LargeNumberConverter.h"
#include "core/PlayerData.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "persistence/PlayFabHandler.h"
#include "platform/TextFormat.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "shop/PermaBoostValues.h"
#include "shop/ShopUi.h"
#include "ui/AddonSwapButtonUI.h"
#include "ui/CryptoValueHolder.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorAddonUI.h"
#include "util/AudioIDs.h"
#include "util/ColorTool.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

// One holder for an amount without a size name, the two-line one for an amount with one.
void ShowHolders(engine::GameObject* oneLine, engine::GameObject* twoLines, const std::string& unitName) {
    ui_refs::SetActive(oneLine, unitName.empty());
    ui_refs::SetActive(twoLines, !unitName.empty());
}

// The second tween's delay equals the first one's duration, so the object grows to 1.3 and then
// settles back to 1 instead of being pulled both ways at once.
void Pulse(engine::GameObject* target) {
    if (target == nullptr) return;
    VyTween::ScaleTo(*target, VyTweenObject(1.3f, 1.3f, 1.0f, 0.3f, 0.0f, VyTween::EaseType_easeOutQuad, true, false));
    VyTween::ScaleTo(*target, VyTweenObject(1.0f, 1.0f, 1.0f, 0.3f, 0.3f, VyTween::EaseType_easeOutBack, true, false));
}

}  // namespace

void TopUIManager::Start() {
    ui_refs::SetText(incomePerSecText1, "");
    ui_refs::SetText(incomePerSecText2, "");
    ui_refs::SetText(incomePerSecNameText, "");
    if (dailyFreeGemsText != nullptr) ColorTool::SetAlpha(dailyFreeGemsText->gameObject(), 0.0f);
    UpdateLeaderboardPlacement();
    // Assigning, removing and swapping add-ons can all change the income, so the three events
    // share one reaction.
    for (auto* change : {&GeneratorAddonUI::AddonWasAssigned, &GeneratorAddonUI::AddonWasUnassigned, &AddonSwapButtonUI::OnAddonsSwapped}) {
        change->AddListener(*this, [this] { TryAnimateAddonChange(); });
    }
}

void TopUIManager::SetGemAmount(int gemAmount) { ui_refs::SetText(gemAmountText, std::to_string(gemAmount)); }

void TopUIManager::SetCashAmount(double cashAmount) {
    const std::string value = "$" + LargeNumberConverter::GetValue(cashAmount, true);
    const std::string name = LargeNumberConverter::GetName(cashAmount);
    // Both layouts receive the value, since ShowHolders decides afterwards which of them is
    // visible.
    ui_refs::SetText(cashAmountText1, value);
    ui_refs::SetText(cashAmountText2, value);
    ui_refs::SetText(cashNameText, name);
    ShowHolders(cashHolder1, cashHolder2, name);
}

void TopUIManager::SetIncomePerSecond(double ips) {
    // The two figures are recorded even while the display is held, so they follow each call and
    // not what is on screen.
    previousIncomePerSecond = currentIncomePerSecond;
    currentIncomePerSecond = ips;
    if (!canUpdateIncomePerSecond) return;
    const std::string value = "$" + LargeNumberConverter::GetValue(ips, true);
    const std::string name = LargeNumberConverter::GetName(ips);
    ui_refs::SetText(incomePerSecText1, value + " / s");
    ui_refs::SetText(incomePerSecText2, value);
    ui_refs::SetText(incomePerSecNameText, name + " / s");
    ShowHolders(incomePerHolder1, incomePerHolder2, name);
}

void TopUIManager::SetCoinValue(double coinValue) {
    // An unchanged value returns before any text is built.
    if (coinValue == currentCoinValue) return;
    currentCoinValue = coinValue;
    std::string text = "$" + LargeNumberConverter::GetValue(coinValue, true);
    const std::string name = LargeNumberConverter::GetName(coinValue);
    if (!name.empty()) text += "\n<size=70%>" + name + "</size>";
    ui_refs::SetText(coinValueText, text);
}

const char* TopUIManager::TapsPerSecondColor(int tapsPerSecond) {
    // The higher threshold is tested first: 30 and above takes the first colour, 15 to 29 the
    // second and anything lower white.
    if (tapsPerSecond >= 30) return "#69E9FF";
    if (tapsPerSecond >= 15) return "#00FF3A";
    return "#FFFFFF";
}

void TopUIManager::SetTapsPerSecond(int value) {
    const ICoinTapArea* coin = GameCore::instance != nullptr ? GameCore::instance->tapArea : nullptr;
    // An active auto tapper replaces the passed value with its own speed, cut to a whole number.
    // The colour and the achievement below then go by that speed.
    if (coin != nullptr && coin->IsAutoTapperActive()) value = static_cast<int>(coin->AutoTapSpeed());
    ui_refs::SetText(tapsPerSecondText,
                     std::string("<color=") + TapsPerSecondColor(value) + ">" + std::to_string(value) + "</color>");
    if (value >= 30 && AchievementManager::instance != nullptr) {
        AchievementManager::instance->SetAchievementProgress(AchievementKeys::TAPS_PER_SECOND, 1, false);
    }
}

void TopUIManager::SetDailyGemText(int amount) {
    // The earlier run is stopped first, so its pending fade-out cannot hide the new text too soon.
    StopCoroutine(fadeDailyGemText);
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    const double cap = PermaBoostValues::GetVal(ShopItemManager::ItemType::MaxFreeGems, player != nullptr ? player->maxFreeGems : 0);
    ui_refs::SetText(dailyFreeGemsText,
                     std::to_string(amount) + " / " + platform::TextFormat::RoundTrip(cap) + " free daily Gems");
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) fadeDailyGemText = StartCoroutine(FadeDailyGemText());
}

engine::Coroutine TopUIManager::FadeDailyGemText() {
    if (dailyFreeGemsText == nullptr) co_return;
    engine::GameObject& text = dailyFreeGemsText->gameObject();
    // Stopping the coroutine does not end a fade it has already started, so that is stopped here
    // before the text is made transparent. The text stays hidden for 1 second, fades in over 0.2
    // and begins to fade out 3 seconds after the fade-in began, which leaves it fully visible for
    // about 2.8 seconds.
    VyTween::Stop(text);
    ColorTool::SetAlpha(text, 0.0f);
    co_await engine::WaitForSeconds(1.0f);
    VyTween::FadeIn(text, 0.2f, 0.0f, VyTween::EaseType_linear, 1.0f, false);
    co_await engine::WaitForSeconds(3.0f);
    VyTween::FadeOut(text, 0.2f, 0.0f, VyTween::EaseType_linear, 0.0f, false);
}

void TopUIManager::SetCoinSprite(const engine::ui::Sprite& sprite) {
    if (cryptoValueHolder != nullptr) cryptoValueHolder->SetCoinSprite(sprite);
}

void TopUIManager::UpdateLeaderboardPlacement() {
    // All badges go off first, so a move from place 3 to place 40 leaves no old badge behind, and
    // the early return below shows none.
    for (engine::GameObject* badge : {place1Circle, place1Number, place2Circle, place2Number, place3Circle, place3Number,
                                      topXCircle, top50Number, top100Number, top250Number}) {
        ui_refs::SetActive(badge, false);
    }
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    if (player == nullptr || player->level <= 0 || PlayFabHandler::instance == nullptr) return;
    const int place = PlayFabHandler::instance->lifetimeEarningLeaderboardPosition;
    auto show = [](engine::GameObject* circle, engine::GameObject* number) {
        ui_refs::SetActive(circle, true);
        ui_refs::SetActive(number, true);
    };
    if (place == 1) {
        show(place1Circle, place1Number);
    } else if (place == 2) {
        show(place2Circle, place2Number);
    } else if (place == 3) {
        // From place 4 on, the badges share one circle and differ in the number: 50 shows the
        // top-50 badge, 51 the top-100 one. A place below 1 or above 250 shows nothing.
        show(place3Circle, place3Number);
    } else if (place >= 4 && place <= 50) {
        show(topXCircle, top50Number);
    } else if (place >= 51 && place <= 100) {
        show(topXCircle, top100Number);
    } else if (place >= 101 && place <= 250) {
        show(topXCircle, top250Number);
    }
}

void TopUIManager::TryAnimateAddonChange() {
    if (GameCore::instance == nullptr) return;
    GameCore::instance->UpdateIncomePerSecondsUI();
    // A difference of up to 0.5 is not worth an animation, and the figure stays as the update left
    // it.
    if (std::abs(currentIncomePerSecond - previousIncomePerSecond) <= 0.5) return;
    // Saved first, because the next call overwrites the current income. When income goes from 100
    // to 150, 150 is kept here, the bar is set back to 100 and the display is then held. Holding
    // it before that call would keep the 100 from being written.
    const double newIncome = currentIncomePerSecond;
    SetIncomePerSecond(previousIncomePerSecond);
    canUpdateIncomePerSecond = false;
    Pulse(incomePerHolder1);
    Pulse(centeredIncomePerHolder2);
    StartCoroutine(ShowNewIncomeLater(newIncome));
}

engine::Coroutine TopUIManager::ShowNewIncomeLater(double newIncome) {
    co_await engine::WaitForSeconds(0.45f);
    // The hold must be lifted before the call, which would otherwise record the income and return
    // without writing the text.
    canUpdateIncomePerSecond = true;
    SetIncomePerSecond(newIncome);
}

void TopUIManager::MoreGemsButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    // Without a hub the button only clicks.
    if (hub == nullptr) return;
    hub->CloseAllPopups();
    if (hub->shopUI != nullptr) hub->shopUI->ShowScrolled(ShopScrollPosition::Gems);
}
