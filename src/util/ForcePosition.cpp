/*
 * Overwrites the switched-on position axes with fixed values and leaves the others as just read,
 * in either parent or world space.
 */
#include "util/ForcePosition.h"

#include "engine/GameObject.h"

void ForcePosition::Apply() {
    engine::Transform& transformCache = transform();
    // Read and write must use the same space, or the axes left free would shift whenever the
    // parent is not at the origin.
    engine::Vector3 position = LocalPosition ? transformCache.LocalPosition() : transformCache.Position();
    if (x) position.x = xPos;
    if (y) position.y = yPos;
    if (z) position.z = zPos;
    if (LocalPosition) {
        transformCache.SetLocalPosition(position);
    } else {
        transformCache.SetPosition(position);
    }
}
