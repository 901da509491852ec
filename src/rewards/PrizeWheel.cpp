/*
 * Runs the prize wheel as a small state machine driven by Advance(). Open() or Respin() leads to a
 * spin request, Advance() starts the spin and moves the angle, and the landing sets prizeReady_.
 * That flag guards every payout and the re-spin, so one landed prize is used up once. Effects on
 * the rest of the game go through the host callbacks, and ResetAfterPayout() readies the wheel for
 * the next opening.
 */
#include "rewards/PrizeWheel.h"

#include <algorithm>

#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "platform/Log.h"
#include "shop/AdPlacement.h"

float SpinCurve::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (keys.empty()) {
        return t;
    }
    if (t <= keys.front().first) {
        return keys.front().second;
    }
    // Finds the first point at or after t and blends from the one before it, so the points must be
    // in ascending time. With (0, 0), (0.5, 0.8) and (1, 1), t = 0.75 gives 0.8 + 0.2 * 0.25 / 0.5
    // = 0.9.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (t > t1) {
            continue;
        }
        const auto& [t0, v0] = keys[i - 1];
        const float span = t1 - t0;
        return span <= 0.0f ? v1 : v0 + (v1 - v0) * (t - t0) / span;
    }
    return keys.back().second;
}

PrizeWheel::PrizeWheel(std::vector<int> prize, std::vector<SpinCurve> curves, engine::IRandomSource& random,
                       PrizeWheelHost host)
    : prize_(std::move(prize)), curves_(std::move(curves)), random_(random), host_(std::move(host)) {
    // A wheel without segments cannot land anywhere; one plain segment keeps every index valid.
    if (prize_.empty()) {
        platform::Log::Warning("The prize wheel has no segments; one segment of slot 1 is used");
        prize_.push_back(1);
    }
    if (curves_.empty()) {
        curves_.emplace_back();
    }
    // Whole degrees: 8 segments give 45. The division relies on the fallback segment above, which
    // rules out a zero size.
    anglePerItem_ = 360 / static_cast<int>(prize_.size());
    ChoseRandomWheel();
}

void PrizeWheel::ChoseRandomWheel() { wheelNo_ = random_.Range(0, wheelCount); }

// Negative, with at least one full turn for show. With 8 segments, item 0 rests at -742 and item 3
// at -877, 45 degrees further per item.
float PrizeWheel::TargetAngle(int item) const {
    return -static_cast<float>(360 + anglePerItem_ * item - 23 + 45 + 360);
}

bool PrizeWheel::Open() {
    if (!showInitialAnimation_) {
        return false;
    }
    // Stays false until a payout, so closing and reopening the popup neither spins again nor
    // changes the prize.
    showInitialAnimation_ = false;
    autoSpinIn_ = autoSpinDelay;
    return true;
}

void PrizeWheel::RequestSpin() { startSpin_ = true; }

bool PrizeWheel::Advance(float deltaTime) {
    // A negative value means no automatic spin is waiting. When the wait runs out, the request is
    // picked up just below in the same call.
    if (autoSpinIn_ >= 0.0f) {
        autoSpinIn_ -= deltaTime;
        if (autoSpinIn_ <= 0.0f) {
            autoSpinIn_ = -1.0f;
            RequestSpin();
        }
    }
    // A request made during a spin stays set and is taken up on the first Advance() after the
    // landing.
    if (startSpin_ && !spinning_) {
        startSpin_ = false;
        StartSpin();
        return false;
    }
    if (!spinning_) {
        return false;
    }
    timer_ += deltaTime;
    if (timer_ < spinSeconds) {
        angle_ = maxAngle_ * curves_[static_cast<std::size_t>(curve_)].Evaluate(timer_ / spinSeconds) + startAngle_;
        return false;
    }
    // Lands on the exact target, whatever the curve's last value is and however far the frame
    // overshot spinSeconds.
    angle_ = maxAngle_ + startAngle_;
    SpinDone();
    return true;
}

void PrizeWheel::StartSpin() {
    // The segment is drawn before the wheel moves; the curve only shapes the way there. Both draws
    // serve as indexes, so the upper bound of Range must be exclusive.
    itemNumber_ = random_.Range(0, SegmentCount());
    // The wheel is set back to rest before each spin, so every spin starts from 0.
    startAngle_ = 0.0f;
    angle_ = 0.0f;
    maxAngle_ = TargetAngle(itemNumber_) - startAngle_;
    curve_ = random_.Range(0, static_cast<int>(curves_.size()));
    timer_ = 0.0f;
    spinning_ = true;
    // A re-spin drops the earlier prize; it cannot be claimed while the wheel turns.
    prizeReady_ = false;
}

void PrizeWheel::SpinDone() {
    spinning_ = false;
    prizeReady_ = true;
    if (host_.unboxEvent) {
        // The host gets the segment's slot from prize_, not the segment's index, and gets it
        // before the save.
        host_.unboxEvent(wheelNo_, prize_[static_cast<std::size_t>(itemNumber_)]);
    }
    Save();
}

bool PrizeWheel::Claim() {
    if (!prizeReady_) {
        return false;
    }
    const bool adFree = host_.ownsAdRemoval && host_.ownsAdRemoval();
    const auto& pay = adFree ? host_.payDouble : host_.payEvent;
    if (pay) {
        pay();
    }
    // Comes after the payout because it draws a new wheel number; the callback can still read the
    // wheel that won.
    ResetAfterPayout();
    return true;
}

bool PrizeWheel::HasGems(int price) const { return host_.gems && host_.gems() >= price; }

void PrizeWheel::Save() const {
    if (host_.save) {
        host_.save();
    }
}

namespace {

void TrackGemSpend(const Norvane::Analytics::AttributionToken& token, const char* name) {
    Norvane::Analytics::AnalyticsManager::Instance().TrackEvent(token);
    FirebaseEventCreator::LogEvent(name);
}

}  // namespace

bool PrizeWheel::Respin() {
    if (!prizeReady_) {
        return false;
    }
    // Gems first: a refused re-spin is not a re-spin, for the analytics either.
    if (!HasGems(gemPriceRespin_) || !host_.removeGems || !host_.removeGems(gemPriceRespin_)) {
        if (host_.notEnoughGems) {
            host_.notEnoughGems();
        }
        return false;
    }
    TrackGemSpend(Norvane::Analytics::AnalyticsHandlerAdjust::RESPIN_WHEEL_WITH_GEMS, "respin_wheel_with_gems");
    // Paid for: the old prize is gone now, not only once the new spin lands.
    prizeReady_ = false;
    RequestSpin();
    // Raised after the charge, so re-spins of one prize cost 1, 2, 3 gems and so on until a payout
    // sets the price back to 1.
    ++gemPriceRespin_;
    return true;
}

bool PrizeWheel::DoubleWithGems() {
    if (!prizeReady_) {
        return false;
    }
    if (!HasGems(gemPriceDoubleUp) || !host_.removeGems || !host_.removeGems(gemPriceDoubleUp)) {
        if (host_.notEnoughGems) {
            host_.notEnoughGems();
        }
        return false;
    }
    TrackGemSpend(Norvane::Analytics::AnalyticsHandlerAdjust::DOUBLE_WHEEL_WITH_GEMS, "double_wheel_with_gems");
    if (host_.payDoubleWithGems) {
        host_.payDoubleWithGems();
    }
    ResetAfterPayout();
    Save();
    return true;
}

bool PrizeWheel::AdFinished() {
    // A late reward callback after the prize was already taken pays nothing twice.
    if (!prizeReady_) {
        return false;
    }
    // Booked only past the check above, so a late callback does not count as a paid video either.
    AdPlacementBookkeeping::VideoPaidOut(AdPlacement::DoubleWheel);
    if (host_.payDoubleWithAd) {
        host_.payDoubleWithAd();
    }
    ResetAfterPayout();
    Save();
    return true;
}

// Shared end of the claim and both doubles: clearing prizeReady_ blocks a second payout, and the
// next Open() plays the entrance and spins by itself.
void PrizeWheel::ResetAfterPayout() {
    prizeReady_ = false;
    ChoseRandomWheel();
    showInitialAnimation_ = true;
    gemPriceRespin_ = 1;
}
