/*
 * On waking, passes animName and a random offset between 0 and 1 to the object's Animator, if
 * present.
 */
#include "util/AnimationRandomStart.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Animator.h"

void AnimationRandomStart::Awake() {
    if (auto* animator = GetComponent<engine::ui::Animator>()) {
        animator->Play(animName, -1, engine::Random::Range(0.0f, 1.0f));
    }
}
