#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class GeneratorManager;

namespace engine {
class GameObject;
}

// The badge that some miner's next upgrade is affordable. It checks only every few frames,
// from a random start, so that several badges spread their checks over the frames.
class GeneratorUpgradeMinerNotificationUI : public engine::ComponentOf<GeneratorUpgradeMinerNotificationUI> {
public:
    void Check();

    engine::Ref<engine::GameObject> NotifyIcon;
    GeneratorManager* generatorManager = nullptr;
    int frameDelayForCheck = 4;
    int curFrameDelay = 0;

protected:
    void OnEnable() override;
    void Update() override;
};
