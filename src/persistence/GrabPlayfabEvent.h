#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/EngineStatic.h"
#include "persistence/GrabPurchaseData.h"
#include "platform/BackendClient.h"

// The backend side of the operators' grants: fetch the grant key, remember a paid grant, delete
// the key once paid.
class GrabPlayfabEvent {
public:
    static constexpr const char* grabEvent_Purchase_Key = "GrabEvent_Purchases";
    // The local mark of the last grant paid on this device: its write time and text, so that a
    // grant whose deletion failed is deleted again at the next fetch but never paid twice.
    static constexpr const char* paidGrantKey = "GRAB_EVENT_PAID";

    // The record fetched and not yet paid.
    static engine::EngineStatic<std::optional<GrabPurchaseData>> currentGrabPurchaseData;
    static bool AnyDataToHandle() { return currentGrabPurchaseData.Get().has_value(); }

    static void GrabAllEvents(std::function<void()> onFinished,
                              std::function<void(const platform::BackendError&)> onError);
    static void DeleteAllGrabEvent(std::function<void()> onSuccess = {},
                                   std::function<void(const platform::BackendError&)> onError = {});
    // Pays the waiting record and marks it paid.
    static void RewardCurrent();

    GrabPlayfabEvent() = delete;

private:
    static engine::EngineStatic<std::string> currentMark_;
};
