#pragma once

// What the frame loop and the income display read of the home screen's coin: fingers resting
// on it and its auto-tapper. The coin's tap area implements it.
class ICoinTapArea {
public:
    virtual ~ICoinTapArea() = default;
    virtual int FingersOnCoin() const = 0;
    // Taps per second the auto-tapper adds while a finger rests on the coin.
    virtual float AutoTapSpeed() const = 0;
    // Its setting is on and a permanent auto-tapper level is owned.
    virtual bool IsAutoTapperActive() const = 0;
};
