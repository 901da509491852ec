#pragma once

#include <string_view>

#include "engine/Transform.h"

class TransformExtension {
public:
    // nullptr when parent is absent; the direct child of that name when there is one; otherwise
    // the first match of a depth-first search through the children in child order.
    static engine::Transform* FindChildByRecursion(const engine::Transform* parent, std::string_view name);
};
