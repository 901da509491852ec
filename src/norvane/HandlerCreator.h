#pragma once

#include <functional>
#include <map>
#include <memory>

namespace Norvane {

// Makes one handler class behind its manager's interface; the managers keep a table of these
// keyed by platform (or by provider kind) and create the entry of the running one.
template <typename Interface, typename Handler>
struct HandlerCreator {
    static std::unique_ptr<Interface> Create() { return std::make_unique<Handler>(); }
};

template <typename Key, typename Interface>
using HandlerTable = std::map<Key, std::function<std::unique_ptr<Interface>()>>;

}  // namespace Norvane
