#pragma once

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

class CryptoValueHolder;

namespace engine::ui {
class Text;
}

// The top bar: gems, cash, income per second, the current coin's cash value, taps per second,
// the daily free-gems counter and the leaderboard placement. The game core and the hub feed the
// numbers; the bar formats and shows them, rebuilding a text only when it changes.
class TopUIManager : public engine::ComponentOf<TopUIManager> {
public:
    // Scene references.
    engine::Ref<engine::GameObject> gemCounterObject;
    engine::Ref<engine::ui::Text> gemAmountText;
    engine::Ref<engine::ui::Text> cashAmountText1;
    engine::Ref<engine::ui::Text> cashAmountText2;
    engine::Ref<engine::ui::Text> cashNameText;
    engine::Ref<engine::ui::Text> incomePerSecText1;
    engine::Ref<engine::ui::Text> incomePerSecText2;
    engine::Ref<engine::ui::Text> incomePerSecNameText;
    engine::Ref<engine::ui::Text> dailyFreeGemsText;
    engine::Ref<engine::ui::Text> tapsPerSecondText;
    engine::Ref<engine::GameObject> cashHolder1;
    engine::Ref<engine::GameObject> cashHolder2;
    engine::Ref<engine::GameObject> incomePerHolder1;
    engine::Ref<engine::GameObject> incomePerHolder2;
    engine::Ref<engine::GameObject> centeredIncomePerHolder2;
    engine::Ref<engine::ui::Text> coinValueText;
    engine::Ref<CryptoValueHolder> cryptoValueHolder;
    engine::Ref<engine::GameObject> place1Circle;
    engine::Ref<engine::GameObject> place1Number;
    engine::Ref<engine::GameObject> place2Circle;
    engine::Ref<engine::GameObject> place2Number;
    engine::Ref<engine::GameObject> place3Circle;
    engine::Ref<engine::GameObject> place3Number;
    engine::Ref<engine::GameObject> topXCircle;
    engine::Ref<engine::GameObject> top50Number;
    engine::Ref<engine::GameObject> top100Number;
    engine::Ref<engine::GameObject> top250Number;

    double currentCoinValue = 0;
    engine::CoroutineHandle fadeDailyGemText;
    double previousIncomePerSecond = 0;
    double currentIncomePerSecond = 0;
    bool canUpdateIncomePerSecond = true;

    void SetGemAmount(int gemAmount);
    void SetCashAmount(double cashAmount);
    void SetIncomePerSecond(double ips);
    void SetCoinValue(double coinValue);
    void SetTapsPerSecond(int value);
    void SetDailyGemText(int amount);
    void SetCoinSprite(const engine::ui::Sprite& sprite);
    void UpdateLeaderboardPlacement();
    void TryAnimateAddonChange();
    // Bound to the gem counter's button.
    void MoreGemsButtonPressed();

    // The colour the taps-per-second figure shows in.
    static const char* TapsPerSecondColor(int tapsPerSecond);

protected:
    void Start() override;

private:
    engine::Coroutine FadeDailyGemText();
    engine::Coroutine ShowNewIncomeLater(double newIncome);
};
