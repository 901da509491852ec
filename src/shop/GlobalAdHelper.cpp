#include "shop/GlobalAdHelper.h"

#include "platform/Log.h"

engine::EngineStatic<bool> GlobalAdHelper::IsAdRunning{false};
engine::EngineStatic<GlobalAdHelper::Callbacks> GlobalAdHelper::callbacks_;

void GlobalAdHelper::Init(Callback finished, Callback aborted) {
    callbacks_ = Callbacks{std::move(finished), std::move(aborted)};
}

bool GlobalAdHelper::IsVideoReady() { return false; }

bool GlobalAdHelper::ShowVideoAd() {
    if (!IsVideoReady()) {
        platform::Log::Info("Rewarded video not available: no ad service");
        return false;
    }
    return true;
}

bool GlobalAdHelper::HasFinishedCallback() { return static_cast<bool>(callbacks_->finished); }
