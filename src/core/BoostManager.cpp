#include "core/BoostManager.h"

BoostManager* BoostManager::instance = nullptr;

BoostManager::~BoostManager() {
    if (instance == this) {
        instance = nullptr;
    }
}
