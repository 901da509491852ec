#pragma once

#include <memory>

#include "engine/Component.h"

namespace engine::ui {
class Canvas;
}

// Takes its parent's canvas out of drawing and pointer hits while its own object is hidden,
// so a hidden popup content costs nothing. The canvas is what draws and takes hits here, so it
// stands for the pointer ray caster too.
class RaycastDisabler : public engine::ComponentOf<RaycastDisabler> {
public:
    std::weak_ptr<engine::ui::Canvas> canvas;

protected:
    void Awake() override;
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

private:
    void Switch(bool enabled);
};

// Starts with its own canvas off when its first child starts hidden.
class RaycastDisablerCanvas : public engine::ComponentOf<RaycastDisablerCanvas> {
public:
    std::weak_ptr<engine::GameObject> ChildSceneObject;

protected:
    void Start() override;
};
