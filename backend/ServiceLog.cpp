/*
 * Passes each line to the sink while holding mutex_, so a sink must not call Write itself.
 */
#include "backend/ServiceLog.h"

#include <iostream>

namespace backend {

ServiceLog::ServiceLog(Sink sink) : sink_(std::move(sink)) {
    if (!sink_) sink_ = [](std::string_view line) { std::cerr << line << '\n'; };
}

void ServiceLog::Write(std::string_view line) {
    std::lock_guard lock(mutex_);
    sink_(line);
}

}  // namespace backend
