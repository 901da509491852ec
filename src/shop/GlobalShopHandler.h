#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

// The shop's object that outlives scene reloads; a reloaded scene's copy removes itself.
class GlobalShopHandler : public engine::ComponentOf<GlobalShopHandler> {
public:
    static engine::Ref<GlobalShopHandler> instance;

    GlobalShopHandler() = default;
    GlobalShopHandler(const GlobalShopHandler& other) : ComponentOf(other) {}
    ~GlobalShopHandler() override;

protected:
    void Awake() override;
};
