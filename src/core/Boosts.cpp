#include "core/Boosts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "platform/PlayerPrefs.h"

namespace {

using Type = BoostManager::BoostType;

void Finish(Type type) {
    if (BoostManager::instance != nullptr) {
        BoostManager::instance->BoostFinished(type);
    }
}

GameCore* Core() { return GameCore::instance; }

}  // namespace

float ClampToFloat(double value) {
    if (std::isnan(value)) {
        return 0.0f;
    }
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

int TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<int>(std::trunc(std::clamp(value, kMin, kMax)));
}

void BoostInstantCash::Init(const std::vector<double>& values) {
    const GameCore* core = Core();
    const double production = core != nullptr && core->genMan ? core->genMan->GetProductionWithoutBoosts() : 0.0;
    coins = production * values[0];
    if (coins == 0) {
        coins = values[0];
    }
}

void BoostInstantCash::Activate(bool /*activateFromPurchase*/) {
    if (GameCore* core = Core()) {
        const double cash = core->GetCashForCoins(coins, -1, false);
        // Still to be completed: the cash gain display shows cash at this level (AddCashOverlay).
        static_cast<void>(cash);
        core->AddCoins(coins, false);
    }
    Finish(Type::InstantCash);
}

void BoostTapValue::Init(const std::vector<double>& values) {
    multiplier = TruncateToInt(values[0]);
    time = ClampToFloat(values[1]);
}

void BoostTapValue::Activate(bool /*activateFromPurchase*/) {
    // Still to be completed: the tap-value popup (TapValuePopup::Show with multiplier, time,
    // level and activateFromPurchase), whose start button begins the countdown and the count.
}

void BoostGems::Init(const std::vector<double>& values) { gems = TruncateToInt(values[0]); }

void BoostGems::Activate(bool /*activateFromPurchase*/) {
    // Still to be completed: the gem gain display (AddGemsOverlay::Show with gems and level).
    if (GameCore* core = Core()) {
        core->AddGems(gems);
    }
    Finish(Type::Gems);
}

void BoostTapSpeed::Init(const std::vector<double>& values) {
    multiplier = TruncateToInt(values[0]);
    time = ClampToFloat(values[1]);
}

void BoostTapSpeed::Activate(bool /*activateFromPurchase*/) {
    // Still to be completed: the tap-speed popup (TapSpeedPopup::Show with multiplier and time).
}

void BoostProduction::Init(const std::vector<double>& values) {
    multiplier = TruncateToInt(values[0]);
    time = ClampToFloat(values[1]);
    platform::PlayerPrefs::SetFloat(BoostManager::currentBoostTimeSaveID, time);
    platform::PlayerPrefs::SetInt(BoostManager::currentBoostValueSaveID, multiplier);
}

void BoostProduction::Activate(bool /*activateFromPurchase*/) {
    // Still to be completed: the production banner (ProductionBoostOverlay::Show with multiplier,
    // time and level), which then counts the time down.
}

void BoostExactCash::Init(const std::vector<double>& values) { cash = values[0]; }

void BoostExactCash::Activate(bool /*activateFromPurchase*/) {
    // Still to be completed: the cash gain display shows cash at this level (AddCashOverlay).
    if (GameCore* core = Core()) {
        core->AddCash(cash);
    }
    Finish(Type::ExactCash);
}
