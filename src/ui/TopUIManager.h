#pragma once

#include "engine/Component.h"
#include "engine/Coroutine.h"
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
    engine::GameObject* gemCounterObject = nullptr;
    engine::ui::Text* gemAmountText = nullptr;
    engine::ui::Text* cashAmountText1 = nullptr;
    engine::ui::Text* cashAmountText2 = nullptr;
    engine::ui::Text* cashNameText = nullptr;
    engine::ui::Text* incomePerSecText1 = nullptr;
    engine::ui::Text* incomePerSecText2 = nullptr;
    engine::ui::Text* incomePerSecNameText = nullptr;
    engine::ui::Text* dailyFreeGemsText = nullptr;
    engine::ui::Text* tapsPerSecondText = nullptr;
    engine::GameObject* cashHolder1 = nullptr;
    engine::GameObject* cashHolder2 = nullptr;
    engine::GameObject* incomePerHolder1 = nullptr;
    engine::GameObject* incomePerHolder2 = nullptr;
    engine::GameObject* centeredIncomePerHolder2 = nullptr;
    engine::ui::Text* coinValueText = nullptr;
    CryptoValueHolder* cryptoValueHolder = nullptr;
    engine::GameObject* place1Circle = nullptr;
    engine::GameObject* place1Number = nullptr;
    engine::GameObject* place2Circle = nullptr;
    engine::GameObject* place2Number = nullptr;
    engine::GameObject* place3Circle = nullptr;
    engine::GameObject* place3Number = nullptr;
    engine::GameObject* topXCircle = nullptr;
    engine::GameObject* top50Number = nullptr;
    engine::GameObject* top100Number = nullptr;
    engine::GameObject* top250Number = nullptr;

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
