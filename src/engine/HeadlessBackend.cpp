/*
 * Feeds each poll the oldest queued input, or an empty one.
 */
#include "engine/HeadlessBackend.h"

namespace engine {

RawInput HeadlessBackend::PollInput() {
    if (queued_.empty()) return {};
    RawInput input = std::move(queued_.front());
    queued_.pop_front();
    return input;
}

}  // namespace engine
