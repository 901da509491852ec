/*
 * Picks the multiplier or a neutral 1 by the game core's flag, read at each call.
 */
#include "addons/ProductionAdBoostBehaviour.h"

#include "core/GameCore.h"

float ProductionAdBoostBehaviour::Value() const {
    const bool adBoostActive = GameCore::instance != nullptr && GameCore::instance->adBoostActive;
    return adBoostActive ? ProductionAdMultiplier : 1.0f;
}
