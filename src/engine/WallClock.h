#pragma once

#include <chrono>
#include <memory>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

// The device's date and time (UTC), behind an interface so that tests can set it.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual WallTime Now() const = 0;
};

class SystemWallClock : public IWallClock {
public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
};

// The static face game code calls; the system clock until something else is installed.
class WallClock {
public:
    static void Install(std::shared_ptr<IWallClock> clock);
    static IWallClock& Source();
    static WallTime Now() { return Source().Now(); }
};

}  // namespace engine
