/*
 * Keeps one controller per engine and sends its pulses to HapticService. Lookup and Awake share
 * the stored weak pointer, so whichever runs first settles which controller is used. Delayed and
 * repeated pulses are coroutines on the controller that end in the same immediate call.
 */
#include "util/HapticFeedbackController.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

engine::EngineStatic<std::weak_ptr<HapticFeedbackController>> HapticFeedbackController::_instance;

namespace {
// A weak pointer can still lock after its component was destroyed, so both conditions are checked.
bool IsLive(const std::shared_ptr<HapticFeedbackController>& controller) {
    return controller && !controller->IsDestroyed();
}
}  // namespace

HapticFeedbackController* HapticFeedbackController::instance() {
    if (const auto stored = _instance.Get().lock(); IsLive(stored)) return stored.get();
    HapticFeedbackController* found = engine::SceneManager::FindObjectOfType<HapticFeedbackController>();
    _instance = found != nullptr ? found->WeakSelf<HapticFeedbackController>() : std::weak_ptr<HapticFeedbackController>{};
    return found;
}

void HapticFeedbackController::Awake() {
    // Three cases: nothing live is stored and this one takes the place; another is live and this
    // one goes; or instance() has already stored this one, which then only needs to be kept across
    // loads.
    const auto stored = _instance.Get().lock();
    if (!IsLive(stored)) {
        _instance = WeakSelf<HapticFeedbackController>();
    } else if (stored.get() != this) {
        // Removes the whole object, including its other components, and returns before it could be
        // marked to survive scene loads.
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void HapticFeedbackController::TriggerFeedback(HapticTypes kind) { HapticService::Pulse(kind); }

void HapticFeedbackController::TriggerFeedbackAfterDelay(HapticTypes kind, float delay) {
    StartCoroutine(PulseAfter(kind, delay));
}

// All the coroutines start at once, each with its own wait: 3 loops at 0.2 seconds pulse after 0,
// 0.2 and 0.4. A count of zero or less starts none.
void HapticFeedbackController::TriggerFeedbackMultipleTimes(HapticTypes kind, int loopTimes, float delayBetweenTriggers) {
    for (int i = 0; i < loopTimes; ++i) {
        StartCoroutine(PulseAfter(kind, static_cast<float>(i) * delayBetweenTriggers));
    }
}

engine::Coroutine HapticFeedbackController::PulseAfter(HapticTypes kind, float delay) {
    co_await engine::WaitForSeconds(delay);
    TriggerFeedback(kind);
}
