#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/EngineStatic.h"
#include "persistence/IpStackResponse.h"
#include "persistence/ServerTimeResponse.h"
#include "platform/HttpClient.h"

namespace IpStack {

// Where the geolocation service lives and the key it wants. Both come from the build's settings,
// never from the code, and neither is ever written to the log.
struct IpStackSettings {
    std::string baseUrl;  // scheme and host, e.g. "https://geo.example.com"; plain http only for a local host
    std::string accessKey;
};

// Asks the geolocation service for the device's time-zone offset and whether its address lies
// in the European Union; stores the offset under UTC_OFFSET.
class IpStackAPI {
public:
    using InfoCallback = std::function<void(const IpStackResponse&)>;
    using TimeCallback = std::function<void(const ServerTimeResponse&)>;

    // The app configures the service once at start; without it every lookup answers an error.
    static void Configure(IpStackSettings settings, std::shared_ptr<platform::IHttpClient> http);

    // One lookup; onDone runs exactly once, on the main thread.
    static void GetIpStackInfoAsync(InfoCallback onDone);
    // The lookup's current time; a failure when the lookup fails or carries no time.
    static void GetServerTimeAsync(TimeCallback onDone);

    IpStackAPI() = delete;

private:
    static std::string RequestUrl();
    static void HandleReply(const platform::HttpResponse& reply, const InfoCallback& onDone);

    static engine::EngineStatic<IpStackSettings> settings_;
    static engine::EngineStatic<std::shared_ptr<platform::IHttpClient>> http_;
};

}  // namespace IpStack
