#pragma once

#include <vector>

// One running or pending boost: a multiplier or amount, its time left and its reward level.
class IBoost {
public:
    virtual ~IBoost() = default;

    virtual void Init(const std::vector<double>& values) = 0;
    virtual void Activate(bool activateFromPurchase) = 0;
    virtual int GetValue() const = 0;
    virtual float GetTime() const = 0;
    virtual void SetTime(float time) = 0;
    virtual void SetLevel(int level) = 0;
    virtual int GetLevel() const = 0;
};
