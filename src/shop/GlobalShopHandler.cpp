/*
 * Keeps the first shop object alive across scene loads; later copies destroy themselves in Awake,
 * and only the registered one clears the shared reference.
 */
#include "shop/GlobalShopHandler.h"

#include "engine/GameObject.h"

engine::Ref<GlobalShopHandler> GlobalShopHandler::instance;

GlobalShopHandler::~GlobalShopHandler() {
    if (instance == this) instance = nullptr;
}

void GlobalShopHandler::Awake() {
    if (instance != nullptr && instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}
