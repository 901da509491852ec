#include "util/HapticService.h"

#include <utility>

namespace {
HapticService::Listener& CurrentListener() {
    static HapticService::Listener listener;
    return listener;
}
}  // namespace

void HapticService::Pulse(HapticTypes kind) {
    if (CurrentListener()) CurrentListener()(kind);
}

void HapticService::SetListener(Listener listener) { CurrentListener() = std::move(listener); }
