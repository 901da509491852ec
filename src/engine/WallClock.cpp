/*
 * Holds one process-wide clock, created as the system clock when Source() finds none; installing
 * null therefore brings that default back.
 */
#include "engine/WallClock.h"

namespace engine {
namespace {

std::shared_ptr<IWallClock>& Installed() {
    static std::shared_ptr<IWallClock> clock;
    return clock;
}

}  // namespace

void WallClock::Install(std::shared_ptr<IWallClock> clock) { Installed() = std::move(clock); }

IWallClock& WallClock::Source() {
    auto& clock = Installed();
    if (!clock) clock = std::make_shared<SystemWallClock>();
    return *clock;
}

}  // namespace engine
