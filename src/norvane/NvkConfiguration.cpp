/*
 * Starts the framework's managers once, from the scene's switches and the deployment file's ids.
 * Awake calls Init unless that has already happened, and notes whether the internet was out of
 * reach at that moment. The platform is settled first, because the managers started afterwards
 * choose their texts and handlers by it.
 */
#include "norvane/NvkConfiguration.h"

#include "engine/GameObject.h"
#include "norvane/CurrentPlatform.h"
#include "norvane/Nvk.h"
#include "norvane/NvkDeployment.h"
#include "persistence/VyNetwork.h"
#include "platform/Log.h"

engine::EngineStatic<bool> NvkConfiguration::isInitialised{false};
engine::EngineStatic<bool> NvkConfiguration::startedWithoutInternetConnection{false};

void NvkConfiguration::Awake() {
    platform::Log::Info("Nvk awake");
    if (isInitialised) return;
    Init();
    if (!VyNetwork::InternetReachable) startedWithoutInternetConnection = true;
}

void NvkConfiguration::Init() {
    if (isInitialised) return;
    platform::Log::Info("Nvk init");
    // Set before the managers start, so a call that comes back to Init during their start returns
    // at once.
    isInitialised = true;
    Norvane::CurrentPlatform& current = Norvane::CurrentPlatform::instance.Get();
    // Must come before the comparison below, which decides by the current platform whether the
    // Amazon object is removed from the scene.
    if (isAmazon) current.SetPlatformToAmazon();
    if (current.platform != Norvane::CurrentPlatform::FIREOS) {
        if (engine::GameObject* amazon = engine::GameObject::Find(AmazonGameCircleObjectName)) {
            engine::GameObject::Destroy(*amazon);
        }
    }
    const Norvane::NvkDeployment& deployment = Norvane::NvkDeployment::Current();
    Nvk::platformString->Init({deployment.platformStrings});
    if (Leaderboards) Nvk::leaderboards->Init({deployment.leaderboards}, Achievements);
    if (Ads) Nvk::ads->Init({deployment.intersitialAd, deployment.unskippableVideoAd});
    if (Notifications) Nvk::notifications->Init();
    if (Analytics) Nvk::analytics->Init(analyticsConfiguration);
}
