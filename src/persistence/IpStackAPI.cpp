/*
 * Looks up the device's location data over HTTP and turns each outcome into a callback. Configure
 * has to run first; GetIpStackInfoAsync then checks the settings, sends the request and leaves the
 * reply to HandleReply, which stores the UTC offset before it answers. GetServerTimeAsync is a
 * thin layer over the same lookup. Failures reach the caller as a response with IsError set, not
 * as an exception.
 */
#include "persistence/IpStackAPI.h"

#include <httplib.h>

#include "persistence/IpStackUTCConverter.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace IpStack {

engine::EngineStatic<IpStackSettings> IpStackAPI::settings_;
engine::EngineStatic<std::shared_ptr<platform::IHttpClient>> IpStackAPI::http_;

namespace {

constexpr const char* kPathAndQueryStart = "/check?access_key=";
// Only these two fields are requested, so the other members of the response normally keep their
// defaults.
constexpr const char* kQueryRest = "&output=json&fields=time_zone.gmt_offset,location.is_eu";

// Searching backwards from position 0 can only match at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The key goes out in the query, so only over TLS; plain http is allowed for a service on this
// machine (local play and tests against our own backend).
bool IsSafeBaseUrl(const std::string& url) {
    if (StartsWith(url, "https://")) {
        return true;
    }
    for (const char* local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string prefix = local;
        // The character after the host must end it, start a port or start a path. A longer host
        // name that merely begins with localhost is therefore refused.
        if (StartsWith(url, prefix) && (url.size() == prefix.size() || url[prefix.size()] == ':' ||
                                        url[prefix.size()] == '/')) {
            return true;
        }
    }
    return false;
}

// The request path begins with a slash of its own, so one left here would be doubled.
std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

}  // namespace

void IpStackAPI::Configure(IpStackSettings settings, std::shared_ptr<platform::IHttpClient> http) {
    // A base address made only of slashes becomes empty here and is then treated as not
    // configured.
    settings.baseUrl = WithoutTrailingSlash(std::move(settings.baseUrl));
    settings_ = std::move(settings);
    http_ = std::move(http);
}

std::string IpStackAPI::RequestUrl() {
    // Encoding keeps a character such as & in the key from ending the parameter early.
    return settings_.Get().baseUrl + kPathAndQueryStart + httplib::detail::encode_query_param(settings_.Get().accessKey) +
           kQueryRest;
}

void IpStackAPI::GetIpStackInfoAsync(InfoCallback onDone) {
    if (!http_ || settings_.Get().baseUrl.empty() || settings_.Get().accessKey.empty()) {
        platform::Log::Warning("IP Stack: the geolocation service is not configured");
        if (onDone) {
            onDone(IpStackResponse::Error());
        }
        return;
    }
    // Tested before RequestUrl is called, so no address holding the key is built for a refused
    // host.
    if (!IsSafeBaseUrl(settings_.Get().baseUrl)) {
        platform::Log::Warning("IP Stack: refusing to send the access key without TLS to " + settings_.Get().baseUrl);
        if (onDone) {
            onDone(IpStackResponse::Error());
        }
        return;
    }
    http_->Get(RequestUrl(), [done = std::move(onDone)](const platform::HttpResponse& reply) {
        HandleReply(reply, done);
    });
}

void IpStackAPI::HandleReply(const platform::HttpResponse& reply, const InfoCallback& onDone) {
    platform::Log::Info("IP Stack: " + reply.body);
    // Wraps the callback so that each exit below can answer without testing for an empty one.
    const auto answer = [&onDone](const IpStackResponse& response) {
        if (onDone) {
            onDone(response);
        }
    };
    if (!reply.IsSuccess() || reply.body.empty()) {
        answer(IpStackResponse::Error());
        return;
    }
    const std::optional<nlohmann::json> json = platform::Json::Parse(reply.body);
    if (!json || !json->is_object()) {
        answer(IpStackResponse::Error());
        return;
    }
    IpStackResponse response = IpStackResponse::FromJson(*json);
    const nlohmann::json* zone = platform::Json::Find(*json, "time_zone");
    platform::Log::Info("IP Stack GMT: " + (response.time_zone && zone ? platform::Json::Dump(*zone) : std::string()));
    const int seconds = response.time_zone ? response.time_zone->gmt_offset.value_or(0) : 0;
    // Stored before the answer, because UtcToLocalAsync reads the stored offset from within its
    // callback.
    IpStackUTCConverter::SetUtcOffset(platform::TimeSpan::FromSeconds(seconds));
    answer(response);
}

// Any usable reply also refreshes the stored offset, even when this call reports a failure for
// lack of a time.
void IpStackAPI::GetServerTimeAsync(TimeCallback onDone) {
    GetIpStackInfoAsync([done = std::move(onDone)](const IpStackResponse& response) {
        if (!done) {
            return;
        }
        // The query does not ask for the current time, so a reply usually carries none: that is
        // no answer rather than a time of year one.
        const bool hasTime = !response.IsError && response.time_zone && response.time_zone->current_time;
        done(hasTime ? ServerTimeResponse::Success(*response.time_zone->current_time) : ServerTimeResponse::Failiure());
    });
}

}  // namespace IpStack
