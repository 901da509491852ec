#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Random.h"

// A spin profile: time 0..1 to the share 0..1 of the total angle, as points joined by straight
// lines. No points at all reads as a steady spin.
struct SpinCurve {
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float t) const;
};

// What the wheel asks of the running game. The game core fills these in; a missing answer is
// "no gems" / "no ad removal", and a missing effect is skipped, so a test sets only what it reads.
struct PrizeWheelHost {
    std::function<double()> gems;
    std::function<bool(int)> removeGems;  // true when the gems were taken
    std::function<bool()> ownsAdRemoval;
    std::function<void(int wheel, int slot)> unboxEvent;
    std::function<void()> payEvent;
    std::function<void()> payDouble;  // the claim of a player with ad removal
    std::function<void()> payDoubleWithGems;
    std::function<void()> payDoubleWithAd;
    std::function<void()> save;
    std::function<void()> notEnoughGems;
};

// The prize wheel's rules: which of the four wheels shows, the automatic spin after the entrance,
// the spin over a drawn curve to a drawn segment, the prize of that segment's slot, and the claim,
// the doubles and the re-spins with their prices. The popup draws it; the state stays here while
// the popup is closed, so a closed wheel reopens on the same prize.
class PrizeWheel {
public:
    static constexpr int wheelCount = 4;
    static constexpr float spinSeconds = 1.2f;
    static constexpr float autoSpinDelay = 1.0f;
    static constexpr int gemPriceDoubleUp = 2;

    // prize: each segment's slot (1..8) in order round the wheel.
    PrizeWheel(std::vector<int> prize, std::vector<SpinCurve> curves, engine::IRandomSource& random,
               PrizeWheelHost host = {});

    // The popup opened: a fresh wheel (first opening, or after a claim) schedules its own spin.
    // True when the entrance should play.
    bool Open();
    // Advances the automatic-spin wait and a running spin; returns true on the frame a spin lands.
    bool Advance(float deltaTime);

    // Asks for a spin; it starts on the next Advance unless one runs.
    void RequestSpin();

    // The player's choices on a landed prize. False (and nothing paid) when no prize waits or the
    // gems do not reach the price.
    bool Claim();
    bool Respin();
    bool DoubleWithGems();
    // The double video paid out.
    bool AdFinished();

    // A wheel number 0..3 for the next opening.
    void ChoseRandomWheel();

    // The rest angle of a segment: the wheel art puts segment i under the pointer there.
    float TargetAngle(int item) const;

    int WheelNo() const { return wheelNo_; }
    int ItemNumber() const { return itemNumber_; }
    int SegmentCount() const { return static_cast<int>(prize_.size()); }
    int AnglePerItem() const { return anglePerItem_; }
    int GemPriceRespin() const { return gemPriceRespin_; }
    bool Spinning() const { return spinning_; }
    bool PrizeReady() const { return prizeReady_; }
    bool ShowsInitialAnimation() const { return showInitialAnimation_; }
    float Angle() const { return angle_; }
    const std::vector<int>& Prize() const { return prize_; }

private:
    void StartSpin();
    void SpinDone();
    void ResetAfterPayout();
    bool HasGems(int price) const;
    void Save() const;

    std::vector<int> prize_;
    std::vector<SpinCurve> curves_;
    engine::IRandomSource& random_;
    PrizeWheelHost host_;

    int anglePerItem_ = 45;
    int wheelNo_ = 0;
    int itemNumber_ = 0;
    int gemPriceRespin_ = 1;
    bool showInitialAnimation_ = true;
    bool startSpin_ = false;
    bool spinning_ = false;
    bool prizeReady_ = false;
    float autoSpinIn_ = -1.0f;

    // The running spin.
    float timer_ = 0.0f;
    float startAngle_ = 0.0f;
    float maxAngle_ = 0.0f;
    int curve_ = 0;
    float angle_ = 0.0f;
};
