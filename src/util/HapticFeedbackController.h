#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "util/HapticService.h"

// The one entry for haptic pulses: at once, after a delay or several in a row. The first
// controller of the process survives scene loads; copies in reloaded scenes destroy themselves.
// Delays run on scaled game time.
class HapticFeedbackController : public engine::ComponentOf<HapticFeedbackController> {
public:
    // The stored controller, else the first one found in the loaded scenes (then stored), or nullptr.
    static HapticFeedbackController* instance();

    void TriggerFeedback(HapticTypes kind);
    void TriggerFeedbackAfterDelay(HapticTypes kind, float delay);
    // loopTimes pulses, the i-th (from 0) after i × delayBetweenTriggers seconds.
    void TriggerFeedbackMultipleTimes(HapticTypes kind, int loopTimes, float delayBetweenTriggers);
    bool IsSupported() const { return HapticService::IsSupported(); }

protected:
    void Awake() override;

private:
    engine::Coroutine PulseAfter(HapticTypes kind, float delay);

    static engine::EngineStatic<std::weak_ptr<HapticFeedbackController>> _instance;  // the engine's
};
