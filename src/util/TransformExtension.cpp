/*
 * Searches a whole subtree by name, trying each level's direct children before going deeper, so a
 * direct child beats a match nested under an earlier sibling.
 */
#include "util/TransformExtension.h"

engine::Transform* TransformExtension::FindChildByRecursion(const engine::Transform* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    if (engine::Transform* direct = parent->Find(name)) return direct;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        if (engine::Transform* found = FindChildByRecursion(parent->GetChild(i), name)) return found;
    }
    return nullptr;
}
