#include "norvane/IronSourceHelper.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "norvane/AdManager.h"
#include "norvane/IAdMediationService.h"
#include "platform/DeviceInfo.h"

engine::StaticEvent<> EngineScriptUpdater::OnUpdate;

// The desktop has no advertising-id client; the device's own lasting id stands in for it.
engine::EngineStatic<engine::Ref<IronSourceHelper>> IronSourceHelper::instance_;

void IronSourceHelper::Start() {
    if (instance_.Get().Get() != nullptr && !IsTheOne()) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<IronSourceHelper>(this);
    engine::GameObject::DontDestroyOnLoad(gameObject());
    Norvane::Ads::AdManager::instance->SetAdvertisingId(platform::DeviceInfo::UniqueIdentifier());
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
