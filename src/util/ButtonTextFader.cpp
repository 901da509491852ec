/*
 * Switches a button on or off at once and moves its label to the matching colour over several
 * frames. The button and label are held weakly, so either may disappear without breaking the
 * other's update.
 */
#include "util/ButtonTextFader.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ButtonTextFader::Awake() {
    if (auto* found = GetComponent<engine::ui::Button>()) button_ = found->WeakSelf<engine::ui::Button>();
}

void ButtonTextFader::SetInteractible(bool isInteractible) {
    if (const auto button = button_.lock()) button->SetInteractable(isInteractible);
    const engine::Color target = isInteractible ? activeColor : inactiveColor;
    // An earlier fade must end first, or two coroutines would write different colours to the
    // label.
    fade_.Stop();
    const auto label = buttonText.lock();
    if (!label) return;
    if (fadeDuration <= 0.0f || !gameObject().ActiveInHierarchy()) {
        label->SetColor(target);
        return;
    }
    fade_ = StartCoroutine(Fade(target));
}

engine::Coroutine ButtonTextFader::Fade(engine::Color to) {
    const auto start = buttonText.lock();
    if (!start) co_return;
    const engine::Color from = start->GetColor();
    for (float elapsed = 0.0f; elapsed < fadeDuration;) {
        co_await engine::WaitForFrame();
        elapsed += engine::Time::DeltaTime();
        const auto label = buttonText.lock();
        if (!label) co_return;
        // Elapsed time can overshoot: 0.12 s of a 0.1 s fade gives 1.2, capped at 1 so the last
        // step lands on the target.
        label->SetColor(engine::Color::Lerp(from, to, std::min(1.0f, elapsed / fadeDuration)));
    }
}
