#pragma once

#include <functional>

// The platform's haptic pulse kinds.
enum class HapticTypes : int {
    Selection = 0,
    LightImpact = 1,
    MediumImpact = 2,
    HeavyImpact = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7,
};

// The device's haptics. This build has no vibration back end: a pulse does nothing and the
// device reports no support. A listener sees every pulse asked of the device (tests, and a
// future back end).
class HapticService {
public:
    using Listener = std::function<void(HapticTypes)>;

    static void Pulse(HapticTypes kind);
    static bool IsSupported() { return false; }
    // An empty function removes it.
    static void SetListener(Listener listener);
};
