#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

// Reports when the screen turns between portrait and landscape; a square screen changes nothing.
class DeviceOrientation : public engine::ComponentOf<DeviceOrientation> {
public:
    inline static const std::string Portrait = "portrait";
    inline static const std::string Landscape = "landscape";

    const std::string& currentOrientation() const { return currentOrientation_; }
    engine::Event<std::string> OrientationChangedEvent;

protected:
    void Update() override;

private:
    void Become(const std::string& orientation);

    std::string currentOrientation_;
};
