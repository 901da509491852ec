/*
 * Implements what each boost kind does with its numbers. Init turns the values into fields and
 * relies on BoostManager having checked their count; Activate then acts on them. Instant cash,
 * gems and exact cash show the gain, book it and report themselves finished in the same call. Tap
 * value, tap speed and production only open their display and stay in the manager's slot until
 * something else finishes them.
 */
#include "core/Boosts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/AddCashOverlay.h"
#include "core/AddGemsOverlay.h"
#include "core/BoostManager.h"
#include "core/BoostUIHandler.h"
#include "core/ProductionBoostOverlay.h"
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

// The boost displays, when the scene has them.
BoostUIHandler* Ui() { return BoostManager::instance != nullptr ? BoostManager::instance->uiHandler : nullptr; }

}  // namespace

float ClampToFloat(double value) {
    // NaN needs its own test, since std::clamp compares and would hand it through unchanged.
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
    // Truncation goes toward zero: 2.9 gives 2, -2.9 gives -2, and 3e9 is clamped to 2147483647.
    // Both int limits are exact as doubles, so the cast stays in range.
    return static_cast<int>(std::trunc(std::clamp(value, kMin, kMax)));
}

void BoostInstantCash::Init(const std::vector<double>& values) {
    const GameCore* core = Core();
    const double production = core != nullptr && core->genMan ? core->genMan->GetProductionWithoutBoosts() : 0.0;
    // At 50 coins per second a value of 60 gives 3000 coins. With no production the product is 0,
    // and the player gets 60 coins instead.
    coins = production * values[0];
    if (coins == 0) {
        coins = values[0];
    }
}

void BoostInstantCash::Activate(bool /*activateFromPurchase*/) {
    if (GameCore* core = Core()) {
        // Worked out before AddCoins, so the line shows the cash value as it stood before the
        // payout.
        const double cash = core->GetCashForCoins(coins, -1, false);
        if (BoostUIHandler* ui = Ui(); ui != nullptr && ui->addCashOverlay != nullptr) {
            ui->addCashOverlay->Show(cash, level);
        }
        core->AddCoins(coins, false);
    }
    // Runs even without a game core, when nothing is paid, so the slot never keeps a spent boost.
    Finish(Type::InstantCash);
}

void BoostTapValue::Init(const std::vector<double>& values) {
    multiplier = TruncateToInt(values[0]);
    time = ClampToFloat(values[1]);
}

void BoostTapValue::Activate(bool activateFromPurchase) {
    if (BoostUIHandler* ui = Ui()) {
        // No Finish here: the boost must stay in its slot while the popup and the running time
        // need it.
        ui->ShowTapValuePopup(multiplier, time, level, activateFromPurchase);
    }
}

void BoostGems::Init(const std::vector<double>& values) { gems = TruncateToInt(values[0]); }

void BoostGems::Activate(bool /*activateFromPurchase*/) {
    if (BoostUIHandler* ui = Ui(); ui != nullptr && ui->addGemsOverlay != nullptr) {
        ui->addGemsOverlay->Show(gems, level);
    }
    // Booked independently of the display, so a scene without the overlay still pays the gems.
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
    if (BoostUIHandler* ui = Ui()) {
        ui->ShowTapSpeedPopup(multiplier, time);
    }
}

void BoostProduction::Init(const std::vector<double>& values) {
    multiplier = TruncateToInt(values[0]);
    time = ClampToFloat(values[1]);
    // Stored at once, so a quit before the first countdown step can still be resumed. Extending a
    // running boost does not pass through here.
    platform::PlayerPrefs::SetFloat(BoostManager::currentBoostTimeSaveID, time);
    platform::PlayerPrefs::SetInt(BoostManager::currentBoostValueSaveID, multiplier);
}

void BoostProduction::Activate(bool /*activateFromPurchase*/) {
    if (BoostUIHandler* ui = Ui(); ui != nullptr && ui->productionBoostOverlay != nullptr) {
        ui->productionBoostOverlay->Show(multiplier, time, level);
    }
}

void BoostExactCash::Init(const std::vector<double>& values) { cash = values[0]; }

void BoostExactCash::Activate(bool /*activateFromPurchase*/) {
    if (BoostUIHandler* ui = Ui(); ui != nullptr && ui->addCashOverlay != nullptr) {
        ui->addCashOverlay->Show(cash, level);
    }
    if (GameCore* core = Core()) {
        // Uses AddCash directly, so the amount shown is the amount passed on, with no
        // GetCashForCoins step.
        core->AddCash(cash);
    }
    Finish(Type::ExactCash);
}
