#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace backend {

// The service's log. Requests are served on many threads while the game's platform log
// belongs to the game's main thread, so the service writes through a sink of its own, one
// line at a time. The default sink is stderr.
class ServiceLog {
public:
    using Sink = std::function<void(std::string_view)>;

    explicit ServiceLog(Sink sink = {});
    void Write(std::string_view line);

private:
    std::mutex mutex_;
    Sink sink_;
};

}  // namespace backend
