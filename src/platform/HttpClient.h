#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http:// or https://, with path and query
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResponse {
    int status = 0;     // the HTTP status; 0 when no answer arrived
    std::string body;
    std::string error;  // why no answer arrived (refused, timed out, bad address...)

    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status != 0 && (status < 200 || status >= 300); }
    bool IsSuccess() const { return status >= 200 && status < 300; }

    static HttpResponse NetworkError(std::string why) { return HttpResponse{0, {}, std::move(why)}; }
};

// Web requests for game code. Every request ends in exactly one call of its callback, on the
// main thread, in a frame after the one that sent it (through MainThreadQueue), whatever
// happens to the request: answer, HTTP error, network error, or the client shutting down.
class IHttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~IHttpClient() = default;
    virtual void Send(HttpRequest request, Callback onDone) = 0;

    void Get(std::string url, Callback onDone) {
        HttpRequest request;
        request.url = std::move(url);
        Send(std::move(request), std::move(onDone));
    }
    void PostJson(std::string url, std::string json, Callback onDone) {
        HttpRequest request;
        request.method = HttpMethod::Post;
        request.url = std::move(url);
        request.body = std::move(json);
        Send(std::move(request), std::move(onDone));
    }
};

}  // namespace platform
