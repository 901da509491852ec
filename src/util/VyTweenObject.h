#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "util/VyTween.h"

namespace engine {
class GameObject;
}

// The argument record of one tween: made by the caller, handed to a VyTween operation and
// dropped after the call.
class VyTweenObject {
public:
    VyTweenObject(float x, float y, float z, float time, float delay, std::string easeType, bool islocal,
                  bool ignoretimescale);

    float time = 0.0f;
    float delay = 0.0f;
    std::string easeType;
    float x = VyTween::NULL_VALUE;
    float y = VyTween::NULL_VALUE;
    float z = VyTween::NULL_VALUE;
    float alpha = VyTween::NULL_VALUE;
    bool islocal = true;
    bool ignoretimescale = false;

    std::function<void()> onstart;
    std::function<void()> onupdate;
    std::function<void()> oncomplete;
    // When set, the matching callback runs only while this object exists.
    std::weak_ptr<engine::GameObject> onstarttarget;
    std::weak_ptr<engine::GameObject> onupdatetarget;
    std::weak_ptr<engine::GameObject> oncompletetarget;
    std::any onstartparams;
    std::any onupdateparams;
    std::any oncompleteparams;
};
