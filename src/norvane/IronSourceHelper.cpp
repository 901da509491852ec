#include "norvane/IronSourceHelper.h"

#include <random>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "norvane/AdManager.h"
#include "norvane/IAdMediationService.h"
#include "platform/PlayerPrefs.h"

engine::StaticEvent<> EngineScriptUpdater::OnUpdate;

engine::EngineStatic<engine::Ref<IronSourceHelper>> IronSourceHelper::instance_;

namespace {

// The desktop has no advertising-id client. A random id of this install stands in for it, kept
// apart from the device id: that one is the backend login's credential and must not reach an
// ad network.
std::string AdvertisingId() {
    std::string id = platform::PlayerPrefs::GetString(IronSourceHelper::advertisingIdKey);
    if (!id.empty()) return id;
    std::random_device source;
    constexpr const char* kHex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id += kHex[source() % 16];
    platform::PlayerPrefs::SetString(IronSourceHelper::advertisingIdKey, id);
    return id;
}

}  // namespace

void IronSourceHelper::Start() {
    if (instance_.Get().Get() != nullptr && !IsTheOne()) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<IronSourceHelper>(this);
    engine::GameObject::DontDestroyOnLoad(gameObject());
    Norvane::Ads::AdManager::instance->SetAdvertisingId(AdvertisingId());
}

void IronSourceHelper::Update() {
    if (IsTheOne()) Norvane::Ads::AdManager::instance->Update(engine::Time::UnscaledDeltaTime());
}

void IronSourceHelper::OnApplicationPause(bool paused) {
    if (!IsTheOne()) return;
    if (Norvane::Ads::IAdMediationService* service = Norvane::Ads::AdManager::instance->Service()) {
        service->OnApplicationPause(paused);
    }
}

void FBAdsHelper::Start() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

void EngineScriptUpdater::Start() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
