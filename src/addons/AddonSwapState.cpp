#include "addons/AddonSwapState.h"

#include <memory>

#include "addons/Addon.h"
#include "core/Generator.h"

engine::EngineStatic<bool> AddonSwapState::isInSwitchmode{false};
engine::StaticEvent<> AddonSwapState::EnteredSwitchMode;
engine::StaticEvent<> AddonSwapState::ExitedSwitchMode;

void AddonSwapState::SetIsInSwitchmode(bool on) {
    if (isInSwitchmode == on) return;
    isInSwitchmode = on;
    (on ? EnteredSwitchMode : ExitedSwitchMode).Invoke();
}

void AddonSwapState::SwapAddons(Generator& from, Generator& to) {
    if (&from == &to) return;
    // Both slot objects are held: the first move may drop the last reference to either.
    const std::shared_ptr<Addon> moving = from.GetAddon().shared_from_this();
    const std::shared_ptr<Addon> other = to.GetAddon().shared_from_this();
    // The placeholder only empties its target, which turns the swap into a move.
    other->SetGenerator(from);
    moving->SetGenerator(to);
}
