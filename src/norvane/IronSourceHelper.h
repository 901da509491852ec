#pragma once

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"

// Prepares the ad-mediation service: finds the advertising id it is to use as the user id (the
// ad manager hands it over once the consent is settled), forwards pause and resume, and lets
// time pass for the ad manager (a shown video's watchdog). Survives scene loads.
class IronSourceHelper : public engine::ComponentOf<IronSourceHelper> {
public:
    // This install's advertising id on the desktop; a device-only key, not part of the cloud copy.
    static constexpr const char* advertisingIdKey = "NvkAdvertisingId";

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    // The one that survived the first scene; a reloaded scene's copy removes itself.
    static engine::EngineStatic<engine::Ref<IronSourceHelper>> instance_;
    bool IsTheOne() const { return instance_.Get().Get() == this; }
};

// Keeps the second ad network's scene object alive across scene loads; nothing else.
class FBAdsHelper : public engine::ComponentOf<FBAdsHelper> {
public:
    void Start() override;
};

// Relays every frame to its static event while one exists; nothing in the game listens.
class EngineScriptUpdater : public engine::ComponentOf<EngineScriptUpdater> {
public:
    static engine::StaticEvent<> OnUpdate;
    void Start() override;
    void Update() override { OnUpdate.Invoke(); }
};
