#pragma once

#include <memory>

#include "engine/ui/Animator.h"

namespace engine::scene {

class Properties;

// The "Animator" entry of scene data: "controller" (its states, clips and transitions, format in
// assets/README.md) and "speed". The controller is read whole: a mistake in it is reported and
// the animator keeps no controller, so a half-read controller never plays.
void ReadAnimator(ui::Animator& animator, const Properties& properties);

}  // namespace engine::scene
