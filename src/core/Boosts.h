#pragma once

#include <vector>

#include "core/IBoost.h"

// The whole part of a reward number as an int, clamped to the int range first (NaN reads 0),
// so a damaged or huge value can never make the conversion undefined.
int TruncateToInt(double value);
// A number as a float, clamped to the float range first (NaN reads 0).
float ClampToFloat(double value);

// Cash worth values[0] seconds of unboosted production (values[0] itself without production),
// paid at once as coins.
class BoostInstantCash : public IBoost {
public:
    void Init(const std::vector<double>& values) override;
    void Activate(bool activateFromPurchase) override;
    int GetValue() const override { return TruncateToInt(coins); }
    float GetTime() const override { return 0.0f; }
    void SetTime(float) override {}
    void SetLevel(int newLevel) override { level = newLevel; }
    int GetLevel() const override { return level; }

    double coins = 0;
    int level = 0;
};

// A multiplier on the coins of every tap for a time, started or declined in its popup.
class BoostTapValue : public IBoost {
public:
    void Init(const std::vector<double>& values) override;
    void Activate(bool activateFromPurchase) override;
    int GetValue() const override { return multiplier; }
    float GetTime() const override { return time; }
    void SetTime(float newTime) override { time = newTime; }
    void SetLevel(int newLevel) override { level = newLevel; }
    int GetLevel() const override { return level; }

    int multiplier = 0;
    float time = 0;
    int level = 0;
};

// values[0] gems, added (and saved) at once.
class BoostGems : public IBoost {
public:
    void Init(const std::vector<double>& values) override;
    void Activate(bool activateFromPurchase) override;
    int GetValue() const override { return gems; }
    float GetTime() const override { return 0.0f; }
    void SetTime(float) override {}
    void SetLevel(int newLevel) override { level = newLevel; }
    int GetLevel() const override { return level; }

    int gems = 0;
    int level = 0;
};

// Extra taps per second for a time; no source in the game starts this kind.
class BoostTapSpeed : public IBoost {
public:
    void Init(const std::vector<double>& values) override;
    void Activate(bool activateFromPurchase) override;
    int GetValue() const override { return multiplier; }
    float GetTime() const override { return time; }
    void SetTime(float newTime) override { time = newTime; }
    void SetLevel(int newLevel) override { level = newLevel; }
    int GetLevel() const override { return level; }

    int multiplier = 0;
    float time = 0;
    int level = 0;
};

// A multiplier on every miner's production for a time; its seconds left survive a quit.
class BoostProduction : public IBoost {
public:
    void Init(const std::vector<double>& values) override;
    void Activate(bool activateFromPurchase) override;
    int GetValue() const override { return multiplier; }
    float GetTime() const override { return time; }
    void SetTime(float newTime) override { time = newTime; }
    void SetLevel(int newLevel) override { level = newLevel; }
    int GetLevel() const override { return level; }

    int multiplier = 0;
    float time = 0;
    int level = 0;
};

// An exact cash amount (the offline payouts), booked without coin conversion.
class BoostExactCash : public IBoost {
public:
    void Init(const std::vector<double>& values) override;
    void Activate(bool activateFromPurchase) override;
    int GetValue() const override { return TruncateToInt(cash); }
    float GetTime() const override { return 0.0f; }
    void SetTime(float) override {}
    void SetLevel(int newLevel) override { level = newLevel; }
    int GetLevel() const override { return level; }

    double cash = 0;
    int level = 0;
};
